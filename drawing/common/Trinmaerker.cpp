/*
 * Supplies the colours and text output for marking up a formula. One part finds a free direction
 * around an atom and writes centred labels; the other writes a name as a strip of coloured boxes,
 * taking its colours in turn from the same table that gives the chain its colour. The text
 * routines set the font before they measure, and leave a black pen one pixel wide.
 */
#include "drawing/common/Trinmaerker.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexa::tegning {

namespace {

constexpr std::string_view Skrift = "Arial";

// Light enough that the black formula reads on top of them, and told apart
// by a student who does not see red from green (yellow, blue, orange, violet,
// green, pink).
constexpr std::array<Farve, 6> delfarver{{{255, 214, 102},
                                          {140, 190, 255},
                                          {255, 170, 110},
                                          {205, 160, 255},
                                          {150, 220, 150},
                                          {255, 160, 200}}};
// The numbers and labels are written in a dark blue that stands out from the
// black formula.
constexpr Farve Skriftfarve{0, 60, 170};

int rund(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

Farve Kaedefarve() {
    return delfarver[0];
}

Farve Gruppefarve() {
    return {255, 150, 150};
}

Farve Delfarve(int i) {
    // Starts over after six colours: index 7 gives entry 1.
    return delfarver[static_cast<std::size_t>(i) % delfarver.size()];
}

std::pair<double, double> Udadretning(std::pair<double, double> fra,
                                      const std::vector<std::pair<double, double>>& naboer) {
    std::vector<double> vinkler;
    for (const auto& [x, y] : naboer)
        vinkler.push_back(std::atan2(y - fra.second, x - fra.first));
    // Pixel y grows downwards, so (0, -1) points up. The early return also keeps vinkler[0] below
    // valid.
    if (vinkler.empty())
        return {0, -1};
    std::sort(vinkler.begin(), vinkler.end());
    constexpr double fuld = 2 * 3.14159265358979323846;
    double bedst = -1, retning = 0;
    for (std::size_t i = 0; i < vinkler.size(); ++i) {
        const double a = vinkler[i];
        // The last gap runs across the full turn back to the first angle. A single neighbour at
        // angle 0 gives the gap 0 to 2 pi, whose middle, pi, points straight away from the bond.
        const double b = i + 1 < vinkler.size() ? vinkler[i + 1] : vinkler[0] + fuld;
        // On a tie the first gap stays: neighbours at 0 and pi give pi/2, which is down on the
        // screen.
        if (b - a > bedst) {
            bedst = b - a;
            retning = (a + b) / 2;
        }
    }
    return {std::cos(retning), std::sin(retning)};
}

void SkrivMidt(Canvas& c, const std::string& tekst, double x, double y, int hoejde) {
    c.setFont(Skrift, hoejde);
    const int b = c.textWidth(tekst), h = c.textHeight(tekst);
    c.setPen(Skriftfarve, 1);
    c.textOut(rund(x - b / 2.0), rund(y - h / 2.0), tekst);
    c.setPen(farver::Sort, 1);
}

int Navnelinjehoejde(const Geometri& g) {
    return 2 * g.Tegnhoejde;
}

void SkrivNavnedele(Canvas& c, const Geometri& g, const std::vector<Loesningstrin::Del>& dele,
                    Ramme ramme, Farve baggrund) {
    c.setFont(Skrift, g.Tegnhoejde);
    // The total width is needed before the first box is placed, so the parts are measured once
    // here and again as they are drawn.
    int bredde = 0;
    for (const auto& d : dele)
        bredde += c.textWidth(d.tekst.bytes());
    int x = (ramme.x1 + ramme.x2 - bredde) / 2;
    // With a text height of 15 the line starts 23 pixels above the bottom, inside the 30 that
    // Navnelinjehoejde reserves.
    const int y = ramme.y2 - rund(1.5 * g.Tegnhoejde);
    for (std::size_t i = 0; i < dele.size(); ++i) {
        const std::string_view tekst = dele[i].tekst.bytes();
        const int b = c.textWidth(tekst);
        c.setBrush(Delfarve(static_cast<int>(i)));
        c.setPen(Delfarve(static_cast<int>(i)), 1);
        c.rectangle(x, y, x + b, y + c.textHeight(tekst));
        c.setPen(farver::Sort, 1);
        c.textOut(x, y, tekst);
        x += b;
    }
    c.setBrush(baggrund);
}

} // namespace vexa::tegning
