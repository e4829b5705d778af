// The numbers behind the plots of "Min udvikling", worked out by hand for a
// small history of seven trainings.
#include "history/Udvikling.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

using namespace historik;

// Builds one task of a class on a fixed chain length of 5. The side groups go on successive
// positions from 1, one to a position, so a kind given twice ends up at two places of the same
// compound. Every tip gets the same error code, which leaves the text alone to tell tips apart.
Opgavepost opgave(int klasse, std::vector<int> sidegrupper, int forsoeg, Opgaveudfald udfald,
                  std::vector<const char*> tips = {}) {
    Opgavepost o;
    o.stof.Stoftype = static_cast<std::uint8_t>(klasse);
    o.stof.Kaedelaengde = 5;
    int position = 1;
    for (const int kode : sidegrupper)
        o.stof.Pladser[position++][1] = static_cast<std::uint8_t>(kode);
    o.forsoeg = forsoeg;
    o.udfald = udfald;
    for (const char* tip : tips)
        o.tips.push_back({Fejlkode::Stavefejl, NavneTekst(fraUtf8(tip))});
    return o;
}

// The training's conditions are copied into each of its tasks, so all of them start at the
// training's level. A test that wants a switch of level has to change the tasks afterwards.
Traeningspost traening(int point, int mulige, int niveau, std::vector<Opgavepost> opgaver = {}) {
    Traeningspost p;
    p.point = point;
    p.muligePoint = mulige;
    p.betingelser.Niveau = static_cast<std::uint8_t>(niveau);
    p.opgaver = std::move(opgaver);
    for (Opgavepost& o : p.opgaver)
        o.betingelser = p.betingelser;
    return p;
}

using enum Opgaveudfald;

// The order matters: the trainings are numbered from 1 as they stand here, and both the rolling
// average and the recent hints look at the latest ones.
std::vector<Traeningspost> historik() {
    return {
        traening(50, 100, 1,
                 {opgave(Klasse::Alkan, {Kode::Methyl}, 1, Loest),
                  opgave(Klasse::Alkan, {}, 2, Loest, {"A"}),
                  opgave(Klasse::Cycloalkan, {Kode::Brom}, 3, TreForkerte, {"B", "A", "B"})}),
        // Nothing could be scored and nothing was answered: no point on the
        // curve, and the task says nothing.
        traening(0, 0, 1, {opgave(Klasse::Ether, {Kode::Brom}, 0, Afbrudt)}),
        traening(60, 80, 2,
                 {opgave(Klasse::Cycloalkan, {Kode::Methyl, Kode::Brom, Kode::Brom}, 1, Loest),
                  opgave(Klasse::Alkohol, {}, 1, Afbrudt, {"C"})}),
        traening(10, 100, 2),
        traening(20, 100, 4),
        traening(30, 100, 4),
        traening(40, 100, 4),
    };
}

// Training 2 has no possible points and gives no entry, yet it keeps its number: the entries go
// from 1 to 3 while the total stays 7. The average takes what there is until five entries exist,
// so number 5 gets (50+75+10+20)/4 = 38.75.
TEST(Udvikling, PercentagesWithLevelAndRollingAverageOfFive) {
    const Udvikling u = LavUdvikling(historik());
    EXPECT_EQ(u.traeninger, 7);
    const struct {
        int nummer;
        double procent;
        int niveau;
        double gennemsnit;
    } forventet[] = {
        {1, 50, 1, 50},    {3, 75, 2, 62.5}, {4, 10, 2, 45},
        {5, 20, 4, 38.75}, {6, 30, 4, 37},   {7, 40, 4, 35}, // 75+10+20+30+40
    };
    // Must stop the test on a mismatch, since the loop indexes the expected table by the result's
    // size.
    ASSERT_EQ(u.procenter.size(), std::size(forventet));
    for (std::size_t i = 0; i < u.procenter.size(); ++i) {
        EXPECT_EQ(u.procenter[i].nummer, forventet[i].nummer);
        EXPECT_DOUBLE_EQ(u.procenter[i].procent, forventet[i].procent);
        EXPECT_EQ(u.procenter[i].niveau, forventet[i].niveau);
        EXPECT_DOUBLE_EQ(u.procenter[i].gennemsnit, forventet[i].gennemsnit);
    }
}

TEST(Udvikling, ATrainingWhoseLevelChangedStandsAtTheLevelMostOfItsTasksHad) {
    // Started easy and switched to medium after the first task: it practised
    // medium, and it is marked as changed. A training at one level is not.
    Traeningspost skiftet =
        traening(30, 100, 1,
                 {opgave(Klasse::Alkan, {}, 1, Loest), opgave(Klasse::Alkan, {}, 1, Loest),
                  opgave(Klasse::Alkan, {}, 2, Loest)});
    // The tasks now stand at levels 1, 2 and 2 while the training itself still says 1, so an
    // expected 2 can only come from the tasks.
    skiftet.opgaver[1].betingelser.Niveau = 2;
    skiftet.opgaver[2].betingelser.Niveau = 2;
    skiftet.betingelserSkiftet = true;
    // One task at each level: the later counts.
    Traeningspost lige = skiftet;
    lige.opgaver.pop_back();
    const Udvikling u =
        LavUdvikling({skiftet, lige, traening(10, 100, 4, {opgave(0, {}, 1, Loest)})});
    ASSERT_EQ(u.procenter.size(), 3u);
    EXPECT_EQ(u.procenter[0].niveau, 2);
    EXPECT_TRUE(u.procenter[0].skiftet);
    EXPECT_EQ(u.procenter[1].niveau, 2);
    EXPECT_EQ(u.procenter[2].niveau, 4);
    EXPECT_FALSE(u.procenter[2].skiftet);
}

// Bromo counts 2 tasks: the cycloalkane with two bromo groups counts once, and the unanswered
// ether not at all. The alcohol was broken off after one attempt, so it counts as answered but not
// as right.
TEST(Udvikling, RightFirstTimePerClassAndSideGroupCountsEachAnsweredTaskOnce) {
    const Udvikling u = LavUdvikling(historik());
    EXPECT_EQ(u.klasser,
              (std::vector<Rate>{
                  {Klasse::Alkan, 2, 1}, {Klasse::Cycloalkan, 2, 1}, {Klasse::Alkohol, 1, 0}}));
    EXPECT_EQ(u.sidegrupper, (std::vector<Rate>{{Kode::Brom, 2, 1}, {Kode::Methyl, 2, 2}}));
    EXPECT_DOUBLE_EQ(u.klasser[0].procent(), 50);
    EXPECT_EQ(tilUtf8(Klassenavn(Klasse::Cycloalkan)), "Cycloalkaner");
    EXPECT_EQ(tilUtf8(Sidegruppenavn(Kode::SecButyl)), "Sec-butyl");
}

TEST(Udvikling, HintsMostOftenOverAllAndTheLastFive) {
    // Repeats within a task count: B comes twice from one task, A once from each of two.
    const Udvikling u = LavUdvikling(historik());
    // Equal counts keep the order they first came in.
    EXPECT_EQ(u.tipsAlle, (std::vector<Tipantal>{{"A", 2}, {"B", 2}, {"C", 1}}));
    // Only trainings 3 to 7 are left here, and C is their single hint.
    EXPECT_EQ(u.tipsSidste, (std::vector<Tipantal>{{"C", 1}}));
    EXPECT_TRUE(LavUdvikling({}).procenter.empty());
}

} // namespace
} // namespace vexa::test
