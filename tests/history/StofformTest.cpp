// The history reads its compounds with the core's one record reader: the
// hexadecimal form it writes, the array form everything else writes, and the
// same check as every other reader of a record.
#include "history/Historik.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

using namespace historik;

std::string linjeMed(const std::string& stof) {
    return R"({"tidspunkt":"2026-12-15T20:01:02+01:00","stofvalg":2,"niveau":1,)"
           R"("sidegrupper":[1,2,3,4],"tidsgraense":300,"point":10,"mulige_point":10,)"
           R"("procent":100.0,"afbrudt":false,"betingelser_skiftet":false,)"
           R"("opgaver":[{"navn":"2-methylpropan","klasse":0,"stofvalg":2,"niveau":1,)"
           R"("sidegrupper":[1,2,3,4],"stof":)" +
           stof + R"(,"tips":[],"forsoeg":1,"udfald":"loest"}]})";
}

const std::string Felter = R"({"Stoftype":0,"Binding":0,"GruppeNr":0,"Kaedelaengde":3,)"
                           R"("AntalTilladte":2,"AntalSidegrupper":1,"Startforlaengelse":-1,)"
                           R"("Slutforlaengelse":-1,"Pladser":)";

TEST(Historikstof, BothFormsOfThePlacesReadAndTheRecordCheckRefusesWhatCannotBe) {
    const std::string hex =
        Felter + R"("0000400000000000000000000000000000000000000000000000000000000000"})";
    const std::string lister = Felter +
                               R"([[0,0,0,0],[4,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
                               R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
                               R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]})";
    std::string binding1 = hex;
    binding1.replace(binding1.find("\"Binding\":0"), 11, "\"Binding\":1");
    std::string udenforKaeden = hex;
    udenforKaeden.replace(udenforKaeden.find("\"0000"), 21, "\"00004000000000000004");

    const Laest laest = Laes(Hovedlinje() + "\n" + linjeMed(hex) + "\n" + linjeMed(lister) + "\n" +
                             linjeMed(binding1) + "\n" + linjeMed(udenforKaeden) + "\n");
    ASSERT_EQ(laest.traeninger.size(), 2u);
    EXPECT_EQ(laest.traeninger[0], laest.traeninger[1]);
    EXPECT_EQ(laest.traeninger[1].opgaver.at(0).stof.Pladser[2][1], Kode::Methyl);
    // Written again, a training read from the array form is the file's own
    // line.
    EXPECT_EQ(TilLinje(laest.traeninger[1]), linjeMed(hex));

    ASSERT_EQ(laest.skader.size(), 2u);
    EXPECT_EQ(laest.skader[0].linje, 4);
    EXPECT_EQ(tilUtf8(laest.skader[0].grund), "\"Binding\" skal være 0, 2 eller 3");
    EXPECT_EQ(laest.skader[1].linje, 5);
    EXPECT_EQ(tilUtf8(laest.skader[1].grund),
              "\"stof\" er ikke et stof, programmet kan have stillet");
}

} // namespace
} // namespace vexa::test
