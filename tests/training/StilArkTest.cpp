// Posing a sheet: no compound twice while the options allow more, and the
// sheet cut short when they do not.
#include "training/StilArk.h"
#include "training/start/Startargumenter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vexa {
namespace {

IndeksTabel<bool, 1, 13> ingenSidegrupper() {
    return IndeksTabel<bool, 1, 13>{};
}

StilletArk ark(std::uint32_t seed, const Startbetingelser& b, int antal) {
    VexaAlment s;
    StartTrin(s, seed, "");
    AnvendStartbetingelser(s, b);
    return StilArk(s, antal);
}

// Level 1, only alcohols, the start side groups: few enough compounds that a
// sheet of 25 drawn without looking repeats some on almost every seed.
TEST(StilArk, NoCompoundTwiceOnASheet) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const StilletArk a = ark(seed, {1, 21, {}, {}, {}, {}}, 25);
        ASSERT_EQ(a.opgaver.size(), 25u) << seed;
        EXPECT_TRUE(a.fuldt());
        std::set<std::string> navne;
        for (const Arkstof& o : a.opgaver)
            EXPECT_TRUE(navne.insert(o.navn.str()).second)
                << "seed " << seed << ": " << o.navn.str();
    }
}

TEST(StilArk, SameSeedSameSheet) {
    const StilletArk a = ark(42, {4, 11, {}, {}, {}, {}}, 30);
    const StilletArk b = ark(42, {4, 11, {}, {}, {}, {}}, 30);
    ASSERT_EQ(a.opgaver.size(), b.opgaver.size());
    for (std::size_t i = 0; i < a.opgaver.size(); ++i) {
        EXPECT_EQ(a.opgaver[i].navn, b.opgaver[i].navn);
        EXPECT_EQ(a.opgaver[i].genereret, b.opgaver[i].genereret);
    }
}

// What the tasks ask follows "Opgaven er": the name, the drawing, or the
// one and the other in turn from the name on; the compounds are the same.
TEST(StilArk, TheTasksAskTheNameTheDrawingOrEachInTurn) {
    const StilletArk navn = ark(42, {4, 11, {}, {}, {}, Opgaveart::Navngiv}, 5);
    const StilletArk tegn = ark(42, {4, 11, {}, {}, {}, Opgaveart::Tegn}, 5);
    const StilletArk skiftevis = ark(42, {4, 11, {}, {}, {}, Opgaveart::Skiftevis}, 5);
    const auto tegneopgaver = [](const StilletArk& a) {
        std::string t;
        for (const Arkstof& o : a.opgaver)
            t += o.tegn ? 'T' : 'N';
        return t;
    };
    EXPECT_EQ(tegneopgaver(navn), "NNNNN");
    EXPECT_EQ(tegneopgaver(tegn), "TTTTT");
    EXPECT_EQ(tegneopgaver(skiftevis), "NTNTN");
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(navn.opgaver[i].navn, tegn.opgaver[i].navn);
        EXPECT_EQ(navn.opgaver[i].navn, skiftevis.opgaver[i].navn);
    }
}

// Options that allow fewer compounds than asked for give each of them once.
TEST(StilArk, OptionsWithTooFewCompoundsGiveEachOnce) {
    struct Tilfaelde {
        const char* navn;
        Startbetingelser b;
        std::set<std::string> navne;
    };
    const Tilfaelde tilfaelde[] = {
        {"only benzene compounds, no side groups",
         {1, 20, ingenSidegrupper(), {}, {}, {}},
         {"benzen"}},
        {"level 1, only alkanes, no side groups",
         {1, 17, ingenSidegrupper(), {}, {}, {}},
         {"methan", "ethan", "propan", "butan", "pentan", "hexan", "heptan", "octan"}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        const StilletArk a = ark(9, t.b, 25);
        EXPECT_EQ(a.oensket, 25);
        EXPECT_FALSE(a.fuldt());
        std::set<std::string> navne;
        for (const Arkstof& o : a.opgaver)
            navne.insert(o.navn.str());
        EXPECT_EQ(a.opgaver.size(), navne.size());
        EXPECT_EQ(navne, t.navne);
    }
    // Asked for no more than there are, the sheet is full.
    EXPECT_TRUE(ark(9, {1, 17, ingenSidegrupper(), {}, {}, {}}, 8).fuldt());
}

} // namespace
} // namespace vexa
