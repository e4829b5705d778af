// vexanomi-cli topti: shows the rows of top-ten files, for teachers who
// collect their students' files. The files are read by the program's own
// reader, so a file the program refuses is refused here too, for the same
// reason. Names and file names are written so that a terminal shows them and
// takes no command from them (Visning.h).
#include "Kommando.h"
#include "Tilvalg.h"
#include "ToptiUddata.h"
#include "Visning.h"
#include "state/Utf8.h"

#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::cli {

namespace {

const char* const Beskrivelse =
    "vexanomi-cli topti [--alle] [--json] FILE...\n\n"
    "Shows the top-ten list in each top-ten file (.org) FILE: rank, name and points of\n"
    "rows 1 to 10 as aligned text, each file headed by its name. --alle adds row 11, the\n"
    "spare row that the list does not show. With --json each file becomes one line\n"
    "{\"file\": FILE, \"rows\": [{\"Navn\": ..., \"Point\": ...}, ...]} holding all 11 rows.\n"
    "A missing or damaged file is reported on standard error with its name and what is\n"
    "wrong with it; the other files are still shown, and the exit status is then 2.\n"
    "In text output a control character in a name or file name is shown as \\xHH (a C1\n"
    "control in a file name as \\u00HH), a backslash as \\\\, and a byte of a file name\n"
    "that is not UTF-8 as \\xHH; JSON escapes by its own rules.\n\n"
    "Options:\n"
    "  --alle    also show row 11\n"
    "  --json    one JSON line per file instead of text\n"
    "  --help    show this help\n";

void skrivTekst(const std::string& fil, const ToptiTabel& tabel, int raekker, bool foerste) {
    std::string ud = foerste ? "" : "\n";
    ud += visFilnavn(fil) + "\n";
    std::vector<std::string> navne;
    int bredde = 4;
    for (int r = 1; r <= raekker; ++r) {
        navne.push_back(visNavn(tabel[r].Navn.bytes()));
        bredde = std::max(bredde, antalTegn(navne.back()));
    }
    for (int r = 1; r <= raekker; ++r) {
        const std::string& navn = navne[static_cast<std::size_t>(r - 1)];
        char rang[16], point[32];
        std::snprintf(rang, sizeof rang, "%2d  ", r);
        std::snprintf(point, sizeof point, "  %11d\n", static_cast<int>(tabel[r].Point));
        ud += rang + navn + std::string(static_cast<std::size_t>(bredde - antalTegn(navn)), ' ') +
              point;
    }
    Skriv(stdout, ud);
}

void skrivJson(Jsonlinjer& ud, const std::string& fil, const ToptiTabel& tabel) {
    // JSON strings are Unicode: a byte of the name that is not UTF-8 becomes U+FFFD.
    ud.skriv({{"file", GyldigUtf8(fil)}, {"rows", ToptiRaekker(tabel)}});
}

} // namespace

int KoerTopti(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.saetBeskrivelse(std::string("Usage: ") + Beskrivelse);
    linje.tilfoej({{"alle"}, "Also show row 11."});
    linje.tilfoej({{"json"}, "JSON Lines output."});
    linje.tilfoej({{"h", "help"}, "Show this help."});
    linje.tilfoejArgument("FILE", "Top-ten files.");
    if (!linje.fortolk(argumenter))
        return ForkertTilvalg(linje, linje.fejl());
    if (linje.erSat("help")) {
        Skriv(stdout, std::string("Usage: ") + Beskrivelse);
        return UdfaldOK;
    }
    // The file names as the shell passed them: a name need not be UTF-8.
    const std::vector<std::string>& stier = linje.argumenter();
    if (stier.empty())
        return ForkertTilvalg(linje, "topti: no file given");

    const int raekker = linje.erSat("alle") ? 11 : 10;
    const bool somJson = linje.erSat("json");
    Jsonlinjer ud;
    int udfald = UdfaldOK;
    bool foerste = true;
    for (const std::string& sti : stier) {
        ToptiTabel tabel{};
        const auto laest = topti::laes(std::filesystem::path(sti), tabel);
        if (!laest.ok()) {
            ud.toem(); // keep the order of the lines when both streams go to one place
            std::fflush(stdout);
            Skriv(stderr, "vexanomi-cli topti: " + visFilnavn(sti) + ": " +
                              tilUtf8(topti::beskrivelse(laest)) + "\n");
            udfald = UdfaldLinjeAfvist;
            continue;
        }
        if (somJson) {
            skrivJson(ud, sti, tabel);
        } else {
            skrivTekst(sti, tabel, raekker, foerste);
            foerste = false;
        }
    }
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
