/*
 * Lays out the top-ten list in one routine that serves both for drawing and, run on a measuring
 * canvas, for finding the page size, so the two cannot drift apart.
 */
#include "drawing/sheets/Toptiudskrift.h"

#include "drawing/canvas/Omfangsmaaler.h"
#include "training/Toptiregler.h"

#include <algorithm>
#include <string>

namespace vexa::tegning {

void TegnToptiudskrift(Canvas& c, const ToptiTabel& tabel) {
    c.setFont("Arial", ToptiudskriftSkrift, Skriftvaegt::Fed);
    c.setBrush(farver::Hvid);
    c.textOut(udskrift::Venstre, udskrift::OverskriftTop, "De bedstes score er:");

    const int trin = c.textHeight("De") + udskrift::Linjeafstand;
    int bredest = 0;
    // All names are measured before any row is drawn, because every row's points end at the same
    // edge.
    for (int i = 1; i <= 10; ++i)
        bredest = std::max(bredest, c.textWidth(tabel[i].Navn.bytes()));
    const int pointkant = bredest + udskrift::PointkolonneSlut;
    for (int i = 1; i <= 10; ++i) {
        // With a text height of 60, a step is 80: row 1 lies at 280, row 10 at 1000.
        const int y = udskrift::RaekkeStart + i * trin;
        if (!tabel[i].Navn.bytes().empty())
            c.textOut(udskrift::Venstre, y, tabel[i].Navn.bytes());
        const std::string point = Udskriftspoint(tabel[i].Point);
        c.textOut(pointkant - c.textWidth(point), y, point);
    }
}

Punkt ToptiudskriftSide(Canvas& tekstmaal, const ToptiTabel& tabel) {
    Omfangsmaaler maaler(tekstmaal);
    TegnToptiudskrift(maaler, tabel);
    const Omfang& o = maaler.omfang();
    return {o.x2 + udskrift::Venstre, o.y2 + udskrift::OverskriftTop};
}

} // namespace vexa::tegning
