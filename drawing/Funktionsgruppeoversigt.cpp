// The functional-group window's picture.
#include "drawing/Oversigtsbilleder.h"

#include <cmath>
#include <numbers>

namespace vexa::tegning::hjlp {

namespace {

void linje(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// The C=O group with a free bond on either side; the O stands above the C.
void carbonyl(Canvas& c, int y0) {
    // Single bonds lie 11 below the top of the letters they join: C at y0 + 18, bonds at y0 + 29.
    // The aldehyde and alcohol blocks keep the same offset.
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
    c.textOut(250, y0, "Alkan");
    c.textOut(520, y0, "-an");
}

void alkenAlkyn(Canvas& c, int y0) {
    gaffel(c, y0);
    c.textOut(40, y0, "C");
    linje(c, 57, y0 + 12, 69, y0 + 12);
    linje(c, 57, y0 + 9, 69, y0 + 9);
    c.textOut(72, y0, "C");
    linje(c, 89, y0 + 9, 101, y0 + 5);
    linje(c, 89, y0 + 12, 101, y0 + 16);

    // The alkyne row repeats the layout 25 lower, which is why this block's step is 50.
    linje(c, 25, y0 + 36, 37, y0 + 36);
    c.textOut(40, y0 + 25, "C");
    linje(c, 57, y0 + 36, 69, y0 + 36);
    linje(c, 57, y0 + 33, 69, y0 + 33);
    linje(c, 57, y0 + 39, 69, y0 + 39);
    c.textOut(72, y0 + 25, "C");
    linje(c, 89, y0 + 36, 101, y0 + 36);

    c.textOut(250, y0, "Alken");
    c.textOut(250, y0 + 25, "Alkyn");
    c.textOut(520, y0, "-en");
    c.textOut(520, y0 + 25, "-yn");
}

void cycloalkan(Canvas& c, int y0) {
    // The last line returns to the starting corner to close the triangle. Its tip lies 5 above y0,
    // so at y 0 when this block is the first shown.
    c.moveTo(63, y0 - 5);
    c.lineTo(80, y0 + 25);
    c.lineTo(46, y0 + 25);
    c.lineTo(63, y0 - 5);
    c.textOut(250, y0, "Cycloalkan");
    c.textOut(449, y0, "cyclo--  --an");
}

void benzen(Canvas& c, int y0) {
    const int yc = y0 + 16;
    // The leftmost corner, where the loop also ends: i = 1 gives dx -10 and dy 17, so (110, yc -
    // 17), and i = 6 gives dx -20 and dy 0, back at (100, yc). Rounding rather than truncating
    // keeps a -9.99 from becoming -9.
    c.moveTo(100, yc);
    for (int i = 1; i <= 6; ++i) {
        const double v = i * std::numbers::pi / 3;
        const auto dx = static_cast<int>(std::lround(20 * std::cos(v + std::numbers::pi)));
        const auto dy = static_cast<int>(std::lround(20 * std::sin(v)));
        c.lineTo(120 + dx, yc - dy);
    }
    c.ellipse(105, yc - 14, 135, yc + 15);
    c.textOut(250, y0 + 5, "Benzenforbindelse");
    c.textOut(520, y0 + 5, "-benzen");
}

void alkohol(Canvas& c, int y0) {
    // The same fork as `gaffel` draws, for a C that stands at y0 + 25 under its OH.
    linje(c, 25, y0 + 30, 37, y0 + 34);
    linje(c, 25, y0 + 41, 37, y0 + 37);
    c.textOut(40, y0 + 25, "C");
    c.textOut(40, y0, "OH");
    linje(c, 47, y0 + 27, 47, y0 + 20);
    linje(c, 57, y0 + 36, 69, y0 + 36);
    c.textOut(250, y0 + 25, "Alkohol");
    c.textOut(560, y0 + 25, "-ol");
}

void aldehyd(Canvas& c, int y0) {
    linje(c, 25, y0 + 11, 37, y0 + 11);
    c.textOut(40, y0, "CHO");
    c.textOut(250, y0, "Aldehyd");
    c.textOut(560, y0, "-al");
}

void keton(Canvas& c, int y0) {
    carbonyl(c, y0);
    // 18 down, level with the C that `carbonyl` draws and not with its O.
    c.textOut(250, y0 + 18, "Keton");
    c.textOut(560, y0 + 18, "-on");
}

void syre(Canvas& c, int y0) {
    linje(c, 25, y0 + 11, 37, y0 + 11);
    c.textOut(40, y0, "COOH");
    c.textOut(250, y0, "Karboxylsyre");
    c.textOut(560, y0, "-syre");
}

void ether(Canvas& c, int y0) {
    linje(c, 25, y0 + 11, 37, y0 + 11);
    c.textOut(40, y0, "O");
    linje(c, 57, y0 + 11, 69, y0 + 11);
    c.textOut(250, y0, "Ether");
    c.textOut(520, y0, "-ether");
}

void amin(Canvas& c, int y0) {
    gaffel(c, y0);
    c.textOut(40, y0, "N");
    linje(c, 57, y0 + 11, 69, y0 + 11);
    c.textOut(250, y0, "Amin");
    c.textOut(520, y0, "-amin");
}

void ester(Canvas& c, int y0) {
    carbonyl(c, y0);
    c.textOut(72, y0 + 18, "O");
    linje(c, 89, y0 + 29, 101, y0 + 29);
    c.textOut(250, y0 + 18, "Ester");
    c.textOut(520, y0 + 18, "-ester");
}

// A block draws from the height y0 it is given; `trin` has to leave room for its rows before the
// next one.
struct Blok {
    void (*tegn)(Canvas&, int y0);
    int trin; // down to the next block; 0 for the last
};

// Indexed by k: 0 no functional group, 1..10 the classes.
constexpr Blok Blokke[11] = {
    {ingenGruppe, 25}, {alkenAlkyn, 50}, {cycloalkan, 25}, {benzen, 30},
    {alkohol, 50},     {aldehyd, 25},    {keton, 43},      {syre, 25},
    {ether, 25},       {amin, 25},       {ester, 0},
};

} // namespace

// `v` is 0..11 for a class with those above it, or 17 + class for one alone: 3 shows blocks 0 to
// 3, 20 only block 3. For 28 the sum would need k = 11, which has no block, so its three come from
// the special case.
bool blokVises(int k, int v) {
    if (k == 0)
        return v < 18;
    // Unsaturated aldehydes and acids, in either mode, pose these three.
    if ((v == 11 || v == 28) && (k == 1 || k == 5 || k == 7))
        return true;
    return (k <= v && v <= 11) || v == 17 + k;
}

void TegnFunktionelleGrupper(Canvas& c, int stofValg) {
    // The canvas's current point carries the height from block to block, starting at 5. With
    // `stofValg` 3 the blocks start at 5, 30, 80 and 105; a skipped block adds nothing, so the
    // shown ones close up.
    c.moveTo(0, 5);
    for (int k = 0; k <= 10; ++k) {
        if (!blokVises(k, stofValg))
            continue;
        // Read before drawing, because the block's own moves and lines shift the current point.
        const int y0 = c.currentPoint().y;
        Blokke[k].tegn(c, y0);
        if (Blokke[k].trin > 0)
            c.moveTo(0, y0 + Blokke[k].trin);
    }
}

} // namespace vexa::tegning::hjlp
