/*
 * Scores how crowded a skeletal formula is and rearranges its groups to lower that score. The
 * functor takes a range of atoms and adds up penalties for atoms too near each other, atoms too
 * near bonds and bonds that cross. The search tries mirrorings and turns of one group at a time,
 * rewrites the group's coordinates in the formula for each try and asks for the score again. The
 * functor refers to that same formula, so it sees each move without being rebuilt.
 */
#include "Stregudretning.h"

#include "Stregskabeloner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace vexa::tegning {

namespace {

// Non-bonded atoms nearer than this, in bond lengths, are crowded; so is an
// atom nearer than `BindingsAfstand` to a bond it is not on (its label would
// touch the line).
constexpr double AtomAfstand = 0.9;
constexpr double BindingsAfstand = 0.45;

// Projects the point on the line and clamps t to the stretch, so past an end the distance is to
// that end: (2, 0) against (0, 0)-(1, 0) gives t = 2, clamped to 1, and distance 1. The ends must
// differ, as the squared length is the divisor.
double afstandTilStykke(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::sqrt((px - ax - t * dx) * (px - ax - t * dx) +
                     (py - ay - t * dy) * (py - ay - t * dy));
}

// Twice the signed area of the triangle a, b, c; its sign tells on which side of the line a-b the
// point c lies.
double kryds(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The ends of each bond must lie strictly on opposite sides of the other. A mere touch or bonds on
// one line give a product of 0 and do not count.
bool krydser(const Stregatom& a, const Stregatom& b, const Stregatom& c, const Stregatom& d) {
    const double d1 = kryds(a.x, a.y, b.x, b.y, c.x, c.y);
    const double d2 = kryds(a.x, a.y, b.x, b.y, d.x, d.y);
    const double d3 = kryds(c.x, c.y, d.x, d.y, a.x, a.y);
    const double d4 = kryds(c.x, c.y, d.x, d.y, b.x, b.y);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// Measures the crowding that involves the atoms first .. first + count - 1
// and the bonds to them (everything when count is the whole formula). The
// nitro group's oxygens are not drawn (they are in its label) and count for
// nothing.
class Traengsel {
  public:
    // Neighbours and visible bonds are found once, so atoms may move afterwards but bonds may not
    // change. Only end b is tested for being hidden, so a bond to a hidden atom must have that
    // atom as its b.
    explicit Traengsel(const Stregformel& f) : f_(f), naboer_(f.atomer.size()) {
        for (int i = 0; i < static_cast<int>(f.bindinger.size()); ++i) {
            const auto& b = f.bindinger[static_cast<std::size_t>(i)];
            naboer_[static_cast<std::size_t>(b.a)].push_back(b.b);
            naboer_[static_cast<std::size_t>(b.b)].push_back(b.a);
            if (!skjult(b.b))
                synlige_.push_back(i);
        }
    }

    // Returns exactly 0 when nothing is crowded, which the callers compare against.
    double operator()(int foerste, int antal) const {
        const auto inde = [&](int i) { return i >= foerste && i < foerste + antal; };
        const int n = static_cast<int>(f_.atomer.size());
        double straf = 0;
        for (int i = foerste; i < foerste + antal; ++i) {
            if (skjult(i))
                continue;
            for (int j = 0; j < n; ++j) {
                // A pair within the group is met from both sides and counted only for j > i; an
                // atom outside is met once.
                if ((inde(j) && j <= i) || skjult(j))
                    continue;
                const auto& a = atom(i);
                const auto& b = atom(j);
                const double dx = a.x - b.x, dy = a.y - b.y;
                if (std::abs(dx) >= AtomAfstand || std::abs(dy) >= AtomAfstand)
                    continue;
                const double d = std::sqrt(dx * dx + dy * dy);
                // The fixed 1 makes even a slight overlap cost something: a distance of 0.5 gives
                // 10 * 0.4 + 1 = 5.
                if (d < AtomAfstand && !bundet(i, j))
                    straf += 10.0 * (AtomAfstand - d) + 1.0;
            }
        }
        for (const int bi : synlige_) {
            const auto& b = f_.bindinger[static_cast<std::size_t>(bi)];
            const bool bInde = inde(b.a) || inde(b.b);
            const auto& ba = atom(b.a);
            const auto& bb = atom(b.b);
            const double x1 = std::min(ba.x, bb.x), x2 = std::max(ba.x, bb.x);
            const double y1 = std::min(ba.y, bb.y), y2 = std::max(ba.y, bb.y);
            const auto naerAtom = [&](int i) {
                if (i == b.a || i == b.b || skjult(i))
                    return;
                const auto& a = atom(i);
                if (a.x < x1 - BindingsAfstand || a.x > x2 + BindingsAfstand ||
                    a.y < y1 - BindingsAfstand || a.y > y2 + BindingsAfstand)
                    return;
                const double d = afstandTilStykke(a.x, a.y, ba.x, ba.y, bb.x, bb.y);
                if (d < BindingsAfstand)
                    straf += 10.0 * (BindingsAfstand - d) + 1.0;
            };
            // A bond outside the group is held only against the group's atoms, so crowding among
            // the others stays out of the score.
            if (bInde) {
                for (int i = 0; i < n; ++i)
                    naerAtom(i);
            } else {
                for (int i = foerste; i < foerste + antal; ++i)
                    naerAtom(i);
            }
            // A pair of bonds is counted once: by a bond of the group.
            if (!bInde)
                continue;
            for (const int ci : synlige_) {
                const auto& c = f_.bindinger[static_cast<std::size_t>(ci)];
                if ((inde(c.a) || inde(c.b)) && ci <= bi)
                    continue;
                if (c.a == b.a || c.a == b.b || c.b == b.a || c.b == b.b)
                    continue;
                const auto& ca = atom(c.a);
                const auto& cb = atom(c.b);
                if (std::max(ca.x, cb.x) < x1 || std::min(ca.x, cb.x) > x2 ||
                    std::max(ca.y, cb.y) < y1 || std::min(ca.y, cb.y) > y2)
                    continue;
                if (krydser(ba, bb, ca, cb))
                    straf += 10.0;
            }
        }
        return straf;
    }

  private:
    const Stregatom& atom(int i) const { return f_.atomer[static_cast<std::size_t>(i)]; }
    bool skjult(int i) const { return atom(i).iGruppeetiket; }
    bool bundet(int i, int j) const {
        const auto& mine = naboer_[static_cast<std::size_t>(i)];
        return std::find(mine.begin(), mine.end(), j) != mine.end();
    }

    const Stregformel& f_;
    std::vector<std::vector<int>> naboer_;
    std::vector<int> synlige_;
};

} // namespace

void Enhedsvektor(double grader, double& x, double& y) {
    const double r = grader * std::numbers::pi / 180.0;
    x = std::round(std::cos(r) * 1e12) / 1e12;
    y = std::round(std::sin(r) * 1e12) / 1e12;
}

// Directions build up along the group, so an atom's predecessor must come earlier in the template.
// With direction 90, turn 15, mirroring -1 and a template turn of 60, the first atom points to 105
// - 60 = 45 degrees.
void PlacerGren(Stregformel& f, const Gren& gren) {
    const auto skabelon = Gruppeskabelon(gren.kode);
    std::array<double, 8> retninger{};
    for (std::size_t j = 0; j < skabelon.size() && j < retninger.size(); ++j) {
        const auto& led = skabelon[j];
        const double ind =
            led.paa < 0 ? gren.retning + gren.drej : retninger[static_cast<std::size_t>(led.paa)];
        const double r = ind + gren.spejl * led.drej;
        retninger[j] = r;
        const int fra = led.paa < 0 ? gren.rod : gren.foerste + led.paa;
        const auto& start = f.atomer[static_cast<std::size_t>(fra)];
        auto& atom = f.atomer[static_cast<std::size_t>(gren.foerste) + j];
        double ex = 0, ey = 0;
        Enhedsvektor(r, ex, ey);
        atom.x = start.x + ex;
        atom.y = start.y + ey;
    }
}

// Greedy: at most three rounds, each trying 26 layouts for every group still crowded.
void UdretGrene(Stregformel& f, std::vector<Gren>& grene) {
    const int alle = static_cast<int>(f.atomer.size());
    const Traengsel traengsel(f);
    if (traengsel(0, alle) == 0)
        return;
    constexpr std::array<double, 13> drejninger{0,  15,  -15, 30,  -30, 45, -45,
                                                60, -60, 75,  -75, 90,  -90};
    for (int runde = 0; runde < 3; ++runde) {
        bool bedre = false;
        for (auto& gren : grene) {
            double bedst = traengsel(gren.foerste, gren.antal);
            if (bedst == 0)
                continue;
            const Gren start = gren;
            Gren valgt = gren;
            for (const int spejl : {start.spejl, -start.spejl})
                for (const double drej : drejninger) {
                    gren.spejl = spejl;
                    gren.drej = drej;
                    PlacerGren(f, gren);
                    const double straf = traengsel(gren.foerste, gren.antal);
                    // The margin lets a tie keep the earlier choice, so the present mirroring and
                    // the smaller turns are preferred.
                    if (straf < bedst - 1e-9) {
                        bedst = straf;
                        valgt = gren;
                    }
                }
            bedre = bedre || valgt.spejl != start.spejl || valgt.drej != start.drej;
            gren = valgt;
            // The formula still holds the last layout tried, so the chosen one must be placed
            // again even when nothing changed.
            PlacerGren(f, gren);
        }
        if (!bedre || traengsel(0, alle) == 0)
            return;
    }
}

} // namespace vexa::tegning
