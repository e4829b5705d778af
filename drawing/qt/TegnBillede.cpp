/*
 * Paints a compound's formula into a QImage through a QtCanvas, either into a new image sized by
 * the screen layout or into the caller's.
 */
#include "TegnBillede.h"

#include "QtCanvas.h"

#include "drawing/TegnStof.h"

namespace vexa::tegning {

QImage tegnBillede(const Stofpost& stof, const Skaermtilpasning& tilpasning) {
    const Geometri g = tilpasning.geometri();
    QImage billede(g.BilledBredde, g.BilledHoejde, QImage::Format_RGB32);
    tegnBillede(billede, stof, g);
    return billede;
}

void tegnBillede(QImage& billede, const Stofpost& stof, const Geometri& geometri) {
    // The canvas's QPainter ends with this function, before the caller reads the image.
    QtCanvas canvas(billede);
    TegnFormelbillede(canvas, geometri, stof);
}

} // namespace vexa::tegning
