// The rows of the overview windows' pictures and the one routine that walks
// them. Both windows draw a column of rows, each starting where the one
// before it told the next to start; a row that the options do not show is
// left out and the rows below it move up.
#pragma once

#include "drawing/canvas/Canvas.h"

#include <functional>
#include <span>

namespace vexa::tegning::hjlp {

/// One row: the number that the "shown?" test is asked about (a side-group
/// kind, or a class block), the step down to the next row (0 for the last of
/// its column, which ends where its drawing ends) and its drawing, relative
/// to the y where it starts.
struct Oversigtsraekke {
    int n;
    int trin;
    std::function<void(Canvas&, int y0)> tegn;
};

/// Draws the rows for which `vises(n)` holds one below the other, the first
/// at the current y.
inline void tegnRaekker(Canvas& c, std::span<const Oversigtsraekke> raekker,
                        const std::function<bool(int n)>& vises) {
    for (const auto& r : raekker) {
        if (!vises(r.n))
            continue;
        const int y0 = c.currentPoint().y;
        r.tegn(c, y0);
        if (r.trin > 0)
            c.moveTo(0, y0 + r.trin);
    }
}

/// A line from (x1, y1) to (x2, y2), which stays the current point's end.
inline void linje(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

} // namespace vexa::tegning::hjlp
