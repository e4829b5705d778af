// Posing a task: the state it leaves and the settings where only one name exists.
#include "training/StilOpgave.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "state/VexaAlment.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(StilOpgave, OpensTheTaskAndCountsItsPoints) {
    VexaAlment s;
    StartTrin(s, 7, "");
    s.Forsoeg = 2;
    s.Rigtigt = true;
    s.MuligTotal = 40;
    const StilletOpgave opgave = StilOpgave(s);

    // Seed 7 draws a pentane with methyl on its first carbon and chlor on its
    // fourth: the longest chain is a hexane, numbered from the chlor end.
    // Points: 25 for the class choice + 4 x 4 for four kinds allowed + 15 for
    // an alkane + 2 x 7 for the chlor = 70, halved at level 1 and 5 minutes.
    EXPECT_EQ(s.Forsoeg, 0);
    EXPECT_FALSE(s.Rigtigt);
    EXPECT_EQ(s.StofNavn.bytes(), "2-chlorhexan");
    EXPECT_EQ(opgave.score, 35);
    EXPECT_EQ(s.MuligScore, 35);
    EXPECT_EQ(s.MuligTotal, 75);

    // The returned record is the drawn one: naming it again gives the same
    // name and the record the task holds.
    Stofpost stof = opgave.genereret;
    Navnedele navn;
    LavNavn(stof, navn);
    EXPECT_EQ(stof, s.Stof);
    EXPECT_EQ(SamletNavn(navn, stof.Stoftype), s.StofNavn);
}

TEST(StilOpgave, SameSeedSameTasks) {
    VexaAlment a;
    VexaAlment b;
    StartTrin(a, 99, "");
    StartTrin(b, 99, "");
    for (int i = 0; i < 50; ++i) {
        const StilletOpgave x = StilOpgave(a);
        const StilletOpgave y = StilOpgave(b);
        ASSERT_EQ(x.genereret, y.genereret);
        ASSERT_EQ(a.StofNavn, b.StofNavn);
    }
}

TEST(StilOpgave, ATaskComesEvenWhenOnlyOneNameIsPossible) {
    VexaAlment s;
    StartTrin(s, 3, "");
    s.StofValg = 17 + Klasse::Benzen;
    for (int kode = 1; kode <= 13; ++kode)
        s.TilladteSidegrupper[kode] = false;
    for (int i = 0; i < 3; ++i) {
        StilOpgave(s);
        EXPECT_EQ(s.StofNavn, "benzen");
    }
}

} // namespace
} // namespace vexa
