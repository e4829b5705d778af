#include "drawing/builder/Byggertegning.h"

#include "drawing/builder/Byggerstruktur.h"
#include "drawing/skeletal/Atomafbildning.h"

#include "molekyle/Navnegraf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vexa::tegning {

namespace {

using molekyle::Bygger;
using molekyle::Markering;
using molekyle::Molekyle;

constexpr std::string_view Skrift = "Arial";
// The carbons' numbers in the dark blue of the worked solution's numbers,
// the selection behind the formula in a light blue.
constexpr Farve Nummerfarve{0, 60, 170};
constexpr Farve Markeringsfarve{140, 190, 255};

int rund(double v) {
    return static_cast<int>(std::lround(v));
}

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

// Whether her start closes into a ring (the last carbon bonded to the first).
bool erRing(const Bygger& b) {
    const auto& kaede = b.kaede();
    if (kaede.size() < 3)
        return false;
    const auto naboer = molekyle::Naboer(b.molekyle());
    for (const int x : naboer[z(kaede.back())])
        if (x == kaede.front())
            return true;
    return false;
}

// The molecule laid out as the program lays out its compounds, when a
// record holds it: the name reader's graph (the nitro group one atom) mapped
// onto the layout, her start preferred for the drawn main chain.
bool somStof(const Bygger& b, Stregformel& f, std::vector<int>& tegnet) {
    const Molekyle& m = b.molekyle();
    const Grafomsaetning g = molekyle::StofAfMolekyle(m);
    if (!g.ok)
        return false;
    f = LavStregformel(g.stof);
    const auto naboer = molekyle::Naboer(m);
    // The graph keeps every atom but the nitro oxygens, in order.
    const std::vector<int> iGraf = Navnegrafatomer(m);
    const int n =
        static_cast<int>(std::count_if(iGraf.begin(), iGraf.end(), [](int i) { return i >= 0; }));
    std::vector<int> foretrukne;
    for (const int a : b.kaede())
        foretrukne.push_back(iGraf[z(a)]);
    const std::vector<int> til = Atomafbildning(molekyle::SomNavnegraf(m), foretrukne, f);
    if (static_cast<int>(til.size()) != n)
        return false;
    tegnet.assign(m.atomer.size(), -1);
    for (int a = 0; a < m.antal(); ++a)
        tegnet[z(a)] = iGraf[z(a)] >= 0 ? til[z(iGraf[z(a)])] : til[z(iGraf[z(naboer[z(a)][0])])];
    // Her chain keeps C1 on the left, as she began it: the program's layout
    // may count the compound from the other end, and the picture turning
    // over as a group makes it a compound would lose her place in it.
    const auto& kaede = b.kaede();
    if (kaede.size() >= 2 && !erRing(b) &&
        f.atomer[z(tegnet[z(kaede.front())])].x > f.atomer[z(tegnet[z(kaede.back())])].x)
        SpejlStregformel(f);
    return true;
}

struct Vektor {
    double x = 0, y = 0;
};

// Any other molecule laid out from her start outwards: the chain a zigzag,
// the ring a regular polygon with C1 at the top, and each group's atoms
// stepping out from the atom they hang on into its widest gap, an alkyl
// zigzagging.
Stregformel fraStart(const Bygger& b) {
    const Molekyle& m = b.molekyle();
    const auto naboer = molekyle::Naboer(m);
    const std::size_t n = m.atomer.size();
    std::vector<Vektor> pos(n);
    std::vector<bool> sat(n, false);
    const auto& kaede = b.kaede();
    const int k = static_cast<int>(kaede.size());
    const bool ring = erRing(b);
    const double pi = std::numbers::pi;
    for (int i = 0; i < k; ++i) {
        Vektor v;
        if (ring) {
            const double r = 0.5 / std::sin(pi / k);
            const double v0 = pi / 2 - 2 * pi * i / k;
            v = {r * std::cos(v0), r * std::sin(v0)};
        } else {
            v = {i * std::sqrt(3.0) / 2, i % 2 == 0 ? 0.0 : 0.5};
        }
        pos[z(kaede[z(i)])] = v;
        sat[z(kaede[z(i)])] = true;
    }
    // The nearest of the placed atoms to a point, for a group to keep clear.
    const auto plads = [&](Vektor v) {
        double mindst = 1e9;
        for (std::size_t i = 0; i < n; ++i)
            if (sat[i])
                mindst = std::min(mindst, std::hypot(pos[i].x - v.x, pos[i].y - v.y));
        return mindst;
    };
    std::vector<int> koe(kaede.begin(), kaede.end());
    for (std::size_t q = 0; q < koe.size(); ++q) {
        const int a = koe[q];
        for (const int c : naboer[z(a)]) {
            if (sat[z(c)])
                continue;
            std::vector<double> vinkler;
            for (const int x : naboer[z(a)])
                if (sat[z(x)])
                    vinkler.push_back(
                        std::atan2(pos[z(x)].y - pos[z(a)].y, pos[z(x)].x - pos[z(a)].x));
            double retning = pi / 2;
            if (vinkler.size() == 1) {
                // Straight on would line the group up; it turns by 60
                // degrees to the side with more room.
                double bedst = -1;
                for (const double drej : {pi / 3, -pi / 3}) {
                    const double r = vinkler[0] + pi + drej;
                    const double fri =
                        plads({pos[z(a)].x + std::cos(r), pos[z(a)].y + std::sin(r)});
                    if (fri > bedst + 1e-9) {
                        bedst = fri;
                        retning = r;
                    }
                }
            } else if (!vinkler.empty()) {
                std::sort(vinkler.begin(), vinkler.end());
                double bedst = -1;
                for (std::size_t i = 0; i < vinkler.size(); ++i) {
                    const double fra = vinkler[i];
                    const double til =
                        i + 1 < vinkler.size() ? vinkler[i + 1] : vinkler[0] + 2 * pi;
                    if (til - fra > bedst) {
                        bedst = til - fra;
                        retning = (fra + til) / 2;
                    }
                }
            }
            pos[z(c)] = {pos[z(a)].x + std::cos(retning), pos[z(a)].y + std::sin(retning)};
            sat[z(c)] = true;
            koe.push_back(c);
        }
    }
    const std::vector<int> iGraf = Navnegrafatomer(m);
    Stregformel f;
    for (int a = 0; a < m.antal(); ++a) {
        const auto& atom = m.atomer[z(a)];
        Stregatom s;
        s.grundstof = molekyle::Symbol(atom.grundstof);
        s.brint = std::max(0, molekyle::Brint(m, a));
        s.ladning = atom.ladning;
        bool kulstofnabo = false;
        for (const int x : naboer[z(a)])
            kulstofnabo = kulstofnabo || m.atomer[z(x)].grundstof == molekyle::Grundstof::C;
        s.etiket = atom.grundstof != molekyle::Grundstof::C || !kulstofnabo;
        s.iGruppeetiket = iGraf[z(a)] < 0; // a nitro oxygen
        s.hovedkaede = b.nummer(a) > 0;
        s.x = pos[z(a)].x;
        s.y = pos[z(a)].y;
        // The hydrogens on the side no bond leaves from.
        if (!naboer[z(a)].empty() && pos[z(naboer[z(a)][0])].x > s.x + 0.1)
            s.brintside = Brintside::Venstre;
        f.atomer.push_back(s);
    }
    for (const auto& bd : m.bindinger) {
        Stregbinding s;
        // A bond into a label is drawn from the atom outside it.
        const bool bytt = f.atomer[z(bd.a)].iGruppeetiket;
        s.a = bytt ? bd.b : bd.a;
        s.b = bytt ? bd.a : bd.b;
        s.orden = bd.orden == molekyle::Aromatisk ? 1 : bd.orden;
        s.iRing = ring && b.nummer(bd.a) > 0 && b.nummer(bd.b) > 0;
        if (s.orden == 2 && s.iRing) {
            // The second line inside the ring: the centre lies to the left
            // of a -> b when the turn from a to the centre is positive.
            const Vektor& pa = pos[z(s.a)];
            const Vektor& pb = pos[z(s.b)];
            const double kryds = (pb.x - pa.x) * (0 - pa.y) - (pb.y - pa.y) * (0 - pa.x);
            s.side = kryds > 0 ? 1 : -1;
        } else if (s.orden == 2 && naboer[z(s.a)].size() > 1 && naboer[z(s.b)].size() > 1) {
            s.side = 1;
        }
        f.bindinger.push_back(s);
    }
    return f;
}

double afstandTilStykke(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

} // namespace

double Byggerbillede::x(int atom) const {
    if (struktur)
        return struktur->kasser[z(tegnet[z(atom)])].cx();
    return placering.x[z(tegnet[z(atom)])];
}

double Byggerbillede::y(int atom) const {
    if (struktur)
        return struktur->kasser[z(tegnet[z(atom)])].cy();
    return placering.y[z(tegnet[z(atom)])];
}

namespace {

// The height of the line under the skeletal formula that says why the
// condensed formula she chose is not shown.
int forklaringshoejde(const Geometri& g) {
    return 2 * g.Indekshoejde;
}

} // namespace

Byggerbillede PlacerBygger(Canvas& tekstmaal, const Geometri& g, const Bygger& bygger, Ramme ramme,
                           Formelart art) {
    Byggerbillede b;
    b.ramme = ramme;
    if (bygger.tom())
        return b;
    if (art != Formelart::Streg && PlacerStruktur(tekstmaal, g, bygger, b))
        return b;
    if (art != Formelart::Streg) {
        b.forklaring = molekyle::Byggertekst().strukturformelSenere;
        b.ramme.y2 = std::max(b.ramme.y1 + 1, b.ramme.y2 - forklaringshoejde(g));
    }
    const Molekyle& m = bygger.molekyle();
    if (!somStof(bygger, b.formel, b.tegnet)) {
        b.formel = fraStart(bygger);
        b.tegnet.resize(m.atomer.size());
        for (int a = 0; a < m.antal(); ++a)
            b.tegnet[z(a)] = a;
        // A nitro oxygen is found at its nitrogen.
        const auto naboer = molekyle::Naboer(m);
        for (int a = 0; a < m.antal(); ++a)
            if (b.formel.atomer[z(a)].iGruppeetiket)
                b.tegnet[z(a)] = naboer[z(a)][0];
    }
    for (const auto& bd : m.bindinger) {
        const int x = b.tegnet[z(bd.a)], y = b.tegnet[z(bd.b)];
        int funden = -1;
        for (std::size_t i = 0; i < b.formel.bindinger.size() && x != y; ++i) {
            const auto& s = b.formel.bindinger[i];
            if ((s.a == x && s.b == y) || (s.a == y && s.b == x))
                funden = static_cast<int>(i);
        }
        b.tegnetBinding.push_back(funden);
    }
    b.placering = PlacerStregformel(tekstmaal, g, b.formel, b.ramme);
    return b;
}

void TegnBygger(Canvas& canvas, const Geometri& g, const Bygger& bygger,
                const Byggerbillede& billede, Markering markering) {
    if (billede.tomt()) {
        // What to begin with, in the middle of the empty picture, on as many
        // lines as a narrow picture (a phone) needs, broken at the blanks.
        const std::string_view tekst = molekyle::Byggertekst().tom;
        canvas.setFont(Skrift, g.Tegnhoejde);
        canvas.setPen(farver::Sort, 1);
        const int plads = billede.ramme.x2 - billede.ramme.x1;
        std::vector<std::string_view> linjer;
        std::size_t fra = 0;
        while (fra < tekst.size()) {
            std::size_t til = tekst.size();
            while (canvas.textWidth(tekst.substr(fra, til - fra)) > plads) {
                const std::size_t blank = tekst.rfind(' ', til - 1);
                if (blank == std::string_view::npos || blank <= fra)
                    break;
                til = blank;
            }
            linjer.push_back(tekst.substr(fra, til - fra));
            fra = til < tekst.size() ? til + 1 : til;
        }
        const int h = canvas.textHeight(tekst);
        int y = (billede.ramme.y1 + billede.ramme.y2 - h * static_cast<int>(linjer.size())) / 2;
        for (const std::string_view linje : linjer) {
            canvas.textOut((billede.ramme.x1 + billede.ramme.x2 - canvas.textWidth(linje)) / 2, y,
                           linje);
            y += h;
        }
        return;
    }
    if (billede.struktur) {
        TegnStruktur(canvas, bygger, billede, markering, Markeringsfarve);
        return;
    }
    if (!billede.forklaring.empty()) {
        // Under the formula, in the bottom of her box.
        canvas.setFont(Skrift, g.Indekshoejde);
        canvas.setPen(farver::Sort, 1);
        const int b = canvas.textWidth(billede.forklaring);
        const int h = canvas.textHeight(billede.forklaring);
        canvas.textOut((billede.ramme.x1 + billede.ramme.x2 - b) / 2,
                       billede.ramme.y2 + (forklaringshoejde(g) - h) / 2, billede.forklaring);
    }
    const Stregplacering& p = billede.placering;
    const double l = p.bindingslaengde;
    const Molekyle& m = bygger.molekyle();
    // The selection behind the formula.
    if (markering.erAtom() && markering.indeks >= 0 && markering.indeks < m.antal()) {
        const int r = std::max(Beroeringsradius / 2, rund(l * 0.3));
        const int x = rund(billede.x(markering.indeks)), y = rund(billede.y(markering.indeks));
        canvas.setPen(Markeringsfarve, 1);
        canvas.setBrush(Markeringsfarve);
        canvas.ellipse(x - r, y - r, x + r + 1, y + r + 1);
    } else if (markering.erBinding() && markering.indeks >= 0 &&
               markering.indeks < static_cast<int>(m.bindinger.size())) {
        const auto& bd = m.bindinger[z(markering.indeks)];
        canvas.setPen(Markeringsfarve, std::max(8, rund(l * 0.3)));
        canvas.moveTo(rund(billede.x(bd.a)), rund(billede.y(bd.a)));
        canvas.lineTo(rund(billede.x(bd.b)), rund(billede.y(bd.b)));
    }
    canvas.setBrush(farver::Soelv);
    TegnStregformel(canvas, g, billede.formel, billede.ramme);
    // A label stands on the picture's background and would hide the
    // selection behind it: a selected label is written again on its colour.
    if (markering.erAtom() && markering.indeks >= 0 && markering.indeks < m.antal()) {
        const auto& etiket = p.etiketter[z(billede.tegnet[z(markering.indeks)])];
        if (!etiket.tom()) {
            const int kant = std::max(2, rund(l * 0.08));
            canvas.setPen(Markeringsfarve, 1);
            canvas.setBrush(Markeringsfarve);
            canvas.rectangle(rund(etiket.x1) - kant, rund(etiket.y1) - kant,
                             rund(etiket.x2) + kant + 1, rund(etiket.y2) + kant + 1);
            canvas.setPen(farver::Sort, 1);
            TegnEtiket(canvas, etiket);
            canvas.setBrush(farver::Soelv);
        }
    }
    // Each carbon of her start with its number, where its bonds leave room.
    canvas.setFont(Skrift, g.Indekshoejde);
    canvas.setPen(Nummerfarve, 1);
    for (int a = 0; a < m.antal(); ++a) {
        const int nr = bygger.nummer(a);
        if (nr == 0)
            continue;
        const int t = billede.tegnet[z(a)];
        double dx = 0, dy = 0;
        FriRetning(billede.formel, p, t, dx, dy);
        const std::string tekst = std::to_string(nr);
        const int b = canvas.textWidth(tekst), h = canvas.textHeight(tekst);
        // Clear of the atom's label, if it has one.
        const double afstand = l * 0.3 + (p.etiketter[z(t)].tom() ? 0 : g.Tegnhoejde * 0.5);
        canvas.textOut(rund(p.x[z(t)] + dx * afstand - b / 2.0),
                       rund(p.y[z(t)] + dy * afstand - h / 2.0), tekst);
    }
    canvas.setPen(farver::Sort, 1);
}

namespace {

// The distance from (x, y) to a text's box, 0 within it.
double tilKasse(const Atomkasse& k, double x, double y) {
    const double dx = std::max({k.x1 - x, 0.0, x - k.x2});
    const double dy = std::max({k.y1 - y, 0.0, y - k.y2});
    return std::hypot(dx, dy);
}

// In the condensed picture an atom is hit anywhere on its text or within a
// finger's width of it, a bond on the line seen between its two texts.
Markering ramtStruktur(const Byggerbillede& billede, int x, int y) {
    const Byggerstruktur& s = *billede.struktur;
    Markering bedst;
    double bedstAfstand = Beroeringsradius;
    for (int a = 0; a < static_cast<int>(billede.tegnet.size()); ++a) {
        const double d = tilKasse(s.kasser[z(billede.tegnet[z(a)])], x, y);
        if (d <= bedstAfstand && (bedst.art == Markering::Art::Intet || d < bedstAfstand)) {
            bedst = Markering::atom(a);
            bedstAfstand = d;
        }
    }
    for (int i = 0; i < static_cast<int>(billede.tegnetBinding.size()); ++i) {
        const int t = billede.tegnetBinding[z(i)];
        if (t < 0)
            continue;
        const auto [a, b] = s.bindinger[z(t)];
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!SynligBinding(s.kasser[z(a)], s.kasser[z(b)], x1, y1, x2, y2))
            continue;
        // A quarter of the line seen counts as farther, so that its ends go
        // to the texts and its middle to the bond.
        const double d = afstandTilStykke(x, y, x1, y1, x2, y2);
        const double forspring = std::hypot(x2 - x1, y2 - y1) * 0.25;
        if (d <= Beroeringsradius &&
            (bedst.art == Markering::Art::Intet || d + forspring < bedstAfstand)) {
            bedst = Markering::binding(i);
            bedstAfstand = d + forspring;
        }
    }
    return bedst;
}

} // namespace

Markering Ramt(const Byggerbillede& billede, int x, int y) {
    if (billede.tomt())
        return {};
    if (billede.struktur)
        return ramtStruktur(billede, x, y);
    const double l = billede.placering.bindingslaengde;
    const double radius = std::max<double>(Beroeringsradius, l * 0.5);
    // A bond counts as a quarter bond farther than it is, so that the ends
    // of a bond go to its atoms and its middle to the bond.
    const double forspring = l * 0.25;
    Markering bedst;
    double bedstAfstand = radius;
    for (int a = 0; a < static_cast<int>(billede.tegnet.size()); ++a) {
        const double d = std::hypot(billede.x(a) - x, billede.y(a) - y);
        if (d <= bedstAfstand && (bedst.art == Markering::Art::Intet || d < bedstAfstand)) {
            bedst = Markering::atom(a);
            bedstAfstand = d;
        }
    }
    const auto& p = billede.placering;
    for (int i = 0; i < static_cast<int>(billede.tegnetBinding.size()); ++i) {
        const int t = billede.tegnetBinding[z(i)];
        if (t < 0)
            continue;
        const auto& s = billede.formel.bindinger[z(t)];
        const double d = afstandTilStykke(x, y, p.x[z(s.a)], p.y[z(s.a)], p.x[z(s.b)], p.y[z(s.b)]);
        if (d <= radius && d + forspring < bedstAfstand) {
            bedst = Markering::binding(i);
            bedstAfstand = d + forspring;
        }
    }
    return bedst;
}

namespace {

// An atom written in the label or text of one that comes before it: a nitro
// group's oxygens in their nitrogen's, the oxygens of "COOH" in its carbon's.
bool iAndensTekst(const Byggerbillede& billede, int a) {
    if (!billede.struktur)
        return billede.formel.atomer[z(billede.tegnet[z(a)])].iGruppeetiket;
    const Byggerstruktur& s = *billede.struktur;
    const auto& egne = s.atomfelter[z(billede.tegnet[z(a)])];
    for (int b = 0; b < a; ++b)
        for (const int f : s.atomfelter[z(billede.tegnet[z(b)])])
            if (std::find(egne.begin(), egne.end(), f) != egne.end())
                return true;
    return false;
}

// The point the arrow keys start from: the atom, or the bond's middle.
bool udgangspunkt(const Byggerbillede& billede, const Bygger& bygger, Markering fra, double& x,
                  double& y) {
    const Molekyle& m = bygger.molekyle();
    if (fra.erAtom() && fra.indeks >= 0 && fra.indeks < m.antal()) {
        x = billede.x(fra.indeks);
        y = billede.y(fra.indeks);
        return true;
    }
    if (fra.erBinding() && fra.indeks >= 0 && fra.indeks < static_cast<int>(m.bindinger.size())) {
        const auto& bd = m.bindinger[z(fra.indeks)];
        x = (billede.x(bd.a) + billede.x(bd.b)) / 2;
        y = (billede.y(bd.a) + billede.y(bd.b)) / 2;
        return true;
    }
    return false;
}

// How well a step from (x, y) to (tx, ty) goes in the direction (dx, dy):
// its distance, lengthened the more it goes aside; nothing beyond 70 degrees.
bool trinpris(double x, double y, double tx, double ty, int dx, int dy, double& pris) {
    const double vx = tx - x, vy = ty - y;
    const double laengde = std::hypot(vx, vy);
    const double retning = std::hypot(dx, dy);
    if (laengde < 1e-6 || retning < 1e-6)
        return false;
    const double cos = (vx * dx + vy * dy) / (laengde * retning);
    if (cos < std::cos(70.0 * std::numbers::pi / 180.0))
        return false;
    pris = laengde * (2.0 - cos) * (2.0 - cos);
    return true;
}

} // namespace

Markering NaesteAtom(const Byggerbillede& billede, const Bygger& bygger, Markering fra, int dx,
                     int dy) {
    if (billede.tomt())
        return {};
    double x = 0, y = 0;
    if (!udgangspunkt(billede, bygger, fra, x, y))
        return bygger.kaede().empty() ? Markering::atom(0) : Markering::atom(bygger.kaede()[0]);
    Markering bedst = fra;
    double bedstPris = 1e18;
    for (int a = 0; a < static_cast<int>(billede.tegnet.size()); ++a) {
        // A label's other atoms are reached as the label's own.
        if (iAndensTekst(billede, a) || (fra.erAtom() && a == fra.indeks))
            continue;
        double pris = 0;
        if (trinpris(x, y, billede.x(a), billede.y(a), dx, dy, pris) && pris < bedstPris) {
            bedstPris = pris;
            bedst = Markering::atom(a);
        }
    }
    return bedst;
}

Markering NaesteBinding(const Byggerbillede& billede, const Bygger& bygger, Markering fra, int dx,
                        int dy) {
    if (billede.tomt() || !fra.erAtom() || fra.indeks < 0 ||
        fra.indeks >= bygger.molekyle().antal())
        return fra;
    const double x = billede.x(fra.indeks), y = billede.y(fra.indeks);
    Markering bedst = fra;
    double bedstPris = 1e18;
    const auto& bindinger = bygger.molekyle().bindinger;
    for (int i = 0; i < static_cast<int>(bindinger.size()); ++i) {
        const auto& bd = bindinger[z(i)];
        if (billede.tegnetBinding[z(i)] < 0 || (bd.a != fra.indeks && bd.b != fra.indeks))
            continue;
        const int anden = bd.a == fra.indeks ? bd.b : bd.a;
        double pris = 0;
        if (trinpris(x, y, billede.x(anden), billede.y(anden), dx, dy, pris) && pris < bedstPris) {
            bedstPris = pris;
            bedst = Markering::binding(i);
        }
    }
    return bedst;
}

} // namespace vexa::tegning
