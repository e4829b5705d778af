#include "drawing/sheets/qt/Holdrapport.h"

#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/charts/Udviklingsgrafer.h"
#include "state/Windows1252.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace vexa::tegning {

namespace {

// Every page is drawn in a virtual width of 1000 units, scaled to the
// printable width, so the report looks alike on any paper and device.
constexpr int Bredde = 1000;
constexpr int Raekker = 40;     // students in the table per page
constexpr int KurverPrSide = 4; // students' curves per page
constexpr const char* Skrift = "Arial";

/// The heading of every page, in the exercise sheet's manner: a title in
/// bold size with the day of the report at the right, and a rule under
/// them. Returns the y below it.
int hoved(Canvas& c, std::string_view titel, const NavneTekst& dato) {
    c.setPen(farver::Sort, 1);
    c.setBrush(farver::Hvid);
    c.setFont(Skrift, 30);
    c.textOut(0, 0, titel);
    const int y = c.textHeight("H") + 6;
    c.setFont(Skrift, 18);
    c.textOut(Bredde - c.textWidth(dato.str()), y - 6 - c.textHeight("H"), dato.str());
    c.setPen(farver::Sort, 2);
    c.moveTo(0, y);
    c.lineTo(Bredde, y);
    c.setPen(farver::Sort, 1);
    return y + 16;
}

/// The class as a whole from `y` to `bund`: the hardest classes, the hints
/// most often earned and, where the histories keep it, what the wrong
/// answers described (the naming tasks' in blue, the drawing tasks' in
/// green).
void holdet(Canvas& c, const historik::Holdrapport& r, int y, int bund) {
    const std::vector<Soejle> forskelle = Forskelssoejler(r.hold, 5);
    const int del = (bund - y) / (forskelle.empty() ? 2 : 3);
    TegnSoejler(c, {0, y, Bredde, del - 20}, "Sværeste stofklasser: rigtigt første gang"_w,
                Ratesoejler(r.svagesteKlasser, false), "Ingen besvarede opgaver"_w, {20, 70, 200},
                18);
    TegnSoejler(c, {0, y + del, Bredde, del - 20}, "Hyppigste tip"_w,
                Tipsoejler(r.hold.tipsAlle, 10), "Ingen tip"_w, {130, 50, 160}, 18);
    if (!forskelle.empty())
        TegnSoejler(c, {0, y + 2 * del, Bredde, del - 20}, "Hvad de forkerte svar betegnede"_w,
                    forskelle, NavneTekst(), Maadefarve(historik::Maade::Navngiv), 18);
}

/// The rows of students' table that page `fra` holds, and the y below them.
int tabelside(Canvas& c, const historik::Holdrapport& r, std::size_t fra, int hoejde,
              const NavneTekst& dato) {
    int y = hoved(c, "Holdrapport: Min udvikling", dato);
    c.setFont(Skrift, 18);
    const int th = c.textHeight("H") + 6;
    if (fra == 0) {
        int traeninger = 0;
        for (const auto& e : r.elever)
            traeninger += e.traeninger;
        c.textOut(0, y,
                  std::to_string(r.elever.size()) + " elever, " + std::to_string(traeninger) +
                      " træninger i alt"_w.str());
        y += th;
        c.textOut(0, y, historik::GennemsnitForklaring().str());
        y += 2 * th;
    }
    const int kol2 = 560, kol3 = 800;
    c.setFont(Skrift, 18);
    c.textOut(0, y, "Elev");
    c.textOut(kol2, y, "Træninger"_w.str());
    c.textOut(kol3, y, "Gennemsnit");
    y += th;
    c.moveTo(0, y - 3);
    c.lineTo(Bredde, y - 3);
    for (std::size_t i = fra; i < r.elever.size() && i < fra + Raekker && y + th < hoejde; ++i) {
        const historik::Elevlinje& e = r.elever[i];
        c.textOut(0, y, e.navn.str());
        const std::string antal = std::to_string(e.traeninger);
        c.textOut(kol2 + c.textWidth("Træninger"_w.str()) - c.textWidth(antal), y, antal);
        const std::string procent = e.harGennemsnit() ? e.gennemsnit() + " %" : "-";
        c.textOut(kol3 + c.textWidth("Gennemsnit") - c.textWidth(procent), y, procent);
        y += th;
    }
    return y;
}

void holdside(Canvas& c, const historik::Holdrapport& r, int hoejde, const NavneTekst& dato) {
    holdet(c, r, hoved(c, "Holdet som helhed", dato), hoejde);
}

void kurveside(Canvas& c, const historik::Holdrapport& r, std::size_t fra, int hoejde,
               const NavneTekst& dato) {
    const int y0 = hoved(c, "Procent pr. træning, elev for elev"_w.str(), dato);
    const int felt = (hoejde - y0) / KurverPrSide;
    for (std::size_t i = fra; i < r.elever.size() && i < fra + KurverPrSide; ++i) {
        const int y = y0 + static_cast<int>(i - fra) * felt;
        c.setFont(Skrift, 20);
        c.setPen(farver::Sort, 1);
        c.setBrush(farver::Hvid);
        c.textOut(0, y, r.elever[i].navn.str());
        TegnProcentkurve(c, {0, y + 28, Bredde, felt - 40}, r.elever[i].udvikling.procenter);
    }
}

} // namespace

bool TegnHoldrapport(QPagedPaintDevice& enhed, const historik::Holdrapport& rapport,
                     const NavneTekst& dato) {
    QPainter p;
    if (!p.begin(&enhed))
        return false;
    const double skala = enhed.width() / static_cast<double>(Bredde);
    const int hoejde = static_cast<int>(enhed.height() / skala);
    const auto side = [&](auto&& tegn) {
        p.save();
        p.scale(skala, skala);
        {
            QtCanvas c(p);
            tegn(c);
        }
        p.restore();
    };
    bool foerste = true;
    const auto nySide = [&] {
        if (!foerste)
            enhed.newPage();
        foerste = false;
    };
    // A class whose table leaves half the first page or more has the class
    // as a whole below it, so that the first page is not almost empty.
    int underTabellen = hoejde;
    for (std::size_t fra = 0; fra == 0 || fra < rapport.elever.size(); fra += Raekker) {
        nySide();
        side([&](Canvas& c) { underTabellen = tabelside(c, rapport, fra, hoejde, dato); });
    }
    const bool paaFoersteSide = rapport.elever.size() <= Raekker && underTabellen <= hoejde / 2;
    if (paaFoersteSide) {
        side([&](Canvas& c) { holdet(c, rapport, underTabellen + 40, hoejde); });
    } else {
        nySide();
        side([&](Canvas& c) { holdside(c, rapport, hoejde, dato); });
    }
    for (std::size_t fra = 0; fra < rapport.elever.size(); fra += KurverPrSide) {
        nySide();
        side([&](Canvas& c) { kurveside(c, rapport, fra, hoejde, dato); });
    }
    return p.end();
}

} // namespace vexa::tegning
