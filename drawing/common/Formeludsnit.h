// The part of the main window's picture that holds the formula. The picture
// is wide and mostly empty; a list of compounds or a view of one compound
// shows only the formula with a little of the background around it.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Geometri.h"

#include "state/Formelart.h"
#include "state/Stofpost.h"

namespace vexa::tegning {

/// The background kept on each side of the formula, in pixels.
inline constexpr int FormelMargen = 12;

/// Where the compound's formula lies in the picture `TegnFormelbillede`
/// draws with `g`: the box of everything drawn, `FormelMargen` wider on
/// each side, cut to the picture (0, 0)..(BilledBredde, BilledHoejde). The
/// whole picture when nothing is drawn. `tekstmaal` measures the texts in
/// the fonts the picture is drawn in; nothing is drawn on it.
Omfang Formeludsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& stof,
                    Formelart art = Formelart::Struktur);

} // namespace vexa::tegning
