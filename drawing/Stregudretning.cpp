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

double afstandTilStykke(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

double kryds(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool krydser(const Stregatom& a, const Stregatom& b, const Stregatom& c, const Stregatom& d) {
    const double d1 = kryds(a.x, a.y, b.x, b.y, c.x, c.y);
    const double d2 = kryds(a.x, a.y, b.x, b.y, d.x, d.y);
    const double d3 = kryds(c.x, c.y, d.x, d.y, a.x, a.y);
    const double d4 = kryds(c.x, c.y, d.x, d.y, b.x, b.y);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// The crowding that involves the atoms first .. first + count - 1 and the
// bonds to them (everything when count is the whole formula).
double traengsel(const Stregformel& f, int foerste, int antal) {
    const auto inde = [&](int i) { return i >= foerste && i < foerste + antal; };
    const int n = static_cast<int>(f.atomer.size());
    double straf = 0;
    std::vector<std::vector<int>> naboer(static_cast<std::size_t>(n));
    for (const auto& b : f.bindinger) {
        naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
        naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
    }
    const auto bundet = [&](int i, int j) {
        const auto& mine = naboer[static_cast<std::size_t>(i)];
        return std::find(mine.begin(), mine.end(), j) != mine.end();
    };
    // The nitro group's oxygens are not drawn (they are in its label).
    const auto skjult = [&](int i) { return f.atomer[static_cast<std::size_t>(i)].iGruppeetiket; };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if ((!inde(i) && !inde(j)) || skjult(i) || skjult(j))
                continue;
            const auto& a = f.atomer[static_cast<std::size_t>(i)];
            const auto& b = f.atomer[static_cast<std::size_t>(j)];
            const double d = std::hypot(a.x - b.x, a.y - b.y);
            if (d < AtomAfstand && !bundet(i, j))
                straf += 10.0 * (AtomAfstand - d) + 1.0;
        }
    for (const auto& b : f.bindinger) {
        if (skjult(b.b))
            continue;
        const auto& ba = f.atomer[static_cast<std::size_t>(b.a)];
        const auto& bb = f.atomer[static_cast<std::size_t>(b.b)];
        const bool bInde = inde(b.a) || inde(b.b);
        for (int i = 0; i < n; ++i) {
            if (i == b.a || i == b.b || (!bInde && !inde(i)) || skjult(i))
                continue;
            const auto& a = f.atomer[static_cast<std::size_t>(i)];
            const double d = afstandTilStykke(a.x, a.y, ba.x, ba.y, bb.x, bb.y);
            if (d < BindingsAfstand)
                straf += 10.0 * (BindingsAfstand - d) + 1.0;
        }
        for (const auto& c : f.bindinger) {
            if (&c <= &b || skjult(c.b) || (!bInde && !inde(c.a) && !inde(c.b)))
                continue;
            if (c.a == b.a || c.a == b.b || c.b == b.a || c.b == b.b)
                continue;
            if (krydser(ba, bb, f.atomer[static_cast<std::size_t>(c.a)],
                        f.atomer[static_cast<std::size_t>(c.b)]))
                straf += 10.0;
        }
    }
    return straf;
}

} // namespace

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
        const double rad = r * std::numbers::pi / 180.0;
        atom.x = start.x + std::cos(rad);
        atom.y = start.y + std::sin(rad);
    }
}

void UdretGrene(Stregformel& f, std::vector<Gren>& grene) {
    const int alle = static_cast<int>(f.atomer.size());
    if (traengsel(f, 0, alle) == 0)
        return;
    constexpr std::array<double, 13> drejninger{0,  15,  -15, 30,  -30, 45, -45,
                                                60, -60, 75,  -75, 90,  -90};
    for (int runde = 0; runde < 6; ++runde) {
        bool bedre = false;
        for (auto& gren : grene) {
            double bedst = traengsel(f, gren.foerste, gren.antal);
            if (bedst == 0)
                continue;
            const Gren start = gren;
            Gren valgt = gren;
            for (const int spejl : {start.spejl, -start.spejl})
                for (const double drej : drejninger) {
                    gren.spejl = spejl;
                    gren.drej = drej;
                    PlacerGren(f, gren);
                    const double straf = traengsel(f, gren.foerste, gren.antal);
                    if (straf < bedst - 1e-9) {
                        bedst = straf;
                        valgt = gren;
                    }
                }
            bedre = bedre || valgt.spejl != start.spejl || valgt.drej != start.drej;
            gren = valgt;
            PlacerGren(f, gren);
        }
        if (!bedre || traengsel(f, 0, alle) == 0)
            return;
    }
}

} // namespace vexa::tegning
