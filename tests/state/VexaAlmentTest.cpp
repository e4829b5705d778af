/*
 * Checks the state StartTrin sets up, the random numbers drawn from it and the fixed vocabulary
 * tables. StartTrin takes a seed and a start directory, and draws with Tilfaeldig then follow from
 * the seed alone. The table tests need no state: they check the order of the substituent names,
 * selected entries and the chain length given for each code.
 */
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vexa;

TEST(StartTrin, SetsTheStartValues) {
    VexaAlment s;
    StartTrin(s, 1, "/home/elev");
    EXPECT_EQ(s.StofValg, 2);
    EXPECT_EQ(s.Niveau, 1);
    // Codes 1 to 4 are allowed at the start, 5 to 13 are not.
    for (int kode = 1; kode <= 13; ++kode)
        EXPECT_EQ(s.TilladteSidegrupper[kode], kode <= 4) << kode;
    EXPECT_EQ(s.Tidsgraense, 300);
    EXPECT_EQ(s.RestTid, 300);
    EXPECT_EQ(s.TotalScore, 0);
    EXPECT_EQ(s.MuligTotal, 0);
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_TRUE(s.Indsaet);
    EXPECT_TRUE(s.Rigtigt);
    EXPECT_EQ(s.Forsoeg, 0);
    EXPECT_TRUE(s.StofNavn.tom());
    EXPECT_TRUE(s.Svar.tom());
    EXPECT_EQ(s.FejlPos, 0);
    EXPECT_EQ(s.Startbibliotek, "/home/elev");
    EXPECT_EQ(s.Scorefilnavn, "hi-score.org");
    // The table has eleven rows counted from 1, the last being a spare.
    for (int r = 1; r <= 11; ++r) {
        EXPECT_TRUE(s.Topti[r].Navn.tom());
        EXPECT_EQ(s.Topti[r].Point, 0);
    }
}

TEST(StartTrin, CutsALongStartDirectoryAt100Characters) {
    VexaAlment s;
    // Tekst cuts without an error, so 150 characters become 100 and the call still succeeds.
    const std::string lang(150, 'x');
    StartTrin(s, 1, lang);
    EXPECT_EQ(s.Startbibliotek.laengde(), 100);
}

TEST(StartTrin, AnswerAlphabetHasLettersDigitsCommaAndHyphenOnly) {
    VexaAlment s;
    StartTrin(s, 1, "");
    std::string tilladte;
    // Collects the characters in code order, which is why Å (0xC5) comes before Æ (0xC6) in the
    // expected text.
    for (int c = 0; c < 256; ++c)
        if (s.TilladteTegn.indeholder(static_cast<unsigned char>(c)))
            tilladte.push_back(static_cast<char>(c));
    EXPECT_EQ(tilUtf8(tilladte),
              ",-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÅÆØÜåæøü");
}

TEST(Tilfaeldig, IsReproducibleForASeedAndStaysInRange) {
    VexaAlment a, b;
    StartTrin(a, 42, "");
    StartTrin(b, 42, "");
    for (int i = 0; i < 1000; ++i) {
        // The draws from a and b alternate, so a generator shared between the two states would
        // make them differ.
        const int x = a.Tilfaeldig(10);
        EXPECT_EQ(x, b.Tilfaeldig(10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
    }
    // With n = 1 the only possible result is 0.
    EXPECT_EQ(a.Tilfaeldig(1), 0);
}

// The published start of the mt19937 sequence for its default seed 5489 is
// 3499211612, 581869302, 3890346734, 3586334585, 545404204. A seed must give
// the same draws with every standard library, so the values are fixed here.
TEST(Tilfaeldig, MapsTheGeneratorWordsTheSameWayEverywhere) {
    VexaAlment s;
    StartTrin(s, 5489, "");
    // Each result is the next word modulo n: 3499211612 gives 2 for 10, and 581869302 gives 302
    // for 1000. The order of these calls therefore matters.
    EXPECT_EQ(s.Tilfaeldig(10), 2);
    EXPECT_EQ(s.Tilfaeldig(1000), 302);
    EXPECT_EQ(s.Tilfaeldig(7), 1); // 3890346734 = 7 · 555763819 + 1
    EXPECT_EQ(s.Tilfaeldig(100), 85);
    EXPECT_EQ(s.Tilfaeldig(13), 7); // 545404204 = 13 · 41954169 + 7

    // With n = 1431655766 two whole blocks fit below 2^32 and words from
    // 2863311532 up are drawn again: the first, third and fourth words are
    // passed over.
    StartTrin(s, 5489, "");
    // Seeding again has restarted the sequence. An accepted word below n comes back unchanged, as
    // 581869302 does here.
    EXPECT_EQ(s.Tilfaeldig(1431655766), 581869302);
    EXPECT_EQ(s.Tilfaeldig(1431655766), 545404204);
}

TEST(Vokabular, SortingTheThirteenNamesGivesTheCitationOrder) {
    std::vector<int> koder;
    for (int k = 1; k <= 13; ++k)
        koder.push_back(k);
    // Sorts codes by their names with Tekst's unsigned comparison; AlfabetiskOrden must list the
    // same codes, counted from 1.
    std::sort(koder.begin(), koder.end(),
              [](int a, int b) { return Sidegruppenavne[a] < Sidegruppenavne[b]; });
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(koder[static_cast<std::size_t>(i - 1)], AlfabetiskOrden[i]) << i;
}

TEST(Vokabular, OeSortsAfterEveryOtherName) {
    EXPECT_EQ(Sidegruppenavne[15].bytes(), "\xD8");
    // Ø is 216 in Windows-1252, above the ASCII letters, so it sorts last without a special rule.
    for (int k = 1; k <= 14; ++k)
        EXPECT_LT(Sidegruppenavne[k], Sidegruppenavne[15]) << k;
}

TEST(Vokabular, TablesHoldTheirFixedEntries) {
    EXPECT_EQ(Talord[1], "");
    EXPECT_EQ(Talord[2], "di");
    EXPECT_EQ(Talord[10], "deca");
    EXPECT_EQ(Talord[11], "undeca");
    EXPECT_EQ(Talord[20], "icosa");
    EXPECT_EQ(Stammer[1], "meth");
    EXPECT_EQ(Stammer[12], "dodec");
    EXPECT_GT(Alkylrang[Kode::Isobutyl], Alkylrang[Kode::SecButyl]);
    EXPECT_LT(Alkylrang[Kode::TertButyl], Alkylrang[Kode::Propyl]);
}

TEST(Sidekaede, GivesTheLongestCarbonChainOfAlkylGroupsOnly) {
    // Indexed by code: 4 to 11 have chains of 1 to 4 carbons, and -1 marks a code that is no alkyl
    // group, the end codes 0 and 15 included.
    const int forventet[16] = {-1, -1, -1, -1, 1, 2, 3, 2, 4, 3, 3, 2, -1, -1, -1, -1};
    for (int kode = 0; kode <= 15; ++kode)
        EXPECT_EQ(Sidekaede(kode), forventet[kode]) << kode;
}
