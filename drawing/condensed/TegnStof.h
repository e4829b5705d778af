// The structural formula of a compound, drawn as a condensed formula: a chain
// from left to right along the centre line, or a ring for cycloalkanes and
// benzene compounds.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"
#include "drawing/condensed/Atomfelter.h"

#include "state/Formelart.h"
#include "state/Stofpost.h"

namespace vexa::tegning {

/// Clears the whole picture to silver (frame included) and leaves the pen black.
void RydBillede(Canvas& canvas, const Geometri& g);

/// Draws the compound as generated. `x0` is the virtual x of the leftmost
/// chain carbon's text (the main window passes 100), `y0` the centre line
/// (the main window passes `g.Midtlinje`). The canvas must have the silver
/// brush and the black pen of `RydBillede`.
void TegnStof(Canvas& canvas, const Geometri& g, int x0, int y0, const Stofpost& stof);
/// The same, telling `spor` which atom each text is of.
void TegnStof(Canvas& canvas, const Geometri& g, int x0, int y0, const Stofpost& stof,
              Atomspor* spor);

/// The x the main window draws from.
inline constexpr int StandardX0 = 100;

/// The formula the student chose, drawn on the picture without clearing it:
/// the condensed formula from `StandardX0` on the centre line; the skeletal
/// formula centred in the picture; or both, the condensed formula centred in
/// the upper part and the skeletal formula in the rest below it (a ring's
/// condensed formula, too tall for that, in the left half and the skeletal
/// formula beside it).
void TegnFormel(Canvas& canvas, const Geometri& g, const Stofpost& stof, Formelart art);

/// The main window's picture on any backend: clipped to the picture, the
/// atom font set, cleared to silver and the formula drawn by `TegnFormel`.
void TegnFormelbillede(Canvas& canvas, const Geometri& g, const Stofpost& stof,
                       Formelart art = Formelart::Struktur);

} // namespace vexa::tegning
