// Where the atoms of a condensed formula stand: each atom is its texts, so
// its box is the box around them, and a number or label beside it stands
// above or below where no bond leaves (a ring's outside it), never to the
// right, where it would read as a subscript. Shared by the worked solution
// and the builder, which both mark and number the atoms of the formula.
#pragma once

#include "drawing/condensed/Atomfelter.h"

#include "naming/StofGraf.h"

#include <utility>
#include <vector>

namespace vexa::tegning {

struct Atomkasse {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool tom = true;
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
};

/// For each atom of `graf`, the indices of its texts in `felter`, as the
/// layout named the atoms of its texts.
std::vector<std::vector<int>> AtomfelterAf(const Stofgraf& graf,
                                           const std::vector<Atomfelt>& felter);

/// The box around the texts `nr` of `felter`; empty when there are none.
Atomkasse Kasseomkring(const std::vector<Atomfelt>& felter, const std::vector<int>& nr);

/// Where the centre of a text `bredde` x `hoejde` goes beside the box `k`,
/// `luft` pixels clear of it: above or below where none of the bonds to the
/// texts centred at `naboer` leaves that way, else to the left (a ring's
/// atoms, `ring`, outwards into the widest gap).
std::pair<double, double> Besidepunkt(const Atomkasse& k,
                                      const std::vector<std::pair<double, double>>& naboer,
                                      bool ring, double bredde, double hoejde, double luft);

/// The part of the line between the centres of `p` and `q` that lies
/// outside both boxes, where the bond between two texts is seen; false when
/// the boxes leave nothing of it.
bool SynligBinding(const Atomkasse& p, const Atomkasse& q, double& x1, double& y1, double& x2,
                   double& y2);

/// The texts of `felter` marked in `med` written again on `farve`, moved by
/// (dx, dy); the pen is left black, the brush `baggrund`.
void SkrivPaaFarve(Canvas& c, const std::vector<Atomfelt>& felter, const std::vector<bool>& med,
                   Farve farve, int dx, int dy, Farve baggrund);

} // namespace vexa::tegning
