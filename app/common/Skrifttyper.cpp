/*
 * Builds fonts sized in pixels rather than points, so that text fits layouts given in pixels
 * whatever the screen's resolution setting.
 */
#include "common/Skrifttyper.h"

#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/common/Skriftfamilier.h"

#include <QFontDatabase>

namespace vexa::app {

QFont systemSkrift(int pixelHoejde, bool fed) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(pixelHoejde);
    f.setBold(fed);
    return f;
}

QFont skrift(const QString& navn, int pixelHoejde, bool fed) {
    if (navn == QLatin1String("System") || navn == QLatin1String("MS Sans Serif"))
        return systemSkrift(pixelHoejde, fed);
    QFont f(tilQString(tegning::Skriftfamilie(fraQString(navn))));
    // The hint only matters when the family is missing: Qt then looks for a substitute of this
    // kind, fixed-width for "Courier New".
    f.setStyleHint(navn == QLatin1String("Courier New") ? QFont::Monospace : QFont::SansSerif);
    f.setPixelSize(pixelHoejde);
    f.setBold(fed);
    return f;
}

} // namespace vexa::app
