/*
 * Free functions that each build a temporary drawing object for a single call; the last one sets
 * clip, brush and font first, then goes through the other two.
 */
#include "TegnStof.h"

#include "Formeltegning.h"

namespace vexa::tegning {

void RydBillede(Canvas& canvas, const Geometri& g) {
    Primitiver(canvas, g).RydBillede();
}

void TegnStof(Canvas& canvas, const Geometri& g, int x0, int y0, const Stofpost& stof) {
    Formeltegning(canvas, g, stof).TegnStof(x0, y0);
}

void TegnFormelbillede(Canvas& canvas, const Geometri& g, const Stofpost& stof) {
    canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
    canvas.setBrush(farver::Soelv);
    canvas.setFont("Arial", g.Tegnhoejde);
    RydBillede(canvas, g);
    TegnStof(canvas, g, StandardX0, g.Midtlinje, stof);
}

} // namespace vexa::tegning
