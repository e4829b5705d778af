// The teacher's report as pages in the exercise sheet's style: a heading,
// the table of the students, the class's weakest classes of compounds and
// most frequent hints, and each student's percentage curve; drawn on a PDF
// file or a printer by the same plots as "Min udvikling".
#pragma once

#include "history/Holdrapport.h"

class QPagedPaintDevice;

namespace vexa::tegning {

/// Draws `rapport` on `enhed` from its first page on, each page's title with
/// the day `dato` of the report. False when the device could not be opened
/// (a file that cannot be written).
bool TegnHoldrapport(QPagedPaintDevice& enhed, const historik::Holdrapport& rapport,
                     const NavneTekst& dato);

} // namespace vexa::tegning
