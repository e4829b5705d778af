#include "TegnStof.h"

#include "Formeltegning.h"

namespace vexa::tegning {

void RydBillede(Canvas& canvas, const Geometri& g) {
    Primitiver(canvas, g).RydBillede();
}

void TegnStof(Canvas& canvas, const Geometri& g, int x0, int y0, const Stofpost& stof) {
    Formeltegning(canvas, g, stof).TegnStof(x0, y0);
}

} // namespace vexa::tegning
