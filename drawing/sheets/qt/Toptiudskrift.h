// The printed top-ten list on a printer's page or a PDF through the Qt
// canvas: the 300-dpi page scaled to the device, so it looks the same on
// every printer.
#pragma once

#include "state/ToptiRaekke.h"

class QPainter;

namespace vexa::tegning {

/// Draws the list (`TegnToptiudskrift`) with an open painter on its device's
/// page, from the printable area's corner. A list too wide or too tall for
/// the printable area (names of 100 characters, as a file may hold) shrinks
/// as a whole until it fits with its margins. The painter's state is kept.
void TegnToptiudskriftside(QPainter& maler, const ToptiTabel& tabel);

} // namespace vexa::tegning
