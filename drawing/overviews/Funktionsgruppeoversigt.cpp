// The functional-group window's picture.
#include "drawing/overviews/Oversigtsbilleder.h"
#include "drawing/overviews/Oversigtsraekker.h"
#include "drawing/overviews/Sekskant.h"
#include "state/Stofpost.h"
#include "state/Stofvalg.h"

namespace vexa::tegning::hjlp {

namespace {

/// The C=O group with a free bond on either side; the O stands above the C.
void carbonyl(Canvas& c, int y0) {
    linje(c, 25, y0 + 29, 37, y0 + 29);
    c.textOut(40, y0 + 18, "C");
    c.textOut(40, y0 - 7, "O");
    linje(c, 45, y0 + 20, 45, y0 + 13);
    linje(c, 49, y0 + 20, 49, y0 + 13);
    linje(c, 57, y0 + 29, 69, y0 + 29);
}

/// Two bonds fanning out to the left of a group at x = 40.
void gaffel(Canvas& c, int y0) {
    linje(c, 25, y0 + 5, 37, y0 + 9);
    linje(c, 25, y0 + 16, 37, y0 + 12);
}

void ingenGruppe(Canvas& c, int y0) {
    c.textOut(15, y0, "Ingen funktionel gruppe");
}

void alkenAlkyn(Canvas& c, int y0) {
    gaffel(c, y0);
    c.textOut(40, y0, "C");
    linje(c, 57, y0 + 12, 69, y0 + 12);
    linje(c, 57, y0 + 9, 69, y0 + 9);
    c.textOut(72, y0, "C");
    linje(c, 89, y0 + 9, 101, y0 + 5);
    linje(c, 89, y0 + 12, 101, y0 + 16);

    linje(c, 25, y0 + 36, 37, y0 + 36);
    c.textOut(40, y0 + 25, "C");
    linje(c, 57, y0 + 36, 69, y0 + 36);
    linje(c, 57, y0 + 33, 69, y0 + 33);
    linje(c, 57, y0 + 39, 69, y0 + 39);
    c.textOut(72, y0 + 25, "C");
    linje(c, 89, y0 + 36, 101, y0 + 36);
}

void cycloalkan(Canvas& c, int y0) {
    c.moveTo(63, y0 - 5);
    c.lineTo(80, y0 + 25);
    c.lineTo(46, y0 + 25);
    c.lineTo(63, y0 - 5);
}

void benzen(Canvas& c, int y0) {
    const int yc = y0 + 16;
    TegnSekskant(c, 120, yc, 20);
    c.ellipse(105, yc - 14, 135, yc + 15);
}

void alkohol(Canvas& c, int y0) {
    linje(c, 25, y0 + 30, 37, y0 + 34);
    linje(c, 25, y0 + 41, 37, y0 + 37);
    c.textOut(40, y0 + 25, "C");
    c.textOut(40, y0, "OH");
    linje(c, 47, y0 + 27, 47, y0 + 20);
    linje(c, 57, y0 + 36, 69, y0 + 36);
}

/// A group at x = 40 with one bond to the left.
void medBindingTilVenstre(Canvas& c, int y0, std::string_view gruppe) {
    linje(c, 25, y0 + 11, 37, y0 + 11);
    c.textOut(40, y0, gruppe);
}

void aldehyd(Canvas& c, int y0) {
    medBindingTilVenstre(c, y0, "CHO");
}

void syre(Canvas& c, int y0) {
    medBindingTilVenstre(c, y0, "COOH");
}

void ether(Canvas& c, int y0) {
    medBindingTilVenstre(c, y0, "O");
    linje(c, 57, y0 + 11, 69, y0 + 11);
}

void amin(Canvas& c, int y0) {
    gaffel(c, y0);
    c.textOut(40, y0, "N");
    linje(c, 57, y0 + 11, 69, y0 + 11);
}

void ester(Canvas& c, int y0) {
    carbonyl(c, y0);
    c.textOut(72, y0 + 18, "O");
    linje(c, 89, y0 + 29, 101, y0 + 29);
}

/// A class's name at x = 250 and the ending it gives a name, each at y0 + dy.
struct Navn {
    std::string_view navn;
    int dy;
    std::string_view endelse;
    int xEndelse;
};

/// A block: its formula, then its names, then its endings (alkenes and alkynes
/// have two of each).
Oversigtsraekke blok(int k, int trin, void (*formel)(Canvas&, int y0), Navn a, Navn b = {}) {
    return {k, trin, [=](Canvas& c, int y0) {
                formel(c, y0);
                for (const Navn& n : {a, b})
                    if (!n.navn.empty())
                        c.textOut(250, y0 + n.dy, n.navn);
                for (const Navn& n : {a, b})
                    if (!n.endelse.empty())
                        c.textOut(n.xEndelse, y0 + n.dy, n.endelse);
            }};
}

} // namespace

bool blokVises(int k, int v) {
    using namespace stofvalg;
    // Every choice poses compounds without a functional group, except one
    // class alone other than the alkanes.
    if (k == 0)
        return v < KunKlassen(1);
    // Unsaturated aldehydes and acids, in either mode, pose these three.
    const int umaettede = Klasse::UmaettetAldehydSyre;
    if ((v == umaettede || v == KunKlassen(umaettede)) && (k == 1 || k == 5 || k == 7))
        return true;
    return (k <= v && v < Klasser) || v == KunKlassen(k);
}

void TegnFunktionelleGrupper(Canvas& c, int stofValg) {
    // k = 0 the block without a functional group, 1..10 the classes.
    static const Oversigtsraekke blokke[] = {
        blok(0, 25, ingenGruppe, {"Alkan", 0, "-an", 520}),
        blok(1, 50, alkenAlkyn, {"Alken", 0, "-en", 520}, {"Alkyn", 25, "-yn", 520}),
        blok(2, 25, cycloalkan, {"Cycloalkan", 0, "cyclo--  --an", 449}),
        blok(3, 30, benzen, {"Benzenforbindelse", 5, "-benzen", 520}),
        blok(4, 50, alkohol, {"Alkohol", 25, "-ol", 560}),
        blok(5, 25, aldehyd, {"Aldehyd", 0, "-al", 560}),
        blok(6, 43, carbonyl, {"Keton", 18, "-on", 560}),
        blok(7, 25, syre, {"Karboxylsyre", 0, "-syre", 560}),
        blok(8, 25, ether, {"Ether", 0, "-ether", 520}),
        blok(9, 25, amin, {"Amin", 0, "-amin", 520}),
        blok(10, 0, ester, {"Ester", 18, "-ester", 520}),
    };
    c.moveTo(0, 5);
    tegnRaekker(c, blokke, [stofValg](int k) { return blokVises(k, stofValg); });
}

} // namespace vexa::tegning::hjlp
