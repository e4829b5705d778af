// The iodine symbol. In the sans-serif fonts of the pictures "I" is a bare
// vertical stroke, and on a vertical bond a student reads it as part of the
// bond and misses the iodine. Every picture therefore gives it serifs, short
// strokes across its top and foot, as chemistry programs do.
#pragma once

#include "drawing/canvas/Canvas.h"

namespace vexa::tegning {

/// Draws the serifs of an "I" that was written with its top left at (x, y),
/// `bredde` pixels wide, in a font of height `hoejde` as given to `setFont`
/// (a negative height is the em size). Leaves the black pen of width `pen`
/// and the current point at the text's top right, as `textOut` left them.
void TegnIodserifer(Canvas& c, int x, int y, int bredde, int hoejde, int pen);

} // namespace vexa::tegning
