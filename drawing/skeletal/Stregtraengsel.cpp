/*
 * Puts a price on how badly the parts of a skeletal formula crowd each other, in units of bond
 * lengths. Stilling takes a snapshot of one group's atoms and bonds, and GenlaesStilling refreshes
 * its points after a move. Mellem prices two such snapshots against each other; Kaedetraengsel
 * prices one against the main chain or ring and against itself. Near misses cost a little and grow
 * with closeness, while a fault adds `Haardt`, the level at which the search in FindPlads rejects
 * a pair.
 */
#include "drawing/skeletal/Stregtraengsel.h"

#include <algorithm>
#include <cmath>

namespace vexa::tegning {

namespace {

// The price starts at 1 on the edge of the reach and grows by 10 per bond length: atoms 0.1 inside
// `AtomAfstand` cost 10 * 0.1 + 1 = 2. Nearer than `taet` it adds `Haardt`. The test on each axis
// spares most far pairs the square root.
double atompar(Stregpunkt a, Stregpunkt b, double taet) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    if (std::abs(dx) >= AtomAfstand || std::abs(dy) >= AtomAfstand)
        return 0;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d >= AtomAfstand)
        return 0;
    return (d < taet ? Haardt : 0.0) + 10.0 * (AtomAfstand - d) + 1.0;
}

// Finds the point of the bond nearest to p by projecting p on its line and clamping to the ends,
// so beyond an end the distance is to that end. The bond must have a length, as its square is
// divided by. This alone does not add `Haardt`.
double atomVedBinding(Stregpunkt p, Stregpunkt a, Stregpunkt b) {
    if (p.x < std::min(a.x, b.x) - BindingsAfstand || p.x > std::max(a.x, b.x) + BindingsAfstand ||
        p.y < std::min(a.y, b.y) - BindingsAfstand || p.y > std::max(a.y, b.y) + BindingsAfstand)
        return 0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double ex = p.x - a.x - t * dx, ey = p.y - a.y - t * dy;
    const double d = std::sqrt(ex * ex + ey * ey);
    return d < BindingsAfstand ? 10.0 * (BindingsAfstand - d) + 1.0 : 0.0;
}

// Positive when c lies on one side of the line through a and b, negative on the other, zero on the
// line.
double kryds(Stregpunkt a, Stregpunkt b, Stregpunkt c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Two bonds cross when each has its ends on strictly opposite sides of the other. Bonds that
// merely touch at an end, or lie along one line, give a product of zero and do not count.
double bindingspar(Stregpunkt a, Stregpunkt b, Stregpunkt c, Stregpunkt d) {
    const bool krydser = kryds(a, b, c) * kryds(a, b, d) < 0 && kryds(c, d, a) * kryds(c, d, b) < 0;
    return krydser ? Haardt : 0.0;
}

bool synlig(const Grenstilling& g, int j) {
    return (g.synlige >> j) & 1U;
}

// The start of the bond that leads into atom j; a negative index stands for the root on the chain,
// which is not among the group's own points.
Stregpunkt fraPunkt(const Grenstilling& g, int j) {
    const int fra = g.fra[static_cast<std::size_t>(j)];
    return fra < 0 ? g.rodPunkt : g.p[static_cast<std::size_t>(fra)];
}

Stregpunkt punkt(const Grenstilling& g, int j) {
    return g.p[static_cast<std::size_t>(j)];
}

// An atom written in its neighbour's label (a nitro group's oxygen) and
// another atom: only a fault counts, and it costs `pris`.
double skjultPar(Stregpunkt pa, Stregpunkt fa, Stregpunkt pb, Stregpunkt fb, double pris) {
    const double dx = pa.x - pb.x, dy = pa.y - pb.y;
    double straf = dx * dx + dy * dy < FejlAfstand * FejlAfstand ? pris : 0.0;
    if (bindingspar(fa, pa, fb, pb) > 0)
        straf += pris;
    return straf;
}

// The angle at `midt` between the bonds to a and b, in degrees.
double vinkel(Stregpunkt midt, Stregpunkt a, Stregpunkt b) {
    const double ax = a.x - midt.x, ay = a.y - midt.y, bx = b.x - midt.x, by = b.y - midt.y;
    // Rounding can bring the cosine just outside -1 to 1, where acos gives no number; hence the
    // clamp below. Both bonds must have a length.
    const double c = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
}

// Counts the ring's sides to the right of p; an odd number means inside. The points must come in
// order round the ring. Comparing with > at both ends counts a corner once and leaves out level
// sides, which would divide by zero.
bool iPolygon(const std::vector<Stregpunkt>& ring, Stregpunkt p) {
    bool inde = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Stregpunkt a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inde = !inde;
    }
    return inde;
}

} // namespace

void Stregboks::med(Stregpunkt p) {
    x1 = std::min(x1, p.x);
    x2 = std::max(x2, p.x);
    y1 = std::min(y1, p.y);
    y2 = std::max(y2, p.y);
}

// Prices the angle v, in degrees, between two bonds at the group's root; the first rule that fits
// decides. With three bonds and no C=O, 120 costs nothing, 90 costs `HjoernePris` and 180 costs
// `TKrydsPris`. With four bonds right angles and straight lines are expected, so both are free
// unless a C=O takes part in the straight one.
double Rodvinkelpris(const Grenstilling& g, double v, bool andenOxo) {
    // A straight line through an sp carbon is its shape: any other angle
    // breaks the line of the triple bond.
    if (g.rodSp)
        return v < 170.0 ? Haardt : 0.0;
    // Near a straight line a lone bend cannot be seen, and a C=O stands at
    // 120 degrees to its neighbours or is taken for part of the chain.
    if (v > 145.0 && (g.rodGrad <= 2 || g.oxo || andenOxo))
        return Haardt;
    // A hair's breadth leaves the regular shapes (a cyclopropane's 150
    // degrees) alone.
    if (v > 150.5 && g.rodGrad == 3)
        return TKrydsPris;
    if (v < 104.5 && g.rodGrad <= 3)
        return HjoernePris;
    return 0.0;
}

// The group's atoms must lie in one run in `f`, from `foerste` on. Indices within the snapshot
// count from there, and atoms beyond `MaksLed` are left out.
Grenstilling Stilling(const Stregformel& f, int rod, int foerste, int antal) {
    Grenstilling g;
    g.rod = rod;
    for (const auto& b : f.bindinger)
        if (b.a == rod || b.b == rod) {
            ++g.rodGrad;
            g.rodSp = g.rodSp || b.orden == 3;
            const int andet = b.a == rod ? b.b : b.a;
            if (andet == foerste)
                g.oxo = b.orden == 2 && f.atomer[static_cast<std::size_t>(andet)].grundstof == "O";
        }
    const auto& r = f.atomer[static_cast<std::size_t>(rod)];
    g.rodPunkt = {r.x, r.y};
    g.antal = std::min(antal, MaksLed);
    for (int j = 0; j < g.antal; ++j) {
        g.fra[static_cast<std::size_t>(j)] = -1;
        if (!f.atomer[static_cast<std::size_t>(foerste + j)].iGruppeetiket)
            g.synlige |= 1U << j;
    }
    // Relies on each bond inside the group running from the earlier atom `a` to the later `b`.
    // With `foerste` 12, the bond 13-14 gives `fra[2] = 1`; the first atom keeps -1, the root.
    for (const auto& b : f.bindinger)
        if (b.b > foerste && b.b < foerste + g.antal && b.a >= foerste)
            g.fra[static_cast<std::size_t>(b.b - foerste)] = b.a - foerste;
    GenlaesStilling(f, foerste, g);
    return g;
}

// Reads only the group's points and its box again. Bonds, visibility and the root's point are
// kept, so the snapshot must be made anew if the root has moved.
void GenlaesStilling(const Stregformel& f, int foerste, Grenstilling& g) {
    Stregboks boks{g.rodPunkt.x, g.rodPunkt.y, g.rodPunkt.x, g.rodPunkt.y};
    for (int j = 0; j < g.antal; ++j) {
        const auto& a = f.atomer[static_cast<std::size_t>(foerste + j)];
        g.p[static_cast<std::size_t>(j)] = {a.x, a.y};
        boks.med({a.x, a.y});
    }
    // The margin lets Mellem and `mod` dismiss by the box alone what is out of an atom's reach.
    g.boks = {boks.x1 - AtomAfstand, boks.y1 - AtomAfstand, boks.x2 + AtomAfstand,
              boks.y2 + AtomAfstand};
}

double Mellem(const Grenstilling& a, const Grenstilling& b, double taet) {
    // Two groups on the same root both have that root in their box, so this shortcut does not skip
    // the angle test at the end.
    if (!a.boks.moeder(b.boks))
        return 0;
    double straf = 0;
    for (int i = 0; i < a.antal; ++i) {
        const Stregpunkt pa = punkt(a, i), fa = fraPunkt(a, i);
        const bool fraRod = a.fra[static_cast<std::size_t>(i)] < 0;
        for (int j = 0; j < b.antal; ++j) {
            const Stregpunkt pb = punkt(b, j);
            // Beyond a bond length and a contact's reach nothing of the two
            // atoms and their bonds can touch.
            if (std::abs(pa.x - pb.x) >= 2.0 || std::abs(pa.y - pb.y) >= 2.0)
                continue;
            const Stregpunkt fb = fraPunkt(b, j);
            // As soon as one of the two atoms is written in a label, only real faults are priced,
            // at the higher of the two groups' prices.
            if (!synlig(a, i) || !synlig(b, j)) {
                straf += skjultPar(pa, fa, pb, fb, std::max(a.skjultPris, b.skjultPris));
                continue;
            }
            straf += atompar(pa, pb, taet);
            straf += atomVedBinding(pa, fb, pb);
            straf += atomVedBinding(pb, fa, pa);
            // Two groups on one atom meet there, at an angle.
            if (!(fraRod && b.fra[static_cast<std::size_t>(j)] < 0 && a.rod == b.rod))
                straf += bindingspar(fa, pa, fb, pb);
        }
    }
    // Both groups share the root, so its bond count and triple bond can be taken from `a`; only
    // the C=O must be asked of each.
    if (a.rod == b.rod && a.antal > 0 && b.antal > 0)
        straf += Rodvinkelpris(a, vinkel(a.rodPunkt, punkt(a, 0), punkt(b, 0)), b.oxo);
    return straf;
}

Kaedetraengsel::Kaedetraengsel(const Stregformel& f, const std::vector<bool>& iKaede) {
    for (int i = 0; i < static_cast<int>(f.atomer.size()); ++i)
        if (iKaede[static_cast<std::size_t>(i)])
            atomer_.push_back({i,
                               {f.atomer[static_cast<std::size_t>(i)].x,
                                f.atomer[static_cast<std::size_t>(i)].y}});
    kaedenaboer_.resize(f.atomer.size());
    // One ring bond within the chain makes all chain atoms corners of the ring, so a ring must be
    // the whole chain. The corners are copied before the sort below, which breaks their order
    // round the ring.
    bool ring = false;
    for (const auto& b : f.bindinger) {
        if (!iKaede[static_cast<std::size_t>(b.a)] || !iKaede[static_cast<std::size_t>(b.b)])
            continue;
        const auto& a = f.atomer[static_cast<std::size_t>(b.a)];
        const auto& c = f.atomer[static_cast<std::size_t>(b.b)];
        bindinger_.push_back({b.a, b.b, {a.x, a.y}, {c.x, c.y}});
        kaedenaboer_[static_cast<std::size_t>(b.a)].push_back({c.x, c.y});
        kaedenaboer_[static_cast<std::size_t>(b.b)].push_back({a.x, a.y});
        ring = ring || b.iRing;
    }
    // A ring's corners are made first, in order round the ring.
    if (ring)
        for (const auto& k : atomer_)
            ring_.push_back(k.p);
    // From left to right, so that a group's neighbourhood is looked up.
    std::sort(atomer_.begin(), atomer_.end(), [](const Led& a, const Led& b) {
        // Atoms with equal x are ordered by index, so the order, and with it the summing of
        // prices, is the same on each run.
        return a.p.x < b.p.x || (a.p.x == b.p.x && a.atom < b.atom);
    });
    std::sort(bindinger_.begin(), bindinger_.end(), [](const Binding& a, const Binding& b) {
        const double va = std::min(a.pa.x, a.pb.x), vb = std::min(b.pa.x, b.pb.x);
        return va < vb || (va == vb && a.a < b.a);
    });
}

// A quick yes or no for a group's first atom at p, before a whole group is priced: blocked when p
// is too near another chain atom or the bond from the root to p crosses the chain. `rod` must be a
// chain atom, as its point is picked up in the loop; bonds on it are left out, since they meet the
// new bond there.
bool Kaedetraengsel::spaerret(int rod, Stregpunkt p) const {
    Stregpunkt r;
    for (const auto& k : atomer_) {
        if (k.atom == rod) {
            r = k.p;
            continue;
        }
        const double dx = k.p.x - p.x, dy = k.p.y - p.y;
        if (dx * dx + dy * dy < TaetAfstand * TaetAfstand)
            return true;
    }
    for (const auto& b : bindinger_)
        if (b.a != rod && b.b != rod && bindingspar(b.pa, b.pb, r, p) > 0)
            return true;
    return false;
}

// Adds up the chain's atoms near the group, the chain's bonds, the angles at the root, the ring's
// inside and the group's own folds. Binary search on the sorted lists finds the first candidate,
// and the loops stop once past the right side of the box.
double Kaedetraengsel::mod(const Grenstilling& g, double taet) const {
    double straf = 0;
    const auto foersteAtom = std::lower_bound(atomer_.begin(), atomer_.end(), g.boks.x1,
                                              [](const Led& k, double x) { return k.p.x < x; });
    for (auto it = foersteAtom; it != atomer_.end() && it->p.x <= g.boks.x2; ++it) {
        const auto& k = *it;
        if (k.p.y < g.boks.y1 || k.p.y > g.boks.y2)
            continue;
        for (int j = 0; j < g.antal; ++j) {
            const bool fraRod = g.fra[static_cast<std::size_t>(j)] < 0;
            if (!synlig(g, j)) {
                const double dx = k.p.x - punkt(g, j).x, dy = k.p.y - punkt(g, j).y;
                if (dx * dx + dy * dy < FejlAfstand * FejlAfstand)
                    straf += g.skjultPris;
                continue;
            }
            // The root is bonded to the group's first atom.
            if (!(fraRod && k.atom == g.rod)) {
                straf += atompar(k.p, punkt(g, j), taet);
                straf += atomVedBinding(k.p, fraPunkt(g, j), punkt(g, j));
            }
        }
    }
    // A bond is at most about one long: none that begins further left can
    // reach the box.
    const auto foersteBinding =
        std::lower_bound(bindinger_.begin(), bindinger_.end(), g.boks.x1 - 1.5,
                         [](const Binding& b, double x) { return std::min(b.pa.x, b.pb.x) < x; });
    for (auto it = foersteBinding;
         it != bindinger_.end() && std::min(it->pa.x, it->pb.x) <= g.boks.x2; ++it) {
        const auto& b = *it;
        if (std::max(b.pa.x, b.pb.x) < g.boks.x1 || std::max(b.pa.y, b.pb.y) < g.boks.y1 ||
            std::min(b.pa.y, b.pb.y) > g.boks.y2)
            continue;
        for (int j = 0; j < g.antal; ++j) {
            if (!synlig(g, j)) {
                if (bindingspar(b.pa, b.pb, fraPunkt(g, j), punkt(g, j)) > 0)
                    straf += g.skjultPris;
                continue;
            }
            // Tested even for chain bonds at the root: a first atom folded down on such a bond
            // must cost, though the two bonds cannot count as crossing.
            straf += atomVedBinding(punkt(g, j), b.pa, b.pb);
            const bool fraRod = g.fra[static_cast<std::size_t>(j)] < 0;
            if (!(fraRod && (b.a == g.rod || b.b == g.rod)))
                straf += bindingspar(b.pa, b.pb, fraPunkt(g, j), punkt(g, j));
        }
    }
    // A group without atoms has no first bond to measure an angle from.
    if (g.antal > 0)
        for (const Stregpunkt n : kaedenaboer_[static_cast<std::size_t>(g.rod)])
            straf += Rodvinkelpris(g, vinkel(g.rodPunkt, punkt(g, 0), n), false);
    // Inside its ring an atom of a group, drawn or in a label, reads as a
    // second ring.
    if (!ring_.empty())
        for (int j = 0; j < g.antal; ++j)
            if (iPolygon(ring_, punkt(g, j)))
                straf += synlig(g, j) ? Haardt : g.skjultPris;
    // The group's own atoms among themselves: a group folded back on itself.
    for (int i = 0; i < g.antal; ++i) {
        if (!synlig(g, i))
            continue;
        for (int j = i + 1; j < g.antal; ++j) {
            if (!synlig(g, j))
                continue;
            const int fi = g.fra[static_cast<std::size_t>(i)];
            const int fj = g.fra[static_cast<std::size_t>(j)];
            // Atoms bonded to each other are near by nature and are not priced as a pair.
            if (fj != i && fi != j)
                straf += atompar(punkt(g, i), punkt(g, j), taet);
            if (fj != i)
                straf += atomVedBinding(punkt(g, i), fraPunkt(g, j), punkt(g, j));
            if (fi != j)
                straf += atomVedBinding(punkt(g, j), fraPunkt(g, i), punkt(g, i));
            // Bonds with a common atom meet without crossing. In an isobutyl, atoms 2 and 3 both
            // hang on atom 1, so their bonds are skipped here, but their distance was priced
            // above.
            if (fi != fj && fj != i && fi != j)
                straf += bindingspar(fraPunkt(g, i), punkt(g, i), fraPunkt(g, j), punkt(g, j));
        }
    }
    return straf;
}

} // namespace vexa::tegning
