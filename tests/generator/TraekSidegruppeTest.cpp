/*
 * Draws 60000 side groups at each of three levels with three kinds allowed, then checks the
 * tallies: how often a group comes at all, how evenly the kinds share, and whether the state's
 * counter kept up.
 */
#include "generator/LavStofTrin.h"

#include <gtest/gtest.h>
#include <map>

using namespace vexa;

TEST(TraekSidegruppe, PicksEachAllowedKindEquallyWithTheLevelsChance) {
    struct Tilfaelde {
        int niveau;
        double chance; // of a side group at all
    };
    for (const auto& t : {Tilfaelde{1, 3.0 / 30}, Tilfaelde{2, 3.0 / 15}, Tilfaelde{4, 3.0 / 7}}) {
        VexaAlment s;
        StartTrin(s, 5, "");
        Arbejdsvaerdier a;
        a.Tilladte[Kode::Chlor] = a.Tilladte[Kode::Ethyl] = a.Tilladte[Kode::Amino] = true;
        // Integer division: level 4 gives 30 / 4 = 7, hence the expected chance of 3 / 7.
        a.Traekomraade = 3 * 10 / t.niveau;
        constexpr int traek = 60000;
        std::map<int, int> antal;
        for (int i = 0; i < traek; ++i)
            ++antal[TraekSidegruppe(s, a)];

        EXPECT_EQ(antal.size(), 4u) << "only the allowed kinds and none";
        const int grupper = traek - antal[Kode::Fri];
        // Compared modulo 256, so a counter that wraps at a byte still matches.
        EXPECT_EQ(s.Stof.AntalSidegrupper % 256, grupper % 256) << "each pick counted";
        EXPECT_NEAR(grupper / double(traek), t.chance, 0.01) << "level " << t.niveau;
        for (const int kode : {Kode::Chlor, Kode::Ethyl, Kode::Amino})
            EXPECT_NEAR(antal[kode] / double(grupper), 1.0 / 3, 0.03) << kode;
    }
}
