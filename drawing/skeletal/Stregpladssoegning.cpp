#include "drawing/skeletal/Stregpladssoegning.h"

#include <cstdint>
#include <utility>

namespace vexa::tegning {

namespace {

// A set of groups, one bit each.
using Saet = std::uint64_t;

Saet bit(int g) {
    return Saet{1} << g;
}

// A depth-first search that places the group with the fewest arrangements
// left and at once strikes out its neighbours' arrangements that would touch
// it badly, so that a dead end shows as soon as it is made. Each group
// remembers which placed groups struck out its arrangements; when a group
// has none left, the search goes straight back to the latest of the groups
// that caused it, not merely one step, and does not try again, in vain,
// every arrangement of the groups placed since, which lie elsewhere.
class Soegning {
  public:
    Soegning(const std::vector<Pladsgruppe>& grupper, long& arbejde, long graense)
        : grupper_(grupper), n_(static_cast<int>(grupper.size())), arbejde_(arbejde),
          graense_(graense), levende_(grupper.size()), antalLevende_(grupper.size()),
          tildelt_(grupper.size(), -1), dybde_(grupper.size(), -1), orden_(grupper.size(), -1),
          beskaaretAf_(grupper.size(), 0), konflikt_(grupper.size(), 0) {
        for (std::size_t g = 0; g < grupper.size(); ++g) {
            levende_[g].assign(grupper[g].stillinger.size(), 1);
            antalLevende_[g] = static_cast<int>(grupper[g].stillinger.size());
        }
    }

    bool koer(std::vector<int>& valg) {
        if (n_ > 64)
            return false;
        for (const auto& g : grupper_)
            if (g.stillinger.empty())
                return false;
        if (tildel(0) != n_)
            return false;
        valg = tildelt_;
        return true;
    }

  private:
    static constexpr int Ingen = -1;   // there is no arrangement without a bad contact
    static constexpr int Opgivet = -2; // the work allowed is spent

    std::size_t i(int g) const { return static_cast<std::size_t>(g); }

    int mindstValg() const {
        int g = -1;
        for (int h = 0; h < n_; ++h)
            if (tildelt_[i(h)] < 0 && (g < 0 || antalLevende_[i(h)] < antalLevende_[i(g)]))
                g = h;
        return g;
    }

    // Places the groups from `dybde` on. Gives `n_` when all are placed,
    // else the depth to go back to, `Ingen` or `Opgivet`.
    int tildel(int dybde) {
        if (dybde == n_)
            return n_;
        const int g = mindstValg();
        orden_[i(dybde)] = g;
        dybde_[i(g)] = dybde;
        konflikt_[i(g)] = 0;
        const auto& mine = grupper_[i(g)].stillinger;
        for (std::size_t v = 0; v < mine.size() && arbejde_ <= graense_; ++v) {
            if (!levende_[i(g)][v])
                continue;
            tildelt_[i(g)] = static_cast<int>(v);
            const std::size_t maerke = spor_.size();
            const int tom = strygUd(g, *mine[v]);
            if (tom >= 0) {
                konflikt_[i(g)] |= beskaaretAf_[i(tom)] & ~bit(g);
                fortryd(g, maerke);
                continue;
            }
            const int r = tildel(dybde + 1);
            if (r == n_)
                return r;
            fortryd(g, maerke);
            if (r != dybde) {
                slip(g);
                return r;
            }
        }
        const bool opbrugt = arbejde_ > graense_;
        const Saet aarsag = (konflikt_[i(g)] | beskaaretAf_[i(g)]) & ~bit(g);
        slip(g);
        if (opbrugt)
            return Opgivet;
        if (aarsag == 0)
            return Ingen;
        int maal = -1;
        for (int h = 0; h < n_; ++h)
            if ((aarsag & bit(h)) && dybde_[i(h)] > maal)
                maal = dybde_[i(h)];
        const int h = orden_[i(maal)];
        konflikt_[i(h)] |= aarsag & ~bit(h);
        return maal;
    }

    // Strikes out the arrangements of g's unplaced neighbours that touch
    // `s` badly; gives the first neighbour left with none, or -1.
    int strygUd(int g, const Grenstilling& s) {
        for (const int h : grupper_[i(g)].naboer) {
            if (tildelt_[i(h)] >= 0)
                continue;
            auto& lev = levende_[i(h)];
            const auto& deres = grupper_[i(h)].stillinger;
            for (std::size_t j = 0; j < deres.size(); ++j) {
                if (!lev[j])
                    continue;
                ++arbejde_;
                if (Mellem(s, *deres[j], FejlAfstand) >= Haardt) {
                    lev[j] = 0;
                    --antalLevende_[i(h)];
                    beskaaretAf_[i(h)] |= bit(g);
                    spor_.emplace_back(h, static_cast<int>(j));
                }
            }
            if (antalLevende_[i(h)] == 0)
                return h;
        }
        return -1;
    }

    void fortryd(int g, std::size_t maerke) {
        while (spor_.size() > maerke) {
            const auto [h, j] = spor_.back();
            spor_.pop_back();
            levende_[i(h)][static_cast<std::size_t>(j)] = 1;
            ++antalLevende_[i(h)];
        }
        for (const int h : grupper_[i(g)].naboer)
            beskaaretAf_[i(h)] &= ~bit(g);
    }

    void slip(int g) {
        tildelt_[i(g)] = -1;
        dybde_[i(g)] = -1;
        konflikt_[i(g)] = 0;
    }

    const std::vector<Pladsgruppe>& grupper_;
    const int n_;
    long& arbejde_;
    const long graense_;
    std::vector<std::vector<char>> levende_;
    std::vector<int> antalLevende_;
    std::vector<int> tildelt_, dybde_, orden_;
    // The placed groups that struck out some of a group's arrangements, and
    // the groups a group's failures so far are owed to.
    std::vector<Saet> beskaaretAf_, konflikt_;
    // The arrangements struck out, in order, to be put back.
    std::vector<std::pair<int, int>> spor_;
};

} // namespace

bool FindPlads(const std::vector<Pladsgruppe>& grupper, std::vector<int>& valg, long& arbejde,
               long graense) {
    return Soegning(grupper, arbejde, graense).koer(valg);
}

} // namespace vexa::tegning
