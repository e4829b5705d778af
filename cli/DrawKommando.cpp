// vexanomi-cli draw: the structural formula of one compound record as a PNG,
// exactly as the main window shows it on a screen of the given size.
#include "GuiUdenSkaerm.h"
#include "Inddata.h"
#include "Kommando.h"
#include "Tilvalg.h"
#include "Uddatafil.h"

#include "drawing/canvas/SvgCanvas.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/TegnBillede.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/condensed/TegnStof.h"
#include "training/start/Startargumenter.h"

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <memory>
#include <optional>

namespace vexa::cli {

namespace {

// Reads one compound record from standard input and writes its formula as a PNG or SVG picture,
// laid out for a given screen size. The options are checked first, then the input is read to its
// end, and drawing starts only when one record was accepted and no line refused. The screen size
// selects the layout, whose geometry sets the picture. Both formats are made in memory and leave
// through GemUddata, and the GUI application is held from before the layout is chosen until the
// end.
struct Skaerm {
    int bredde = 0, hoejde = 0;
};

// The whole text must match, with one to five digits on each side, so toInt cannot overflow: the
// largest value is 99999. "1280x1024" and "1280X1024" give the same size, "-5x480" fails the
// match, and "0x480" matches but is stopped by the test for sides below 1.
std::optional<Skaerm> laesSkaerm(const QString& tekst) {
    static const QRegularExpression moenster(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const auto m = moenster.match(tekst);
    if (!m.hasMatch())
        return std::nullopt;
    const Skaerm s{m.captured(1).toInt(), m.captured(2).toInt()};
    if (s.bredde < 1 || s.hoejde < 1)
        return std::nullopt;
    return s;
}

} // namespace

int KoerDraw(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.tilfoej({{"screen"},
                   "Size of the screen in pixels; the layout made for the largest of "
                   "640x480, 800x600, 1024x768 and 1280x1024 that fits is used.",
                   "WxH"});
    linje.tilfoej({{"out"}, "The picture file to write.", "FILE"});
    linje.tilfoej({{"formel"},
                   "The formula drawn: struktur (the condensed structural formula, the "
                   "default), streg (the skeletal formula) or begge (both, one above the other).",
                   "F",
                   "struktur"});
    linje.tilfoej({{"format"}, "png (the default) or svg.", "F", "png"});
    auto s = std::make_unique<VexaAlment>();
    const std::string beskrivelse =
        "vexanomi-cli draw --screen WxH --out FILE [--formel F] [--format F] < record.json\n\n"
        "Reads one line {\"record\": REC} from standard input, REC being a compound\n"
        "record as \"generate\" prints it, and writes its structural formula, its\n"
        "skeletal formula or both as the program's main window would show it on a\n"
        "screen of that size: the picture's size, fonts and scale are those of the\n"
        "chosen layout, the background silver. As SVG the picture is the same, for\n"
        "worksheets.\n"
        "Needs no display. A line that cannot be read is reported on standard error\n"
        "with its line number; the exit status is then 2 and no picture is written.";
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;
    if (!linje.erSat("screen"))
        return ForkertTilvalg(linje, "--screen WxH is required");
    if (!linje.erSat("out") || linje.vaerdi("out").empty())
        return ForkertTilvalg(linje, "--out FILE is required");
    const auto formel = LaesFormel(linje.vaerdi("formel"));
    if (!formel)
        return ForkertTilvalg(linje, "--formel must be struktur, streg or begge");
    // Compared exactly, so "PNG" in capitals is refused. Past this test, anything that is not svg
    // is png.
    const std::string format = linje.vaerdi("format");
    if (format != "png" && format != "svg")
        return ForkertTilvalg(linje, "--format must be png or svg");
    const auto skaerm = laesSkaerm(QString::fromLocal8Bit(linje.vaerdi("screen")));
    if (!skaerm)
        return ForkertTilvalg(linje, "--screen must be WIDTHxHEIGHT, e.g. 1280x1024");

    // Filled from inside the function below and read after the loop; empty means that no record
    // has been accepted yet.
    std::optional<Stofpost> stof;
    int udfald = BehandlLinjer([&](const nlohmann::json& post) -> std::string {
        // A second object is refused even when it is a good record. That turns the exit status
        // into a refusal, so two records give no picture at all instead of a picture of the first.
        if (stof)
            return "draw takes one record; this line is left out";
        // Read into a local record first, so that stof gets a value only after a reading without
        // fault.
        Stofpost laest;
        if (auto fejl = LaesPostFelt(post, laest); !fejl.empty())
            return fejl;
        stof = laest;
        return {};
    });
    if (udfald != UdfaldOK)
        return udfald;
    // Input that is empty or holds only blank lines gives UdfaldOK from the loop, since nothing
    // was refused, so the lack of a record has to be caught here.
    if (!stof) {
        std::fprintf(stderr, "vexanomi-cli draw: no record on standard input\n");
        return UdfaldLinjeAfvist;
    }

    const auto app = StartGuiUdenSkaerm();

    const auto tilpasning = tegning::VaelgSkaermtilpasning(skaerm->bredde, skaerm->hoejde);
    const std::string fil = linje.vaerdi("out");
    if (format == "svg") {
        // The texts measured in the fonts the program draws with.
        QImage maalebillede(1, 1, QImage::Format_RGB32);
        // This canvas on a picture of one pixel serves only to measure, and its picture is never
        // written. SvgCanvas is built on it, so both must be declared before svg and outlive it.
        tegning::QtCanvas maal(maalebillede);
        const tegning::Geometri g = tilpasning.geometri();
        tegning::SvgCanvas svg(maal, g.BilledBredde, g.BilledHoejde);
        tegning::TegnFormelbillede(svg, g, *stof, *formel);
        return GemUddata("draw", fil, svg.svg());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // save encodes into the memory buffer and returns false when that fails; the command then ends
    // without calling GemUddata.
    if (!tegning::tegnBillede(*stof, tilpasning, *formel).save(&buffer, "PNG"))
        return KunneIkkeLave("draw", fil);
    // PNG data holds zero bytes, so the length must go with the pointer.
    return GemUddata("draw", fil, std::string_view(png.constData(), png.size()));
}

} // namespace vexa::cli
