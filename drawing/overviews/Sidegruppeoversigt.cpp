// The side-group window's two pictures.
#include "drawing/overviews/Oversigtsbilleder.h"
#include "drawing/overviews/Oversigtsraekker.h"

#include "drawing/common/Iodtegn.h"

#include <cstddef>
#include <span>

namespace vexa::tegning::hjlp {

namespace {

constexpr int Normal = 22; // the pictures' font height
constexpr int Indeks = 18; // subscripts

/// A bond: 18 pixels to the right of the current point. Returns the x where
/// it ends.
int binding(Canvas& c) {
    const auto p = c.currentPoint();
    c.lineTo(p.x + 18, p.y);
    return p.x + 18;
}

/// A bond and the CH group after it; each such step lies one pixel lower
/// than the one before. Returns the x where the bond ends.
int bindingOgGruppe(Canvas& c, std::string_view d) {
    const int xb = binding(c);
    chGruppe(c, xb + 2, c.currentPoint().y - 10, d);
    return xb;
}

/// Where a row's name stands, relative to the row.
struct Navn {
    int x, dy;
    std::string_view tekst;
};

/// Br, Cl or I, or NO2 or NH2 with their subscript, at (x, y0 + 10), with
/// the free bond to x = 105 and the name.
struct Atomgruppe {
    int x;
    std::string_view tegn;
    bool medIndeks;
    Navn navn;
};

void tegnAtomgruppe(Canvas& c, int y0, const Atomgruppe& a) {
    if (a.tegn == "I")
        TegnIod(c, a.x, y0 + 10, c.textWidth(a.tegn), Normal, 2);
    else
        c.textOut(a.x, y0 + 10, a.tegn);
    int afstand = 5;
    if (a.medIndeks) {
        c.setFont("Arial", Indeks);
        c.textOut(c.currentPoint().x, y0 + 20, "2");
        c.setFont("Arial", Normal);
        afstand = 2;
    }
    c.moveTo(c.currentPoint().x + afstand, y0 + 21);
    c.lineTo(105, y0 + 21);
    c.textOut(a.navn.x, y0 + a.navn.dy, a.navn.tekst);
}

/// A CH3 branch straight above or below the carbon whose bond from the left
/// ends at x `xb`: its bond from dyFra to dyTil and the CH3 at dyGruppe.
struct Gren {
    int binding = 0; ///< which bond of the chain ends at that carbon (1 or 2); 0 for none
    int dyFra = 0, dyTil = 0, dyGruppe = 0;
};

void tegnGren(Canvas& c, int y0, int xb, const Gren& g) {
    linje(c, xb + 9, y0 + g.dyFra, xb + 9, y0 + g.dyTil);
    chGruppe(c, xb + 2, y0 + g.dyGruppe, "3");
}

/// A chain of CH groups: CH3 at (x, y0 + dy), then for each subscript in
/// `efter` ("2", or a blank for CH) a bond and a group; then the free bond to
/// (xSlut, y0 + dySlut), the name and the branch, if any.
struct Alkyl {
    int x, dy;
    std::string_view efter;
    int xSlut, dySlut;
    Navn navn;
    Gren gren{};
};

void tegnAlkyl(Canvas& c, int y0, const Alkyl& a) {
    chGruppe(c, a.x, y0 + a.dy, "3");
    int bindinger[3]{};
    for (std::size_t i = 0; i < a.efter.size(); ++i)
        bindinger[i] = bindingOgGruppe(c, a.efter.substr(i, 1));
    c.lineTo(a.xSlut, y0 + a.dySlut);
    c.textOut(a.navn.x, y0 + a.navn.dy, a.navn.tekst);
    if (a.gren.binding > 0)
        tegnGren(c, y0, bindinger[a.gren.binding - 1], a.gren);
}

/// Tert-butyl: the quaternary "C" with a CH3 above and below.
void tegnTertButyl(Canvas& c, int y0) {
    chGruppe(c, 102, y0 + 55, "3");
    const int x1 = binding(c);
    c.textOut(x1 + 2, y0 + 57, "C");
    c.moveTo(c.currentPoint().x + 3, y0 + 66);
    c.lineTo(220, y0 + 66);
    c.textOut(250, y0 + 57, ": Tert-butyl");
    tegnGren(c, y0, x1, {1, 55, 45, 23});
    tegnGren(c, y0, x1, {1, 79, 89, 91});
}

Oversigtsraekke raekke(int n, int trin, Atomgruppe a) {
    return {n, trin, [a](Canvas& c, int y0) { tegnAtomgruppe(c, y0, a); }};
}
Oversigtsraekke raekke(int n, int trin, Alkyl a) {
    return {n, trin, [a](Canvas& c, int y0) { tegnAlkyl(c, y0, a); }};
}

/// Draws the allowed kinds of a column one below the other.
void tegnArter(Canvas& c, const Tilladte& tilladte, std::span<const Oversigtsraekke> arter) {
    tegnRaekker(c, arter, [&tilladte](int n) { return tilladte[n]; });
}

} // namespace

void forbered(Canvas& c, int bredde, int hoejde) {
    c.setFont("Arial", Normal);
    c.setBrush(farver::Soelv);
    c.setPen(farver::Sort, 2);
    c.rectangle(0, 0, bredde, hoejde);
    c.moveTo(0, 0);
}

void chGruppe(Canvas& c, int x, int y, std::string_view d) {
    c.textOut(x, y, "CH");
    c.setFont("Arial", Indeks);
    c.textOut(c.currentPoint().x, y + 10, d);
    c.setFont("Arial", Normal);
    c.moveTo(c.currentPoint().x + 2, y + 11);
}

void TegnVenstre(Canvas& c, const Tilladte& tilladte) {
    // Each group's free bond ends at x = 105 or 140, next to its name.
    static const Oversigtsraekke arter[] = {
        raekke(1, 30, Atomgruppe{50, "Br", false, {155, 10, ": Brom"}}),
        raekke(2, 30, Atomgruppe{50, "Cl", false, {155, 10, ": Chlor"}}),
        raekke(3, 30, Atomgruppe{60, "I", false, {155, 10, ": Iod"}}),
        raekke(12, 32, Atomgruppe{40, "NO", true, {155, 12, ": Nitro"}}),
        raekke(13, 32, Atomgruppe{40, "NH", true, {155, 12, ": Amino"}}),
        raekke(4, 32, Alkyl{40, 10, "", 105, 21, {155, 12, ": Methyl"}}),
        raekke(5, 33, Alkyl{15, 10, "2", 140, 22, {155, 13, ": Ethyl"}}),
        raekke(7, 0, Alkyl{15, 10, " ", 140, 22, {155, 13, ": Isopropyl"}, {1, 33, 43, 45}}),
    };
    tegnArter(c, tilladte, arter);
}

void TegnHoejre(Canvas& c, const Tilladte& tilladte) {
    // The free bonds end at x = 220 (240 for butyl).
    static const Oversigtsraekke arter[] = {
        raekke(6, 34, Alkyl{45, 10, "22", 220, 23, {250, 14, ": Propyl"}}),
        raekke(8, 35, Alkyl{15, 10, "222", 240, 24, {250, 15, ": Butyl"}}),
        raekke(9, 57, Alkyl{45, 10, " 2", 220, 23, {250, 14, ": Isobutyl"}, {1, 34, 44, 45}}),
        raekke(10, 50, Alkyl{45, 39, "2 ", 220, 52, {250, 43, ": Sec-butyl"}, {2, 41, 31, 9}}),
        {11, 0, tegnTertButyl},
    };
    tegnArter(c, tilladte, arter);
}

} // namespace vexa::tegning::hjlp
