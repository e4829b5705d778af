#include "drawing/skeletal/Streglinje.h"

#include "drawing/skeletal/Atomafbildning.h"

#include "naming/StofGraf.h"

#include <cmath>
#include <numbers>

namespace vexa::tegning {

namespace {

// How far a bond may turn from the zigzag's own direction and still be seen
// as going on along it (the layout turns a crowded group by more).
constexpr double Tolerance = 10.0;

double vinkel(double x, double y) {
    return std::atan2(y, x) * 180.0 / std::numbers::pi;
}

bool omkring(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0)) <= Tolerance;
}

class Linje {
  public:
    explicit Linje(const Stregformel& f)
        : f_(f), naboer_(f.atomer.size()), linje_(f.atomer.size()) {
        for (const auto& b : f.bindinger) {
            naboer_[static_cast<std::size_t>(b.a)].push_back(b.b);
            naboer_[static_cast<std::size_t>(b.b)].push_back(b.a);
        }
        for (std::size_t a = 0; a < f.atomer.size(); ++a)
            linje_[a] = f.atomer[a].hovedkaede;
    }

    std::vector<bool> find() {
        bool ring = false;
        for (const auto& b : f_.bindinger)
            ring = ring || b.iRing;
        if (ring)
            return linje_;
        for (std::size_t a = 0; a < f_.atomer.size(); ++a) {
            if (!f_.atomer[a].hovedkaede)
                continue;
            std::vector<int> hoved;
            for (const int n : naboer_[a])
                if (f_.atomer[static_cast<std::size_t>(n)].hovedkaede)
                    hoved.push_back(n);
            if (hoved.size() == 1)
                videre(static_cast<int>(a), retning(hoved[0], static_cast<int>(a)));
            else if (hoved.empty())
                // A one-atom chain: any bond that keeps to the horizontal
                // zigzag goes on along it, a vertical one is a branch.
                for (const int n : naboer_[a]) {
                    const double v = retning(static_cast<int>(a), n);
                    if (std::abs(std::sin(v * std::numbers::pi / 180.0)) <=
                        std::sin((30.0 + Tolerance) * std::numbers::pi / 180.0))
                        tag(n, v);
                }
        }
        return linje_;
    }

  private:
    double retning(int fra, int til) const {
        const auto& a = f_.atomer[static_cast<std::size_t>(fra)];
        const auto& b = f_.atomer[static_cast<std::size_t>(til)];
        return vinkel(b.x - a.x, b.y - a.y);
    }

    void tag(int atom, double ind) {
        if (linje_[static_cast<std::size_t>(atom)] ||
            f_.atomer[static_cast<std::size_t>(atom)].grundstof != "C")
            return;
        linje_[static_cast<std::size_t>(atom)] = true;
        videre(atom, ind);
    }

    // From the line's end `ende`, reached in the direction `ind`: the bonds
    // that go on as the zigzag does (mirrored in the horizontal), straight
    // on, or, from a chain that lies straight, at a zigzag's angle.
    void videre(int ende, double ind) {
        for (const int n : naboer_[static_cast<std::size_t>(ende)]) {
            if (linje_[static_cast<std::size_t>(n)])
                continue;
            const double v = retning(ende, n);
            const bool vandret = omkring(ind, 0.0) || omkring(ind, 180.0);
            const bool videre = omkring(v, ind) || (!vandret && omkring(v, -ind)) ||
                                (vandret && (omkring(v, ind + 60.0) || omkring(v, ind - 60.0)));
            if (videre)
                tag(n, v);
        }
    }

    const Stregformel& f_;
    std::vector<std::vector<int>> naboer_;
    std::vector<bool> linje_;
};

} // namespace

std::vector<bool> Streglinje(const Stregformel& f) {
    return Linje(f).find();
}

std::vector<bool> StreglinjeIStoffet(const Stofpost& genereret, const Stregformel& f) {
    const Stofgraf s = GrafFraStof(genereret);
    std::vector<int> kaede;
    for (std::size_t k = 1; k < s.kaedeatom.size(); ++k)
        kaede.push_back(s.kaedeatom[k]);
    const std::vector<int> til = Atomafbildning(s.graf, kaede, f);
    const std::vector<bool> linje = Streglinje(f);
    std::vector<bool> ud(s.oprindelse.size(), false);
    for (std::size_t a = 0; a < til.size() && a < ud.size(); ++a)
        ud[a] = linje[static_cast<std::size_t>(til[a])];
    return ud;
}

} // namespace vexa::tegning
