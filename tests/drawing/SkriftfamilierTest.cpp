/*
 * Checks a lookup that replaces certain font family names and hands the other names tried here
 * back unchanged, the empty one included.
 */
#include "drawing/common/Skriftfamilier.h"

#include <gtest/gtest.h>

#include <string_view>

using vexa::tegning::Skriftfamilie;

TEST(Skriftfamilier, DesignedFamiliesBecomeTheirMetricTwins) {
    struct Tilfaelde {
        std::string_view navn, vist;
    } const tilfaelde[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "MS Sans Serif"}, // not mapped here: the windows take the desktop's
        {"Liberation Sans", "Liberation Sans"},
        {"arial", "arial"}, // names are matched exactly
        {"", ""},
    };
    // The name is printed on failure because the loop runs on.
    for (const auto& t : tilfaelde)
        EXPECT_EQ(Skriftfamilie(t.navn), t.vist) << t.navn;
}
