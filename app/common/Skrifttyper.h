// The fonts the windows are designed with, mapped to what a Linux desktop has.
//
// "System" and "MS Sans Serif" are not installed here; they become the
// desktop's default sans-serif. "Arial" and "Courier New" become the
// metric-compatible families that `tegning::Skriftfamilie` names, so texts
// keep the widths the layouts were made for.
#pragma once

#include <QFont>
#include <QString>

namespace vexa::app {

/// The desktop's default sans-serif font at `pixelHoejde` pixels.
QFont systemSkrift(int pixelHoejde, bool fed = false);
/// The font family `navn` ("Arial", "Courier New", "System", ...) at `pixelHoejde` pixels.
QFont skrift(const QString& navn, int pixelHoejde, bool fed = false);

} // namespace vexa::app
