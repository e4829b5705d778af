/*
 * Maps the atoms of one molecule graph onto another by colouring both and then searching with
 * backtracking. Both graphs are first turned into plain element and neighbour lists, which farv
 * colours in step, so that equal colours mark atoms that may correspond. Grafafbildning then fixes
 * the order in which the atoms are placed, and Soegning tries the unused atoms of the same colour
 * in that order. The colours cut the candidates down; the bond checks in the search decide.
 */
#include "Grafafbildning.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vexa {

namespace {

// A graph of element numbers and neighbour lists, the common ground.
struct Enkelgraf {
    std::vector<int> grundstof;
    std::vector<std::vector<int>> naboer;
    /// The order of the bond to each neighbour, 4 for a benzene ring's.
    std::vector<std::vector<int>> orden;
    // Gives 0 when the two atoms are not neighbours. The search compares these values directly, so
    // a missing bond counts as a mismatch without a test of its own.
    int ordenTil(int a, int b) const {
        const auto& n = naboer[static_cast<std::size_t>(a)];
        const auto i = std::find(n.begin(), n.end(), b);
        return i == n.end()
                   ? 0
                   : orden[static_cast<std::size_t>(a)][static_cast<std::size_t>(i - n.begin())];
    }
};

int nummer(Grundstof g) {
    return static_cast<int>(g);
}

Enkelgraf fraGraf(const Molekylegraf& g) {
    Enkelgraf e;
    for (const auto& a : g.atomer)
        e.grundstof.push_back(nummer(a.grundstof));
    e.naboer.resize(g.atomer.size());
    e.orden.resize(g.atomer.size());
    for (const auto& b : g.bindinger) {
        e.naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
        e.naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
        e.orden[static_cast<std::size_t>(b.a)].push_back(b.orden);
        e.orden[static_cast<std::size_t>(b.b)].push_back(b.orden);
    }
    return e;
}

// Colour refinement on both graphs at once: atoms of one colour have the same
// element and, round after round, neighbours of the same colours.
void farv(const Enkelgraf& a, const Enkelgraf& b, std::vector<int>& fa, std::vector<int>& fb) {
    // The first colour packs element and neighbour count into one number, which keeps them apart
    // as long as an atom has fewer than 16 neighbours.
    const auto start = [](const Enkelgraf& g) {
        std::vector<int> f;
        for (std::size_t i = 0; i < g.grundstof.size(); ++i)
            f.push_back(g.grundstof[i] * 16 + static_cast<int>(g.naboer[i].size()));
        return f;
    };
    fa = start(a);
    fb = start(b);
    for (std::size_t runde = 0; runde < a.grundstof.size(); ++runde) {
        // One table serves both graphs within a round. With a table for each, the same number
        // could stand for different surroundings in a and in b.
        std::map<std::vector<int>, int> farver;
        const auto ny = [&](const Enkelgraf& g, const std::vector<int>& f) {
            std::vector<int> ud;
            for (std::size_t i = 0; i < g.grundstof.size(); ++i) {
                std::vector<int> noegle{f[i]};
                for (std::size_t j = 0; j < g.naboer[i].size(); ++j)
                    noegle.push_back(f[static_cast<std::size_t>(g.naboer[i][j])] * 8 +
                                     g.orden[i][j]);
                // The atom's own colour stays in front and only the neighbours are sorted: the
                // order of the lists then has no effect, and atoms once told apart stay apart.
                std::sort(noegle.begin() + 1, noegle.end());
                const auto [it, _] = farver.emplace(noegle, static_cast<int>(farver.size()));
                ud.push_back(it->second);
            }
            return ud;
        };
        auto na = ny(a, fa);
        auto nb = ny(b, fb);
        const auto antal = [](const std::vector<int>& f) {
            std::vector<int> k = f;
            std::sort(k.begin(), k.end());
            return std::unique(k.begin(), k.end()) - k.begin();
        };
        // Colours can split but not merge, so an unchanged count means that another round would
        // separate no more atoms of a.
        const bool stabil = antal(na) == antal(fa);
        fa = std::move(na);
        fb = std::move(nb);
        if (stabil)
            break;
    }
}

class Soegning {
  public:
    Soegning(const Enkelgraf& a, const Enkelgraf& b, std::vector<int> fa, std::vector<int> fb,
             std::vector<bool> foretrukken, std::vector<bool> bForetrukken)
        : a_(a), b_(b), fa_(std::move(fa)), fb_(std::move(fb)),
          foretrukken_(std::move(foretrukken)), bForetrukken_(std::move(bForetrukken)),
          til_(a.grundstof.size(), -1), brugt_(b.grundstof.size(), false) {}

    bool find(const std::vector<int>& orden) {
        // One object serves one search: after a success til_ and brugt_ stay filled.
        orden_ = orden;
        return trin(0);
    }
    const std::vector<int>& afbildning() const { return til_; }

  private:
    bool trin(std::size_t i) {
        if (i == orden_.size())
            return true;
        const int x = orden_[i];
        const auto ix = static_cast<std::size_t>(x);
        std::vector<int> kandidater;
        for (std::size_t y = 0; y < b_.grundstof.size(); ++y)
            if (!brugt_[y] && fb_[y] == fa_[ix])
                kandidater.push_back(static_cast<int>(y));
        if (foretrukken_[ix])
            std::stable_partition(kandidater.begin(), kandidater.end(), [&](int y) {
                return bForetrukken_[static_cast<std::size_t>(y)];
            });
        for (const int y : kandidater) {
            bool passer = true;
            // Only neighbours already placed can be compared. An extra bond in b needs no check,
            // because the colours carry the neighbour count: once all atoms are placed, the bonds
            // of a have used up those of b.
            for (const int n : a_.naboer[ix]) {
                const int m = til_[static_cast<std::size_t>(n)];
                if (m >= 0)
                    passer = passer && b_.ordenTil(y, m) == a_.ordenTil(x, n);
            }
            if (!passer)
                continue;
            til_[ix] = y;
            brugt_[static_cast<std::size_t>(y)] = true;
            if (trin(i + 1))
                return true;
            // Both marks are undone together, or the next candidate would meet an atom of b that
            // looks taken.
            til_[ix] = -1;
            brugt_[static_cast<std::size_t>(y)] = false;
        }
        return false;
    }

    const Enkelgraf& a_;
    const Enkelgraf& b_;
    std::vector<int> fa_, fb_;
    std::vector<bool> foretrukken_;
    std::vector<bool> bForetrukken_;
    std::vector<int> til_;
    std::vector<bool> brugt_;
    std::vector<int> orden_;
};

} // namespace

std::vector<int> Grafafbildning(const Molekylegraf& ga, const Molekylegraf& gb,
                                const std::vector<int>& foretrukne,
                                const std::vector<bool>& bForetrukken) {
    const Enkelgraf a = fraGraf(ga);
    const Enkelgraf b = fraGraf(gb);
    // Two empty graphs also end here, so they do not count as the same molecule.
    if (a.grundstof.size() != b.grundstof.size() || a.grundstof.empty())
        return {};
    std::vector<int> fa, fb;
    farv(a, b, fa, fb);
    // The preferred atoms first, in their order, then outwards from them, so
    // each atom is placed beside one already placed.
    std::vector<bool> foretrukken(a.grundstof.size(), false), set(a.grundstof.size(), false);
    std::vector<int> orden;
    for (const int x : foretrukne)
        if (x >= 0 && !set[static_cast<std::size_t>(x)]) {
            foretrukken[static_cast<std::size_t>(x)] = true;
            set[static_cast<std::size_t>(x)] = true;
            orden.push_back(x);
        }
    if (orden.empty()) {
        orden.push_back(0);
        set[0] = true;
    }
    // The list grows while it is walked, hence the index instead of iterators, which push_back
    // could invalidate.
    for (std::size_t i = 0; i < orden.size(); ++i)
        for (const int n : a.naboer[static_cast<std::size_t>(orden[i])])
            if (!set[static_cast<std::size_t>(n)]) {
                set[static_cast<std::size_t>(n)] = true;
                orden.push_back(n);
            }
    // An atom not reached lies in a part without bonds to the starting atoms, and such a graph
    // gets no mapping.
    if (orden.size() != a.grundstof.size())
        return {};
    std::vector<bool> bf = bForetrukken;
    // With the default empty argument this marks no atom of b as preferred.
    bf.resize(b.grundstof.size(), false);
    Soegning s(a, b, fa, fb, foretrukken, bf);
    if (!s.find(orden))
        return {};
    return s.afbildning();
}

} // namespace vexa
