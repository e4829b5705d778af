#include "drawing/skeletal/Nitroilt.h"

#include "drawing/skeletal/Stregpladssoegning.h"
#include "drawing/skeletal/Stregtraengsel.h"
#include "drawing/skeletal/Stregudretning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vexa::tegning {

namespace {

using P = Stregpunkt;

// The directions an oxygen may take about its nitrogen, in 15-degree steps
// from the bond that leads into the nitrogen.
constexpr int Trin = 15;
constexpr int Retninger = 360 / Trin;

double kryds(P a, P b, P c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool krydser(P a, P b, P c, P d) {
    return kryds(a, b, c) * kryds(a, b, d) < 0 && kryds(c, d, a) * kryds(c, d, b) < 0;
}

// A nitro group's nitrogen, the atom it hangs on and its two oxygens.
struct Nitro {
    int n = 0, rod = 0, o1 = 0, o2 = 0;
};

class Ilt {
  public:
    explicit Ilt(Stregformel& f) : f_(f) {
        for (const auto& b : f.bindinger)
            if (b.iRing)
                ring_ = true;
        if (ring_)
            for (const auto& a : f.atomer)
                if (a.hovedkaede)
                    ringPunkter_.push_back({a.x, a.y});
        for (int i = 0; i < Retninger; ++i)
            Enhedsvektor(i * Trin, drej_[static_cast<std::size_t>(i)].x,
                         drej_[static_cast<std::size_t>(i)].y);
        for (int n = 0; n < static_cast<int>(f.atomer.size()); ++n) {
            const auto& a = f.atomer[static_cast<std::size_t>(n)];
            if (a.grundstof != "N" || a.ladning <= 0)
                continue;
            Nitro g{n, -1, -1, -1};
            for (const auto& b : f.bindinger) {
                const int andet = b.a == n ? b.b : b.b == n ? b.a : -1;
                if (andet < 0)
                    continue;
                if (f.atomer[static_cast<std::size_t>(andet)].iGruppeetiket)
                    (g.o1 < 0 ? g.o1 : g.o2) = andet;
                else
                    g.rod = andet;
            }
            if (g.rod >= 0 && g.o1 >= 0 && g.o2 >= 0)
                grupper_.push_back(g);
        }
    }

    // Every group's pairs of places that make no fault with the rest of
    // the molecule, the usual shape first; then one pair for each group, so
    // that no two groups' oxygens make a fault with each other either.
    bool placer() {
        if (grupper_.empty())
            return true;
        const std::size_t n = grupper_.size();
        stillinger_.resize(n);
        std::vector<Pladsgruppe> soeg(n);
        for (std::size_t g = 0; g < n; ++g) {
            muligheder(grupper_[g], stillinger_[g]);
            for (const auto& s : stillinger_[g])
                soeg[g].stillinger.push_back(&s);
            for (std::size_t h = 0; h < n; ++h) {
                const auto& a = f_.atomer[static_cast<std::size_t>(grupper_[g].n)];
                const auto& b = f_.atomer[static_cast<std::size_t>(grupper_[h].n)];
                if (h != g && std::hypot(a.x - b.x, a.y - b.y) < 2.0 + FejlAfstand)
                    soeg[g].naboer.push_back(static_cast<int>(h));
            }
        }
        std::vector<int> valg(n, 0);
        long arbejde = 0;
        bool fundet = !ingenVej_ && FindPlads(soeg, valg, arbejde, Arbejdsgraense);
        if (!fundet) {
            // No way clear for all: each group in turn takes the place
            // with the fewest faults against the others as they stand.
            valg.assign(n, 0);
            for (int runde = 0; runde < 3; ++runde)
                for (std::size_t g = 0; g < n; ++g) {
                    double bedst = 1e18;
                    for (std::size_t o = 0; o < stillinger_[g].size(); ++o) {
                        double c = 0;
                        for (const int h : soeg[g].naboer)
                            c += Mellem(
                                stillinger_[g][o],
                                stillinger_[static_cast<std::size_t>(h)][static_cast<std::size_t>(
                                    valg[static_cast<std::size_t>(h)])],
                                FejlAfstand);
                        if (c < bedst) {
                            bedst = c;
                            valg[g] = static_cast<int>(o);
                        }
                    }
                }
        }
        for (std::size_t g = 0; g < n; ++g) {
            const auto& s = stillinger_[g][static_cast<std::size_t>(valg[g])];
            for (int k = 0; k < 2; ++k) {
                auto& o =
                    f_.atomer[static_cast<std::size_t>(k == 0 ? grupper_[g].o1 : grupper_[g].o2)];
                o.x = s.p[static_cast<std::size_t>(k)].x;
                o.y = s.p[static_cast<std::size_t>(k)].y;
            }
        }
        return fundet;
    }

  private:
    // Pairs of oxygens compared, at most, in the search over all groups.
    static constexpr long Arbejdsgraense = 20000;

    P sted(int i) const {
        const auto& a = f_.atomer[static_cast<std::size_t>(i)];
        return {a.x, a.y};
    }

    bool iRing(P p) const {
        bool inde = false;
        const auto& r = ringPunkter_;
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
            if ((r[i].y > p.y) != (r[j].y > p.y) &&
                p.x < (r[j].x - r[i].x) * (p.y - r[i].y) / (r[j].y - r[i].y) + r[i].x)
                inde = !inde;
        return inde;
    }

    // Whether an oxygen at `p` bonded to the group's nitrogen would stand
    // within `FejlAfstand` of an atom that is not a nitro oxygen, cross a
    // bond or lie inside the ring; and how near it comes otherwise.
    bool fejl(P p, const Nitro& g, double& naer) const {
        const P pn = sted(g.n);
        for (int i = 0; i < static_cast<int>(f_.atomer.size()); ++i) {
            if (i == g.n || f_.atomer[static_cast<std::size_t>(i)].iGruppeetiket)
                continue;
            const P q = sted(i);
            const double d = std::hypot(p.x - q.x, p.y - q.y);
            if (d < FejlAfstand)
                return true;
            if (d < AtomAfstand)
                naer += AtomAfstand - d;
        }
        for (const auto& b : f_.bindinger) {
            if (b.a == g.n || b.b == g.n || f_.atomer[static_cast<std::size_t>(b.b)].iGruppeetiket)
                continue;
            if (krydser(pn, p, sted(b.a), sted(b.b)))
                return true;
        }
        return ring_ && iRing(p);
    }

    void muligheder(const Nitro& g, std::vector<Grenstilling>& ud) {
        const P pn = sted(g.n), pr = sted(g.rod);
        // The bond into the nitrogen, continued.
        const double l = std::hypot(pn.x - pr.x, pn.y - pr.y);
        const P u{(pn.x - pr.x) / l, (pn.y - pr.y) / l};
        const auto retning = [&](int i) {
            const P& d = drej_[static_cast<std::size_t>((i % Retninger + Retninger) % Retninger)];
            return P{pn.x + u.x * d.x - u.y * d.y, pn.y + u.x * d.y + u.y * d.x};
        };
        // Steps from the continued bond, at most 135 degrees either way (an
        // oxygen keeps 45 degrees from the bond into the nitrogen), and at
        // least 45 degrees between them: in a crowded molecule any shape
        // that leaves every atom clear of the others.
        struct Par {
            double pris;
            P p1, p2;
        };
        std::vector<Par> par;
        constexpr int Yderst = 9;
        std::array<double, 2 * Yderst + 1> naer{};
        std::array<bool, 2 * Yderst + 1> fri{};
        const auto k = [](int i) { return static_cast<std::size_t>(i + Yderst); };
        for (int i = -Yderst; i <= Yderst; ++i)
            fri[k(i)] = !fejl(retning(i), g, naer[k(i)]);
        for (int i = -Yderst; i <= Yderst; ++i)
            for (int j = i + 3; j <= Yderst; ++j) {
                if (!fri[k(i)] || !fri[k(j)])
                    continue;
                // Nearest the usual shape (each oxygen 60 degrees off the
                // continued bond), then the least crowded.
                const double pris = std::abs(i + 4) + std::abs(j - 4) + 0.5 * std::abs(i + j) +
                                    10 * (naer[k(i)] + naer[k(j)]);
                par.push_back({pris, retning(i), retning(j)});
            }
        std::stable_sort(par.begin(), par.end(),
                         [](const Par& a, const Par& b) { return a.pris < b.pris; });
        const auto stilling = [&](P p1, P p2) {
            Grenstilling s;
            s.rod = g.n;
            s.rodPunkt = {pn.x, pn.y};
            s.antal = 2;
            s.fra = {-1, -1, -1, -1};
            s.synlige = 3;
            s.p[0] = {p1.x, p1.y};
            s.p[1] = {p2.x, p2.y};
            Stregboks boks{pn.x, pn.y, pn.x, pn.y};
            boks.med(s.p[0]);
            boks.med(s.p[1]);
            s.boks = {boks.x1 - AtomAfstand, boks.y1 - AtomAfstand, boks.x2 + AtomAfstand,
                      boks.y2 + AtomAfstand};
            return s;
        };
        for (const auto& q : par)
            ud.push_back(stilling(q.p1, q.p2));
        // With no way clear, the usual shape, and the search knows it failed.
        if (ud.empty()) {
            ingenVej_ = true;
            ud.push_back(stilling(retning(-4), retning(4)));
        }
    }

    Stregformel& f_;
    bool ring_ = false;
    std::vector<P> ringPunkter_;
    std::array<P, Retninger> drej_{};
    std::vector<Nitro> grupper_;
    bool ingenVej_ = false;
    std::vector<std::vector<Grenstilling>> stillinger_;
};

} // namespace

bool PlacerNitroilt(Stregformel& f) {
    return Ilt(f).placer();
}

bool HarFejl(const Stregformel& f, bool medEtiketatomer) {
    const auto& at = f.atomer;
    const auto med = [&](int i) {
        return medEtiketatomer || !at[static_cast<std::size_t>(i)].iGruppeetiket;
    };
    const auto sted = [&](int i) {
        return P{at[static_cast<std::size_t>(i)].x, at[static_cast<std::size_t>(i)].y};
    };
    std::vector<std::vector<int>> naboer(at.size());
    for (const auto& b : f.bindinger) {
        naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
        naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
    }
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j) {
            const auto& mine = naboer[i];
            if (med(static_cast<int>(i)) && med(static_cast<int>(j)) &&
                std::find(mine.begin(), mine.end(), static_cast<int>(j)) == mine.end() &&
                std::hypot(at[i].x - at[j].x, at[i].y - at[j].y) < FejlAfstand)
                return true;
        }
    const auto& bi = f.bindinger;
    for (std::size_t i = 0; i < bi.size(); ++i)
        for (std::size_t j = i + 1; j < bi.size(); ++j) {
            const auto &b = bi[i], &c = bi[j];
            if (b.a != c.a && b.a != c.b && b.b != c.a && b.b != c.b && med(b.b) && med(c.b) &&
                krydser(sted(b.a), sted(b.b), sted(c.a), sted(c.b)))
                return true;
        }
    // A carbon that is not sp with its only two bonds in line, or a C=O in
    // line with another bond of its carbon.
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (at[i].grundstof != "C")
            continue;
        bool sp = false, oxo = false;
        for (const auto& b : bi)
            if (b.a == static_cast<int>(i) || b.b == static_cast<int>(i)) {
                sp = sp || b.orden == 3;
                const int andet = b.a == static_cast<int>(i) ? b.b : b.a;
                oxo = oxo || (b.orden == 2 && at[static_cast<std::size_t>(andet)].grundstof == "O");
            }
        const auto& mine = naboer[i];
        if (sp || (mine.size() != 2 && !oxo))
            continue;
        for (std::size_t x = 0; x < mine.size(); ++x)
            for (std::size_t y = x + 1; y < mine.size(); ++y) {
                const P a = sted(mine[x]), b = sted(mine[y]), m = sted(static_cast<int>(i));
                const double ax = a.x - m.x, ay = a.y - m.y, bx = b.x - m.x, by = b.y - m.y;
                // More than 150 degrees.
                if (ax * bx + ay * by < -0.866 * std::hypot(ax, ay) * std::hypot(bx, by))
                    return true;
            }
    }
    return false;
}

} // namespace vexa::tegning
