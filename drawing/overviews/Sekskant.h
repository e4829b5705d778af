// The benzene ring of the small pictures: a regular hexagon with flat top and
// bottom, drawn from its left corner over the top and back. The
// About box's logo and the functional-group overview draw it alike.
#pragma once

#include "drawing/canvas/Canvas.h"

#include <cmath>
#include <numbers>

namespace vexa::tegning {

/// The hexagon around (cx, cy) whose corners lie `r` pixels from it; the
/// current point ends at the left corner.
inline void TegnSekskant(Canvas& c, int cx, int cy, int r) {
    c.moveTo(cx - r, cy);
    for (int i = 1; i <= 6; ++i) {
        const double v = i * std::numbers::pi / 3;
        const auto dx = static_cast<int>(std::lround(r * std::cos(v + std::numbers::pi)));
        const auto dy = static_cast<int>(std::lround(r * std::sin(v)));
        c.lineTo(cx + dx, cy - dy);
    }
}

} // namespace vexa::tegning
