// The worked solution's reasons and numbers come from the name builder's own
// decisions: one compound for each way a numbering is decided, with the
// reason and the numbers worked out by hand.
#include "Fixtur.h"

#include "naming/Loesning.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

const Loesningstrin& trin(const Loesning& l, Loesningstrin::Art art) {
    for (const auto& t : l.trin)
        if (t.art == art)
            return t;
    static const Loesningstrin intet;
    ADD_FAILURE() << "no step " << Trinnavn(art);
    return intet;
}

// The number of each chain position 1..L of the chain as named, read off the
// numbering step.
std::vector<int> numre(const Loesning& l) {
    std::vector<int> ud;
    for (std::size_t k = 1; k < l.graf.kaedeatom.size(); ++k)
        for (const auto& [a, n] : trin(l, Loesningstrin::Art::Nummerering).numre)
            if (a == l.graf.kaedeatom[k])
                ud.push_back(n);
    return ud;
}

struct Tilfaelde {
    const char* hvad;
    Stofpost stof;
    const char* navn;
    const char* grund; // the start of the numbering step's sentence
    std::vector<int> numre;
};

TEST(Loesning, EachNumberingIsExplainedByTheRuleThatDecidedIt) {
    const std::vector<Tilfaelde> tabel = {
        {"OH on C3 of butane: numbered from the other end",
         LavStofpost({Klasse::Alkohol, 4, 3}, {{2, 1, Kode::Methyl}}),
         "3-methylbutan-2-ol",
         "Kæden nummereres, så den funktionelle gruppe får det laveste nummer",
         {4, 3, 2, 1}},
        {"the double bond from C1",
         LavStofpost({Klasse::AlkenAlkyn, 4, 1, 2}, {{2, 1, Kode::Methyl}}),
         "2-methylbut-1-en",
         "Kæden nummereres, så dobbeltbindingen får det laveste nummer",
         {1, 2, 3, 4}},
        {"methyl groups at the first point of difference",
         LavStofpost({Klasse::Alkan, 5}, {{3, 1, Kode::Methyl}, {4, 1, Kode::Methyl}}),
         "2,3-dimethylpentan",
         "Kæden nummereres, så sidegrupperne får de laveste numre",
         {5, 4, 3, 2, 1}},
        {"a tie: ethyl before methyl in the alphabet",
         LavStofpost({Klasse::Alkan, 7}, {{3, 1, Kode::Methyl}, {5, 1, Kode::Ethyl}}),
         "3-ethyl-5-methylheptan",
         "Begge retninger giver de samme numre, så den sidegruppe, der kommer først",
         {7, 6, 5, 4, 3, 2, 1}},
        {"OH in the middle: the side groups decide",
         LavStofpost({Klasse::Alkohol, 5, 3}, {{4, 1, Kode::Chlor}}),
         "2-chlorpentan-3-ol",
         "Den funktionelle gruppe sidder midt i kæden, så sidegrupperne afgør",
         {5, 4, 3, 2, 1}},
        {"a ring: the group first in the alphabet gets 1",
         LavStofpost({Klasse::Cycloalkan, 6}, {{2, 1, Kode::Methyl}, {4, 1, Kode::Ethyl}}),
         "1-ethyl-3-methylcyclohexan",
         "Den sidegruppe, der kommer først i alfabetet, får nr. 1",
         {1, 2, 3, 4, 5, 6}}, // the ring as the name builder renumbered it
        {"an acid: C1 is the carboxyl carbon",
         LavStofpost({Klasse::Carboxylsyre, 3}, {{2, 1, Kode::Brom}}),
         "2-brompropansyre",
         "C1 er C-atomet i carboxylgruppen",
         {1, 2, 3}},
        {"an ester: each part from the ester's oxygen",
         LavStofpost({Klasse::Ester, 4, 2}, {{3, 1, Kode::Methyl}}),
         "2-methylpropansyremethylester",
         "I syredelen er C1 C-atomet med =O",
         {1, 1, 2, 3}},
    };
    for (const auto& t : tabel) {
        SCOPED_TRACE(t.hvad);
        const Loesning l = LavLoesning(t.stof);
        EXPECT_EQ(tilUtf8(l.navn), t.navn);
        const std::string grund = tilUtf8(trin(l, Loesningstrin::Art::Nummerering).tekst);
        EXPECT_EQ(grund.substr(0, std::string(t.grund).size()), t.grund) << grund;
        EXPECT_EQ(numre(l), t.numre);
        std::string dele;
        for (const auto& d : trin(l, Loesningstrin::Art::Navn).dele)
            dele += tilUtf8(d.tekst);
        EXPECT_EQ(dele, t.navn);
    }
}

TEST(Loesning, AChainThroughADrawnBranchIsSaidToBeOne) {
    // Butane with an ethyl group on C2: the parent chain is five carbons long
    // and runs through the ethyl group.
    const Loesning l =
        LavLoesning(LavStofpost({Klasse::Alkan, 4, 0, 0, 1, -1}, {{2, 1, Kode::Ethyl}}));
    EXPECT_EQ(tilUtf8(l.navn), "3-methylpentan");
    const Loesningstrin& k = trin(l, Loesningstrin::Art::Kaede);
    EXPECT_EQ(k.atomer.size(), 5u);
    EXPECT_NE(tilUtf8(k.tekst).find("gennem en sidegren"), std::string::npos) << tilUtf8(k.tekst);
    const auto& grupper = trin(l, Loesningstrin::Art::Sidegrupper).grupper;
    ASSERT_EQ(grupper.size(), 1u);
    EXPECT_EQ(tilUtf8(grupper[0].navn), "methyl");
    EXPECT_EQ(grupper[0].stedtal, 3);
}

} // namespace
} // namespace vexa::test
