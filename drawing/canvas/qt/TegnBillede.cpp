/*
 * Draws formula pictures into QImages through a QtCanvas that lives just for the drawing. The
 * functions returning an image size it by the geometry; the two that cut it draw the whole picture
 * first, measure the extent on the same canvas and copy that part out.
 */
#include "drawing/canvas/qt/TegnBillede.h"

#include "drawing/canvas/qt/QtCanvas.h"

#include "drawing/common/Formeludsnit.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/feedback/DitNavnbillede.h"

namespace vexa::tegning {

QImage tegnBillede(const Stofpost& stof, const Skaermtilpasning& tilpasning, Formelart art) {
    const Geometri g = tilpasning.geometri();
    // QImage does not initialise its pixels, so the background too has to come from the drawing.
    QImage billede(g.BilledBredde, g.BilledHoejde, QImage::Format_RGB32);
    tegnBillede(billede, stof, g, art);
    return billede;
}

QImage tegnFormeludsnit(const Stofpost& stof, const Skaermtilpasning& tilpasning, Formelart art) {
    const Geometri g = tilpasning.geometri();
    QImage billede(g.BilledBredde, g.BilledHoejde, QImage::Format_RGB32);
    Omfang udsnit;
    {
        // The block ends the canvas, and with it its painter, before the image is copied; udsnit
        // is declared outside so that it outlives them.
        QtCanvas canvas(billede);
        TegnFormelbillede(canvas, g, stof, art);
        // Measured in the fonts just drawn with, on the same device.
        udsnit = Formeludsnit(canvas, g, stof, art);
    }
    return billede.copy(udsnit.x1, udsnit.y1, udsnit.bredde(), udsnit.hoejde());
}

QImage tegnDitNavnudsnit(const Stofpost& opgave, const DitNavn& d,
                         const Skaermtilpasning& tilpasning, Formelart art) {
    const Geometri g = tilpasning.geometri();
    QImage billede(g.BilledBredde, g.BilledHoejde, QImage::Format_RGB32);
    Omfang udsnit;
    {
        QtCanvas canvas(billede);
        TegnDitNavnbillede(canvas, g, opgave, d, art);
        udsnit = DitNavnudsnit(canvas, g, opgave, d, art);
    }
    // The copy has pixels of its own and does not depend on the full picture, which goes away on
    // return.
    return billede.copy(udsnit.x1, udsnit.y1, udsnit.bredde(), udsnit.hoejde());
}

void tegnBillede(QImage& billede, const Stofpost& stof, const Geometri& geometri, Formelart art) {
    QtCanvas canvas(billede);
    TegnFormelbillede(canvas, geometri, stof, art);
}

} // namespace vexa::tegning
