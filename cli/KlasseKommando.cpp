// vexanomi-cli klasse: the teacher's report of a class from the students'
// exported histories, as JSON lines and as a PDF file.
#include "GuiUdenSkaerm.h"
#include "Kommando.h"
#include "Pdfside.h"
#include "Tilvalg.h"
#include "Uddatafil.h"
#include "Visning.h"
#include "state/Utf8.h"

#include "drawing/charts/Udviklingsgrafer.h"
#include "drawing/sheets/qt/Holdrapport.h"
#include "history/Holdrapport.h"
#include "history/sqlite/SqliteLager.h"
#include "state/Procenttal.h"
#include "state/Windows1252.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace vexa::cli {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Starts without "Usage: ", because both the parser's description and the --help output put that
// word in front of it.
const char* const Beskrivelse =
    "vexanomi-cli klasse FILE... [--out RAPPORT.pdf]\n\n"
    "Reads the exported histories of a class (one file per student, as the program\n"
    "and the browser page save them) and prints, as JSON Lines, one line per\n"
    "student: \"fil\", \"elev\" (the file's name without folder and extension; with\n"
    "the folder when two files reported share a name), \"traeninger\" and \"gennemsnit\" (all\n"
    "the trainings' points as a percentage of all their possible points, one decimal,\n"
    "so that each training weighs by its possible points and one cut short after a\n"
    "task or two counts for little; null without any); then one\n"
    "line \"hold\" for the class: \"elever\", \"traeninger\", \"svageste_klasser\" (every\n"
    "class of compound that occurred, the lowest right-first-time rate first:\n"
    "\"klasse\", \"navn\", \"opgaver\" answered, \"rigtig_foerste_gang\", \"procent\")\n"
    "and \"hyppigste_tips\" (the ten hints earned most often, with \"antal\"), and where\n"
    "the histories keep them \"hyppigste_forskelle\": per way of asking (\"navn\": naming a\n"
    "formula, \"tegn\": drawing a named compound) what the wrong answers described, the\n"
    "most frequent first (\"forskel\" as the history words it, \"tekst\", \"antal\").\n"
    "With --out the same as an A4 PDF report with the plots of \"Min udvikling\".\n"
    "A file that is missing, is not a history or is of a newer version, a file\n"
    "given a second time (it is counted once), and a\n"
    "line of a history that cannot be read, is named on standard error and\n"
    "skipped; the rest is reported. The exit status is then 2.";

/// The students' names: the files' names, with their folders where two
/// would otherwise read the same.
std::vector<std::string> elevnavne(const std::vector<std::string>& stier) {
    // The counting needs a pass of its own, since the first of two namesakes can only be told
    // apart once the second is known. The result keeps the order of `stier`, so index i means the
    // same file in both.
    std::map<std::string, int> antal;
    for (const std::string& s : stier)
        ++antal[fs::path(s).stem().string()];
    std::vector<std::string> ud;
    for (const std::string& s : stier) {
        const fs::path p(s);
        const std::string stamme = p.stem().string();
        // Only the innermost folder, and empty for a path without one. "7a/anna.json" and
        // "7b/anna.json" become "7a/anna" and "7b/anna", while "anna.json" beside "7b/anna.json"
        // stays "anna".
        const std::string mappe = p.parent_path().filename().string();
        ud.push_back(antal[stamme] > 1 && !mappe.empty() ? mappe + "/" + stamme : stamme);
    }
    return ud;
}

} // namespace

// Works in stages: sort out the paths, read the histories, build one report, print it as JSON and,
// with --out, draw the same report as a PDF. Bad options return at once. A faulty file only
// changes the exit status, and the remaining files go on to the next stage.
int KoerKlasse(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.saetBeskrivelse(std::string("Usage: ") + Beskrivelse);
    linje.tilfoej({{"out"}, "The PDF report to write.", "FILE.pdf"});
    linje.tilfoej({{"h", "help"}, "Show this help."});
    linje.tilfoejArgument("FILE", "The students' history files.");
    if (!linje.fortolk(argumenter))
        return ForkertTilvalg(linje, linje.fejl());
    // Tested before the check for files, so that --help works without any FILE.
    if (linje.erSat("help")) {
        Skriv(stdout, std::string("Usage: ") + Beskrivelse + "\n");
        return UdfaldOK;
    }
    if (linje.argumenter().empty())
        return ForkertTilvalg(linje, "klasse: no file given");
    // "--out=" sets the option with an empty value. It is refused here, before any history is
    // read.
    if (linje.erSat("out") && linje.vaerdi("out").empty())
        return ForkertTilvalg(linje, "--out needs a file name");

    // Changed only by `klage`, so the status turns to 2 with the first complaint and stays there
    // to the end.
    int udfald = UdfaldOK;
    const auto klage = [&](const std::string& sti, const std::string& cp1252) {
        Skriv(stderr, "vexanomi-cli klasse: " + visFilnavn(sti) + ": " + tilUtf8(cp1252) + "\n");
        udfald = UdfaldLinjeAfvist;
    };
    // A file given twice, by the same name or another way to it (a second
    // glob, a link), is one student's history, counted once.
    std::vector<std::string> givne;
    for (const std::string& sti : linje.argumenter()) {
        std::error_code ec;
        // The overload with an error code does not throw. A path that cannot be examined gives
        // false and is reported as missing.
        if (!fs::exists(fs::path(sti), ec)) {
            klage(sti, "filen findes ikke"_w.str());
            continue;
        }
        // Compares the files themselves and not the spelling of their paths. A comparison that
        // fails gives false, so the file is then kept as a new one.
        const bool igen = std::any_of(givne.begin(), givne.end(), [&](const std::string& g) {
            std::error_code fejl;
            return fs::equivalent(fs::path(g), fs::path(sti), fejl);
        });
        if (igen) {
            klage(sti, "filen er givet før og tælles kun én gang"_w.str());
            continue;
        }
        givne.push_back(sti);
    }
    std::vector<std::string> stier;
    std::vector<historik::Historiklaesning> laeste;
    for (const std::string& sti : givne) {
        // Two degrees of fault: a text in `fejl` drops the whole file, while the entries in
        // `skader` are reported line by line and the trainings that were read still count.
        historik::Historiklaesning r = historik::LaesHistorikfil(fs::path(sti));
        if (!r.fejl.empty()) {
            klage(sti, r.fejl);
            continue;
        }
        for (const historik::Skade& skade : r.skader)
            klage(sti, "linje "_w.str() + std::to_string(skade.linje) + ": " + skade.grund);
        // `laeste` and `stier` grow together, and only for files that were read. The loops below
        // rely on the same index meaning the same student in both.
        laeste.push_back(std::move(r));
        stier.push_back(sti);
    }
    // Named among the students reported: a file skipped is no one's
    // namesake, and gives no one her folder in her name.
    const std::vector<std::string> navne = elevnavne(stier);
    std::vector<historik::Elevhistorik> elever;
    // The trainings are moved out of `laeste`, which must not be used for them after this loop.
    // The name goes from the file system's bytes by way of valid UTF-8 to the Windows-1252 text
    // that the report holds.
    for (std::size_t i = 0; i < stier.size(); ++i)
        elever.push_back(
            {NavneTekst(fraUtf8(GyldigUtf8(navne[i]))), std::move(laeste[i].traeninger)});

    const historik::Holdrapport rapport = historik::LavHoldrapport(elever);
    std::string ud;
    int traeninger = 0;
    // Line i of the report is paired with `stier[i]`, so LavHoldrapport() has to return the
    // students in the order of `elever`.
    for (std::size_t i = 0; i < rapport.elever.size(); ++i) {
        const historik::Elevlinje& e = rapport.elever[i];
        traeninger += e.traeninger;
        // dump() with its default settings throws on a string that is not UTF-8, and a file name
        // may hold any bytes, so the path passes through GyldigUtf8() first.
        ud += Json{{"fil", GyldigUtf8(stier[i])},
                   {"elev", tilUtf8(e.navn)},
                   {"traeninger", e.traeninger},
                   {"gennemsnit",
                    e.harGennemsnit() ? Json(ProcentTal(e.point, e.muligePoint)) : Json(nullptr)}}
                  .dump() +
              "\n";
    }
    // Made an array from the start, so that a class without any answers prints [] and not null.
    Json klasser = Json::array();
    for (const historik::Rate& r : rapport.svagesteKlasser)
        klasser.push_back({{"klasse", r.hvad},
                           {"navn", tilUtf8(historik::Klassenavn(r.hvad))},
                           {"opgaver", r.opgaver},
                           {"rigtig_foerste_gang", r.rigtigFoersteGang},
                           {"procent", ProcentTal(r.rigtigFoersteGang, r.opgaver)}});
    Json tips = Json::array();
    // Takes the first ten as they stand; nothing is sorted here, so the order is the one the
    // report gives.
    for (std::size_t i = 0; i < rapport.hold.tipsAlle.size() && i < 10; ++i)
        tips.push_back({{"tekst", tilUtf8(rapport.hold.tipsAlle[i].tekst)},
                        {"antal", rapport.hold.tipsAlle[i].antal}});
    Json hold{{"elever", rapport.elever.size()},
              {"traeninger", traeninger},
              {"svageste_klasser", std::move(klasser)},
              {"hyppigste_tips", std::move(tips)}};
    // Histories that keep no kinds of difference report as they always did.
    Json forskelle = Json::object();
    // The enum's value is the index into `forskelle`. A way of asking without any differences gets
    // no key at all, so a reader must expect "navn" or "tegn" to be absent.
    for (const historik::Maade m : {historik::Maade::Navngiv, historik::Maade::Tegn}) {
        Json arter = Json::array();
        for (const historik::Forskelsantal& f : rapport.hold.forskelle[static_cast<std::size_t>(m)])
            arter.push_back({{"forskel", std::string(ForskelsartIHistorikken(f.art))},
                             {"tekst", tilUtf8(Forskelsbeskrivelse(f.art))},
                             {"antal", f.antal}});
        if (!arter.empty())
            forskelle[m == historik::Maade::Tegn ? "tegn" : "navn"] = std::move(arter);
    }
    if (!forskelle.empty())
        hold["hyppigste_forskelle"] = std::move(forskelle);
    ud += Json{{"hold", std::move(hold)}}.dump() + "\n";
    // All lines go out in one piece and are flushed before the PDF is begun. If the drawing or
    // saving then fails, the JSON report has still been delivered.
    Skriv(stdout, ud);
    std::fflush(stdout);

    if (linje.erSat("out")) {
        // Held in a variable because Qt's application object has to live for as long as something
        // is drawn with its fonts.
        const auto app = StartGuiUdenSkaerm();
        const std::string fil = linje.vaerdi("out");
        // The PDF is built in memory, and its bytes go to GemUddata() only after the drawing has
        // succeeded. The inner block destroys the writer and then the buffer before `bytes` is
        // read, so neither can still be adding to it.
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            IndretPdf(pdf, QStringLiteral("Holdrapport"));
            const std::time_t nu = std::time(nullptr);
            std::tm lokal{};
            localtime_r(&nu, &lokal);
            // std::tm counts years from 1900 and months from 0: March 2024 is held as 124 and 2,
            // and is passed on as 2024 and 3.
            if (!tegning::TegnHoldrapport(
                    pdf, rapport,
                    tegning::Udskriftsdato(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday)))
                return KunneIkkeLave("klasse", fil);
        }
        // A status other than 0 from the saving takes the place of `udfald`, even when files were
        // skipped earlier.
        if (const int u =
                GemUddata("klasse", fil, std::string_view(bytes.constData(), bytes.size())))
            return u;
    }
    return udfald;
}

} // namespace vexa::cli
