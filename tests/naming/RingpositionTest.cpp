/*
 * Checks stepping and forward distance on a ring whose positions run from 1 to l, with negative
 * steps, several laps and a ring of one position.
 */
#include "naming/Ringposition.h"

#include <gtest/gtest.h>

using vexa::Ringafstand;
using vexa::Ringposition;

TEST(Ringposition, StepsWrapRoundTheRing) {
    // From 4, five steps on a ring of 6 reach 9, less one lap 3; from 2, ten back on 8 reach -8,
    // plus two laps 8.
    struct Tilfaelde {
        int fra, trin, l, til;
    } const tilfaelde[] = {
        {1, 0, 6, 1}, {1, 1, 6, 2},   {6, 1, 6, 1},  {1, -1, 6, 6}, {3, -1, 6, 2},
        {4, 5, 6, 3}, {2, -5, 6, 3},  {5, 12, 6, 5}, {1, -7, 6, 6}, {3, 10, 3, 1},
        {8, 1, 8, 1}, {2, -10, 8, 8}, {1, 1, 1, 1},  {1, -1, 1, 1}, {5, -4, 5, 1},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(Ringposition(t.fra, t.trin, t.l), t.til)
            << t.fra << " + " << t.trin << " on " << t.l;
}

TEST(Ringposition, ForwardDistanceRoundTheRing) {
    // Distance counts forwards only, so 2 to 1 on six positions is 5, not 1.
    struct Tilfaelde {
        int fra, til, l, afstand;
    } const tilfaelde[] = {
        {1, 1, 6, 0}, {1, 2, 6, 1}, {6, 1, 6, 1}, {2, 1, 6, 5},
        {4, 2, 6, 4}, {3, 5, 8, 2}, {5, 3, 8, 6}, {1, 3, 3, 2},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(Ringafstand(t.fra, t.til, t.l), t.afstand) << t.fra << " to " << t.til;
}
