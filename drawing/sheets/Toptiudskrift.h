// The printed top-ten list, one picture for the program's printer and the
// page's print: the heading, rows 1 to 10 with the names on the left and the
// points right-aligned in one column beyond the widest name, in the bold
// Arial of the top-ten dialog's list at its point size. It is laid out in the
// dots of a 300-dpi printer (`udskrift::`); a device of another resolution
// scales the canvas, and a list too large for the paper shrinks as a whole.
#pragma once

#include "drawing/canvas/Canvas.h"

#include "state/ToptiRaekke.h"

namespace vexa::tegning {

/// The list's font: 14 points, the top-ten dialog's 19 pixels, as an em
/// size in dots of the 300-dpi page (14 / 72 inch).
inline constexpr int ToptiudskriftSkrift = -58;

/// Draws rows 1 to 10 of `tabel` (never the spare row 11) in dots of the
/// 300-dpi page: "De bedstes score er:" with its top left at (100, 100); row
/// i at y = 200 + i times (the height of "De" + 20), its name at x = 100 and
/// its points, right-aligned in ten characters, ending 600 dots right of the
/// widest name. A row without a name shows its points only. Black texts on
/// white; nothing cleared or clipped.
void TegnToptiudskrift(Canvas& canvas, const ToptiTabel& tabel);

/// The page the list needs, in dots: from the page's corner to the list's
/// right and lower edges and a margin as wide as the left one beyond them,
/// its texts measured by `tekstmaal`. A caller whose paper is smaller
/// shrinks the drawing by the smaller of the two ratios.
Punkt ToptiudskriftSide(Canvas& tekstmaal, const ToptiTabel& tabel);

} // namespace vexa::tegning
