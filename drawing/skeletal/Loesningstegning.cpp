/*
 * Draws one step of a worked solution over the skeletal formula, or passes the step to
 * `Strukturloesning` when the condensed formula was chosen alone. `Tegner` maps the solution's
 * atoms onto the layout once, when it is built; each `tegn` then places the formula, lays colour
 * under the step's atoms, draws the formula over it and writes the texts last. Measuring runs the
 * same drawing code against an `Omfangsmaaler`, so a change to what a step draws reaches its
 * measured box too.
 */
#include "drawing/skeletal/Loesningstegning.h"

#include "drawing/condensed/Strukturlinje.h"
#include "drawing/condensed/Strukturloesning.h"
#include "drawing/skeletal/Atomafbildning.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Streglinje.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexa::tegning {

namespace {

// Halves go away from zero: 10.5 gives 11 and -10.5 gives -11.
int rund(double v) {
    return static_cast<int>(std::lround(v));
}

// The steps stand on the condensed formula when the student chose it alone;
// with both chosen, the skeletal one shows the chain best where it runs
// through a branch.
bool Struktur(Formelart art) {
    return art == Formelart::Struktur;
}

// Holds `g`, `l` and the canvas by reference, so they must outlive it; the layout `f_` is its own.
class Tegner {
  public:
    Tegner(Canvas& c, const Geometri& g, const Stofpost& genereret, const Loesning& l,
           Farve baggrund)
        : c_(c), g_(g), f_(LavStregformel(genereret)), l_(l), baggrund_(baggrund) {
        std::vector<int> kaede;
        // Starts at 1, so `kaedeatom[0]` is never among the preferred atoms.
        for (std::size_t k = 1; k < l.graf.kaedeatom.size(); ++k)
            kaede.push_back(l.graf.kaedeatom[k]);
        // On the main line where the symmetry leaves a choice, as the
        // solution's first step weighs it.
        til_ = Atomafbildning(l.graf.graf, kaede, f_, Streglinje(f_));
    }

    // A `trin` below 0 or past the last step, or a solution whose atoms could not be mapped
    // (`til_` empty), gives the plain formula.
    void tegn(int trin, Ramme ramme) {
        const bool navnetrin =
            trin >= 0 && trin < static_cast<int>(l_.trin.size()) &&
            l_.trin[static_cast<std::size_t>(trin)].art == Loesningstrin::Art::Navn;
        // The name step keeps a line under the formula for the name.
        Ramme formel = ramme;
        // Only the copy is shortened; `skriv` gets the whole `ramme` and so still has the strip
        // below the formula for the name.
        if (navnetrin)
            formel.y2 -= Navnelinjehoejde(g_);
        // Must come before `marker` and `skriv`, which read positions and bond length from `p_`.
        // It is redone for each step because the name step has a lower frame than the others.
        p_ = PlacerStregformel(c_, g_, f_, formel);
        if (trin >= 0 && trin < static_cast<int>(l_.trin.size()) && !til_.empty())
            marker(l_.trin[static_cast<std::size_t>(trin)]);
        // The same `formel` as in the placing above, or the colours would not lie under their
        // atoms. Drawn after the colours, which would otherwise cover the lines and labels.
        TegnStregformel(c_, g_, f_, formel);
        if (trin >= 0 && trin < static_cast<int>(l_.trin.size()) && !til_.empty())
            skriv(l_.trin[static_cast<std::size_t>(trin)], ramme);
    }

  private:
    // From an atom of the solution's graph to its index in `f_.atomer`, or -1 for an index outside
    // the mapping; callers test for it before indexing `p_`.
    int tegnet(int atom) const {
        return atom >= 0 && atom < static_cast<int>(til_.size())
                   ? til_[static_cast<std::size_t>(atom)]
                   : -1;
    }

    // The drawn atoms of the nitro group's label go with its nitrogen.
    void farv(const std::vector<int>& atomer, Farve farve) {
        // Flags by drawn atom, so an atom listed twice is coloured once. A bond is coloured only
        // when both its ends are flagged; a group of one atom gets just a disc.
        std::vector<bool> med(f_.atomer.size(), false);
        for (const int a : atomer) {
            const int t = tegnet(a);
            if (t >= 0)
                med[static_cast<std::size_t>(t)] = true;
        }
        // With a bond length of 40 the band is 11 wide (11.2 rounded) and the discs below have
        // radius 9 (8.8 rounded), so the discs cover the ends of the bands. The lower limits 4 and
        // 5 keep that relation in a small picture.
        const int bred = std::max(4, rund(p_.bindingslaengde * 0.28));
        c_.setPen(farve, bred);
        for (const auto& b : f_.bindinger)
            if (med[static_cast<std::size_t>(b.a)] && med[static_cast<std::size_t>(b.b)]) {
                c_.moveTo(rund(p_.x[static_cast<std::size_t>(b.a)]),
                          rund(p_.y[static_cast<std::size_t>(b.a)]));
                c_.lineTo(rund(p_.x[static_cast<std::size_t>(b.b)]),
                          rund(p_.y[static_cast<std::size_t>(b.b)]));
            }
        c_.setPen(farve, 1);
        c_.setBrush(farve);
        const int r = std::max(5, rund(p_.bindingslaengde * 0.22));
        for (std::size_t i = 0; i < med.size(); ++i)
            if (med[i])
                c_.ellipse(rund(p_.x[i]) - r, rund(p_.y[i]) - r, rund(p_.x[i]) + r + 1,
                           rund(p_.y[i]) + r + 1);
        // Leaves the background as the brush for the formula and texts that follow, and for the
        // caller afterwards.
        c_.setBrush(baggrund_);
    }

    void marker(const Loesningstrin& t) {
        using A = Loesningstrin::Art;
        switch (t.art) {
        case A::Kaede:
        case A::Nummerering:
            farv(t.atomer, Kaedefarve());
            break;
        case A::Gruppe:
            farv(t.atomer, Gruppefarve());
            break;
        case A::Sidegrupper:
            // The colour follows the group's place in the list, so reordering `grupper` changes
            // the colours.
            for (std::size_t i = 0; i < t.grupper.size(); ++i)
                farv(t.grupper[i].atomer, Delfarve(static_cast<int>(i)));
            break;
        case A::Forstavelser:
            farv(t.atomer, Delfarve(0));
            break;
        case A::Navn:
            // From the last part to the first, so that an atom two parts
            // share (the stem's carbons and the ending's) has the colour of
            // the part that names it first.
            for (std::size_t i = t.dele.size(); i-- > 0;)
                farv(t.dele[i].atomer, Delfarve(static_cast<int>(i)));
            break;
        }
    }

    void udad(int atom, double& dx, double& dy) const { FriRetning(f_, p_, atom, dx, dy); }

    void midt(const std::string& tekst, double x, double y, int hoejde) {
        SkrivMidt(c_, tekst, x, y, hoejde);
    }

    void skriv(const Loesningstrin& t, Ramme ramme) {
        using A = Loesningstrin::Art;
        // Half a bond length from the atom for numbers; side-group labels use 1.6 times that, 0.8
        // bond lengths, as they are wider. At a bond length of 40 that scales the direction by 20
        // and 32.
        const double afstand = p_.bindingslaengde * 0.5;
        if (t.art == A::Nummerering) {
            for (const auto& [atom, nummer] : t.numre) {
                const int a = tegnet(atom);
                // Atoms without a drawn counterpart or a positive number are passed over, the rest
                // still written.
                if (a < 0 || nummer <= 0)
                    continue;
                double dx = 0, dy = 0;
                udad(a, dx, dy);
                midt(std::to_string(nummer), p_.x[static_cast<std::size_t>(a)] + dx * afstand,
                     p_.y[static_cast<std::size_t>(a)] + dy * afstand, g_.Indekshoejde);
            }
        } else if (t.art == A::Sidegrupper) {
            for (const auto& sg : t.grupper) {
                if (sg.atomer.empty())
                    continue;
                // Beside the group's first atom, away from where it is bonded.
                const int a = tegnet(sg.atomer.front());
                if (a < 0)
                    continue;
                double dx = 0, dy = 0;
                udad(a, dx, dy);
                std::string tekst;
                // Locant 3 and the name "methyl" give "3-methyl"; a locant of 0 leaves the name
                // alone.
                if (sg.stedtal > 0)
                    tekst = std::to_string(sg.stedtal) + "-";
                tekst += std::string(sg.navn.bytes());
                midt(tekst, p_.x[static_cast<std::size_t>(a)] + dx * afstand * 1.6,
                     p_.y[static_cast<std::size_t>(a)] + dy * afstand * 1.6, g_.Indekshoejde);
            }
        } else if (t.art == A::Navn) {
            SkrivNavnedele(c_, g_, t.dele, ramme, baggrund_);
        }
    }

    Canvas& c_;
    const Geometri& g_;
    Stregformel f_;
    const Loesning& l_;
    std::vector<int> til_;
    Stregplacering p_;
    Farve baggrund_;
};

} // namespace

// The skeletal branch takes the main line from a fresh layout of `genereret`, and `Tegner` weighs
// its mapping by the main line of a layout made the same way. Change one and the other must
// follow, or the first step's text may not match the coloured chain.
Loesning LoesningPaaTegningen(const Stofpost& genereret, Formelart art) {
    return LavLoesning(genereret, Struktur(art)
                                      ? Strukturlinje(genereret)
                                      : StreglinjeIStoffet(genereret, LavStregformel(genereret)));
}

void TegnLoesningstrin(Canvas& canvas, const Geometri& g, const Stofpost& genereret,
                       const Loesning& l, int trin, Ramme ramme, Formelart art, Farve baggrund) {
    if (Struktur(art))
        Strukturloesning(canvas, g, genereret, l, baggrund).tegn(trin, ramme);
    else
        Tegner(canvas, g, genereret, l, baggrund).tegn(trin, ramme);
}

Omfang Loesningsudsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& genereret,
                       const Loesning& l, Ramme ramme, Formelart art) {
    constexpr int Margen = 12;
    // One measure over all the steps gives their union; the formula and its
    // mapping onto the solution's atoms are made once for them all.
    Omfangsmaaler maaler(tekstmaal);
    // The two drawing classes are handled through a generic lambda, which asks only for a
    // `tegn(trin, ramme)`.
    const auto alle = [&](auto&& tegner) {
        for (int trin = 0; trin < static_cast<int>(l.trin.size()); ++trin)
            tegner.tegn(trin, ramme);
    };
    // The colour goes only to the measuring canvas; the result holds nothing but coordinates.
    if (Struktur(art))
        alle(Strukturloesning(maaler, g, genereret, l, farver::Soelv));
    else
        alle(Tegner(maaler, g, genereret, l, farver::Soelv));
    const Omfang& alt = maaler.omfang();
    // Beyond the picture there is no background to show.
    if (alt.tomt)
        return {0, 0, g.BilledBredde, g.BilledHoejde, false};
    // A box starting at x = 100 is widened to 88; one starting at 5 stops at 0 rather than -7.
    return {std::max(0, alt.x1 - Margen), std::max(0, alt.y1 - Margen),
            std::min(g.BilledBredde, alt.x2 + Margen), std::min(g.BilledHoejde, alt.y2 + Margen),
            false};
}

// The first such step if there are several. On the skeletal formula, -1 passed on as `trin` draws
// the formula without marks.
int Nummereringstrin(const Loesning& l) {
    for (std::size_t i = 0; i < l.trin.size(); ++i)
        if (l.trin[i].art == Loesningstrin::Art::Nummerering)
            return static_cast<int>(i);
    return -1;
}

} // namespace vexa::tegning
