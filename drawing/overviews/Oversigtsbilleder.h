// The pictures of the two overview windows: the side groups that the options
// allow, and the functional groups of the classes that the class choice can
// pose, each drawn as a small formula with its name. Both front ends draw
// them through the canvas, so the program and the browser show the same.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "state/IndeksTabel.h"

#include <string_view>

namespace vexa::tegning::hjlp {

using Tilladte = IndeksTabel<bool, 1, 13>;

/// Prepares a picture of the overview windows: "Arial" 22, silver fill,
/// black lines of width 2, a framed rectangle over the whole picture, the
/// current point at (0, 0).
void forbered(Canvas& c, int bredde, int hoejde);

/// A "CH" group at (x, y) with the subscript `d` ("3", "2" or a blank); the
/// current point ends 2 pixels right of the subscript at the group's middle
/// height, ready for a bond.
void chGruppe(Canvas& c, int x, int y, std::string_view d);

/// The side-group window's left picture (259 x 313): the groups of halogens,
/// nitro, amino, methyl, ethyl and isopropyl that `tilladte` allows, one
/// below the other.
void TegnVenstre(Canvas& c, const Tilladte& tilladte);
/// The side-group window's right picture (355 x 313): propyl and the butyls.
void TegnHoejre(Canvas& c, const Tilladte& tilladte);

/// Whether the block of class k is shown for the class choice `stofValg`:
/// k = 0 is the block without a functional group (alkanes), 1..10 the
/// classes in the order of the options dialog.
bool blokVises(int k, int stofValg);

/// Draws the blocks that `stofValg` shows, one below the other, starting at
/// y = 5 on a prepared picture (625 x 379).
void TegnFunktionelleGrupper(Canvas& c, int stofValg);

} // namespace vexa::tegning::hjlp
