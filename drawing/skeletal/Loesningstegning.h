// "Sådan findes navnet" drawn: one step of the worked solution on the
// skeletal formula of the compound as the student saw it. The step's atoms
// stand out in colour behind the formula, the numbering step writes each
// chain carbon's number beside it, the side-group step labels each group with
// its locant, and the last step writes the name under the formula, each part
// in the colour of its atoms. One routine for the program's window, the
// page's canvas and the printed sheet.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Geometri.h"
#include "drawing/skeletal/Stregtegning.h"

#include "naming/Loesning.h"
#include "state/Stofpost.h"

namespace vexa::tegning {

/// The colours the steps mark atoms with: the chain's, the functional
/// group's, and one for each side group or name part in turn.
Farve Kaedefarve();
Farve Gruppefarve();
Farve Delfarve(int i);

/// Draws step `trin` (0-based) of `l`, the worked solution of `genereret`,
/// in `ramme`; the canvas brush is the picture's background. A step past the
/// last draws the formula alone.
void TegnLoesningstrin(Canvas& canvas, const Geometri& g, const Stofpost& genereret,
                       const Loesning& l, int trin, Ramme ramme);

/// Where the steps of `l` drawn in `ramme` lie: the box of everything any
/// step draws, with a margin of the background, so that a
/// small screen shows the formula and its numbers and not the empty picture
/// around them, and the picture does not move from step to step. Cut to the
/// picture (0, 0)..(BilledBredde, BilledHoejde), which is the whole of it
/// when nothing is drawn. `tekstmaal` measures the texts; nothing is
/// drawn on it.
Omfang Loesningsudsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& genereret,
                       const Loesning& l, Ramme ramme);

} // namespace vexa::tegning
