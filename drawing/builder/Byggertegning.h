// The builder's picture: the molecule the student is building, drawn live by
// the program's own layout as the formula she chose (the condensed formula
// where a record holds the molecule, else the skeletal), every carbon of her start
// numbered as she counts it, what she selected standing out behind it; the
// hit test that turns a click or a tap into an atom or a bond, and the arrow
// keys' way from atom to atom. One routine for the program and the page.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"
#include "drawing/condensed/Atomkasser.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Stregtegning.h"

#include "molekyle/Bygger.h"
#include "molekyle/Palet.h"
#include "state/Formelart.h"
#include "state/Stofpost.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::tegning {

/// The least distance in pixels at which a click or tap still hits an atom
/// or a bond (more where the bonds are long): a finger's width.
inline constexpr int Beroeringsradius = 22;

/// The builder's molecule as the program's condensed formula, laid out at
/// the size that fills the builder's box.
struct Byggerstruktur {
    Stofpost stof;                ///< the record that holds the molecule
    Geometri g;                   ///< the picture's geometry scaled to the box
    int dx = 0, dy = 0;           ///< how far the formula is moved from where it is laid out
    std::vector<Atomfelt> felter; ///< its texts, moved
    /// For each atom of the record's molecule, the indices of its texts and
    /// the box around them.
    std::vector<std::vector<int>> atomfelter;
    std::vector<Atomkasse> kasser;
    /// The record's molecule's bonds.
    std::vector<std::pair<int, int>> bindinger;
    bool ring = false; ///< a cycloalkane or benzene compound
};

/// The builder's molecule laid out and placed in a box of the picture.
struct Byggerbillede {
    Stregformel formel;
    /// For each atom of the builder's molecule, its atom in `formel` (a nitro
    /// group's oxygens are their nitrogen's label), or in the condensed
    /// picture its atom in `struktur`.
    std::vector<int> tegnet;
    /// For each bond of the builder's molecule, its bond in `formel` (or in
    /// `struktur`), or -1 for a bond inside a label or text.
    std::vector<int> tegnetBinding;
    /// The skeletal layout placed; in the condensed picture only its bond
    /// length is set, the shortest distance between two bonded atoms' texts.
    Stregplacering placering;
    Ramme ramme;
    /// Set when the molecule is drawn as the condensed formula.
    std::optional<Byggerstruktur> struktur;
    /// Why the condensed formula she chose is not shown, or empty.
    std::string_view forklaring;
    bool tomt() const { return tegnet.empty(); }
    /// Where the builder's atom stands, in pixels.
    double x(int atom) const;
    double y(int atom) const;
};

/// Lays out the builder's molecule and places it in `ramme`; the texts are
/// measured on `tekstmaal`, nothing is drawn on it. A molecule the program's
/// records hold is laid out as the program draws its compounds, as the
/// condensed formula unless `art` is the skeletal one (with both chosen the
/// condensed, as the builder's box has no room for two); any other (half
/// built, or what no task asks) as a skeletal formula from her start
/// outwards, with a line saying why where she chose the condensed formula.
Byggerbillede PlacerBygger(Canvas& tekstmaal, const Geometri& g, const molekyle::Bygger& bygger,
                           Ramme ramme, Formelart art);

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
