// The picture after a wrong answer: the task's formula and the one the
// student's name describes, the atoms they differ in marked on each as the
// worked solution marks a step's atoms (a condensed formula's texts written
// again on the colour, a skeletal formula's atoms on discs of it), and
// nothing marked where the name describes the task's own compound.
#include "drawing/feedback/DitNavnbillede.h"

#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Geometri.h"
#include "naming/LaesNavn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

using tegning::Aftryk;

struct Markeret {
    // The texts written on the marking colour, and the discs of it, in the
    // task's part of the picture (its left three fifths) and in the rest.
    std::vector<std::string> opgavetekster, elevtekster;
    int opgaveskiver = 0, elevskiver = 0;
};

Markeret tegn(const char* opgave, const char* svar, Formelart art) {
    const Stofpost stof = LaesNavn(opgave).stof;
    const DitNavn d = SammenlignSvar(stof, svar);
    const tegning::Geometri g;
    tegning::RecordingCanvas c;
    tegning::TegnDitNavnbillede(c, g, stof, d, art);
    const tegning::Farve mark = tegning::Forskelsfarve();
    Markeret ud;
    tegning::Farve pensel = tegning::farver::Soelv;
    for (const Aftryk& a : c.aftryk()) {
        const bool opgavens = a.x1 < g.BilledBredde * 3 / 5;
        if (a.art == Aftryk::Art::Brush)
            pensel = a.farve;
        else if (a.art == Aftryk::Art::Text && pensel == mark)
            (opgavens ? ud.opgavetekster : ud.elevtekster).push_back(a.tekst);
        else if (a.art == Aftryk::Art::Ellipse && pensel == mark)
            ++(opgavens ? ud.opgaveskiver : ud.elevskiver);
    }
    return ud;
}

using Tekster = std::vector<std::string>;

TEST(DitNavnbillede, TheCondensedFormulasMarkTheTextsOfTheAtomsThatDiffer) {
    struct Tilfaelde {
        const char* opgave;
        const char* svar;
        Tekster opgavetekster, elevtekster;
    };
    const Tilfaelde tabel[] = {
        // A group on another carbon: the bromine atom on each.
        {"2-brombutan", "1-brombutan", {"Br"}, {"Br"}},
        // A methyl group missing: the task's two, the one of the name.
        {"2,3-dimethylbutan", "2-methylbutan", {"CH", "3", "CH", "3"}, {"CH", "3"}},
        // A ring's group and an ester's on another carbon.
        {"1-brom-2-methylcyclohexan", "1-brom-3-methylcyclohexan", {"CH", "3"}, {"CH", "3"}},
        {"2-methylbutansyreethylester", "3-methylbutansyreethylester", {"CH", "3"}, {"CH", "3"}},
        // A chain one carbon longer: each chain whole, carbon by carbon.
        {"butan",
         "pentan",
         {"C", "H", "3", "C", "H", "2", "C", "H", "2", "C", "H", "3"},
         {"C", "H", "3", "C", "H", "2", "C", "H", "2", "C", "H", "2", "C", "H", "3"}},
    };
    for (const auto& t : tabel) {
        SCOPED_TRACE(std::string(t.opgave) + " / " + t.svar);
        const Markeret m = tegn(t.opgave, t.svar, Formelart::Struktur);
        EXPECT_EQ(m.opgavetekster, t.opgavetekster);
        EXPECT_EQ(m.elevtekster, t.elevtekster);
        EXPECT_EQ(m.opgaveskiver + m.elevskiver, 0);
    }
}

TEST(DitNavnbillede, TheSkeletalFormulasPutADiscUnderEachAtomThatDiffers) {
    const Markeret brom = tegn("2-brombutan", "1-brombutan", Formelart::Streg);
    EXPECT_EQ(brom.opgaveskiver, 1);
    EXPECT_EQ(brom.elevskiver, 1);
    const Markeret kaede = tegn("butan", "pentan", Formelart::Streg);
    EXPECT_EQ(kaede.opgaveskiver, 4);
    EXPECT_EQ(kaede.elevskiver, 5);
    // Both formulas chosen: each of the four is marked.
    const Markeret begge = tegn("2-brombutan", "1-brombutan", Formelart::Begge);
    EXPECT_EQ(begge.opgavetekster, Tekster{"Br"});
    EXPECT_EQ(begge.elevtekster, Tekster{"Br"});
    EXPECT_EQ(begge.opgaveskiver, 1);
    EXPECT_EQ(begge.elevskiver, 1);
}

TEST(DitNavnbillede, TheTasksOwnCompoundOrAnUnreadableNameLeavesTheTasksPictureAlone) {
    for (const char* svar : {"4-methylhexan", "3-methyl hexan"}) {
        SCOPED_TRACE(svar);
        const Markeret m = tegn("3-methylhexan", svar, Formelart::Struktur);
        EXPECT_TRUE(m.opgavetekster.empty());
        EXPECT_TRUE(m.elevtekster.empty());
    }
}

} // namespace
} // namespace vexa::test
