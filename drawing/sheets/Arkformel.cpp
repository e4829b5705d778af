/*
 * Draws a compound's formula in one fixed layout, and tests that same drawing for meeting labels
 * by running it on a canvas that records text boxes.
 */
#include "drawing/sheets/Arkformel.h"

#include "drawing/common/Skaermtilpasning.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/sheets/Etiketkasser.h"

namespace vexa::tegning {

Geometri Arkgeometri() {
    return VaelgSkaermtilpasning(1024, 768).geometri();
}

void TegnArkformel(Canvas& canvas, const Stofpost& stof, Farve baggrund, Formelart formel) {
    const Geometri g = Arkgeometri();
    canvas.setPen(farver::Sort, 1);
    canvas.setBrush(baggrund);
    canvas.setFont("Arial", g.Tegnhoejde);
    TegnFormel(canvas, g, stof, formel);
}

bool EtiketterneHoldesAdskilt(Canvas& tekstmaal, const Stofpost& stof) {
    Tekstkasser kasser(tekstmaal);
    // The colour does not matter here: a recorded box holds only corners and text.
    TegnArkformel(kasser, stof, farver::Hvid);
    return MoedendeEtiketter(kasser.kasser()).empty();
}

} // namespace vexa::tegning
