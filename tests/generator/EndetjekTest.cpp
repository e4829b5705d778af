// The checks of alkyl groups near the chain ends, and the routines they use.
#include "generator/LavStofTrin.h"

#include <gtest/gtest.h>

using namespace vexa;

namespace {

/// A bare alkane of n carbons, as the placement leaves it before the checks.
Stofpost alkan(int n) {
    Stofpost stof;
    stof.Stoftype = Klasse::Alkan;
    stof.Kaedelaengde = static_cast<std::uint8_t>(n);
    stof.Startforlaengelse = -1;
    stof.Slutforlaengelse = -1;
    return stof;
}

void saet(Stofpost& stof, int k, int p, std::uint8_t kode) {
    stof.Pladser[k][p] = kode;
    if (Kode::erSidegruppe(kode))
        ++stof.AntalSidegrupper;
}

} // namespace

TEST(Sluttjek, ButylOnPosition5OfHexaneLengthensTheEndBy3AndBaresPosition6) {
    Stofpost stof = alkan(6);
    saet(stof, 5, 1, Kode::Butyl);
    saet(stof, 6, 1, Kode::Chlor);
    saet(stof, 6, 2, Kode::Brom);
    saet(stof, 6, 3, Kode::Iod);
    Sluttjek(stof);
    EXPECT_EQ(stof.Slutforlaengelse, 3);
    EXPECT_EQ(stof.Startforlaengelse, -1);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(stof.Pladser[6][p], Kode::Fri) << p;
    EXPECT_EQ(stof.Pladser[5][1], Kode::Butyl);
    // The emptied places are not uncounted.
    EXPECT_EQ(stof.AntalSidegrupper, 4);
}

TEST(Sluttjek, ButylOnPositions5To8OfOctaneIsRemovedWhenTheStartIsAlready3Longer) {
    for (int k = 5; k <= 8; ++k)
        for (int p = 1; p <= (k == 8 ? 3 : 2); ++p) {
            Stofpost stof = alkan(8);
            stof.Startforlaengelse = 3;
            saet(stof, 1, 1, Kode::Butyl); // the group that gave the start its 3
            saet(stof, k, p, Kode::Butyl);
            Sluttjek(stof);
            EXPECT_EQ(stof.Pladser[k][p], Kode::Fri) << k << "," << p;
            EXPECT_EQ(stof.AntalSidegrupper, 1) << k << "," << p;
            EXPECT_EQ(stof.Slutforlaengelse, -1) << k << "," << p;
        }
}

TEST(Sluttjek, TheGroupNearestToPosition1HasTheLastWord) {
    Stofpost stof = alkan(6);
    saet(stof, 5, 1, Kode::Butyl);  // alone it would give 3
    saet(stof, 3, 2, Kode::Propyl); // exactly as long as positions 4..6
    Sluttjek(stof);
    EXPECT_EQ(stof.Slutforlaengelse, 0);
    EXPECT_EQ(stof.Pladser[5][1], Kode::Fri);
    EXPECT_EQ(stof.Pladser[3][2], Kode::Propyl);
}

TEST(Sluttjek, LooksOnlyAtTheLastFourPositionsAndBeyondTheGroup) {
    // Position 3 of an octane is outside the last four.
    Stofpost lang = alkan(8);
    saet(lang, 3, 1, Kode::Butyl);
    Sluttjek(lang);
    EXPECT_EQ(lang.Slutforlaengelse, -1);

    // An alkene's bond from 2 to 3: a group on position 2 is not beyond it,
    // a group on position 3 is.
    Stofpost alken = alkan(4);
    alken.Stoftype = Klasse::AlkenAlkyn;
    alken.Binding = 2;
    alken.GruppeNr = 2;
    saet(alken, 2, 1, Kode::Butyl);
    Sluttjek(alken);
    EXPECT_EQ(alken.Slutforlaengelse, -1);
    saet(alken, 3, 1, Kode::Ethyl);
    Sluttjek(alken);
    EXPECT_EQ(alken.Slutforlaengelse, 1);

    // An alcohol's OH carbon itself may be passed through.
    Stofpost alkohol = alkan(4);
    alkohol.Stoftype = Klasse::Alkohol;
    alkohol.GruppeNr = 2;
    alkohol.Pladser[2][1] = Kode::Hydroxy;
    saet(alkohol, 2, 2, Kode::Propyl);
    Sluttjek(alkohol);
    EXPECT_EQ(alkohol.Slutforlaengelse, 1);
    EXPECT_EQ(alkohol.Pladser[2][1], Kode::Hydroxy);

    Stofpost ring = alkan(4);
    ring.Stoftype = Klasse::Cycloalkan;
    saet(ring, 4, 1, Kode::Ethyl);
    Sluttjek(ring);
    EXPECT_EQ(ring.Slutforlaengelse, -1);
}

TEST(TjekSlut, AGroupShorterThanTheChainBeyondItChangesNothing) {
    Stofpost stof = alkan(6);
    saet(stof, 3, 1, Kode::Ethyl); // 2 carbons against 3 beyond
    saet(stof, 5, 1, Kode::Chlor);
    const Stofpost foer = stof;
    TjekSlut(stof, 2, 3, 1);
    EXPECT_EQ(stof, foer);
}

TEST(TjekSlut, KeepsTheStructuresOwnPlaces) {
    Stofpost stof = alkan(5);
    stof.Stoftype = Klasse::Alkohol;
    stof.GruppeNr = 1;
    saet(stof, 3, 1, Kode::Butyl);
    stof.Pladser[4][1] = Kode::Hydroxy; // not a real alcohol, but shows the rule
    stof.Pladser[5][2] = Kode::Optaget;
    saet(stof, 5, 3, Kode::Nitro);
    TjekSlut(stof, 4, 3, 1);
    EXPECT_EQ(stof.Slutforlaengelse, 2);
    EXPECT_EQ(stof.Pladser[4][1], Kode::Hydroxy);
    EXPECT_EQ(stof.Pladser[5][2], Kode::Optaget);
    EXPECT_EQ(stof.Pladser[5][3], Kode::Fri);
}

TEST(TjekStart, WorkedExamples) {
    struct Tilfaelde {
        std::uint8_t kode;
        int k;
        std::int32_t startFoer;
        std::int32_t startEfter;
        bool tomFoer; // positions 1..k-1 emptied
    };
    const Tilfaelde tilfaelde[] = {
        {Kode::Ethyl, 1, -1, 2, false},  // the chain is really two carbons longer
        {Kode::Methyl, 2, -1, 0, true},  // a tie: methyl and carbon 1 interchangeable
        {Kode::Methyl, 3, -1, -1, true}, // one shorter still passes the start value -1
        {Kode::Methyl, 3, 0, 0, false},  // ... but not once a tie was found
        {Kode::Butyl, 4, 0, 1, true},
        {Kode::Ethyl, 2, 2, 2, false}, // shorter than what was found: nothing
    };
    for (const auto& t : tilfaelde) {
        Stofpost stof = alkan(8);
        stof.Startforlaengelse = t.startFoer;
        for (int k = 1; k < t.k; ++k)
            saet(stof, k, 2, Kode::Brom);
        saet(stof, t.k, 1, t.kode);
        const int antalFoer = stof.AntalSidegrupper;
        TjekStart(stof, Sidekaede(t.kode) + 1, t.k);
        EXPECT_EQ(stof.Startforlaengelse, t.startEfter) << int(t.kode) << " at " << t.k;
        for (int k = 1; k < t.k; ++k)
            EXPECT_EQ(stof.Pladser[k][2], t.tomFoer ? Kode::Fri : Kode::Brom) << k;
        EXPECT_EQ(stof.AntalSidegrupper, antalFoer - (t.tomFoer ? t.k - 1 : 0));
        EXPECT_EQ(stof.Pladser[t.k][1], t.kode);
    }
}

TEST(TjekStart, EmptiesAllFourPlacesButKeepsTheStructure) {
    Stofpost stof = alkan(4);
    stof.Stoftype = Klasse::Alkohol;
    stof.GruppeNr = 3;
    stof.Pladser[1][4] = Kode::Optaget;
    stof.Pladser[2][1] = Kode::Hydroxy;
    saet(stof, 1, 1, Kode::Iod);
    saet(stof, 1, 3, Kode::Methyl);
    saet(stof, 2, 2, Kode::Nitro);
    saet(stof, 3, 1, Kode::Propyl);
    TjekStart(stof, Sidekaede(Kode::Propyl) + 1, 3);
    EXPECT_EQ(stof.Startforlaengelse, 1);
    EXPECT_EQ(stof.Pladser[1][1], Kode::Fri);
    EXPECT_EQ(stof.Pladser[1][3], Kode::Fri);
    EXPECT_EQ(stof.Pladser[1][4], Kode::Optaget);
    EXPECT_EQ(stof.Pladser[2][1], Kode::Hydroxy);
    EXPECT_EQ(stof.Pladser[2][2], Kode::Fri);
    EXPECT_EQ(stof.AntalSidegrupper, 1);
}

TEST(Endetjek, TheTwoEndsTreatAGroupOneShorterThanTheChainPartDifferently) {
    // Near position 1 it bares the chain part before it...
    Stofpost start = alkan(7);
    saet(start, 1, 1, Kode::Chlor);
    saet(start, 2, 1, Kode::Chlor);
    saet(start, 3, 1, Kode::Methyl);
    TjekStart(start, Sidekaede(Kode::Methyl) + 1, 3);
    EXPECT_EQ(start.Pladser[1][1], Kode::Fri);
    EXPECT_EQ(start.Pladser[2][1], Kode::Fri);

    // ...near the last position it changes nothing.
    Stofpost slut = alkan(7);
    saet(slut, 5, 1, Kode::Methyl);
    saet(slut, 6, 1, Kode::Chlor);
    saet(slut, 7, 1, Kode::Chlor);
    const Stofpost foer = slut;
    Sluttjek(slut);
    EXPECT_EQ(slut, foer);
}

TEST(FjernSidegruppe, UncountsOnlySideGroups) {
    Stofpost stof = alkan(3);
    saet(stof, 2, 1, Kode::Amino);
    stof.Pladser[2][2] = Kode::Optaget;
    FjernSidegruppe(stof, 2, 1);
    EXPECT_EQ(stof.Pladser[2][1], Kode::Fri);
    EXPECT_EQ(stof.AntalSidegrupper, 0);
    FjernSidegruppe(stof, 3, 1); // already free
    EXPECT_EQ(stof.AntalSidegrupper, 0);
}
