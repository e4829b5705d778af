// The walk along the chain that every numbering choice rests on, and the
// choice of the group taken into the chain.
#include "Fixtur.h"

#include "naming/Kaedeomlaegning.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

TEST(FindSidegruppe, CountsPlacesOneByOneAndReportsRunningOut) {
    // Chain of 6: methyl twice on carbon 2, chlor on 5, the OH on 3 (not counted).
    Stofpost stof = LavStofpost(Skelet{.klasse = 4, .laengde = 6, .gruppeNr = 3},
                                {{2, 1, 4}, {2, 2, 4}, {5, 1, 2}});
    Navnedele navn;
    Navnekoersel k{stof, navn};
    const struct {
        int start, step, taeller;
        bool ring;
        int carbon;
        bool udtoemt;
    } raekker[] = {
        {1, +1, 1, false, 2, false},  // first group
        {1, +1, 0, false, 2, false},  // second: the same carbon
        {1, +1, -1, false, 5, false}, // third
        {1, +1, -2, false, 6, true},  // none left: the last carbon, tie flag
        {6, -1, 1, false, 5, false},  {6, -1, -1, false, 2, false},
        {6, -1, -2, false, 1, true},  {5, +1, 0, true, 2, false}, // a ring wraps from 6 to 1
        {3, +1, -2, true, 2, true}, // round the ring: stops beside the start
    };
    for (const auto& r : raekker) {
        SCOPED_TRACE(::testing::Message() << r.start << " " << r.step << " " << r.taeller);
        EXPECT_EQ(FindSidegruppe(k, r.start, r.step, r.taeller, r.ring), r.carbon);
        EXPECT_EQ(navn.Uafgjort, r.udtoemt);
    }
}

TEST(StoersteAlkyl, HighestRankLowerPlaceOnTiesAndNotesOnlyAnAbsorbedIsobutyl) {
    const struct {
        int a, b, c;
        int plads;
        bool noteret;
    } raekker[] = {
        {Kode::Methyl, Kode::Ethyl, 0, 2, false},
        {Kode::Ethyl, Kode::Ethyl, 0, 1, false},
        {Kode::Propyl, Kode::TertButyl, 0, 1, false},
        {Kode::SecButyl, Kode::Isobutyl, 0, 2, true},
        {Kode::Butyl, Kode::Isobutyl, Kode::SecButyl, 1, false},
        {Kode::SecButyl, Kode::SecButyl, Kode::Isobutyl, 3, true},
        {Kode::Brom, Kode::Methyl, 0, 2, false},
    };
    for (const auto& r : raekker) {
        Stofpost stof = LavStofpost(Skelet{.laengde = 4}, {{4, 1, r.a}, {4, 2, r.b}, {4, 3, r.c}});
        Navnedele navn;
        Navnekoersel k{stof, navn};
        EXPECT_EQ(StoersteAlkyl(k, 4), r.plads);
        EXPECT_EQ(k.IsoSecNoteret, r.noteret ? 4 : 0);
    }
}

} // namespace
} // namespace vexa::test
