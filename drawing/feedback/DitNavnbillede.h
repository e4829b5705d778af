// "Dit navn betegner ...": the main window's picture after a wrong answer
// whose name describes another compound. The task's formula and, smaller
// beside it (under it in a picture taller than wide), the formula of the
// compound the student's name describes, under the program's name for it;
// both in the formula kind the student chose, and the atoms in which they
// differ marked in colour on each. One routine for the program's window and
// the page's canvas.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Geometri.h"

#include "evaluation/DitNavn.h"
#include "state/Formelart.h"
#include "state/Stofpost.h"

namespace vexa::tegning {

/// The colour the differences are marked in, on both formulas.
Farve Forskelsfarve();

/// Clears the picture and draws it for `d`, the comparison of the answer
/// with `opgave` (the task's compound as drawn), as `art`. Where the name
/// describes no other compound, the task's picture alone, as
/// `TegnFormelbillede` draws it. The lowest `bund` pixel rows are left to
/// the lines the front end writes over the picture.
void TegnDitNavnbillede(Canvas& canvas, const Geometri& g, const Stofpost& opgave, const DitNavn& d,
                        Formelart art, int bund = 0);

/// Where that picture's formulas lie, with a little of the background
/// around them, as `Formeludsnit` gives it for the task's picture alone:
/// what a small screen shows of it. `tekstmaal` measures the texts; nothing
/// is drawn on it.
Omfang DitNavnudsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& opgave, const DitNavn& d,
                     Formelart art);

} // namespace vexa::tegning
