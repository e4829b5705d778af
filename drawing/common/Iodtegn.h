// The iodine symbol. In the sans-serif fonts of the pictures "I" is a bare
// vertical stroke, and on a vertical bond a student reads it as part of the
// bond and misses the iodine. Every picture therefore draws it with serifs,
// short strokes across its top and foot, as chemistry programs do. It is
// drawn in lines rather than written and given serifs, because each canvas
// (the program's, the page's, the SVG worksheet's) sets the letter a pixel
// or two differently, and serifs a pixel off the letter read as a cross.
#pragma once

#include "drawing/canvas/Canvas.h"

namespace vexa::tegning {

/// Draws "I" in the place of a text written with its top left at (x, y),
/// `bredde` pixels wide (the text's width), in a font of height `hoejde` as
/// given to `setFont` (a negative height is the em size): a stem as high as
/// the font's capitals, and its serifs. Leaves the black pen of width `pen`
/// and the current point at the text's top right, as `textOut` would.
void TegnIod(Canvas& c, int x, int y, int bredde, int hoejde, int pen);

} // namespace vexa::tegning
