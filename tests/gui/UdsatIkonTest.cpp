// A standard icon looked up when first drawn draws as the style's own icon,
// in every mode a button uses and at every size asked for.
#include "common/UdsatIkon.h"

#include <QApplication>

#include <gtest/gtest.h>

using vexa::app::udsatStandardIkon;

namespace {

TEST(UdsatIkon, DrawsAsTheStylesOwnIcon) {
    for (const auto hvilket : {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
        const QIcon udsat = udsatStandardIkon(hvilket);
        const QIcon stilens = QApplication::style()->standardIcon(hvilket);
        EXPECT_FALSE(udsat.isNull());
        for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            for (const int side : {16, 24, 32}) {
                const QImage forventet = stilens.pixmap(QSize(side, side), mode).toImage();
                ASSERT_FALSE(forventet.isNull());
                EXPECT_EQ(udsat.pixmap(QSize(side, side), mode).toImage(), forventet)
                    << hvilket << " " << mode << " " << side;
                EXPECT_EQ(udsat.actualSize(QSize(side, side), mode),
                          stilens.actualSize(QSize(side, side), mode));
            }
    }
}

} // namespace
