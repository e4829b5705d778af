// vexanomi-cli draw: the structural formula of one compound record as a PNG,
// exactly as the main window shows it on a screen of the given size.
#include "GuiUdenSkaerm.h"
#include "Inddata.h"
#include "Kommando.h"
#include "Tilvalg.h"

#include "drawing/Skaermtilpasning.h"
#include "drawing/qt/TegnBillede.h"

#include <nlohmann/json.hpp>

#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <memory>
#include <optional>

namespace vexa::cli {

namespace {

struct Skaerm {
    int bredde = 0, hoejde = 0;
};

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
    linje.tilfoej({{"out"}, "The PNG file to write.", "FILE.png"});
    auto s = std::make_unique<VexaAlment>();
    const std::string beskrivelse =
        "vexanomi-cli draw --screen WxH --out FILE.png < record.json\n\n"
        "Reads one line {\"record\": REC} from standard input, REC being a compound\n"
        "record as \"generate\" prints it, and writes its structural formula as the\n"
        "program's main window would show it on a screen of that size: the picture's\n"
        "size, fonts and scale are those of the chosen layout, the background silver.\n"
        "Needs no display. A line that cannot be read is reported on standard error\n"
        "with its line number; the exit status is then 2 and no picture is written.";
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;
    if (!linje.erSat("screen"))
        return ForkertTilvalg(linje, "--screen WxH is required");
    if (!linje.erSat("out") || linje.vaerdi("out").empty())
        return ForkertTilvalg(linje, "--out FILE.png is required");
    const auto skaerm = laesSkaerm(QString::fromLocal8Bit(linje.vaerdi("screen")));
    if (!skaerm)
        return ForkertTilvalg(linje, "--screen must be WIDTHxHEIGHT, e.g. 1280x1024");

    std::optional<Stofpost> stof;
    int udfald = BehandlLinjer([&](const nlohmann::json& post) -> std::string {
        if (stof)
            return "draw takes one record; this line is left out";
        Stofpost laest;
        if (auto fejl = LaesPostFelt(post, laest); !fejl.empty())
            return fejl;
        stof = laest;
        return {};
    });
    if (udfald != UdfaldOK)
        return udfald;
    if (!stof) {
        std::fprintf(stderr, "vexanomi-cli draw: no record on standard input\n");
        return UdfaldLinjeAfvist;
    }

    const auto app = StartGuiUdenSkaerm();

    const QImage billede =
        tegning::tegnBillede(*stof, tegning::VaelgSkaermtilpasning(skaerm->bredde, skaerm->hoejde));
    const QString fil = QString::fromLocal8Bit(linje.vaerdi("out"));
    if (!billede.save(fil, "PNG")) {
        std::fprintf(stderr, "vexanomi-cli draw: cannot write %s\n", fil.toLocal8Bit().constData());
        return UdfaldForkertTilvalg;
    }
    return UdfaldOK;
}

} // namespace vexa::cli
