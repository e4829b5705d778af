/*
 * Checks the arithmetic that turns virtual units into pixels and the choice of layout that
 * supplies its scale. VaelgSkaermtilpasning picks a layout from a screen size, and its geometri()
 * gives the Geometri that the Skridt, Pixel and Virtuel functions take. The rounding is pinned
 * first, since the expected pixels depend on it. The table then checks the chosen layout and its
 * drawing measures, and the last test its window positions and fonts.
 */
#include "drawing/common/Geometri.h"
#include "drawing/common/Skaermtilpasning.h"

#include <gtest/gtest.h>

namespace vexa::tegning {
namespace {

// The values just beside 2.5 show that only an exact half goes to the even neighbour; anything
// else goes to the nearest integer, and negative halves mirror the positive ones.
TEST(Afrund, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(Afrund(2.5L), 2);
    EXPECT_EQ(Afrund(3.5L), 4);
    EXPECT_EQ(Afrund(-2.5L), -2);
    EXPECT_EQ(Afrund(-3.5L), -4);
    EXPECT_EQ(Afrund(2.4999L), 2);
    EXPECT_EQ(Afrund(2.5001L), 3);
}

// At scale 1 every mapping must return its argument, negative steps included. PixelY takes an
// absolute height, so v is added to the centre line first.
TEST(Mapping, On800x600VirtualUnitsArePixels) {
    const Geometri g = VaelgSkaermtilpasning(800, 600).geometri();
    for (const int v : {-120, -38, -7, 0, 1, 25, 71, 392, 763}) {
        EXPECT_EQ(SkridtX(g, v), v);
        EXPECT_EQ(SkridtY(g, v), v);
        EXPECT_EQ(PixelX(g, v), v);
        EXPECT_EQ(VirtuelX(g, v), v);
        EXPECT_EQ(VirtuelY(g, v), v);
        EXPECT_EQ(PixelY(g, g.Midtlinje + v), g.Midtlinje + v);
    }
}

TEST(Mapping, On1024x768StepsScaleBy128Percent) {
    const Geometri g = VaelgSkaermtilpasning(1024, 768).geometri();
    // 71 * 1.28 = 90.88, which rounds to 91.
    EXPECT_EQ(SkridtX(g, 71), 91);
    EXPECT_EQ(SkridtY(g, 25), 32);
    EXPECT_EQ(SkridtY(g, -25), -32);
    EXPECT_EQ(PixelX(g, 100), 128);
    // Absolute y is scaled around the centre line, not around the top.
    EXPECT_EQ(PixelY(g, g.Midtlinje), g.Midtlinje);
    // 7 units above the line become 8.96, so 9 pixels. Scaled from the top, 268 would land at 343
    // instead.
    EXPECT_EQ(PixelY(g, g.Midtlinje - 7), g.Midtlinje - 9);
    // Back from pixels: 16 px is 12.5 units, which rounds to the even 12;
    // 48 px is 37.5 units and rounds to 38.
    EXPECT_EQ(VirtuelX(g, 16), 12);
    EXPECT_EQ(VirtuelX(g, 48), 38);
    // 18 / 1.28 = 14.06, so 14 units.
    EXPECT_EQ(VirtuelY(g, 18), 14);
}

// The rows below fill these fields by position and all are int, so a swapped pair still compiles:
// screen size, chosen layout, then the drawing measures.
struct Raekke {
    int bredde, hoejde;
    int nominelBredde, nominelHoejde;
    int grafikBredde, grafikHoejde, midtlinje, tegnhoejde, indekshoejde;
};

class Skaermvalg : public testing::TestWithParam<Raekke> {};

TEST_P(Skaermvalg, ChoosesTheLargestLayoutThatFitsInBothDirections) {
    const Raekke r = GetParam();
    const Skaermtilpasning t = VaelgSkaermtilpasning(r.bredde, r.hoejde);
    EXPECT_EQ(t.SkaermBredde, r.nominelBredde);
    EXPECT_EQ(t.SkaermHoejde, r.nominelHoejde);
    const Geometri g = t.geometri();
    EXPECT_EQ(g.BilledBredde, r.grafikBredde);
    EXPECT_EQ(g.BilledHoejde, r.grafikHoejde);
    EXPECT_EQ(g.Midtlinje, r.midtlinje);
    EXPECT_EQ(g.Tegnhoejde, r.tegnhoejde);
    EXPECT_EQ(g.Indekshoejde, r.indekshoejde);
    // The formula is scaled to the layout's own screen, never the real one.
    EXPECT_EQ(g.SkaermBredde, r.nominelBredde);
    EXPECT_EQ(g.SkaermHoejde, r.nominelHoejde);
}

// Both directions must fit: 1280 x 800 is wide enough for the largest layout but too low, so it
// gets 1024 x 768. A screen below the smallest layout, 600 x 400, still gets 640 x 480.
INSTANTIATE_TEST_SUITE_P(Tabel, Skaermvalg,
                         testing::Values(Raekke{640, 480, 640, 480, 625, 298, 146, 13, 11},
                                         Raekke{800, 600, 800, 600, 764, 399, 196, 15, 13},
                                         Raekke{1024, 768, 1024, 768, 1010, 556, 275, 18, 15},
                                         Raekke{1280, 1024, 1280, 1024, 1250, 810, 402, 24, 18},
                                         // Screens the four layouts were not made for.
                                         Raekke{1366, 768, 1024, 768, 1010, 556, 275, 18, 15},
                                         Raekke{1920, 1080, 1280, 1024, 1250, 810, 402, 24, 18},
                                         Raekke{1280, 800, 1024, 768, 1010, 556, 275, 18, 15},
                                         Raekke{1024, 600, 800, 600, 764, 399, 196, 15, 13},
                                         Raekke{900, 700, 800, 600, 764, 399, 196, 15, 13},
                                         Raekke{600, 400, 640, 480, 625, 298, 146, 13, 11},
                                         Raekke{3840, 2160, 1280, 1024, 1250, 810, 402, 24, 18}));

TEST(Skaermtilpasning, WindowLayoutOfEachRow) {
    const Skaermtilpasning lille = VaelgSkaermtilpasning(640, 480);
    EXPECT_EQ(lille.RosRisFonthoejde, -17); // the praise line keeps its design font
    EXPECT_EQ(lille.LedetxtFonthoejde, -12);
    EXPECT_EQ(lille.Edit1Bredde, 620);
    // The three tops lie 25 apart, so moving one row alone changes the spacing.
    const Skaermtilpasning stor = VaelgSkaermtilpasning(1280, 1024);
    EXPECT_EQ(stor.RosRisTop, 840);
    EXPECT_EQ(stor.LedetxtTop, 865);
    EXPECT_EQ(stor.Edit1Top, 890);
    EXPECT_EQ(stor.RosRisFonthoejde, -18);
    const Skaermtilpasning mellem = VaelgSkaermtilpasning(800, 600);
    EXPECT_EQ(mellem.Edit1Top, 468);
    EXPECT_EQ(mellem.Edit1Bredde, 759);
}

} // namespace
} // namespace vexa::tegning
