#include "drawing/sheets/qt/Toptiudskrift.h"

#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/sheets/Toptiudskrift.h"
#include "training/Toptiregler.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace vexa::tegning {

void TegnToptiudskriftside(QPainter& maler, const ToptiTabel& tabel) {
    const QPaintDevice& enhed = *maler.device();
    const double dpiX = enhed.logicalDpiX();
    const double dpiY = enhed.logicalDpiY();
    maler.save();
    {
        // The canvas's fonts are sized in pixels, so its measures are dots of
        // the 300-dpi page whatever the painter's scale.
        QtCanvas c(maler);
        const Punkt side = ToptiudskriftSide(c, tabel);
        const double plads = enhed.width() * udskrift::Prikker / dpiX;
        const double hoejde = enhed.height() * udskrift::Prikker / dpiY;
        const double formindskelse = std::min({1.0, plads / side.x, hoejde / side.y});
        maler.scale(dpiX / udskrift::Prikker * formindskelse,
                    dpiY / udskrift::Prikker * formindskelse);
        TegnToptiudskrift(c, tabel);
    }
    maler.restore();
}

} // namespace vexa::tegning
