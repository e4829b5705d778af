// The skeletal formula's last resort: the search for arrangements of all
// groups at once in which no two groups make a fault. Each group here is one
// atom hung on a root, its arrangements written out by hand.
#include "drawing/skeletal/Stregpladssoegning.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace vexa::tegning {
namespace {

// A one-atom group on the root at `rod`, its atom at `atom`.
Grenstilling enkelt(int rod, Stregpunkt rodPunkt, Stregpunkt atom) {
    Grenstilling g;
    g.rod = rod;
    g.rodPunkt = rodPunkt;
    g.antal = 1;
    g.p[0] = atom;
    g.fra[0] = -1;
    g.synlige = 1;
    g.boks = {rodPunkt.x, rodPunkt.y, rodPunkt.x, rodPunkt.y};
    g.boks.med(atom);
    g.boks = {g.boks.x1 - AtomAfstand, g.boks.y1 - AtomAfstand, g.boks.x2 + AtomAfstand,
              g.boks.y2 + AtomAfstand};
    return g;
}

// Groups built from their arrangements; every group can come near every
// other.
struct Opgave {
    std::deque<Grenstilling> stillinger; // stable addresses
    std::vector<Pladsgruppe> grupper;

    void gruppe(int rod, Stregpunkt rodPunkt, const std::vector<Stregpunkt>& atomer) {
        Pladsgruppe g;
        for (const auto& a : atomer) {
            stillinger.push_back(enkelt(rod, rodPunkt, a));
            g.stillinger.push_back(&stillinger.back());
        }
        for (auto& h : grupper) {
            h.naboer.push_back(static_cast<int>(grupper.size()));
            g.naboer.push_back(static_cast<int>(&h - grupper.data()));
        }
        grupper.push_back(g);
    }
};

TEST(Pladssoegning, AGroupWithOneWayLeftPushesTheOtherOutOfItsFirstChoice) {
    // A on (0, 0) would rather point right, to (1, 0); B on (2, 0) can only
    // point to (1, 0.3), 0.3 from there, so A points down.
    Opgave o;
    o.gruppe(0, {0, 0}, {{1, 0}, {0, -1}});
    o.gruppe(1, {2, 0}, {{1, 0.3}});
    std::vector<int> valg;
    long arbejde = 0;
    ASSERT_TRUE(FindPlads(o.grupper, valg, arbejde, 1000));
    EXPECT_EQ(valg, (std::vector<int>{1, 0}));
}

TEST(Pladssoegning, OnlyACrossingOrAtomsNearerThanSevenTenthsAreFaults) {
    struct Tilfaelde {
        const char* hvad;
        Stregpunkt b; // B's atom; B hangs on (1, 0), A's atom stands at (1, 1)
        bool fundet;
    };
    const Tilfaelde tabel[] = {
        {"atoms 0.3 apart", {1.3, 1}, false},
        {"atoms 0.69 apart", {1.69, 1}, false},
        {"bonds crossing, atoms 1 apart", {0, 1}, false},
        {"atoms 0.72 apart: cramped, no fault", {1.72, 1}, true},
        {"atoms 1 apart, bonds apart", {2, 1}, true},
    };
    for (const auto& t : tabel) {
        Opgave o;
        o.gruppe(0, {0, 0}, {{1, 1}});
        o.gruppe(1, {1, 0}, {t.b});
        std::vector<int> valg;
        long arbejde = 0;
        EXPECT_EQ(FindPlads(o.grupper, valg, arbejde, 1000), t.fundet) << t.hvad;
    }
}

TEST(Pladssoegning, ADeadEndOneGroupDeeperSendsTheSearchBackToItsCause) {
    // Three groups far off to the left, free to point anywhere, and three at
    // the right that fit only one way. C would rather point right, which
    // leaves D only its upward way; E, 0.3 or less from that whichever way
    // it points, then has none. The search must go back to C, not to the far
    // groups, and turn C up so that D can point left.
    Opgave o;
    o.gruppe(0, {-20, 0}, {{-20, 1}, {-20, -1}});
    o.gruppe(1, {-24, 0}, {{-24, 1}, {-24, -1}});
    o.gruppe(2, {-28, 0}, {{-28, 1}, {-28, -1}});
    o.gruppe(3, {0, 0}, {{1, 0}, {0, 1}});       // C
    o.gruppe(4, {2, 0}, {{1, 0.2}, {2, 1}});     // D
    o.gruppe(5, {4, 0}, {{2.3, 1}, {2.2, 1.1}}); // E
    std::vector<int> valg;
    long arbejde = 0;
    ASSERT_TRUE(FindPlads(o.grupper, valg, arbejde, 100000));
    EXPECT_EQ(valg, (std::vector<int>{0, 0, 0, 1, 0, 0}));
}

TEST(Pladssoegning, GivesUpOnceTheWorkAllowedIsSpent) {
    Opgave o;
    o.gruppe(0, {0, 0}, {{1, 0}, {0, -1}});
    o.gruppe(1, {2, 0}, {{1, 0.3}});
    std::vector<int> valg;
    long arbejde = 0;
    EXPECT_FALSE(FindPlads(o.grupper, valg, arbejde, 0));
    EXPECT_GT(arbejde, 0);
    // A group with no arrangement at all: nothing to search.
    Opgave tom;
    tom.gruppe(0, {0, 0}, {});
    arbejde = 0;
    EXPECT_FALSE(FindPlads(tom.grupper, valg, arbejde, 1000));
}

} // namespace
} // namespace vexa::tegning
