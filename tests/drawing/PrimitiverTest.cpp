/*
 * Checks the drawing primitives by letting them write to a recording canvas and reading back the
 * texts, lines and pen position. Most tests first place the pen with GaaTil, because the steps and
 * groups that follow start where the last call left it. The fixture gives each of its tests a
 * fresh 800 x 600 layout, while the last two tests build their own.
 */
#include "Tegnetest.h"

#include "drawing/condensed/Primitiver.h"

#include <gtest/gtest.h>

namespace vexa::tegning {
namespace {

using test::tekstraekke;

// With the recording canvas a character is half its font height wide: on the
// 800 x 600 layout "C" is 7 wide at 15 px and "2" is 6 wide at 13 px.
class PrimitiverTest : public testing::Test {
  protected:
    // Must stay above p, as must canvas: members are initialised in declaration order and p is
    // built from both.
    Geometri g = VaelgSkaermtilpasning(800, 600).geometri();
    RecordingCanvas canvas;
    Primitiver p{canvas, g};
};

TEST_F(PrimitiverTest, KulstofWritesTheHydrogenCountAndEndsSixBelowTheTop) {
    struct Tilfaelde {
        int n;
        std::string tekster;
        int slutX;
    };
    for (const auto& [n, forventet, slutX] :
         {Tilfaelde{0, "C", 107}, Tilfaelde{1, "C H", 114}, Tilfaelde{2, "C H 2", 120},
          Tilfaelde{4, "C H 4", 120}}) {
        canvas.glem();
        p.GaaTil(100, 189);
        p.Kulstof(n);
        EXPECT_EQ(tekstraekke(canvas), forventet) << n;
        // For n = 2 the x is 100 + 7 + 7 + 6 = 120. The pen ends at 189 + 6 = 195 even when no
        // digit is written.
        EXPECT_EQ(canvas.currentPoint(), (Punkt{slutX, 195})) << n;
    }
}

TEST_F(PrimitiverTest, SubscriptIsSmallerAndSixLower) {
    p.GaaTil(100, 189);
    p.Methyl();
    const auto t = canvas.tekster();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].tekst, "CH");
    EXPECT_EQ(t[0].p, (Punkt{100, 189}));
    EXPECT_EQ(t[0].hoejde, g.Tegnhoejde);
    EXPECT_EQ(t[1].tekst, "3");
    // CH is measured as one text, 2 * 7.5 = 15, so the digit starts at 115; C and H written apart
    // take 7 each and reach only 114.
    EXPECT_EQ(t[1].p, (Punkt{115, 195}));
    EXPECT_EQ(t[1].hoejde, g.Indekshoejde);
    EXPECT_EQ(canvas.currentPoint(), (Punkt{121, 195}));
}

TEST_F(PrimitiverTest, NitroAndAmino) {
    p.GaaTil(0, 0);
    p.Nitro();
    p.Amino();
    EXPECT_EQ(tekstraekke(canvas), "NO 2 NH 2");
}

TEST_F(PrimitiverTest, TextWidthCountsOnlyTheFirstFiveCharacters) {
    EXPECT_EQ(p.Tekstbredde("CHCHCH"), p.Tekstbredde("CHCHC"));
    // Five characters of 7.5 make 37.5, cut to 37.
    EXPECT_EQ(p.Tekstbredde("CHCHC"), 37);
    // A text that begins with a digit is measured in the digit font.
    EXPECT_EQ(p.Tekstbredde("12"), 13);
    // Drawing returns the measured width but writes at most 30 characters.
    p.GaaTil(0, 0);
    EXPECT_EQ(p.Tekst(0, 0, std::string(40, 'H')), 37);
    EXPECT_EQ(canvas.tekster().back().tekst, std::string(30, 'H'));
}

TEST_F(PrimitiverTest, StepsAndLinesAreRelativeToThePen) {
    p.GaaTil(100, 189);
    p.Streg(0, -25);
    p.Flyt(-3, -16);
    // Unlike the two steps before it, this takes an absolute end point.
    p.TegnTil(50, 196);
    const auto l = canvas.linjer();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (RecordingCanvas::Linje{{100, 189}, {100, 164}}));
    EXPECT_EQ(l[1], (RecordingCanvas::Linje{{97, 148}, {50, 196}}));
}

TEST(Primitiver, On1024x768EveryStepIsRoundedOnItsOwn) {
    const Geometri g = VaelgSkaermtilpasning(1024, 768).geometri();
    RecordingCanvas canvas;
    Primitiver p(canvas, g);
    p.GaaTil(100, g.Midtlinje - 7);
    // The scale is 1024 / 800 = 1.28: 100 becomes 128, and the 7 above the centre line becomes
    // 8.96, rounded to 9.
    EXPECT_EQ(canvas.currentPoint(), (Punkt{128, g.Midtlinje - 9}));
    p.Flyt(71, 25);
    EXPECT_EQ(canvas.currentPoint(), (Punkt{128 + 91, g.Midtlinje - 9 + 32}));
    // Three steps of 1 are three pixels, one step of 3 rounds to 4.
    p.Flyt(0, 1);
    p.Flyt(0, 1);
    p.Flyt(0, 1);
    EXPECT_EQ(canvas.currentPoint().y, g.Midtlinje - 9 + 32 + 3);
    p.Flyt(0, 3);
    EXPECT_EQ(canvas.currentPoint().y, g.Midtlinje - 9 + 32 + 3 + 4);
}

TEST(Primitiver, RydBilledeFillsThePictureSilverAndLeavesABlackPen) {
    const Geometri g = VaelgSkaermtilpasning(800, 600).geometri();
    RecordingCanvas canvas;
    Primitiver(canvas, g).RydBillede();
    const auto& a = canvas.aftryk();
    const auto rekt = std::find_if(a.begin(), a.end(),
                                   [](const Aftryk& x) { return x.art == Aftryk::Art::Rectangle; });
    ASSERT_NE(rekt, a.end());
    EXPECT_EQ(rekt->x1, 0);
    EXPECT_EQ(rekt->y1, 0);
    EXPECT_EQ(rekt->x2, 764);
    EXPECT_EQ(rekt->y2, 399);
    bool soelvPen = false, soelvBrush = false;
    // Only colours set before the rectangle can affect it, so the search ends there.
    for (auto it = a.begin(); it != rekt; ++it) {
        soelvPen |= it->art == Aftryk::Art::Pen && it->farve == farver::Soelv;
        soelvBrush |= it->art == Aftryk::Art::Brush && it->farve == farver::Soelv;
    }
    EXPECT_TRUE(soelvPen);
    EXPECT_TRUE(soelvBrush);
    EXPECT_EQ(a.back().art, Aftryk::Art::Pen);
    EXPECT_EQ(a.back().farve, farver::Sort);
}

} // namespace
} // namespace vexa::tegning
