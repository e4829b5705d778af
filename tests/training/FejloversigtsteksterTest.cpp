// The summary's heading and the outcome lines of "Mine fejl".
#include "training/texts/Fejloversigtstekster.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa {
namespace {

// The tests fill a Fejloversigt by hand, with just the fields a text is built from, and compare
// the whole sentence in UTF-8. No training is played, so a failure here lies in the wording and
// not in how the summary was collected.
TEST(Fejloversigtstekster, HeadingSaysWhichTrainingAndCountsInDanish) {
    struct Tilfaelde {
        int opgaver, loeste;
        bool forrige;
        const char* forventet;
    };
    // Without tasks the heading is a sentence of its own, with no counts. Otherwise only the word
    // for the tasks is inflected: 1 gives "opgave", 3 and 12 give "opgaver", while "løst" is the
    // same for 0, 1 and 10.
    const Tilfaelde tilfaelde[] = {
        {0, 0, false, "Træningen har ikke stillet nogen opgaver endnu."},
        {1, 0, false, "Denne træning: 1 opgave, 0 løst."},
        {1, 1, true, "Forrige træning: 1 opgave, 1 løst."},
        {3, 1, false, "Denne træning: 3 opgaver, 1 løst."},
        {12, 10, true, "Forrige træning: 12 opgaver, 10 løst."},
    };
    for (const Tilfaelde& t : tilfaelde) {
        Fejloversigt o;
        o.opgaver = t.opgaver;
        o.loeste = t.loeste;
        o.forrigeTraening = t.forrige;
        EXPECT_EQ(tilUtf8(Oversigtsoverskrift(o)), t.forventet);
    }
}

TEST(Fejloversigtstekster, OutcomeLines) {
    EXPECT_EQ(tilUtf8(Udfaldstekst(Opgaveudfald::TreForkerte)), "(tre forkerte svar)");
    EXPECT_EQ(tilUtf8(Udfaldstekst(Opgaveudfald::Afbrudt)), "(ikke besvaret rigtigt)");
    EXPECT_EQ(tilUtf8(IngenFejl()), "Ingen fejl.");
    EXPECT_EQ(tilUtf8(AlleLoest()), "Ingen - alle stoffer er løst.");
}

TEST(Fejloversigtstekster, TheUnsolvedAreWordedForWhatTheirTasksAsked) {
    struct Tilfaelde {
        std::vector<bool> tegn; // one compound not solved for each
        const char* titel;
        const char* tip;
    };
    // The words follow which kinds of task occur, not how many: two naming tasks read like the
    // empty list, which falls back on the naming words. One task of each kind gives the words for
    // both.
    const Tilfaelde tilfaelde[] = {
        {{},
         "Stoffer, du ikke fik navngivet rigtigt:",
         "Navngiv stofferne igen, uden point og uden tid"},
        {{false, false},
         "Stoffer, du ikke fik navngivet rigtigt:",
         "Navngiv stofferne igen, uden point og uden tid"},
        {{true},
         "Stoffer, du ikke fik tegnet rigtigt:",
         "Tegn stofferne igen, uden point og uden tid"},
        {{false, true},
         "Stoffer, du ikke fik navngivet eller tegnet rigtigt:",
         "Navngiv og tegn stofferne igen, uden point og uden tid"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        Fejloversigt o;
        for (const bool tegn : t.tegn) {
            // Only the kind of task is set; the compound keeps its defaults, as neither text
            // mentions it.
            UloestStof u;
            u.tegn = tegn;
            o.uloeste.push_back(u);
        }
        EXPECT_EQ(tilUtf8(Stoftitel(o)), t.titel);
        EXPECT_EQ(tilUtf8(OevIgenTip(o)), t.tip);
    }
}

TEST(Fejloversigtstekster, PictureIsDescribedByTheFormulaShown) {
    const NavneTekst navn = "2,2-dimethylpropan";
    EXPECT_EQ(tilUtf8(Billedbeskrivelse(Formelart::Struktur, navn)),
              "Strukturformel for 2,2-dimethylpropan");
    EXPECT_EQ(tilUtf8(Billedbeskrivelse(Formelart::Streg, navn)),
              "Stregformel for 2,2-dimethylpropan");
    // With both formulas the second word is in lower case, since the two form one phrase.
    EXPECT_EQ(tilUtf8(Billedbeskrivelse(Formelart::Begge, navn)),
              "Strukturformel og stregformel for 2,2-dimethylpropan");
}

} // namespace
} // namespace vexa
