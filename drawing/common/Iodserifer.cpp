#include "drawing/common/Iodserifer.h"

#include <algorithm>
#include <cmath>

namespace vexa::tegning {

void TegnIodserifer(Canvas& c, int x, int y, int bredde, int hoejde, int pen) {
    // The pictures' sans-serif font: ascent 0.905 and descent 0.212 of the
    // em, capitals 0.716 high; the full character cell is ascent + descent.
    const double em = hoejde < 0 ? -hoejde : hoejde / 1.117;
    const double top = y + (0.905 - 0.716) * em;
    const double fod = y + 0.905 * em;
    const double midt = x + bredde / 2.0;
    const int halv = std::max(2, static_cast<int>(std::lround(0.13 * em)));
    const int streg = std::max(1, static_cast<int>(std::lround(0.08 * em)));
    c.setPen(farver::Sort, streg);
    const int xm = static_cast<int>(std::lround(midt));
    const int yt = static_cast<int>(std::lround(top + streg / 2.0));
    const int yf = static_cast<int>(std::lround(fod - streg / 2.0 - 0.5));
    c.moveTo(xm - halv, yt);
    c.lineTo(xm + halv + 1, yt);
    c.moveTo(xm - halv, yf);
    c.lineTo(xm + halv + 1, yf);
    c.setPen(farver::Sort, pen);
    c.moveTo(x + bredde, y);
}

} // namespace vexa::tegning
