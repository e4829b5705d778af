#include "drawing/builder/Byggerstruktur.h"

#include "drawing/canvas/FlyttetCanvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Trinmaerker.h"
#include "drawing/condensed/Strukturlinje.h"
#include "drawing/condensed/TegnStof.h"

#include "molekyle/Navnegraf.h"
#include "naming/Grafafbildning.h"
#include "naming/StofGraf.h"

#include <algorithm>
#include <cmath>

namespace vexa::tegning {

namespace {

using molekyle::Bygger;
using molekyle::Markering;
using molekyle::Molekyle;

constexpr std::string_view Skrift = "Arial";
// The most the formula is enlarged to fill the box: beyond it a small
// molecule's letters would stand out of proportion to the palette beside it.
constexpr double StoersteForstoerrelse = 2.2;

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

int rund(double v) {
    return static_cast<int>(std::lround(v));
}

Geometri skaleret(const Geometri& g, double f) {
    Geometri s = g;
    s.SkaermBredde = std::max(1, rund(g.SkaermBredde * f));
    s.SkaermHoejde = std::max(1, rund(g.SkaermHoejde * f));
    s.Tegnhoejde = std::max(6, rund(g.Tegnhoejde * f));
    s.Indekshoejde = std::max(6, rund(g.Indekshoejde * f));
    return s;
}

// The record's condensed formula laid out at `g` as the main window lays it
// out, its texts and their atoms kept.
Omfang layout(Canvas& tekstmaal, const Geometri& g, const Stofpost& stof,
              std::vector<Atomfelt>& felter) {
    Omfangsmaaler maaler(tekstmaal);
    {
        Atomfelter spor(maaler);
        spor.setFont(Skrift, g.Tegnhoejde);
        TegnStof(spor, g, StandardX0, g.Midtlinje, stof, &spor);
        felter = spor.felter();
    }
    return maaler.omfang();
}

// Whether two atoms of the record's molecule are written in one text, as
// "COOH" is the carbon and both its oxygens.
bool iSammeTekst(const Byggerstruktur& s, int a, int b) {
    for (const int f : s.atomfelter[z(a)])
        if (std::find(s.atomfelter[z(b)].begin(), s.atomfelter[z(b)].end(), f) !=
            s.atomfelter[z(b)].end())
            return true;
    return false;
}

} // namespace

std::vector<int> Navnegrafatomer(const Molekyle& m) {
    const auto naboer = molekyle::Naboer(m);
    std::vector<int> ud(m.atomer.size(), -1);
    int n = 0;
    for (int a = 0; a < m.antal(); ++a) {
        bool nitroIlt = false;
        if (m.atomer[z(a)].grundstof == molekyle::Grundstof::O && naboer[z(a)].size() == 1) {
            const auto& x = m.atomer[z(naboer[z(a)][0])];
            nitroIlt = x.grundstof == molekyle::Grundstof::N && x.ladning == 1;
        }
        if (!nitroIlt)
            ud[z(a)] = n++;
    }
    return ud;
}

bool PlacerStruktur(Canvas& tekstmaal, const Geometri& g, const Bygger& bygger,
                    Byggerbillede& billede) {
    const Molekyle& m = bygger.molekyle();
    const Grafomsaetning omsat = molekyle::StofAfMolekyle(m);
    if (!omsat.ok)
        return false;
    Byggerstruktur s;
    s.stof = omsat.stof;
    s.ring = s.stof.Stoftype == Klasse::Cycloalkan || s.stof.Stoftype == Klasse::Benzen;
    const Stofgraf graf = GrafFraStof(s.stof);

    // Her atoms in the record's molecule, her start preferred for the
    // formula's chain line where the molecule's symmetry leaves the choice:
    // her C1 then goes to the record's first position, on the right as the
    // program draws it, as it does where a group she puts on fixes the
    // numbering, so that her first group does not turn the picture round.
    const std::vector<int> iGraf = Navnegrafatomer(m);
    std::vector<int> foretrukne;
    for (const int a : bygger.kaede())
        foretrukne.push_back(iGraf[z(a)]);
    const std::vector<int> til =
        Grafafbildning(molekyle::SomNavnegraf(m), graf.graf, foretrukne, Strukturlinje(s.stof));
    if (til.empty())
        return false;
    const auto naboer = molekyle::Naboer(m);
    std::vector<int> tegnet(m.atomer.size(), -1);
    for (int a = 0; a < m.antal(); ++a)
        tegnet[z(a)] = iGraf[z(a)] >= 0 ? til[z(iGraf[z(a)])] : til[z(iGraf[z(naboer[z(a)][0])])];

    // Laid out at the picture's size, then enlarged or made smaller to fill
    // the box with room for the numbers above and below.
    const Ramme& r = billede.ramme;
    std::vector<Atomfelt> felter;
    const Omfang foer = layout(tekstmaal, g, s.stof, felter);
    const double rum = 2.0 * g.Indekshoejde;
    double f = StoersteForstoerrelse;
    if (foer.bredde() > 0)
        f = std::min(f, (r.x2 - r.x1) / (foer.bredde() + 2 * rum));
    if (foer.hoejde() > 0)
        f = std::min(f, (r.y2 - r.y1) / (foer.hoejde() + 2 * rum));
    s.g = skaleret(g, std::max(f, 0.3));
    const Omfang o = layout(tekstmaal, s.g, s.stof, felter);
    s.dx = rund((r.x1 + r.x2 - o.x1 - o.x2) / 2.0);
    s.dy = rund((r.y1 + r.y2 - o.y1 - o.y2) / 2.0);
    for (Atomfelt& x : felter) {
        x.x1 += s.dx;
        x.x2 += s.dx;
        x.y1 += s.dy;
        x.y2 += s.dy;
    }
    s.felter = std::move(felter);
    s.atomfelter = AtomfelterAf(graf, s.felter);
    for (const auto& x : s.atomfelter)
        s.kasser.push_back(Kasseomkring(s.felter, x));
    for (const auto& bd : graf.graf.bindinger)
        s.bindinger.emplace_back(bd.a, bd.b);

    billede.tegnet = std::move(tegnet);
    billede.tegnetBinding.clear();
    double kortest = 0;
    for (const auto& bd : m.bindinger) {
        const int x = billede.tegnet[z(bd.a)], y = billede.tegnet[z(bd.b)];
        int funden = -1;
        if (x != y && !iSammeTekst(s, x, y))
            for (std::size_t i = 0; i < s.bindinger.size(); ++i)
                if (s.bindinger[i] == std::pair{x, y} || s.bindinger[i] == std::pair{y, x})
                    funden = static_cast<int>(i);
        if (funden >= 0) {
            const Atomkasse& p = s.kasser[z(x)];
            const Atomkasse& q = s.kasser[z(y)];
            const double l = std::hypot(q.cx() - p.cx(), q.cy() - p.cy());
            kortest = kortest == 0 ? l : std::min(kortest, l);
        }
        billede.tegnetBinding.push_back(funden);
    }
    billede.placering = {};
    billede.placering.bindingslaengde =
        kortest > 0 ? kortest : 3.0 * s.g.Tegnhoejde; // one atom: its text's size
    billede.struktur = std::move(s);
    return true;
}

void TegnStruktur(Canvas& canvas, const Bygger& bygger, const Byggerbillede& billede,
                  Markering markering, Farve markeringsfarve) {
    const Byggerstruktur& s = *billede.struktur;
    const Molekyle& m = bygger.molekyle();
    const Farve baggrund = farver::Soelv;
    // A selected bond: a band from text to text behind the formula, whose
    // texts then cover it but for the line between them.
    if (markering.erBinding() && markering.indeks >= 0 &&
        markering.indeks < static_cast<int>(m.bindinger.size()) &&
        billede.tegnetBinding[z(markering.indeks)] >= 0) {
        const auto& bd = m.bindinger[z(markering.indeks)];
        const Atomkasse& p = s.kasser[z(billede.tegnet[z(bd.a)])];
        const Atomkasse& q = s.kasser[z(billede.tegnet[z(bd.b)])];
        canvas.setPen(markeringsfarve, std::max(8, rund(s.g.Tegnhoejde * 0.8)));
        canvas.moveTo(rund(p.cx()), rund(p.cy()));
        canvas.lineTo(rund(q.cx()), rund(q.cy()));
    }
    canvas.setBrush(baggrund);
    canvas.setPen(farver::Sort, 1);
    {
        FlyttetCanvas flyttet(canvas, s.dx, s.dy);
        flyttet.setFont(Skrift, s.g.Tegnhoejde);
        TegnStof(flyttet, s.g, StandardX0, s.g.Midtlinje, s.stof);
    }
    // A selected atom: its texts written again on the selection's colour.
    if (markering.erAtom() && markering.indeks >= 0 && markering.indeks < m.antal()) {
        std::vector<bool> med(s.felter.size(), false);
        for (const int f : s.atomfelter[z(billede.tegnet[z(markering.indeks)])])
            med[z(f)] = true;
        SkrivPaaFarve(canvas, s.felter, med, markeringsfarve, 0, 0, baggrund);
    }
    // Each carbon of her start with its number above or below its text (a
    // ring's outside it), clear of its bonds.
    for (int a = 0; a < m.antal(); ++a) {
        const int nr = bygger.nummer(a);
        if (nr == 0)
            continue;
        const int t = billede.tegnet[z(a)];
        std::vector<std::pair<double, double>> naboer;
        for (const auto& [x, y] : s.bindinger) {
            const int n = x == t ? y : y == t ? x : -1;
            if (n >= 0 && !s.kasser[z(n)].tom)
                naboer.emplace_back(s.kasser[z(n)].cx(), s.kasser[z(n)].cy());
        }
        const std::string tekst = std::to_string(nr);
        canvas.setFont(Skrift, s.g.Indekshoejde);
        const auto [x, y] = Besidepunkt(s.kasser[z(t)], naboer, s.ring, canvas.textWidth(tekst),
                                        canvas.textHeight(tekst), 2);
        SkrivMidt(canvas, tekst, x, y, s.g.Indekshoejde);
    }
    canvas.setPen(farver::Sort, 1);
}

} // namespace vexa::tegning
