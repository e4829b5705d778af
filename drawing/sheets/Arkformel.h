// A formula on a printed exercise sheet. The sheet draws it exactly as the
// main window draws it in the layout made for 1024 x 768 screens (the one
// most school laptops get), and scales the picture to the page. Of all the
// layouts that one has the smallest letters against the bonds, so the labels
// of neighbouring groups keep apart; a layout enlarged by hand with its fonts
// enlarged alike does not, because a font's size rounds to whole pixels.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"

#include "state/Formelart.h"
#include "state/Stofpost.h"

namespace vexa::tegning {

/// The drawing geometry of a sheet's formulas, in pixels of that layout.
Geometri Arkgeometri();

/// Draws the compound's `formel` on `canvas` as the sheet draws it, in
/// `Arkgeometri`: black one-pixel lines, black texts on `baggrund`, nothing
/// cleared or clipped.
void TegnArkformel(Canvas& canvas, const Stofpost& stof, Farve baggrund,
                   Formelart formel = Formelart::Struktur);

/// Whether no two labels of the sheet's drawing of the compound meet, its
/// texts measured by `tekstmaal`. A chain's labels always keep apart in this
/// geometry; a ring's groups hang at fixed angles, and two long ones on
/// neighbouring corners can run into each other.
bool EtiketterneHoldesAdskilt(Canvas& tekstmaal, const Stofpost& stof);

} // namespace vexa::tegning
