// Both formulas in one picture: the condensed formula above the skeletal
// one, the two kept together and centred as one picture, however large the
// picture is.
#include "Tegnetest.h"

#include "drawing/condensed/TegnStof.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa::tegning {
namespace {

TEST(BeggeFormler, ASmallMoleculeInALargePictureStandsTogetherInTheMiddle) {
    // Butane at the 1920 x 1080 screen: a picture of 1250 x 810, letters 24
    // high. The condensed formula is its texts and its horizontal bonds;
    // the skeletal one, without labels, its slanted bonds.
    const Geometri g = VaelgSkaermtilpasning(1920, 1080).geometri();
    RecordingCanvas c;
    TegnFormel(c, g, test::stof(Klasse::Alkan, 4), Formelart::Begge);
    int strukturTop = 1 << 20, strukturBund = -(1 << 20);
    for (const auto& t : c.tekster()) {
        strukturTop = std::min(strukturTop, t.p.y);
        strukturBund = std::max(strukturBund, t.p.y + t.hoejde);
    }
    int stregTop = 1 << 20, stregBund = -(1 << 20);
    for (const auto& l : c.linjer())
        if (l.fra.y != l.til.y) {
            stregTop = std::min({stregTop, l.fra.y, l.til.y});
            stregBund = std::max({stregBund, l.fra.y, l.til.y});
        }
    // Two letters' height between them, and as much room above as below.
    EXPECT_NEAR(stregTop - strukturBund, 48, 1);
    EXPECT_NEAR(strukturTop, 810 - stregBund, 2);
}

} // namespace
} // namespace vexa::tegning
