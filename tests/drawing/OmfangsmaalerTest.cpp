// The canvas that finds how far a drawing reaches, as the exercise sheet uses
// it to scale a formula into its cell, and the part of the main window's
// picture that holds the formula, as the lists of compounds cut it. The
// recording canvas measures texts: a character is half its font height wide
// and a text as high as its font.
#include "Tegnetest.h"

#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Formeludsnit.h"
#include "drawing/condensed/TegnStof.h"

#include <gtest/gtest.h>

namespace vexa::tegning {
namespace {

TEST(Omfangsmaaler, BoxHoldsLinesWithThePenWidthTextsAndShapesAndDrawsNothing) {
    RecordingCanvas tekstmaal;
    Omfangsmaaler m(tekstmaal);
    m.moveTo(100, 50);
    EXPECT_TRUE(m.omfang().tomt) << "moving the pen draws nothing";

    m.lineTo(140, 50); // one pixel wide: both end pixels
    EXPECT_EQ(m.omfang(), (Omfang{100, 50, 141, 51, false}));

    m.setFont("Arial", 20);
    m.textOut(90, 60, "CH"); // 2 characters of 10
    EXPECT_EQ(m.omfang(), (Omfang{90, 50, 141, 80, false}));
    EXPECT_EQ(m.currentPoint(), (Punkt{110, 60}));
    EXPECT_EQ(m.textWidth("CH"), 20);

    m.setPen(farver::Sort, 4); // one pixel before the line, two after it
    m.moveTo(200, 10);
    m.lineTo(200, 30);
    EXPECT_EQ(m.omfang(), (Omfang{90, 9, 203, 80, false}));

    m.setClip(0, 0, 10, 10); // a clip does not cut the box
    m.ellipse(-5, 20, 5, 90);
    m.rectangle(150, 85, 160, 95);
    EXPECT_EQ(m.omfang(), (Omfang{-5, 9, 203, 95, false}));

    // Only the font reached the measuring canvas.
    for (const Aftryk& a : tekstmaal.aftryk())
        EXPECT_EQ(a.art, Aftryk::Art::Font);
}

TEST(Omfangsmaaler, BoxOfAFormulaReachesFromItsFirstToItsLastText) {
    const Geometri g = VaelgSkaermtilpasning(800, 600).geometri();
    struct Tilfaelde {
        const char* navn;
        Stofpost stof;
        Omfang omfang;
    };
    // The chain's text top is 196 - 15 div 2 = 189; "C" and "H" are 7 wide at
    // 15 px, the count 6 wide and 13 high at 13 px and 6 lower. Methane: C, H,
    // 4 from x 100. Ethane: CH3 at 100 and CH3 at 171, the 3 ending at 191.
    for (const auto& [navn, stof, omfang] :
         {Tilfaelde{"methan", test::stof(Klasse::Alkan, 1), Omfang{100, 189, 120, 208, false}},
          Tilfaelde{"ethan", test::stof(Klasse::Alkan, 2), Omfang{100, 189, 191, 208, false}}}) {
        SCOPED_TRACE(navn);
        RecordingCanvas tekstmaal;
        Omfangsmaaler m(tekstmaal);
        TegnStof(m, g, StandardX0, g.Midtlinje, stof);
        EXPECT_EQ(m.omfang(), omfang);
    }
}

TEST(Formeludsnit, TheFormulaWithAMarginOfTwelveCutToThePicture) {
    const Geometri g800 = VaelgSkaermtilpasning(800, 600).geometri();
    // Methane's box is 100..120 x 189..208 and ethane's 100..191 x 189..208
    // (see above). A picture whose right edge is at 125 cuts the margin
    // there; with the centre line at 5 the texts start at -2 and the margin
    // stops at the top.
    Geometri smal = g800;
    smal.BilledBredde = 125;
    smal.BilledHoejde = 215;
    Geometri hoej = g800;
    hoej.Midtlinje = 5;
    struct Tilfaelde {
        const char* navn;
        Geometri g;
        Stofpost stof;
        Omfang udsnit;
    };
    for (const auto& [navn, g, stof, udsnit] :
         {Tilfaelde{"methan", g800, test::stof(Klasse::Alkan, 1), Omfang{88, 177, 132, 220, false}},
          Tilfaelde{"ethan", g800, test::stof(Klasse::Alkan, 2), Omfang{88, 177, 203, 220, false}},
          Tilfaelde{"smal", smal, test::stof(Klasse::Alkan, 1), Omfang{88, 177, 125, 215, false}},
          Tilfaelde{"hoej", hoej, test::stof(Klasse::Alkan, 1), Omfang{88, 0, 132, 29, false}}}) {
        SCOPED_TRACE(navn);
        RecordingCanvas tekstmaal;
        EXPECT_EQ(Formeludsnit(tekstmaal, g, stof), udsnit);
        // The texts were measured in the picture's atom font (Arial 15 at
        // this layout row), and nothing was drawn.
        ASSERT_FALSE(tekstmaal.aftryk().empty());
        EXPECT_EQ(tekstmaal.aftryk().front().tekst, "Arial");
        EXPECT_EQ(tekstmaal.aftryk().front().stoerrelse, 15);
        for (const Aftryk& a : tekstmaal.aftryk())
            EXPECT_EQ(a.art, Aftryk::Art::Font);
    }
}

} // namespace
} // namespace vexa::tegning
