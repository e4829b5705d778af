// When a window is shown afresh: the rule the program, the page and the tool
// follow, as sequences of windows coming to the front.
#include "training/Aktivering.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa {
namespace {

struct Skridt {
    bool vist; // shown by the program, or come back to by the student
    Vindue vindue;
    bool aktiveret; // the main window is shown afresh
};

TEST(Aktivering, TheMainWindowIsShownAfreshOnlyAfterAnotherOfTheProgramsWindows) {
    const struct {
        const char* hvad;
        std::vector<Skridt> skridt;
    } forloeb[] = {
        {"shown at start", {{true, Vindue::Hovedvindue, true}}},
        {"a click in it while in front",
         {{true, Vindue::Hovedvindue, true}, {false, Vindue::Hovedvindue, false}}},
        {"back from the options dialog",
         {{true, Vindue::Hovedvindue, true},
          {true, Vindue::Valg, false},
          {false, Vindue::Hovedvindue, true},
          {false, Vindue::Hovedvindue, false}}},
        {"back from a message box or the help",
         {{true, Vindue::Hovedvindue, true},
          {true, Vindue::Andet, false},
          {false, Vindue::Hovedvindue, false}}},
        {"back from Mine fejl, after its large view",
         {{true, Vindue::Hovedvindue, true},
          {true, Vindue::MineFejl, false},
          {true, Vindue::StortStof, false},
          {false, Vindue::MineFejl, false},
          {false, Vindue::Hovedvindue, true}}},
        {"a form, then the help, then back",
         {{false, Vindue::Topti, false},
          {false, Vindue::Andet, false},
          {false, Vindue::Hovedvindue, true}}},
        {"every other window of the program counts",
         {{false, Vindue::Sidegrupper, false},
          {false, Vindue::Hovedvindue, true},
          {false, Vindue::Funktionsgrupper, false},
          {false, Vindue::Hovedvindue, true},
          {false, Vindue::Om, false},
          {false, Vindue::Hovedvindue, true},
          {false, Vindue::MinUdvikling, false},
          {false, Vindue::Hovedvindue, true}}},
    };
    for (const auto& f : forloeb) {
        Aktivering hoved(Vindue::Hovedvindue);
        for (std::size_t i = 0; i < f.skridt.size(); ++i) {
            const Skridt& t = f.skridt[i];
            EXPECT_EQ(t.vist ? hoved.vist(t.vindue) : hoved.frem(t.vindue), t.aktiveret)
                << f.hvad << ", step " << i + 1;
        }
    }
}

TEST(Aktivering, EachWindowKeepsItsOwnCount) {
    Aktivering hoved(Vindue::Hovedvindue);
    Aktivering topti(Vindue::Topti);
    const auto frem = [&](Vindue v) { return std::pair{hoved.frem(v), topti.frem(v)}; };
    EXPECT_EQ(frem(Vindue::Topti), std::pair(false, false)); // the dialog never left the front
    EXPECT_EQ(frem(Vindue::Hovedvindue), std::pair(true, false));
    EXPECT_EQ(frem(Vindue::Topti), std::pair(false, true));
    EXPECT_EQ(frem(Vindue::Andet), std::pair(false, false));
    EXPECT_EQ(frem(Vindue::Topti), std::pair(false, false)); // a name typed there survives
}

} // namespace
} // namespace vexa
