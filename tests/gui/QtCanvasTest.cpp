// The canvas's font before any is set is "Arial" 15, for measuring as for
// drawing.
#include "drawing/canvas/qt/QtCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

using vexa::tegning::QtCanvas;

namespace {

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
    EXPECT_GE(hoejdeUden, 13);
    EXPECT_EQ(hoejdeUden, hoejdeMed);
    EXPECT_EQ(breddeUden, breddeMed);
    EXPECT_EQ(udenValg, medValg);
    EXPECT_NE(udenValg.pixelColor(5, 5), QColor(Qt::white)); // the text's background
}

} // namespace
