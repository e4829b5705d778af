/*
 * Draws one step of a worked solution over the condensed formula. The constructor lays the formula
 * out once on a measuring canvas, keeping its text boxes and extent, and maps the solution's atoms
 * to the drawn ones. Each call of tegn then works out a shift that centres the formula and paints
 * in layers: bands, formula, coloured texts, labels. Boxes stay in layout coordinates throughout,
 * and the shift is added only when something is drawn.
 */
#include "drawing/condensed/Strukturloesning.h"

#include "drawing/canvas/FlyttetCanvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Trinmaerker.h"
#include "drawing/condensed/Atomkasser.h"
#include "drawing/condensed/Strukturlinje.h"
#include "drawing/condensed/TegnStof.h"

#include "naming/Grafafbildning.h"

#include <algorithm>
#include <cmath>

namespace vexa::tegning {

namespace {

int rund(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// The canvas, geometry, compound and solution are held by reference and must outlive this object.
Strukturloesning::Strukturloesning(Canvas& c, const Geometri& g, const Stofpost& genereret,
                                   const Loesning& l, Farve baggrund)
    : c_(c), g_(g), stof_(genereret), l_(l), baggrund_(baggrund), graf_(GrafFraStof(genereret)) {
    Omfangsmaaler maaler(c);
    {
        // The formula is drawn through two layers: spor records the text boxes and maaler the
        // extent. The origin must match the one tegn draws from, or the boxes would not fit the
        // formula.
        Atomfelter spor(maaler);
        spor.setFont("Arial", g.Tegnhoejde);
        TegnStof(spor, g, StandardX0, g.Midtlinje, genereret, &spor);
        felter_ = spor.felter();
    }
    const Omfang& o = maaler.omfang();
    omfang_ = {double(o.x1), double(o.y1), double(o.x2), double(o.y2), o.tomt};

    atomfelter_ = AtomfelterAf(graf_, felter_);

    std::vector<int> kaede;
    // Starts at 1 because slot 0 of kaedeatom is not a chain position.
    for (std::size_t k = 1; k < l.graf.kaedeatom.size(); ++k)
        kaede.push_back(l.graf.kaedeatom[k]);
    // On the chain's line where the symmetry leaves a choice, as the
    // solution's first step weighs it.
    til_ = Grafafbildning(l.graf.graf, graf_.graf, kaede, Strukturlinje(genereret));
}

// Atom numbers outside til_ are skipped, so an empty mapping marks nothing.
std::vector<bool> Strukturloesning::tegnede(const std::vector<int>& atomer) const {
    std::vector<bool> med(graf_.oprindelse.size(), false);
    for (const int a : atomer)
        if (a >= 0 && a < static_cast<int>(til_.size()))
            med[static_cast<std::size_t>(til_[static_cast<std::size_t>(a)])] = true;
    return med;
}

// The order of the list counts: tegn paints it from first to last, so where two markings share an
// atom the later colour stays.
std::vector<Strukturloesning::Markering>
Strukturloesning::markeringer(const Loesningstrin& t) const {
    using A = Loesningstrin::Art;
    std::vector<Markering> ud;
    switch (t.art) {
    case A::Kaede:
    case A::Nummerering:
        ud.push_back({tegnede(t.atomer), Kaedefarve()});
        break;
    case A::Gruppe:
        ud.push_back({tegnede(t.atomer), Gruppefarve()});
        break;
    case A::Sidegrupper:
        for (std::size_t i = 0; i < t.grupper.size(); ++i)
            ud.push_back({tegnede(t.grupper[i].atomer), Delfarve(static_cast<int>(i))});
        break;
    case A::Forstavelser:
        ud.push_back({tegnede(t.atomer), Delfarve(0)});
        break;
    case A::Navn:
        // From the last part to the first, so that an atom two parts share
        // (the stem's carbons and the ending's) has the colour of the part
        // that names it first.
        for (std::size_t i = t.dele.size(); i-- > 0;)
            ud.push_back({tegnede(t.dele[i].atomer), Delfarve(static_cast<int>(i))});
        break;
    }
    return ud;
}

Atomkasse Strukturloesning::kasse(int a) const {
    return Kasseomkring(felter_, atomfelter_[static_cast<std::size_t>(a)]);
}

// A band of the colour from text to text along each bond between two marked
// atoms, under the formula: the marked chain reads as one run.
void Strukturloesning::baand(const Markering& m) {
    // The band follows the letter height but is at least 4 wide: a height of 20 gives 9, a height
    // of 8 gives 3.6, rounded to 4.
    c_.setPen(m.farve, std::max(4, rund(g_.Tegnhoejde * 0.45)));
    for (const auto& b : graf_.graf.bindinger) {
        if (!m.atomer[static_cast<std::size_t>(b.a)] || !m.atomer[static_cast<std::size_t>(b.b)])
            continue;
        const Atomkasse p = kasse(b.a), q = kasse(b.b);
        // An atom without texts has no box to start or end a band at.
        if (p.tom || q.tom)
            continue;
        c_.moveTo(rund(p.cx()) + dx_, rund(p.cy()) + dy_);
        c_.lineTo(rund(q.cx()) + dx_, rund(q.cy()) + dy_);
    }
    c_.setPen(farver::Sort, 1);
}

// The texts of the marked atoms written again on their colour.
void Strukturloesning::felter(const Markering& m) {
    // Marks are moved from atoms to texts, since one atom can own several, such as its letters and
    // its subscript.
    std::vector<bool> med(felter_.size(), false);
    for (std::size_t a = 0; a < m.atomer.size(); ++a)
        if (m.atomer[a])
            for (const int f : atomfelter_[a])
                med[static_cast<std::size_t>(f)] = true;
    SkrivPaaFarve(c_, felter_, med, m.farve, dx_, dy_, baggrund_);
}

void Strukturloesning::beside(int a, const std::string& tekst, int hoejde, double luft) {
    const Atomkasse k = kasse(a);
    if (k.tom)
        return;
    std::vector<std::pair<double, double>> naboer;
    for (const auto& b : graf_.graf.bindinger) {
        // The atom at the bond's other end, or -1 when the bond does not touch a.
        const int n = b.a == a ? b.b : b.b == a ? b.a : -1;
        if (n < 0 || atomfelter_[static_cast<std::size_t>(n)].empty())
            continue;
        // Only the neighbour's first text counts, so the direction of the bond is taken from that
        // text's middle and not from the whole box with its hydrogens.
        const Atomfelt& x =
            felter_[static_cast<std::size_t>(atomfelter_[static_cast<std::size_t>(n)].front())];
        naboer.emplace_back((x.x1 + x.x2) / 2.0, (x.y1 + x.y2) / 2.0);
    }
    // The font has to be set before the text is measured, as the width and height go into the
    // placing.
    c_.setFont("Arial", hoejde);
    const double w = c_.textWidth(tekst), h = c_.textHeight(tekst);
    const bool ring = stof_.Stoftype == Klasse::Cycloalkan || stof_.Stoftype == Klasse::Benzen;
    const auto [x, y] = Besidepunkt(k, naboer, ring, w, h, luft);
    SkrivMidt(c_, tekst, x + dx_, y + dy_, hoejde);
}

void Strukturloesning::skriv(const Loesningstrin& t, Ramme ramme) {
    using A = Loesningstrin::Art;
    if (t.art == A::Nummerering) {
        for (const auto& [atom, nummer] : t.numre)
            if (nummer > 0 && atom >= 0 && atom < static_cast<int>(til_.size()))
                beside(til_[static_cast<std::size_t>(atom)], std::to_string(nummer),
                       g_.Indekshoejde, 3);
    } else if (t.art == A::Sidegrupper) {
        for (const auto& sg : t.grupper) {
            // A group's label stands beside its first atom, so a group without atoms, or whose
            // first atom is not mapped, gets none.
            if (sg.atomer.empty() || sg.atomer.front() < 0 ||
                sg.atomer.front() >= static_cast<int>(til_.size()))
                continue;
            std::string tekst;
            // A position of 0 or less leaves the name alone; 2 puts "2-" in front of it.
            if (sg.stedtal > 0)
                tekst = std::to_string(sg.stedtal) + "-";
            tekst += std::string(sg.navn.bytes());
            beside(til_[static_cast<std::size_t>(sg.atomer.front())], tekst, g_.Indekshoejde, 3);
        }
    } else if (t.art == A::Navn) {
        SkrivNavnedele(c_, g_, t.dele, ramme, baggrund_);
    }
}

void Strukturloesning::tegn(int trin, Ramme ramme) {
    // The formula with the name step's line right under it, centred as one
    // in the picture, at the same place in every step.
    const double luft = g_.Tegnhoejde / 2.0;
    if (!omfang_.tom) {
        // The name line's height is counted in every step, even when no name is written, so the
        // formula does not jump between steps. In a frame 300 high, a formula from 100 to 140 with
        // 8 of air and a line of 20 takes 68, so dy_ = 116 - 100 = 16.
        const double hoejde = omfang_.y2 - omfang_.y1 + luft + Navnelinjehoejde(g_);
        dx_ = rund((ramme.x1 + ramme.x2 - (omfang_.x2 - omfang_.x1)) / 2.0 - omfang_.x1);
        dy_ = rund((ramme.y1 + ramme.y2 - hoejde) / 2.0 - omfang_.y1);
    }
    Ramme navnelinje = ramme;
    // Only the lower edge moves: it ends one name line below the shifted formula.
    navnelinje.y2 = rund(omfang_.y2 + dy_ + luft) + Navnelinjehoejde(g_);
    // When this is false, no markings or labels are made and the formula is drawn alone.
    const bool gyldigt = trin >= 0 && trin < static_cast<int>(l_.trin.size()) && !til_.empty();
    std::vector<Markering> m;
    if (gyldigt)
        m = markeringer(l_.trin[static_cast<std::size_t>(trin)]);
    // The bands come before the formula, so that its bonds and texts lie on top of them.
    for (const Markering& x : m)
        baand(x);
    // Set again here because baand changes the pen, and does not run at all without markings.
    c_.setBrush(baggrund_);
    c_.setPen(farver::Sort, 1);
    {
        // The shift applies to this block only; felter and skriv draw on c_ directly and add dx_
        // and dy_ themselves.
        FlyttetCanvas flyttet(c_, dx_, dy_);
        flyttet.setFont("Arial", g_.Tegnhoejde);
        TegnStof(flyttet, g_, StandardX0, g_.Midtlinje, stof_);
    }
    // Has to follow the formula, whose own texts would otherwise be written over the coloured
    // ones.
    for (const Markering& x : m)
        felter(x);
    if (gyldigt)
        skriv(l_.trin[static_cast<std::size_t>(trin)], navnelinje);
}

} // namespace vexa::tegning
