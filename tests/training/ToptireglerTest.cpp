// Where a total enters the top-ten list, the insertion, and the percentage
// of the result line.
#include "training/Toptiregler.h"
#include "training/Toptitabel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vexa {
namespace {

// The rows are 50, 40, 40, 30. A total of 40 goes below both equals to row 4, 41 goes above them
// to row 2, and 1 takes row 5, the first empty one.
TEST(Toptiregler, FindPladsPlacesBelowEqualPoints) {
    const ToptiTabel t = tabel({50, 40, 40, 30});
    struct Tilfaelde {
        std::int32_t total;
        bool paaListen;
        std::int32_t plads;
    };
    for (const auto& c : {Tilfaelde{40, true, 4}, Tilfaelde{41, true, 2}, Tilfaelde{1, true, 5},
                          Tilfaelde{51, true, 1}, Tilfaelde{0, false, 10}}) {
        const Placering p = FindPlads(t, c.total);
        EXPECT_EQ(p.PaaListen, c.paaListen) << c.total;
        // The place is compared only for totals that enter the list; the 10 given for total 0 is
        // not checked.
        if (c.paaListen) {
            EXPECT_EQ(p.Plads, c.plads) << c.total;
        }
    }
    EXPECT_FALSE(FindPlads(ToptiTabel{}, 0).PaaListen); // the start table
}

TEST(Toptiregler, InsertingAtTheLastRowPushesItIntoTheSpare) {
    // Eleven totals fill the ten rows shown and the spare row 11.
    ToptiTabel t = tabel({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    // R10 moves to the spare row and R11, with 5 points, drops out; the rows above stay put.
    IndsaetIListen(t, 10, Tekst<100>("Ny"), 15);
    EXPECT_EQ(t[10], (ToptiRaekke{Tekst<100>("Ny"), 15}));
    EXPECT_EQ(t[11], (ToptiRaekke{Tekst<100>("R10"), 10}));
    EXPECT_EQ(t[9], (ToptiRaekke{Tekst<100>("R9"), 20}));

    // Now all rows move down one: R1 to row 2, R9 to row 10 and "Ny" to row 11.
    IndsaetIListen(t, 1, Tekst<100>("Top"), 200);
    EXPECT_EQ(t[1].Navn, "Top");
    EXPECT_EQ(t[2].Navn, "R1");
    EXPECT_EQ(t[11].Navn, "Ny"); // the old spare row is lost
}

TEST(Toptiregler, PercentageHasOneDecimalHalfUpInFiveCharacters) {
    struct Tilfaelde {
        std::int32_t total, mulig;
        const char* tekst;
    };
    // The halves are the hard cases: 12.25 must give 12.3, where rounding to even gives 12.2, and
    // 0.15 must give 0.2, though the nearest double lies just below 0.15.
    for (const auto& c : {Tilfaelde{20, 30, " 66.7"}, Tilfaelde{49, 400, " 12.3"}, // 12.25
                          Tilfaelde{30, 30, "100.0"}, Tilfaelde{0, 30, "  0.0"},
                          Tilfaelde{1, 3, " 33.3"}, Tilfaelde{3, 2000, "  0.2"}, // 0.15
                          Tilfaelde{1, 8, " 12.5"}, Tilfaelde{7, 9, " 77.8"}})
        EXPECT_EQ(Procent(c.total, c.mulig), c.tekst) << c.total << "/" << c.mulig;
}

// The printed list's points column, in the program and the page alike.
TEST(Toptiregler, PrintedPointsEndInTheTenthColumn) {
    // Ten characters, filled with spaces from the left; the largest 32-bit total has ten digits
    // and fills them exactly.
    EXPECT_EQ(Udskriftspoint(0), "         0");
    EXPECT_EQ(Udskriftspoint(259), "       259");
    EXPECT_EQ(Udskriftspoint(-35), "       -35");
    EXPECT_EQ(Udskriftspoint(2147483647), "2147483647");
    EXPECT_EQ(Udskriftspoint(-2147483647 - 1), "-2147483648"); // wider than the column
}

} // namespace
} // namespace vexa
