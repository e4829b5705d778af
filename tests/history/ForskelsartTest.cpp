// What the wrong answers described, and which way each task asked, kept in
// the history: a training played through the model with wrong names and a
// wrong drawing, written and read back, counted for "Min udvikling"; and a
// history kept before either was read and written as before.
#include "history/Historik.h"
#include "history/Udvikling.h"
#include "training/Skiftevistraening.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

using namespace historik;

TEST(Forskelsart, WrongNamesAndDrawingsAreKeptWithWhatTheyDescribed) {
    Traeningspost post = SkiftevisMedFejl();
    ASSERT_EQ(post.opgaver.size(), 2u);
    const Opgavepost& navn = post.opgaver[0];
    EXPECT_FALSE(navn.tegn);
    ASSERT_EQ(navn.tips.size(), 2u);
    EXPECT_EQ(navn.tips[0].forskel, Forskelsart::SidegruppeMangler);
    EXPECT_EQ(navn.tips[1].forskel, Forskelsart::KaedeForLang);
    const Opgavepost& tegning = post.opgaver[1];
    EXPECT_TRUE(tegning.tegn);
    ASSERT_EQ(tegning.tips.size(), 1u);
    EXPECT_EQ(tilUtf8(tegning.tips[0].tekst),
              "Kæden er for lang: navnet har 3 C i den længste kæde");
    EXPECT_EQ(tegning.tips[0].forskel, Forskelsart::KaedeForLang);

    // Written in the history's words and read back the same.
    post.tidspunkt = "2027-01-04T10:00:00+01:00";
    const std::string linje = TilLinje(post);
    for (const char* ord : {R"("forskel":"sidegruppe_mangler"})", R"("forskel":"kaede_for_lang"})",
                            R"("udfald":"loest","opgave":"tegn"})"})
        EXPECT_NE(linje.find(ord), std::string::npos) << ord;
    const Linjelaesning laest = LaesTraening(linje);
    ASSERT_TRUE(laest.traening) << laest.grund;
    EXPECT_EQ(*laest.traening, post);

    // Counted apart for the two ways.
    const Udvikling u = LavUdvikling({post});
    EXPECT_TRUE(u.beggeMaader());
    EXPECT_EQ(u.besvarede, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(u.forskelle[0], (std::vector<Forskelsantal>{{Forskelsart::KaedeForLang, 1},
                                                          {Forskelsart::SidegruppeMangler, 1}}));
    EXPECT_EQ(u.forskelle[1], (std::vector<Forskelsantal>{{Forskelsart::KaedeForLang, 1}}));
    EXPECT_EQ(tilUtf8(Forskelssaetning(u, Maade::Navngiv)),
              "Dine forkerte navne betegnede oftest en kæde med for mange C (1 af 2 gange)");
    EXPECT_EQ(tilUtf8(Forskelssaetning(u, Maade::Tegn)),
              "Dine forkerte tegninger viste oftest en kæde med for mange C (1 af 1 gang)");
    // Named at the third try, drawn at the second: neither right first time.
    EXPECT_EQ(u.klasserPr[0], (std::vector<Rate>{{Klasse::Alkan, 1, 0}}));
    EXPECT_EQ(u.klasserPr[1], (std::vector<Rate>{{Klasse::Alkan, 1, 0}}));
    EXPECT_EQ(u.klasser, (std::vector<Rate>{{Klasse::Alkan, 2, 0}}));
}

// A line as the history wrote it before tasks kept their way and hints their
// kind: naming tasks of unknown kinds, written again byte for byte.
TEST(Forskelsart, AnEarlierHistoryReadsAsNamingTasksAndIsWrittenAsItWas) {
    const std::string linje =
        R"({"tidspunkt":"2026-12-15T20:01:02+01:00","stofvalg":2,"niveau":1,"sidegrupper":[1,2,3,4],)"
        R"("tidsgraense":300,"point":0,"mulige_point":40,"procent":0.0,"afbrudt":true,)"
        R"("betingelser_skiftet":false,"opgaver":[{"navn":"1-brom-1-methylcyclopropan",)"
        R"("klasse":2,"stofvalg":2,"niveau":1,"sidegrupper":[1,2,3,4],"stof":{"Stoftype":2,)"
        R"("Binding":0,"GruppeNr":0,"Kaedelaengde":3,"AntalTilladte":4,"AntalSidegrupper":2,)"
        R"("Startforlaengelse":-1,"Slutforlaengelse":-1,)"
        R"("Pladser":"140f000000ff0000000000000000000000000000000000000000000000000000"},)"
        R"("tips":[{"kode":15,"tekst":"Stavefejl eller glemt nummer"}],)"
        R"("forsoeg":1,"udfald":"afbrudt"}]})";
    const Laest laest = Laes(Hovedlinje() + "\n" + linje + "\n");
    ASSERT_EQ(laest.traeninger.size(), 1u);
    ASSERT_TRUE(laest.skader.empty());
    const Opgavepost& o = laest.traeninger[0].opgaver.at(0);
    EXPECT_FALSE(o.tegn);
    EXPECT_EQ(o.tips.at(0).forskel, Forskelsart::Ingen);
    EXPECT_EQ(TilLinje(laest.traeninger[0]), linje);
    const Udvikling u = LavUdvikling(laest.traeninger);
    EXPECT_FALSE(u.beggeMaader());
    EXPECT_TRUE(u.forskelle[0].empty());
    EXPECT_TRUE(Forskelssaetning(u, Maade::Navngiv).tom());

    // A way or a kind this program never writes is a damaged line.
    struct Skadet {
        const char* fra;
        const char* til;
        const char* grund;
    };
    for (const Skadet& s : {
             Skadet{R"("udfald":"afbrudt"})", R"("udfald":"afbrudt","opgave":"tegne"})",
                    R"("opgave" skal være "navn" eller "tegn")"},
             Skadet{R"(glemt nummer"})", R"(glemt nummer","forskel":"kaede"})",
                    R"("forskel" er ikke en kendt forskel)"},
             Skadet{R"(glemt nummer"})", R"(glemt nummer","forskel":3})",
                    R"("forskel" skal være en tekst)"},
         }) {
        std::string skadet = linje;
        ASSERT_NE(skadet.find(s.fra), std::string::npos) << s.fra;
        skadet.replace(skadet.find(s.fra), std::string(s.fra).size(), s.til);
        const Linjelaesning l = LaesTraening(skadet);
        EXPECT_FALSE(l.traening) << s.til;
        EXPECT_EQ(tilUtf8(l.grund), s.grund);
    }
    // Written out, "opgave":"navn" is left out as for every naming task.
    std::string navngiv = linje;
    navngiv.replace(navngiv.find(R"("udfald":"afbrudt"})"), 19,
                    R"("udfald":"afbrudt","opgave":"navn"})");
    const Linjelaesning l = LaesTraening(navngiv);
    ASSERT_TRUE(l.traening) << l.grund;
    EXPECT_EQ(TilLinje(*l.traening), linje);
}

} // namespace
} // namespace vexa::test
