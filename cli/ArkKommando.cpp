// vexanomi-cli ark: an exercise sheet for a class as a PDF file, the tasks
// posed as "generate" poses them.
#include "GuiUdenSkaerm.h"
#include "Kommando.h"
#include "Tilvalg.h"

#include "drawing/qt/Opgaveark.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <QCommandLineOption>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>
#include <memory>

namespace vexa::cli {

namespace {
// Enough for any class; a bound keeps a mistyped count from writing a file of
// thousands of pages.
constexpr long long MaksAntal = 1000;
} // namespace

int KoerArk(const QStringList& argumenter, std::span<const std::string>) {
    QCommandLineParser parser;
    const QCommandLineOption antalTilvalg(QStringLiteral("count"),
                                          QStringLiteral("How many formulas, 1..1000."),
                                          QStringLiteral("N"));
    const QCommandLineOption udTilvalg(QStringLiteral("out"),
                                       QStringLiteral("The PDF file to write."),
                                       QStringLiteral("FILE.pdf"));
    parser.addOption(antalTilvalg);
    parser.addOption(udTilvalg);
    auto s = std::make_unique<VexaAlment>();
    const QString beskrivelse =
        QStringLiteral("vexanomi-cli ark --count N --out FILE.pdf [options]\n\n"
                       "Writes an exercise sheet as an A4 PDF file: N tasks posed exactly as\n"
                       "\"generate\" poses them (the same seed and options give the same\n"
                       "compounds), their structural formulas numbered, %1 to a page, each with a\n"
                       "line to write the name on, and then on a page of its own the key with\n"
                       "the right names (%2 to a page). The start conditions are printed under\n"
                       "each heading. Needs no display.")
            .arg(tegning::FormlerPrSide)
            .arg(tegning::NavnePrFacitside);
    if (const auto stop = Forbered(parser, argumenter, beskrivelse, *s))
        return *stop;
    if (!parser.isSet(antalTilvalg))
        return ForkertTilvalg(parser, QStringLiteral("--count N is required"));
    bool ok = false;
    const long long n = parser.value(antalTilvalg).trimmed().toLongLong(&ok);
    if (!ok || n < 1 || n > MaksAntal)
        return ForkertTilvalg(
            parser, QStringLiteral("--count must be a whole number 1..%1").arg(MaksAntal));
    if (!parser.isSet(udTilvalg) || parser.value(udTilvalg).isEmpty())
        return ForkertTilvalg(parser, QStringLiteral("--out FILE.pdf is required"));

    QList<tegning::Arkopgave> opgaver;
    for (long long i = 0; i < n; ++i) {
        const StilletOpgave opgave = StilOpgave(*s);
        opgaver.append({opgave.genereret, QString::fromStdString(tilUtf8(s->StofNavn))});
    }
    std::optional<std::uint32_t> arknummer;
    if (parser.isSet(QStringLiteral("seed")))
        arknummer = parser.value(QStringLiteral("seed")).trimmed().toUInt();

    const auto app = StartGuiUdenSkaerm();
    const QString fil = parser.value(udTilvalg);
    QPdfWriter pdf(fil);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    pdf.setTitle(QStringLiteral("Opgaveark"));
    pdf.setCreator(QStringLiteral("vexanomi-cli"));
    if (!tegning::TegnOpgaveark(pdf, opgaver, tegning::Startbetingelser(*s, arknummer))) {
        std::fprintf(stderr, "vexanomi-cli ark: cannot write %s\n", fil.toLocal8Bit().constData());
        return UdfaldForkertTilvalg;
    }
    return UdfaldOK;
}

} // namespace vexa::cli
