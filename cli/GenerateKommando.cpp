// vexanomi-cli generate: poses tasks as the button "Nyt stof" does.
#include "JsonSkriver.h"
#include "Kommando.h"
#include "OpgaveUddata.h"
#include "Tilvalg.h"

#include "training/StilOpgave.h"

#include <memory>

namespace vexa::cli {

int KoerGenerate(const QStringList& argumenter, std::span<const std::string>) {
    QCommandLineParser parser;
    const QCommandLineOption antal(QStringLiteral("count"),
                                   QStringLiteral("How many tasks to pose (default 1)."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(antal);
    auto s = std::make_unique<VexaAlment>();
    const QString beskrivelse = QStringLiteral(
        "vexanomi-cli generate --count N [options]\n\n"
        "Poses N tasks exactly as the button \"Nyt stof\" does: draws a compound, names it,\n"
        "draws again while the name equals the previous task's name (at most 100 times),\n"
        "and computes its points. Prints one JSON line per task with the compound as\n"
        "drawn (\"generated\"), as the name builder left it (\"named\"), the name parts,\n"
        "the name and the points.");
    if (const auto stop = Forbered(parser, argumenter, beskrivelse, *s))
        return *stop;
    bool ok = false;
    const long long n = parser.value(antal).trimmed().toLongLong(&ok);
    if (!ok || n < 0)
        return ForkertTilvalg(parser, QStringLiteral("--count must be a whole number 0 or more"));

    JsonSkriver ud;
    for (long long i = 0; i < n; ++i) {
        const StilletOpgave opgave = StilOpgave(*s);
        SkrivOpgave(ud, opgave.genereret, *s, opgave.score);
    }
    ud.toem();
    return UdfaldOK;
}

} // namespace vexa::cli
