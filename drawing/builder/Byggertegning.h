// The builder's picture: the molecule the student is building, drawn live as
// a skeletal formula by the program's own layout, every carbon of her start
// numbered as she counts it, what she selected standing out behind it; the
// hit test that turns a click or a tap into an atom or a bond, and the arrow
// keys' way from atom to atom. One routine for the program and the page.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Stregtegning.h"

#include "molekyle/Bygger.h"
#include "molekyle/Palet.h"

#include <vector>

namespace vexa::tegning {

/// The least distance in pixels at which a click or tap still hits an atom
/// or a bond (more where the bonds are long): a finger's width.
inline constexpr int Beroeringsradius = 22;

/// The builder's molecule laid out and placed in a box of the picture.
struct Byggerbillede {
    Stregformel formel;
    /// For each atom of the builder's molecule, its atom in `formel` (a nitro
    /// group's oxygens are their nitrogen's label).
    std::vector<int> tegnet;
    /// For each bond of the builder's molecule, its bond in `formel`, or -1
    /// for a bond inside a label.
    std::vector<int> tegnetBinding;
    Stregplacering placering;
    Ramme ramme;
    bool tomt() const { return tegnet.empty(); }
    /// Where the builder's atom stands, in pixels.
    double x(int atom) const;
    double y(int atom) const;
};

/// Lays out the builder's molecule and places it in `ramme`; the texts are
/// measured on `tekstmaal`, nothing is drawn on it. A molecule the program's
/// records hold is laid out as the program draws its compounds; any other
/// (half built, or what no task asks) from her start outwards.
Byggerbillede PlacerBygger(Canvas& tekstmaal, const Geometri& g, const molekyle::Bygger& bygger,
                           Ramme ramme);

/// Draws the placed molecule with the carbons' numbers and `markering`
/// standing out, or in the empty picture what to begin with. The canvas
/// brush is the picture's background.
void TegnBygger(Canvas& canvas, const Geometri& g, const molekyle::Bygger& bygger,
                const Byggerbillede& billede, molekyle::Markering markering);

/// The atom or bond nearest to the point (x, y), if it is within the touch
/// radius; an atom goes before the bonds that end in it.
molekyle::Markering Ramt(const Byggerbillede& billede, int x, int y);

/// Where an arrow key in the direction (dx, dy) (pixels, y downwards) leads
/// from `fra`: to the nearest atom that lies that way from the selected atom
/// (or from the selected bond's middle). With nothing selected, to C1.
/// Where nothing lies that way, the selection stays.
molekyle::Markering NaesteAtom(const Byggerbillede& billede, const molekyle::Bygger& bygger,
                               molekyle::Markering fra, int dx, int dy);

/// The bond that leaves the selected atom in the direction (dx, dy) most
/// nearly, for choosing a bond from the keyboard; the selection stays where
/// the atom has no bond that way.
molekyle::Markering NaesteBinding(const Byggerbillede& billede, const molekyle::Bygger& bygger,
                                  molekyle::Markering fra, int dx, int dy);

} // namespace vexa::tegning
