// The picture control shows white until something is drawn on its surface,
// and then exactly the drawing.
#include "common/Billedfelt.h"

#include <QPainter>

#include <gtest/gtest.h>

using vexa::app::Billedfelt;

namespace {

/// Every pixel of `billede` has the colour `farve`.
bool ensfarvet(const QImage& billede, QColor farve) {
    for (int y = 0; y < billede.height(); ++y)
        for (int x = 0; x < billede.width(); ++x)
            if (billede.pixelColor(x, y) != farve)
                return false;
    return true;
}

TEST(Billedfelt, ShowsWhiteUntilDrawnOnThenTheDrawing) {
    Billedfelt felt;
    felt.saetStoerrelse(40, 30);
    EXPECT_EQ(felt.size(), QSize(40, 30));
    EXPECT_TRUE(ensfarvet(felt.grab().toImage(), Qt::white));

    QImage& billede = felt.billede();
    ASSERT_EQ(billede.size(), QSize(40, 30));
    EXPECT_TRUE(ensfarvet(billede, Qt::white));
    {
        QPainter p(&billede);
        p.fillRect(0, 0, 10, 30, Qt::red);
    }
    const QImage vist = felt.grab().toImage();
    EXPECT_EQ(vist.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(vist.pixelColor(9, 29), QColor(Qt::red));
    EXPECT_EQ(vist.pixelColor(10, 0), QColor(Qt::white));
    EXPECT_EQ(vist.pixelColor(39, 29), QColor(Qt::white));

    // A new size starts a new, white surface.
    felt.saetStoerrelse(20, 10);
    EXPECT_TRUE(ensfarvet(felt.grab().toImage(), Qt::white));
    EXPECT_EQ(felt.billede().size(), QSize(20, 10));
    EXPECT_TRUE(ensfarvet(felt.billede(), Qt::white));
}

} // namespace
