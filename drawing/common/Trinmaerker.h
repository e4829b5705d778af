// What the steps of "Sådan findes navnet" draw beside a formula, the same on
// the skeletal and the condensed formula: the colours atoms are marked in,
// the numbers and labels in dark blue set clear of an atom's bonds, and the
// name part by part on the colour of its atoms.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"
#include "drawing/skeletal/Stregtegning.h"

#include "naming/Loesning.h"

#include <string>
#include <utility>
#include <vector>

namespace vexa::tegning {

/// The colours the steps mark atoms with: the chain's, the functional
/// group's, and one for each side group or name part in turn.
Farve Kaedefarve();
Farve Gruppefarve();
Farve Delfarve(int i);

/// The direction (a unit vector in pixels) into the widest gap between the
/// bonds from `fra` to `naboer`: there a number or label stands clear of
/// them. Upwards for an atom without bonds.
std::pair<double, double> Udadretning(std::pair<double, double> fra,
                                      const std::vector<std::pair<double, double>>& naboer);

/// `tekst` centred on (x, y) in dark blue at font height `hoejde`, on the
/// canvas brush; the pen is left black.
void SkrivMidt(Canvas& c, const std::string& tekst, double x, double y, int hoejde);

/// The name step's line: the name's parts side by side, centred near the
/// bottom of `ramme`, each on the colour of its atoms; the brush is left
/// `baggrund`.
void SkrivNavnedele(Canvas& c, const Geometri& g, const std::vector<Loesningstrin::Del>& dele,
                    Ramme ramme, Farve baggrund);

/// How far above the bottom of the picture the name step's line keeps room.
int Navnelinjehoejde(const Geometri& g);

} // namespace vexa::tegning
