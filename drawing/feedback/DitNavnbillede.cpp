#include "drawing/feedback/DitNavnbillede.h"

#include "drawing/canvas/FlyttetCanvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Formeludsnit.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/skeletal/Loesningstegning.h"

#include "naming/Loesning.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vexa::tegning {

namespace {

constexpr std::string_view Skrift = "Arial";
constexpr int Margen = 8;
// The line between the two formulas.
constexpr Farve Skillefarve{120, 120, 120};

int rund(double v) {
    return static_cast<int>(std::lround(v));
}

// The picture's geometry for a box of w x h pixels, its layout and fonts
// scaled by f.
Geometri iRamme(const Geometri& g, double f, int w, int h) {
    Geometri r = g;
    r.BilledBredde = w;
    r.BilledHoejde = h;
    r.Midtlinje = h / 2;
    r.Tegnhoejde = std::max(9, rund(g.Tegnhoejde * f));
    r.Indekshoejde = std::max(8, rund(g.Indekshoejde * f));
    r.SkaermBredde = std::max(1, rund(g.SkaermBredde * f));
    r.SkaermHoejde = std::max(1, rund(g.SkaermHoejde * f));
    return r;
}

// The atoms to mark on one formula: `atomer` of `graf`, a molecule of the
// compound drawn.
struct Markering {
    const Stofgraf& graf;
    const std::vector<int>& atomer;
};

// The formula `art` of `stof` in `ramme`, its marked atoms standing out as
// the worked solution marks the atoms of a step: the step of a solution of
// one step, which is the functional group's and drawn in its colour. Both
// formulas stand one above the other, each marked.
void tegnMarkeret(Canvas& c, const Geometri& g, const Stofpost& stof, Formelart art,
                  const Markering& m, Ramme ramme) {
    if (art == Formelart::Begge) {
        Ramme struktur = ramme, streg = ramme;
        struktur.y2 = streg.y1 = ramme.y1 + (ramme.y2 - ramme.y1) * 2 / 5;
        tegnMarkeret(c, g, stof, Formelart::Struktur, m, struktur);
        tegnMarkeret(c, g, stof, Formelart::Streg, m, streg);
        return;
    }
    Loesning l;
    l.graf = m.graf;
    Loesningstrin trin;
    trin.art = Loesningstrin::Art::Gruppe;
    trin.atomer = m.atomer;
    l.trin.push_back(std::move(trin));
    TegnLoesningstrin(c, g, stof, l, 0, ramme, art, farver::Soelv);
}

// Where in its box's height a formula stands.
enum class Lodret { Midt, Bund, Top };

// The marked formula at most `maks` times as large as the picture draws it,
// smaller where it would not fit `r`, and placed there. The condensed formula
// does not shrink by itself, so it is measured and drawn smaller until it
// fits. Returns where it was drawn.
Omfang tegnIRamme(Canvas& c, const Geometri& g, const Stofpost& stof, Formelart art,
                  const Markering& m, Ramme r, double maks, Lodret lodret) {
    const int w = r.x2 - r.x1, h = r.y2 - r.y1;
    if (w <= 2 * Margen || h <= 2 * Margen)
        return {};
    double f = maks;
    Geometri rg = iRamme(g, f, w, h);
    const Ramme hele{0, 0, w, h};
    Omfang o;
    for (int forsoeg = 0; forsoeg < 6; ++forsoeg) {
        rg = iRamme(g, f, w, h);
        Omfangsmaaler maaler(c);
        maaler.setFont(Skrift, rg.Tegnhoejde);
        tegnMarkeret(maaler, rg, stof, art, m, hele);
        o = maaler.omfang();
        if (o.tomt || (o.bredde() <= w - 2 * Margen && o.hoejde() <= h - 2 * Margen))
            break;
        f *= std::min(static_cast<double>(w - 2 * Margen) / o.bredde(),
                      static_cast<double>(h - 2 * Margen) / o.hoejde()) *
             0.97;
    }
    if (o.tomt)
        return o;
    const int fri = lodret == Lodret::Midt   ? (h - o.hoejde()) / 2
                    : lodret == Lodret::Bund ? h - Margen - o.hoejde()
                                             : Margen;
    const int dx = r.x1 + (w - o.bredde()) / 2 - o.x1, dy = r.y1 + fri - o.y1;
    FlyttetCanvas flyttet(c, dx, dy);
    flyttet.setFont(Skrift, rg.Tegnhoejde);
    flyttet.setBrush(farver::Soelv);
    flyttet.setPen(farver::Sort, 1);
    tegnMarkeret(flyttet, rg, stof, art, m, hele);
    return {o.x1 + dx, o.y1 + dy, o.x2 + dx, o.y2 + dy, false};
}

} // namespace

Farve Forskelsfarve() {
    return Gruppefarve();
}

namespace {

// Both formulas and the name, on the picture as it stands.
void tegnBegge(Canvas& canvas, const Geometri& g, const Stofpost& opgave, const DitNavn& d,
               Formelart art, int bund) {
    const int bredde = g.BilledBredde;
    const int hoejde = std::max(g.BilledHoejde - std::max(bund, 0), 4 * Margen);
    // Side by side where the picture is wide; the task's formula takes the
    // larger part, as it is the one to be named. One under the other, the
    // two stand close to where their parts meet.
    const bool side = bredde * 4 >= hoejde * 5;
    Ramme opgaveramme{0, 0, bredde, hoejde};
    Ramme elevramme = opgaveramme;
    if (side)
        opgaveramme.x2 = elevramme.x1 = bredde * 3 / 5;
    else
        opgaveramme.y2 = elevramme.y1 = hoejde * 11 / 20;

    // Beside the task's, the top of the picture is left to the buttons the
    // front ends put in its corner.
    if (side)
        elevramme.y1 += 3 * g.Tegnhoejde;
    // The student's formula under the program's name for it.
    canvas.setFont(Skrift, g.Indekshoejde);
    const std::string_view navn = d.elevnavn.bytes();
    const int navnehoejde = canvas.textHeight(navn);
    Ramme elevformel = elevramme;
    elevformel.y1 += Margen + navnehoejde;

    const Omfang a = tegnIRamme(canvas, g, opgave, art, {d.opgavegraf, d.opgaveatomer}, opgaveramme,
                                1.0, side ? Lodret::Midt : Lodret::Bund);
    const Omfang b = tegnIRamme(canvas, g, d.elevstof, art, {d.elevgraf, d.elevatomer}, elevformel,
                                0.8, side ? Lodret::Midt : Lodret::Top);
    const int navnetop = b.tomt ? elevformel.y1 - navnehoejde : b.y1 - navnehoejde - Margen;
    canvas.setFont(Skrift, g.Indekshoejde);
    canvas.setPen(farver::Sort, 1);
    canvas.textOut((elevramme.x1 + elevramme.x2 - canvas.textWidth(navn)) / 2,
                   std::max(elevramme.y1, navnetop), navn);

    // Side by side, a line as high as the two parts them; one under the
    // other, the name between them does.
    if (side && !a.tomt && !b.tomt) {
        canvas.setPen(Skillefarve, 1);
        canvas.moveTo(elevramme.x1, std::min(a.y1, navnetop));
        canvas.lineTo(elevramme.x1, std::max(a.y2, b.y2));
        canvas.setPen(farver::Sort, 1);
    }
    canvas.setFont(Skrift, g.Tegnhoejde);
}

} // namespace

void TegnDitNavnbillede(Canvas& canvas, const Geometri& g, const Stofpost& opgave, const DitNavn& d,
                        Formelart art, int bund) {
    if (d.udfald != DitNavn::Udfald::AndetStof) {
        TegnFormelbillede(canvas, g, opgave, art);
        return;
    }
    canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
    canvas.setBrush(farver::Soelv);
    canvas.setFont(Skrift, g.Tegnhoejde);
    RydBillede(canvas, g);
    tegnBegge(canvas, g, opgave, d, art, bund);
}

Omfang DitNavnudsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& opgave, const DitNavn& d,
                     Formelart art) {
    if (d.udfald != DitNavn::Udfald::AndetStof)
        return Formeludsnit(tekstmaal, g, opgave, art);
    Omfangsmaaler maaler(tekstmaal);
    maaler.setFont(Skrift, g.Tegnhoejde);
    tegnBegge(maaler, g, opgave, d, art, 0);
    const Omfang& alt = maaler.omfang();
    if (alt.tomt)
        return {0, 0, g.BilledBredde, g.BilledHoejde, false};
    return {std::max(0, alt.x1 - FormelMargen), std::max(0, alt.y1 - FormelMargen),
            std::min(g.BilledBredde, alt.x2 + FormelMargen),
            std::min(g.BilledHoejde, alt.y2 + FormelMargen), false};
}

} // namespace vexa::tegning
