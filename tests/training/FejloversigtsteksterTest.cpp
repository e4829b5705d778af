// The summary's heading and the outcome lines of "Mine fejl".
#include "training/texts/Fejloversigtstekster.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(Fejloversigtstekster, HeadingSaysWhichTrainingAndCountsInDanish) {
    struct Tilfaelde {
        int opgaver, loeste;
        bool forrige;
        const char* forventet;
    };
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

TEST(Fejloversigtstekster, PictureIsDescribedByTheFormulaShown) {
    const NavneTekst navn = "2,2-dimethylpropan";
    EXPECT_EQ(tilUtf8(Billedbeskrivelse(Formelart::Struktur, navn)),
              "Strukturformel for 2,2-dimethylpropan");
    EXPECT_EQ(tilUtf8(Billedbeskrivelse(Formelart::Streg, navn)),
              "Stregformel for 2,2-dimethylpropan");
    EXPECT_EQ(tilUtf8(Billedbeskrivelse(Formelart::Begge, navn)),
              "Strukturformel og stregformel for 2,2-dimethylpropan");
}

} // namespace
} // namespace vexa
