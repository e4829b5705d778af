// The canvas's font before any is set is "Arial" 15, for measuring as for
// drawing.
#include "drawing/canvas/qt/QtCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

using vexa::tegning::QtCanvas;
using vexa::tegning::Skriftvaegt;

namespace {

// Measures and draws the same text on two equal white images, with and without setFont; each
// canvas lives in its own block, so it is gone before the images are compared.
TEST(QtCanvas, TextBeforeAnyFontIsSetIsInArial15) {
    QImage udenValg(120, 40, QImage::Format_RGB32);
    QImage medValg(120, 40, QImage::Format_RGB32);
    udenValg.fill(Qt::white);
    medValg.fill(Qt::white);
    int hoejdeUden = 0, hoejdeMed = 0, breddeUden = 0, breddeMed = 0;
    {
        QtCanvas c(udenValg);
        hoejdeUden = c.textHeight("CH3");
        breddeUden = c.textWidth("CH3");
        c.textOut(5, 5, "CH3");
    }
    {
        QtCanvas c(medValg);
        c.setFont("Arial", 15);
        hoejdeMed = c.textHeight("CH3");
        breddeMed = c.textWidth("CH3");
        c.textOut(5, 5, "CH3");
    }
    // The whole character cell of "Arial" 15 is at most 15 pixels high.
    EXPECT_LE(hoejdeUden, 15);
    // With the upper bound above, this accepts 13, 14 or 15 and catches a height of 0 or a much
    // smaller font.
    EXPECT_GE(hoejdeUden, 13);
    EXPECT_EQ(hoejdeUden, hoejdeMed);
    EXPECT_EQ(breddeUden, breddeMed);
    EXPECT_EQ(udenValg, medValg);
    // Two untouched white images would also compare equal, so this pixel proves that something was
    // drawn.
    EXPECT_NE(udenValg.pixelColor(5, 5), QColor(Qt::white)); // the text's background
}

TEST(QtCanvas, BoldTextsAreWiderAndDarkerAndTheNormalWeightComesBack) {
    QImage normal(200, 40, QImage::Format_RGB32), fed(200, 40, QImage::Format_RGB32);
    int breddeNormal = 0, breddeFed = 0, breddeIgen = 0, hoejdeNormal = 0, hoejdeFed = 0;
    const auto tegn = [](QImage& billede, Skriftvaegt vaegt, int& bredde, int& hoejde) {
        billede.fill(Qt::white);
        QtCanvas c(billede);
        // The text is drawn with a filled background; in white it stays out of the count of dark
        // pixels below.
        c.setBrush(vexa::tegning::farver::Hvid);
        c.setFont("Arial", 20, vaegt);
        bredde = c.textWidth("Wøldike");
        hoejde = c.textHeight("Wøldike");
        c.textOut(5, 5, "Wøldike");
    };
    tegn(normal, Skriftvaegt::Normal, breddeNormal, hoejdeNormal);
    tegn(fed, Skriftvaegt::Fed, breddeFed, hoejdeFed);
    {
        QtCanvas c(normal);
        c.setFont("Arial", 20, Skriftvaegt::Fed);
        // Leaving out the weight must mean normal, not the bold set just before.
        c.setFont("Arial", 20);
        breddeIgen = c.textWidth("Wøldike");
    }
    // Liberation Sans Bold's letters are wider; both fit the cell of 20.
    EXPECT_GT(breddeFed, breddeNormal + 3);
    EXPECT_EQ(breddeIgen, breddeNormal);
    EXPECT_LE(hoejdeFed, 20);
    EXPECT_LE(hoejdeNormal, 20);
    const auto moerke = [](const QImage& b) {
        int n = 0;
        // The comparison adds 1 for a dark pixel and 0 for a light one.
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += qGray(b.pixel(x, y)) < 128;
        return n;
    };
    // Multiplying before dividing keeps the quarter in whole numbers: 400 dark pixels give a limit
    // of 500, so bold needs 501.
    EXPECT_GT(moerke(fed), moerke(normal) * 5 / 4);
}

} // namespace
