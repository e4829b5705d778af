// The builder's palette: which choices apply to what is selected, and which
// key chooses which.
#include "molekyle/Palet.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::molekyle::test {
namespace {

// Butane with a methyl on C2 and C3=C4.
Bygger bygget() {
    // The tests address atoms and bonds by the numbers these steps give: the chain's bonds are 0
    // to 2, the methyl is atom 4 and its bond 3. Adding or reordering steps can shift them.
    Bygger b;
    b.start(Byggestart::Kaede, 4);
    b.saetPaa(b.kaede()[1], Paasaetning::Methyl);
    b.saetBinding(2, Bindingsvalg::Dobbelt);
    return b;
}

// Joins the keys in palette order, so an expected string pins that order as well as which choices
// apply.
std::string gaeldende(const Bygger& b, Markering m) {
    std::string ud;
    for (const Paletvalg& v : Palet())
        if (Gaelder(v, b, m))
            ud += v.tast;
    return ud;
}

TEST(Palet, TheChoicesThatApplyFollowTheSelection) {
    // The single bond offers 2 and 3 and the double bond 1 and 3: the order a bond already has is
    // left out.
    const Bygger b = bygget();
    const struct {
        const char* hvad;
        Markering m;
        std::string taster;
    } tilfaelde[] = {
        {"nothing", {}, ""},
        {"a carbon of the start", Markering::atom(b.kaede()[0]), "HOKABCINMEPRUYST"},
        {"the methyl she put on", Markering::atom(4), "F"},
        {"a single bond", Markering::binding(0), "23ON"},
        {"the double bond", Markering::binding(2), "13"},
        {"the methyl's bond", Markering::binding(3), ""},
        {"an atom that is not there", Markering::atom(9), ""},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(gaeldende(b, t.m), t.taster) << t.hvad;
}

TEST(Palet, AKeyChoosesWhatItStandsForOnTheSelection) {
    const Bygger b = bygget();
    const Markering c1 = Markering::atom(b.kaede()[0]);
    const Markering binding = Markering::binding(0);
    // The next line dereferences this result, so a missing choice must end the test here. The
    // palette's keys are capitals, and a small m still finds its choice.
    ASSERT_NE(ValgAfTast('m', b, c1), nullptr);
    EXPECT_EQ(ValgAfTast('m', b, c1)->paasaetning, Paasaetning::Methyl);
    EXPECT_EQ(ValgAfTast('O', b, c1)->paasaetning, Paasaetning::Oxo);
    EXPECT_EQ(ValgAfTast('o', b, binding)->binding, Bindingsvalg::Oxygen);
    EXPECT_EQ(ValgAfTast('2', b, binding)->binding, Bindingsvalg::Dobbelt);
    EXPECT_EQ(ValgAfTast('2', b, c1), nullptr);
    EXPECT_EQ(ValgAfTast('m', b, binding), nullptr);
    EXPECT_EQ(ValgAfTast('f', b, Markering::atom(4))->art, Paletvalg::Art::Fjern);
    // No key stands for two choices on one kind of target.
    for (const Paletvalg& v : Palet())
        for (const Paletvalg& w : Palet())
            if (&v != &w && v.tast == w.tast) {
                // Two entries may share a key only if exactly one of them is a bond choice, as
                // with O and N; otherwise the selection could not decide which is meant.
                EXPECT_NE(v.art == Paletvalg::Art::Binding, w.art == Paletvalg::Art::Binding)
                    << v.tast;
            }
}

TEST(Palet, TheSelectionIsSaidAsTheBuilderSaysItsAtoms) {
    const Bygger b = bygget();
    // kaede() counts from 0 and the text from 1, so index 2 is C3.
    EXPECT_EQ(Markeringstekst(b, Markering::atom(b.kaede()[2])), "C3 markeret");
    EXPECT_EQ(Markeringstekst(b, Markering::atom(4)), "Methylgruppe markeret");
    EXPECT_EQ(Markeringstekst(b, Markering::binding(2)), "Dobbeltbinding mellem C3 og C4 markeret");
    EXPECT_EQ(Markeringstekst(b, {}), "Intet markeret");
}

} // namespace
} // namespace vexa::molekyle::test
