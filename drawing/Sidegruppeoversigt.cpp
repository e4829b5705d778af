// The side-group window's two pictures.
#include "drawing/Oversigtsbilleder.h"

#include <cstddef>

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

void linje(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// Br, Cl or I with its bond to the right.
void halogen(Canvas& c, int y0, int x, std::string_view tegn, std::string_view navn) {
    c.textOut(x, y0 + 10, tegn);
    c.moveTo(c.currentPoint().x + 5, y0 + 21);
    c.lineTo(105, y0 + 21);
    c.textOut(155, y0 + 10, navn);
}

/// NO2 or NH2 with its bond to the right.
void toIndeks(Canvas& c, int y0, std::string_view tegn, std::string_view navn) {
    c.textOut(40, y0 + 10, tegn);
    c.setFont("Arial", Indeks);
    c.textOut(c.currentPoint().x, y0 + 20, "2");
    c.setFont("Arial", Normal);
    c.moveTo(c.currentPoint().x + 2, y0 + 21);
    c.lineTo(105, y0 + 21);
    c.textOut(155, y0 + 12, navn);
}

/// One kind of side group: its number, the step down to the next kind (0
/// for the last of its column) and its drawing, relative to the y where it
/// starts.
struct Art {
    int n;
    int trin;
    void (*tegn)(Canvas&, int);
};

/// Draws the allowed kinds of a column one below the other.
template <std::size_t N>
void tegnArter(Canvas& c, const Tilladte& tilladte, const Art (&arter)[N]) {
    for (const auto& art : arter) {
        if (!tilladte[art.n])
            continue;
        const int y0 = c.currentPoint().y;
        art.tegn(c, y0);
        if (art.trin > 0)
            c.moveTo(0, y0 + art.trin);
    }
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
    const Art arter[] = {
        {1, 30, [](Canvas& c, int y0) { halogen(c, y0, 50, "Br", ": Brom"); }},
        {2, 30, [](Canvas& c, int y0) { halogen(c, y0, 50, "Cl", ": Chlor"); }},
        {3, 30, [](Canvas& c, int y0) { halogen(c, y0, 60, "I", ": Iod"); }},
        {12, 32, [](Canvas& c, int y0) { toIndeks(c, y0, "NO", ": Nitro"); }},
        {13, 32, [](Canvas& c, int y0) { toIndeks(c, y0, "NH", ": Amino"); }},
        {4, 32,
         [](Canvas& c, int y0) {
             chGruppe(c, 40, y0 + 10, "3");
             c.lineTo(105, y0 + 21);
             c.textOut(155, y0 + 12, ": Methyl");
         }},
        {5, 33,
         [](Canvas& c, int y0) {
             chGruppe(c, 15, y0 + 10, "3");
             bindingOgGruppe(c, "2");
             c.lineTo(140, y0 + 22);
             c.textOut(155, y0 + 13, ": Ethyl");
         }},
        {7, 0,
         [](Canvas& c, int y0) {
             chGruppe(c, 15, y0 + 10, "3");
             const int x1 = bindingOgGruppe(c, " ");
             c.lineTo(140, y0 + 22);
             c.textOut(155, y0 + 13, ": Isopropyl");
             linje(c, x1 + 9, y0 + 33, x1 + 9, y0 + 43);
             chGruppe(c, x1 + 2, y0 + 45, "3");
         }},
    };
    tegnArter(c, tilladte, arter);
}

void TegnHoejre(Canvas& c, const Tilladte& tilladte) {
    const Art arter[] = {
        {6, 34,
         [](Canvas& c, int y0) {
             chGruppe(c, 45, y0 + 10, "3");
             bindingOgGruppe(c, "2");
             bindingOgGruppe(c, "2");
             c.lineTo(220, y0 + 23);
             c.textOut(250, y0 + 14, ": Propyl");
         }},
        {8, 35,
         [](Canvas& c, int y0) {
             chGruppe(c, 15, y0 + 10, "3");
             for (int i = 0; i < 3; ++i)
                 bindingOgGruppe(c, "2");
             c.lineTo(240, y0 + 24);
             c.textOut(250, y0 + 15, ": Butyl");
         }},
        {9, 57,
         [](Canvas& c, int y0) {
             chGruppe(c, 45, y0 + 10, "3");
             const int x1 = bindingOgGruppe(c, " ");
             bindingOgGruppe(c, "2");
             c.lineTo(220, y0 + 23);
             c.textOut(250, y0 + 14, ": Isobutyl");
             linje(c, x1 + 9, y0 + 34, x1 + 9, y0 + 44);
             chGruppe(c, x1 + 2, y0 + 45, "3");
         }},
        {10, 50,
         [](Canvas& c, int y0) {
             chGruppe(c, 45, y0 + 39, "3");
             bindingOgGruppe(c, "2");
             const int x2 = bindingOgGruppe(c, " ");
             c.lineTo(220, y0 + 52);
             c.textOut(250, y0 + 43, ": Sec-butyl");
             linje(c, x2 + 9, y0 + 41, x2 + 9, y0 + 31);
             chGruppe(c, x2 + 2, y0 + 9, "3");
         }},
        {11, 0,
         [](Canvas& c, int y0) {
             chGruppe(c, 102, y0 + 55, "3");
             const int x1 = binding(c);
             c.textOut(x1 + 2, y0 + 57, "C");
             c.moveTo(c.currentPoint().x + 3, y0 + 66);
             c.lineTo(220, y0 + 66);
             c.textOut(250, y0 + 57, ": Tert-butyl");
             linje(c, x1 + 9, y0 + 55, x1 + 9, y0 + 45);
             chGruppe(c, x1 + 2, y0 + 23, "3");
             linje(c, x1 + 9, y0 + 79, x1 + 9, y0 + 89);
             chGruppe(c, x1 + 2, y0 + 91, "3");
         }},
    };
    tegnArter(c, tilladte, arter);
}

} // namespace vexa::tegning::hjlp
