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
    QtCanvas canvas(billede);
    canvas.setClip(0, 0, geometri.BilledBredde, geometri.BilledHoejde);
    canvas.setBrush(farver::Soelv);
    canvas.setFont("Arial", geometri.Tegnhoejde);
    RydBillede(canvas, geometri);
    TegnStof(canvas, geometri, StandardX0, geometri.Midtlinje, stof);
}

} // namespace vexa::tegning
