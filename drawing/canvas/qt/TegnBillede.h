// The formula picture as the main window shows it: silver, the formula drawn
// from x 100 on the centre line.
#pragma once

#include "drawing/common/Geometri.h"
#include "drawing/common/Skaermtilpasning.h"

#include "evaluation/DitNavn.h"
#include "state/Formelart.h"
#include "state/Stofpost.h"

#include <QImage>

namespace vexa::tegning {

/// A new picture of the layout's size with the compound drawn on it.
QImage tegnBillede(const Stofpost& stof, const Skaermtilpasning& tilpasning,
                   Formelart art = Formelart::Struktur);

/// The compound's picture as the main window draws it at that layout row,
/// cut to the formula (`Formeludsnit`).
QImage tegnFormeludsnit(const Stofpost& stof, const Skaermtilpasning& tilpasning,
                        Formelart art = Formelart::Struktur);

/// The picture after a wrong answer compared as `d` with `opgave`, as the
/// main window draws it at that layout row (`TegnDitNavnbillede`), cut to
/// its formulas (`DitNavnudsnit`).
QImage tegnDitNavnudsnit(const Stofpost& opgave, const DitNavn& d,
                         const Skaermtilpasning& tilpasning, Formelart art = Formelart::Struktur);

/// Clears `billede` and draws the compound on it with the given geometry
/// (the image should be `BilledBredde` x `BilledHoejde`).
void tegnBillede(QImage& billede, const Stofpost& stof, const Geometri& geometri,
                 Formelart art = Formelart::Struktur);

} // namespace vexa::tegning
