// The skeletal formula drawn on a canvas: scaled into a box of the picture
// (at most three atom-font heights a bond, smaller when the molecule would not
// fit), centred in it, the bonds stopping at the labels, the second lines of
// double and triple bonds beside them.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"
#include "drawing/skeletal/Stregformel.h"

#include <string>
#include <vector>

namespace vexa::tegning {

/// A box in pixels; (x1, y1) inclusive, (x2, y2) exclusive.
struct Ramme {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

/// The layout placed in pixels: where each atom is and each label's text
/// pieces, before anything is drawn.
struct Stregplacering {
    struct Stykke {
        std::string tekst;
        int x = 0, y = 0; ///< top left
        int hoejde = 0;   ///< font height
        int bredde = 0;
    };
    struct Etiket {
        std::vector<Stykke> stykker;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; ///< the box the bonds stop at
        bool tom() const { return stykker.empty(); }
    };
    double bindingslaengde = 0; ///< pixels
    std::vector<double> x, y;   ///< atom centres in pixels
    std::vector<Etiket> etiketter;
};

/// Places `f` in `ramme` with the picture's fonts, measuring the texts on
/// `tekstmaal` (nothing is drawn on it).
Stregplacering PlacerStregformel(Canvas& tekstmaal, const Geometri& g, const Stregformel& f,
                                 Ramme ramme);

/// The direction into the widest gap between the placed atom's bonds, as a
/// unit vector in pixels (y downwards): there a number or label beside the
/// atom stands clear of them. Straight up for an atom without bonds.
void FriRetning(const Stregformel& f, const Stregplacering& p, int atom, double& dx, double& dy);

/// Draws `f` in `ramme` with the black pen; the texts' background is the
/// canvas brush.
void TegnStregformel(Canvas& canvas, const Geometri& g, const Stregformel& f, Ramme ramme);

/// Writes one placed label in black on the canvas's brush, as the formula
/// writes it.
void TegnEtiket(Canvas& canvas, const Stregplacering::Etiket& etiket);

} // namespace vexa::tegning
