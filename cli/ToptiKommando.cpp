// vexanomi-cli topti: shows the rows of top-ten files, for teachers who
// collect their students' files. The files are read by the program's own
// reader, so a file the program refuses is refused here too, for the same
// reason. Names and file names are written so that a terminal shows them and
// takes no command from them (Visning.h).
#include "JsonSkriver.h"
#include "Kommando.h"
#include "Tilvalg.h"
#include "Visning.h"

#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <QCommandLineParser>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::cli {

namespace {

void skriv(std::FILE* ud, const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), ud);
}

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
        ud += QStringLiteral("%1  ").arg(r, 2).toStdString() + navn +
              std::string(static_cast<std::size_t>(bredde - antalTegn(navn)), ' ') +
              QStringLiteral("  %1\n").arg(tabel[r].Point, 11).toStdString();
    }
    skriv(stdout, ud);
}

/// The bytes of each file argument, as the shell passed them: the parser
/// hands out texts, in which bytes that are not UTF-8 are lost. The files
/// are the arguments that are not options, in their order.
std::vector<std::string> filbytes(const QStringList& filer, const QStringList& argumenter,
                                  std::span<const std::string> bytes) {
    std::vector<std::string> ud;
    qsizetype i = 1; // after the subcommand's name
    for (const QString& fil : filer) {
        while (i < argumenter.size() && argumenter[i] != fil)
            ++i;
        ud.push_back(i < argumenter.size() && static_cast<std::size_t>(i) < bytes.size()
                         ? bytes[static_cast<std::size_t>(i++)]
                         : fil.toStdString());
    }
    return ud;
}

void skrivJson(JsonSkriver& ud, const QString& fil, const ToptiTabel& tabel) {
    ud.begyndObjekt();
    ud.noegle("file");
    ud.utf8(fil.toStdString());
    ud.noegle("rows");
    ud.begyndListe();
    for (const auto& raekke : tabel) {
        ud.begyndObjekt();
        ud.noegle("Navn");
        ud.tekst(raekke.Navn);
        ud.noegle("Point");
        ud.tal(raekke.Point);
        ud.slutObjekt();
    }
    ud.slutListe();
    ud.slutObjekt();
    ud.linjeslut();
}

} // namespace

int KoerTopti(const QStringList& argumenter, std::span<const std::string> bytes) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Usage: ") + QString::fromUtf8(Beskrivelse));
    const QCommandLineOption alle(QStringLiteral("alle"), QStringLiteral("Also show row 11."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("JSON Lines output."));
    const QCommandLineOption hjaelp({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help."));
    parser.addOptions({alle, json, hjaelp});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Top-ten files."));
    if (!parser.parse(argumenter))
        return ForkertTilvalg(parser, parser.errorText());
    if (parser.isSet(hjaelp)) {
        skriv(stdout, std::string("Usage: ") + Beskrivelse);
        return UdfaldOK;
    }
    const QStringList filer = parser.positionalArguments();
    if (filer.isEmpty())
        return ForkertTilvalg(parser, QStringLiteral("topti: no file given"));

    const int raekker = parser.isSet(alle) ? 11 : 10;
    const std::vector<std::string> stier = filbytes(filer, argumenter, bytes);
    JsonSkriver ud;
    int udfald = UdfaldOK;
    bool foerste = true;
    for (qsizetype i = 0; i < filer.size(); ++i) {
        const std::string& sti = stier[static_cast<std::size_t>(i)];
        ToptiTabel tabel{};
        const auto laest = topti::laes(std::filesystem::path(sti), tabel);
        if (!laest.ok()) {
            ud.toem(); // keep the order of the lines when both streams go to one place
            std::fflush(stdout);
            skriv(stderr, "vexanomi-cli topti: " + visFilnavn(sti) + ": " +
                              tilUtf8(topti::beskrivelse(laest)) + "\n");
            udfald = UdfaldLinjeAfvist;
            continue;
        }
        if (parser.isSet(json)) {
            skrivJson(ud, filer[i], tabel);
        } else {
            skrivTekst(sti, tabel, raekker, foerste);
            foerste = false;
        }
    }
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
