#include "generator/BeregnScore.h"
#include "generator/UdvidetPraecision.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace vexa;

namespace {

/// The start options, with a bare skeleton of the class in the record as
/// the generator makes it under them.
VexaAlment startvalg(std::uint8_t stoftype, int n) {
    VexaAlment s;
    StartTrin(s, 1, "");
    s.Stof.Stoftype = stoftype;
    s.Stof.Kaedelaengde = static_cast<std::uint8_t>(n);
    s.Stof.AntalTilladte = 4;
    return s;
}

} // namespace

TEST(BeregnScore, WorkedExamplesUnderTheStartOptions) {
    VexaAlment alkan = startvalg(Klasse::Alkan, 5);
    EXPECT_EQ(BeregnScore(alkan), 28); // a = 25 + 16 + 15

    VexaAlment methyl = alkan;
    methyl.Stof.Pladser[3][1] = Kode::Methyl;
    EXPECT_EQ(BeregnScore(methyl), 35); // a = 70

    VexaAlment ring = startvalg(Klasse::Cycloalkan, 5);
    ring.Stof.Pladser[1][4] = ring.Stof.Pladser[5][3] = ring.Stof.Pladser[5][4] = Kode::Optaget;
    EXPECT_EQ(BeregnScore(ring), 26); // 25.5, to the even neighbour

    alkan.Tidsgraense = 600;
    EXPECT_EQ(BeregnScore(alkan), 14);
    alkan.Tidsgraense = 900;
    EXPECT_EQ(BeregnScore(alkan), 9);
}

TEST(BeregnScore, ExactHalvesThatExtendedPrecisionLiftsTo11) {
    // Only ethers, no kind allowed, the second group methyl: a = 21, f = 5.
    VexaAlment ether = startvalg(Klasse::Ether, 3);
    ether.StofValg = 25;
    ether.Stof.AntalTilladte = 0;
    ether.Stof.GruppeNr = 1;
    ether.Stof.Pladser[1][1] = Kode::Methyl;
    ether.Stof.Pladser[1][2] = ether.Stof.Pladser[1][3] = ether.Stof.Pladser[1][4] = Kode::Optaget;
    EXPECT_EQ(BeregnScore(ether), 11);

    // Only alkanes, five kinds, level 2, 900 seconds: a = 45, f = 7.
    VexaAlment alkan = startvalg(Klasse::Alkan, 4);
    alkan.StofValg = 17;
    alkan.Niveau = 2;
    alkan.Tidsgraense = 900;
    alkan.Stof.AntalTilladte = 5;
    EXPECT_EQ(BeregnScore(alkan), 11);

    // In double precision both come out at 10, which is why the format matters.
    EXPECT_EQ(std::nearbyint(30.0 / 300 * 21 * 5), 10.0);
    EXPECT_EQ(std::nearbyint(30.0 / 900 * 45 * 7), 10.0);
}

TEST(BeregnScore, ClassPointsKindsClassValueAndLevelFactor) {
    struct Tilfaelde {
        int stofValg, niveau, antalTilladte;
        std::uint8_t stoftype, binding;
        int forventet;
    };
    // A three-carbon skeleton without side groups, 300 seconds: the value is
    // a * f / 10.
    const Tilfaelde tilfaelde[] = {
        {0, 2, 4, Klasse::Alkan, 0, 29},           // 10 + 16 + 15 = 41, f 7: 28.7
        {11, 4, 13, Klasse::Aldehyd, 2, 142},      // 70 + 52 + 20, f 10
        {11, 4, 13, Klasse::Carboxylsyre, 0, 132}, // saturated acid: 10
        {26, 4, 13, Klasse::Amin, 0, 36},          // 10 + 52 + 10, f stays 5
        {25, 2, 3, Klasse::Ether, 0, 11},          // 5 + 12 + 5 = 22, f 5 at level 2
        {0, 4, 0, Klasse::Alkan, 0, 2},            // 10 div 2 + 15 = 20, f 1
        {23, 2, 0, Klasse::Keton, 0, 2},           // 15 div 2 + 15 = 22, f 1
        {28, 2, 3, Klasse::Ester, 0, 47},          // 20 + 12 + 35 = 67, f 7: 46.9
        {21, 2, 2, Klasse::Cycloalkan, 0, 23},     // 15 + 8 + 10 = 33, f 7: 23.1
        {5, 4, 7, Klasse::Alkohol, 0, 83},         // 40 + 28 + 15 = 83, f 10
        {18, 1, 1, Klasse::AlkenAlkyn, 3, 17},     // 15 + 4 + 15 = 34, f 5
    };
    for (const auto& t : tilfaelde) {
        VexaAlment s = startvalg(t.stoftype, 3);
        s.StofValg = static_cast<std::uint8_t>(t.stofValg);
        s.Niveau = static_cast<std::uint8_t>(t.niveau);
        s.Stof.AntalTilladte = static_cast<std::uint8_t>(t.antalTilladte);
        s.Stof.Binding = t.binding;
        EXPECT_EQ(BeregnScore(s), t.forventet)
            << "StofValg " << t.stofValg << ", Stoftype " << int(t.stoftype);
    }
}

TEST(BeregnScore, EveryPlaceCountsTwiceItsValue) {
    // With f = 10 at 300 seconds the value is a itself.
    const int vaerdi[16] = {0, 7, 7, 7, 7, 10, 10, 15, 15, 15, 18, 18, 7, 10, 0, 0};
    VexaAlment s = startvalg(Klasse::Alkan, 4);
    s.Niveau = 4;
    const int bar = BeregnScore(s);
    EXPECT_EQ(bar, 56);
    for (int kode = 0; kode <= 15; ++kode) {
        for (int p = 1; p <= 4; ++p) {
            VexaAlment med = s;
            med.Stof.Pladser[p == 4 ? 1 : 4][p] = static_cast<std::uint8_t>(kode);
            EXPECT_EQ(BeregnScore(med) - bar, 2 * vaerdi[kode]) << kode << " on place " << p;
        }
    }
    // Positions beyond the chain do not count.
    s.Stof.Pladser[5][1] = Kode::TertButyl;
    EXPECT_EQ(BeregnScore(s), bar);
}

TEST(UdvidetPraecision, EmulationAgreesWithLongDoubleOverTheScoreRange) {
    if (!LongDoubleErUdvidet())
        GTEST_SKIP() << "long double is not the extended format here";
    for (const int t : {300, 600, 900})
        for (const int f : {1, 5, 7, 10})
            for (int a = -2000; a <= 120000; ++a)
                ASSERT_EQ(UdvidetSkaleretEmuleret(30, t, a, f),
                          UdvidetSkaleretLongDouble(30, t, a, f))
                    << "30/" << t << " * " << a << " * " << f;
}

TEST(UdvidetPraecision, EmulationAgreesWithLongDoubleOnArbitraryOperands) {
    if (!LongDoubleErUdvidet())
        GTEST_SKIP() << "long double is not the extended format here";
    // Small operands hit exact results and exact halves (1/2, 3/4 ...);
    // large ones exercise the rounding of long significands.
    for (int taeller = 1; taeller <= 40; ++taeller)
        for (const int naevner : {1, 2, 3, 4, 5, 6, 7, 8, 10, 16, 64, 300, 600, 900})
            for (int a = -40; a <= 40; ++a)
                for (int f = -10; f <= 10; ++f)
                    ASSERT_EQ(UdvidetSkaleretEmuleret(taeller, naevner, a, f),
                              UdvidetSkaleretLongDouble(taeller, naevner, a, f))
                        << taeller << "/" << naevner << " * " << a << " * " << f;

    std::mt19937_64 tal(20240611);
    std::uniform_int_distribution<std::int32_t> positiv(1, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> heltal(INT32_MIN, INT32_MAX);
    int proevet = 0;
    while (proevet < 200000) {
        const std::int32_t taeller = positiv(tal), naevner = positiv(tal);
        const std::int32_t a = heltal(tal), f = heltal(tal);
        // The result must fit well within 64 bits.
        const long double omtrent = static_cast<long double>(taeller) / naevner * a * f;
        if (std::fabs(omtrent) >= 0x1p61L)
            continue;
        ++proevet;
        ASSERT_EQ(UdvidetSkaleretEmuleret(taeller, naevner, a, f),
                  UdvidetSkaleretLongDouble(taeller, naevner, a, f))
            << taeller << "/" << naevner << " * " << a << " * " << f;
    }
}
