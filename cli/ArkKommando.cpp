// vexanomi-cli ark: an exercise sheet for a class as a PDF file, the tasks
// posed as "generate" poses them, without repeats.
#include "GuiUdenSkaerm.h"
#include "Kommando.h"
#include "Pdfside.h"
#include "Tilvalg.h"
#include "Uddatafil.h"

#include "drawing/sheets/qt/Opgaveark.h"
#include "training/start/Startargumenter.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <cstdio>
#include <memory>

namespace vexa::cli {

namespace {
// Enough for any class; a bound keeps a mistyped count from writing a file of
// thousands of pages.
constexpr long long MaksAntal = 1000;
} // namespace

// Turns the command line into one PDF worksheet. The options are declared, read by Forbered into
// the shared training state and then checked one by one, so a wrong option ends the run before the
// GUI application is started. StilOpgaveark poses the tasks from that state, TegnOpgaveark draws
// them into a PDF held in memory, and GemUddata gets the finished bytes in one piece. A drawing
// that fails returns before GemUddata is reached.
int KoerArk(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.tilfoej({{"count"}, "How many formulas, 1..1000.", "N"});
    linje.tilfoej({{"out"}, "The PDF file to write.", "FILE.pdf"});
    linje.tilfoej({{"formel"},
                   "The formulas drawn: struktur (the default), streg (skeletal formulas) "
                   "or begge (both).",
                   "F",
                   "struktur"});
    linje.tilfoej({{"opgave"},
                   "What the tasks ask: navn (the name of the formula, the default), tegn "
                   "(the drawing of the compound named) or skiftevis (each in turn).",
                   "O",
                   "navn"});
    linje.tilfoej({{"loesning"},
                   "Print the key with the solution: each compound's parent chain "
                   "highlighted and numbered on its formula."});
    auto s = std::make_unique<VexaAlment>();
    const std::string beskrivelse =
        "vexanomi-cli ark --count N --out FILE.pdf [options]\n\n"
        "Writes an exercise sheet as an A4 PDF file: N tasks posed exactly as\n"
        "\"generate\" poses them (the same seed and options give the same\n"
        "compounds), leaving out any compound the sheet already has, and the\n"
        "rare ring whose drawing would run two labels into each other; when the\n"
        "options allow fewer than N, the sheet has those and says so. The\n"
        "structural formulas are numbered, " +
        std::to_string(tegning::FormlerPrSide) +
        " to a page, each with a\n"
        "line to write the name on, and then on a page of its own the key with\n"
        "the right names (" +
        std::to_string(tegning::NavnePrFacitside) +
        " to a page). The start conditions are printed under\n"
        "each heading. With --opgave tegn or skiftevis, all or every second task\n"
        "gives the name and room to draw (\"Tegn stregformlen for: ...\"), and the\n"
        "key shows the formulas; with --loesning the key shows every formula\n"
        "with its parent chain highlighted and numbered. Needs no display.";
    // A value here means that the run ends now, and it becomes the exit status; without one the
    // run goes on. The options can be asked for only after this call, which is given the
    // arguments.
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;
    if (!linje.erSat("count"))
        return ForkertTilvalg(linje, "--count N is required");
    const auto n = HeltalFraTekst(linje.vaerdi("count"));
    // The empty result of a text that is no number is tested before n is dereferenced. 0 and 1001
    // are refused, 1 and 1000 pass, and the bound also lets the count fit the int it is cast to
    // for StilOpgaveark.
    if (!n || *n < 1 || *n > MaksAntal)
        return ForkertTilvalg(linje,
                              "--count must be a whole number 1.." + std::to_string(MaksAntal));
    // An option given with an empty value counts as missing, so GemUddata is not called with an
    // empty file name.
    if (!linje.erSat("out") || linje.vaerdi("out").empty())
        return ForkertTilvalg(linje, "--out FILE.pdf is required");
    const auto formel = LaesFormel(linje.vaerdi("formel"));
    if (!formel)
        return ForkertTilvalg(linje, "--formel must be struktur, streg or begge");
    // This field and Opgave below must be set before StilOpgaveark, which gets its conditions from
    // this state.
    s->Formel = *formel;
    const auto opgave = LaesOpgaveart(linje.vaerdi("opgave"));
    if (!opgave)
        return ForkertTilvalg(linje, "--opgave must be navn, tegn or skiftevis");
    s->Opgave = *opgave;

    // Stays empty when no seed was given, so Startbetingelser can tell a sheet with a chosen seed
    // from one without.
    std::optional<std::uint32_t> arknummer;
    if (linje.erSat("seed")) // checked by Forbered
        arknummer = static_cast<std::uint32_t>(*HeltalFraTekst(linje.vaerdi("seed")));

    // Must be held until the drawing is done, because the fonts need a running GUI application.
    const auto app = StartGuiUdenSkaerm();
    const StilletArk ark = tegning::StilOpgaveark(*s, static_cast<int>(*n));
    const std::string fil = linje.vaerdi("out");
    QByteArray bytes;
    {
        // The inner block destroys the writer first and then the buffer, both before bytes is read
        // below, so that anything the writer still has to put out has reached bytes by then.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        IndretPdf(pdf, QStringLiteral("Opgaveark"));
        if (!tegning::TegnOpgaveark(pdf, ark, tegning::Startbetingelser(*s, arknummer), s->Formel,
                                    linje.erSat("loesning")))
            return KunneIkkeLave("ark", fil);
    }
    // The length is passed along because a PDF can hold zero bytes, and a view made from the
    // pointer alone would end at the first of them.
    return GemUddata("ark", fil, std::string_view(bytes.constData(), bytes.size()));
}

} // namespace vexa::cli
