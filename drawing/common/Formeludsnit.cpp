#include "drawing/common/Formeludsnit.h"

#include "drawing/condensed/TegnStof.h"

#include <algorithm>

namespace vexa::tegning {

Omfang Formeludsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& stof, Formelart art) {
    Omfangsmaaler maaler(tekstmaal);
    // The font of the main window's picture.
    maaler.setFont("Arial", g.Tegnhoejde);
    TegnFormel(maaler, g, stof, art);
    const Omfang& o = maaler.omfang();
    if (o.tomt)
        return {0, 0, g.BilledBredde, g.BilledHoejde, false};
    // Beyond the picture there is no background to show.
    return {std::max(0, o.x1 - FormelMargen), std::max(0, o.y1 - FormelMargen),
            std::min(g.BilledBredde, o.x2 + FormelMargen),
            std::min(g.BilledHoejde, o.y2 + FormelMargen), false};
}

} // namespace vexa::tegning
