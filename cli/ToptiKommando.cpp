// vexanomi-cli topti: shows the rows of top-ten files, for teachers who
// collect their students' files. The files are read by the program's own
// reader, so a file the program refuses is refused here too, for the same
// reason.
#include "JsonSkriver.h"
#include "Kommando.h"
#include "Tilvalg.h"

#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <QCommandLineParser>

#include <QString>
#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <string>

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
    "wrong with it; the other files are still shown, and the exit status is then 2.\n\n"
    "Options:\n"
    "  --alle    also show row 11\n"
    "  --json    one JSON line per file instead of text\n"
    "  --help    show this help\n";

void skrivTekst(const QString& fil, const ToptiTabel& tabel, int raekker, bool foerste) {
    std::string ud = foerste ? "" : "\n";
    ud += fil.toStdString() + "\n";
    int bredde = 4;
    for (int r = 1; r <= raekker; ++r)
        bredde = std::max(bredde, tabel[r].Navn.laengde());
    for (int r = 1; r <= raekker; ++r) {
        const QString navn = QString::fromStdString(tilUtf8(tabel[r].Navn));
        // Padded by characters: a Windows-1252 name has one byte per character.
        ud += QStringLiteral("%1  %2  %3\n")
                  .arg(r, 2)
                  .arg(navn + QString(bredde - tabel[r].Navn.laengde(), QLatin1Char(' ')))
                  .arg(tabel[r].Point, 11)
                  .toStdString();
    }
    skriv(stdout, ud);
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

int KoerTopti(const QStringList& argumenter) {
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
    JsonSkriver ud;
    int udfald = UdfaldOK;
    bool foerste = true;
    for (const QString& fil : filer) {
        ToptiTabel tabel{};
        const auto laest = topti::laes(std::filesystem::path(fil.toStdU16String()), tabel);
        if (!laest.ok()) {
            ud.toem(); // keep the order of the lines when both streams go to one place
            std::fflush(stdout);
            skriv(stderr, "vexanomi-cli topti: " + fil.toStdString() + ": " +
                              tilUtf8(topti::beskrivelse(laest)) + "\n");
            udfald = UdfaldLinjeAfvist;
            continue;
        }
        if (parser.isSet(json)) {
            skrivJson(ud, fil, tabel);
        } else {
            skrivTekst(fil, tabel, raekker, foerste);
            foerste = false;
        }
    }
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
