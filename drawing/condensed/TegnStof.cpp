#include "drawing/condensed/TegnStof.h"

#include "drawing/canvas/FlyttetCanvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/condensed/Formeltegning.h"
#include "drawing/skeletal/Stregtegning.h"

#include <algorithm>

namespace vexa::tegning {

void RydBillede(Canvas& canvas, const Geometri& g) {
    Primitiver(canvas, g).RydBillede();
}

void TegnStof(Canvas& canvas, const Geometri& g, int x0, int y0, const Stofpost& stof) {
    Formeltegning(canvas, g, stof).TegnStof(x0, y0);
}

void TegnStof(Canvas& canvas, const Geometri& g, int x0, int y0, const Stofpost& stof,
              Atomspor* spor) {
    Formeltegning(canvas, g, stof, spor).TegnStof(x0, y0);
}

void TegnFormel(Canvas& canvas, const Geometri& g, const Stofpost& stof, Formelart art) {
    const Ramme hele{0, 0, g.BilledBredde, g.BilledHoejde};
    switch (art) {
    case Formelart::Struktur:
        TegnStof(canvas, g, StandardX0, g.Midtlinje, stof);
        return;
    case Formelart::Streg:
        TegnStregformel(canvas, g, LavStregformel(stof), hele);
        return;
    case Formelart::Begge:
        break;
    }
    // Both: the condensed formula keeps its size, which fixes the upper
    // part's height; the skeletal formula is scaled into the rest. A ring's
    // condensed formula is too tall to leave room below it but narrow, so
    // there the two stand side by side. The two are then moved together and
    // centred as one picture, so that a small molecule in a large picture
    // does not stand in two halves far apart.
    Omfangsmaaler maaler(canvas);
    maaler.setFont("Arial", g.Tegnhoejde);
    TegnStof(maaler, g, StandardX0, g.Midtlinje, stof);
    const Omfang o = maaler.omfang();
    const int margen = g.Tegnhoejde / 2;
    const bool oeverst = o.hoejde() + 2 * margen <= g.BilledHoejde * 60 / 100;
    // Two letters' height between the two, kept out of the skeletal
    // formula's part, so that however large it is drawn it does not run on
    // from the condensed formula as one chain.
    const int afstand = 2 * g.Tegnhoejde;
    Ramme struktur{0, 0, g.BilledBredde, g.BilledHoejde};
    Ramme streg = struktur;
    if (oeverst) {
        struktur.y2 = std::max(o.hoejde() + 2 * margen, g.BilledHoejde * 35 / 100);
        streg.y1 = std::max(struktur.y2, o.hoejde() + afstand);
    } else {
        struktur.x2 = std::max(o.bredde() + 2 * margen, g.BilledBredde / 2);
        streg.x1 = std::max(struktur.x2, o.bredde() + afstand);
    }
    const Stregformel formel = LavStregformel(stof);
    Omfangsmaaler stregmaaler(canvas);
    TegnStregformel(stregmaaler, g, formel, streg);
    const Omfang s = stregmaaler.omfang();
    int flytX = (struktur.x1 + struktur.x2 - o.bredde()) / 2 - o.x1;
    int flytY = (struktur.y1 + struktur.y2 - o.hoejde()) / 2 - o.y1;
    int stregX = 0, stregY = 0;
    if (!s.tomt && oeverst) {
        const int top = (g.BilledHoejde - o.hoejde() - afstand - s.hoejde()) / 2;
        flytY = top - o.y1;
        stregY = top + o.hoejde() + afstand - s.y1;
    } else if (!s.tomt) {
        const int venstre = (g.BilledBredde - o.bredde() - afstand - s.bredde()) / 2;
        flytX = venstre - o.x1;
        stregX = venstre + o.bredde() + afstand - s.x1;
    }
    canvas.setFont("Arial", g.Tegnhoejde);
    {
        FlyttetCanvas flyttet(canvas, flytX, flytY);
        TegnStof(flyttet, g, StandardX0, g.Midtlinje, stof);
    }
    FlyttetCanvas flyttet(canvas, stregX, stregY);
    TegnStregformel(flyttet, g, formel, streg);
}

void TegnFormelbillede(Canvas& canvas, const Geometri& g, const Stofpost& stof, Formelart art) {
    canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
    canvas.setBrush(farver::Soelv);
    canvas.setFont("Arial", g.Tegnhoejde);
    RydBillede(canvas, g);
    TegnFormel(canvas, g, stof, art);
}

} // namespace vexa::tegning
