#include "drawing/condensed/Atomkasser.h"

#include "drawing/common/Iodtegn.h"
#include "drawing/common/Trinmaerker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vexa::tegning {

namespace {

// How far from the centre of a w x h box its edge lies in the direction
// (dx, dy), a unit vector.
double tilKant(double w, double h, double dx, double dy) {
    const double uendelig = std::numeric_limits<double>::infinity();
    const double ax = std::abs(dx) > 1e-9 ? w / 2 / std::abs(dx) : uendelig;
    const double ay = std::abs(dy) > 1e-9 ? h / 2 / std::abs(dy) : uendelig;
    return std::min(ax, ay);
}

} // namespace

std::vector<std::vector<int>> AtomfelterAf(const Stofgraf& graf,
                                           const std::vector<Atomfelt>& felter) {
    // Each atom by its place and its number among the place's atoms, as the
    // layout names the atoms of its texts.
    const std::size_t n = graf.oprindelse.size();
    std::vector<std::vector<int>> ud(n);
    for (std::size_t a = 0; a < n; ++a) {
        const Atomoprindelse& o = graf.oprindelse[a];
        int nr = 0;
        for (std::size_t b = 0; b < a; ++b)
            if (graf.oprindelse[b].position == o.position && graf.oprindelse[b].plads == o.plads)
                ++nr;
        const Atommaerke m{o.position, o.plads, nr};
        for (std::size_t f = 0; f < felter.size(); ++f)
            if (std::find(felter[f].atomer.begin(), felter[f].atomer.end(), m) !=
                felter[f].atomer.end())
                ud[a].push_back(static_cast<int>(f));
    }
    return ud;
}

Atomkasse Kasseomkring(const std::vector<Atomfelt>& felter, const std::vector<int>& nr) {
    Atomkasse k;
    for (const int f : nr) {
        const Atomfelt& x = felter[static_cast<std::size_t>(f)];
        if (k.tom)
            k = {double(x.x1), double(x.y1), double(x.x2), double(x.y2), false};
        k.x1 = std::min(k.x1, double(x.x1));
        k.y1 = std::min(k.y1, double(x.y1));
        k.x2 = std::max(k.x2, double(x.x2));
        k.y2 = std::max(k.y2, double(x.y2));
    }
    return k;
}

std::pair<double, double> Besidepunkt(const Atomkasse& k,
                                      const std::vector<std::pair<double, double>>& naboer,
                                      bool ring, double bredde, double hoejde, double luft) {
    // A chain's numbers and labels stand above or below its texts where no
    // bond leaves that way, then to the left: written to the right of "CH2"
    // a number would read as part of its subscript. A ring's stand outside it.
    std::pair<double, double> r = Udadretning({k.cx(), k.cy()}, naboer);
    if (!ring) {
        const auto fri = [&](double vx, double vy) {
            for (const auto& [nx, ny] : naboer) {
                const double lx = nx - k.cx(), ly = ny - k.cy();
                const double l = std::hypot(lx, ly);
                if (l > 0 && (lx * vx + ly * vy) / l > std::cos(50 * std::numbers::pi / 180))
                    return false;
            }
            return true;
        };
        for (const auto& [vx, vy] : {std::pair{0.0, -1.0}, {0.0, 1.0}, {-1.0, 0.0}})
            if (fri(vx, vy)) {
                r = {vx, vy};
                break;
            }
    }
    const auto [rx, ry] = r;
    // Beside a text rather than over it, a number keeps further off, so that
    // it is not read with the text's subscript.
    const double side = std::abs(rx) > 0.5 ? hoejde * 0.4 : 0;
    const double d =
        tilKant(k.x2 - k.x1, k.y2 - k.y1, rx, ry) + tilKant(bredde, hoejde, rx, ry) + luft + side;
    return {k.cx() + rx * d, k.cy() + ry * d};
}

bool SynligBinding(const Atomkasse& p, const Atomkasse& q, double& x1, double& y1, double& x2,
                   double& y2) {
    const double lx = q.cx() - p.cx(), ly = q.cy() - p.cy();
    const double l = std::hypot(lx, ly);
    if (p.tom || q.tom || l < 1e-9)
        return false;
    const double ux = lx / l, uy = ly / l;
    const double fra = tilKant(p.x2 - p.x1, p.y2 - p.y1, ux, uy);
    const double til = l - tilKant(q.x2 - q.x1, q.y2 - q.y1, ux, uy);
    if (til <= fra)
        return false;
    x1 = p.cx() + ux * fra;
    y1 = p.cy() + uy * fra;
    x2 = p.cx() + ux * til;
    y2 = p.cy() + uy * til;
    return true;
}

void SkrivPaaFarve(Canvas& c, const std::vector<Atomfelt>& felter, const std::vector<bool>& med,
                   Farve farve, int dx, int dy, Farve baggrund) {
    c.setBrush(farve);
    c.setPen(farve, 1);
    for (std::size_t f = 0; f < felter.size(); ++f)
        if (med[f]) {
            const Atomfelt& x = felter[f];
            c.rectangle(x.x1 + dx - 1, x.y1 + dy - 1, x.x2 + dx + 1, x.y2 + dy + 1);
        }
    c.setPen(farver::Sort, 1);
    for (std::size_t f = 0; f < felter.size(); ++f)
        if (med[f]) {
            const Atomfelt& x = felter[f];
            c.setFont("Arial", x.skrifthoejde, x.vaegt);
            if (x.iod)
                TegnIod(c, x.x1 + dx, x.y1 + dy, x.x2 - x.x1, x.skrifthoejde, 1);
            else
                c.textOut(x.x1 + dx, x.y1 + dy, x.tekst);
        }
    c.setBrush(baggrund);
}

} // namespace vexa::tegning
