#include "drawing/common/Iodtegn.h"

#include <algorithm>
#include <cmath>

namespace vexa::tegning {

void TegnIod(Canvas& c, int x, int y, int bredde, int hoejde, int pen) {
    // The pictures' sans-serif font: ascent 0.905 and descent 0.212 of the
    // em, capitals 0.716 high, the stem 0.09 wide; the full character cell
    // is ascent + descent.
    const double em = hoejde < 0 ? -hoejde : hoejde / 1.117;
    const int streg = std::max(1, static_cast<int>(std::lround(0.09 * em)));
    const int top = y + static_cast<int>(std::lround((0.905 - 0.716) * em));
    const int fod = y + static_cast<int>(std::lround(0.905 * em)) - 1;
    const int midt = x + bredde / 2;
    const int halv = std::max(2, static_cast<int>(std::lround(0.13 * em)));
    c.setPen(farver::Sort, streg);
    c.moveTo(midt, top);
    c.lineTo(midt, fod + 1);
    c.moveTo(midt - halv, top);
    c.lineTo(midt + halv + 1, top);
    c.moveTo(midt - halv, fod);
    c.lineTo(midt + halv + 1, fod);
    c.setPen(farver::Sort, pen);
    c.moveTo(x + bredde, y);
}

} // namespace vexa::tegning
