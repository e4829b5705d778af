// Reading molfiles as other programs write them, and refusing what is none.
#include "molekyle/MolfilLaesning.h"
#include "molekyle/Kanonisk.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

using molekyle::LaesMolfil;
using molekyle::Molfilfejl;

// Ethanol with explicit hydrogens on the oxygen, as a toolkit might write it.
constexpr const char* ethanolMedBrint = "ethanol\n"
                                        "     RDKit          2D\n"
                                        "\n"
                                        "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
                                        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0\n"
                                        "    1.2990    0.7500    0.0000 C   0  0  0  0  0  0\n"
                                        "    2.5981    0.0000    0.0000 O   0  0  0  0  0  0\n"
                                        "    3.5000    0.5000    0.0000 H   0  0  0  0  0  0\n"
                                        "  1  2  1  0\n"
                                        "  2  3  1  0\n"
                                        "  3  4  1  0\n"
                                        "M  END\n";

// Ethanol once more, but with the oxygen as atom 1, no hydrogen line, and the first bond written
// from atom 2 to atom 1. The header is three empty lines, so a reader that skips blank lines would
// lose the counts line's place as the fourth.
constexpr const char* ethanol = "\n\n\n"
                                "  3  2  0  0  0  0  0  0  0  0999 V2000\n"
                                "    0.0000    0.0000    0.0000 O   0  0\n"
                                "    1.2990    0.7500    0.0000 C   0  0\n"
                                "    2.5981    0.0000    0.0000 C   0  0\n"
                                "  2  1  1  0\n"
                                "  2  3  1  0\n"
                                "M  END\n";

// The two ethanol texts differ in atom order, header and hydrogens, so they can only be compared
// through the canonical form; the nitro text then covers charges that stand apart from the atom
// lines.
TEST(MolfilLaesning, ExplicitHydrogensAndChargesAreRead) {
    Molfilfejl fejl;
    const auto a = LaesMolfil(ethanolMedBrint, fejl);
    const auto b = LaesMolfil(ethanol, fejl);
    // Both results are dereferenced below, so a failed read has to end the test here, with the
    // reader's line and reason in the message.
    ASSERT_TRUE(a && b) << fejl.linje << ": " << fejl.grund;
    // The text has four atom lines, C, C, O and H, and three atoms come back: the hydrogen is not
    // kept as an atom of its own.
    EXPECT_EQ(a->antal(), 3);
    EXPECT_EQ(molekyle::KanoniskForm(*a), molekyle::KanoniskForm(*b));

    // Nitromethane, its charges in the property block (the atom lines say 0).
    const char* nitro = "\n\n\n"
                        "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
                        "    0.0000    0.0000    0.0000 C   0  0\n"
                        "    1.5000    0.0000    0.0000 N   0  0\n"
                        "    2.2500    1.2990    0.0000 O   0  0\n"
                        "    2.2500   -1.2990    0.0000 O   0  0\n"
                        "  1  2  1  0\n"
                        "  2  3  2  0\n"
                        "  2  4  1  0\n"
                        "M  CHG  2   2   1   4  -1\n"
                        "M  END\n";
    const auto n = LaesMolfil(nitro, fejl);
    ASSERT_TRUE(n) << fejl.grund;
    // The CHG line holds two pairs, atom 2 with +1 and atom 4 with -1. The file counts atoms from
    // 1 and atomer from 0, hence indexes 1 and 3.
    EXPECT_EQ(n->atomer[1].ladning, 1);
    EXPECT_EQ(n->atomer[3].ladning, -1);
    // The nitrogen's bond orders add up to 1 + 2 + 1 = 4, which its charge of +1 allows, so no
    // hydrogen is left to fill in.
    EXPECT_EQ(molekyle::Brint(*n, 1), 0);
}

TEST(MolfilLaesning, WhatIsNoMolfileOfTheProgramsCompoundsIsRefusedWithItsLine) {
    struct Tilfaelde {
        const char* hvad;
        std::string tekst;
        int linje;
        const char* grund;
    };
    const std::string hoved = "\n\n\n";
    const std::vector<Tilfaelde> tilfaelde = {
        {"empty", "", 1, "Molfilen slutter, f\xF8r dens t\xE6llelinje"},
        {"V3000", hoved + "  0  0  0  0  0  0  0  0  0  0999 V3000\n", 4,
         "Kun molfiler i formatet V2000 kan l\xE6ses"},
        {"counts not numbers", hoved + "  x  y\n", 4,
         "T\xE6llelinjen angiver ikke antallet af atomer og bindinger"},
        {"too many atoms", hoved + "999  0  0  0  0  0  0  0  0  0999 V2000\n", 4,
         "Molfilen har flere atomer, end programmets stoffer kan have"},
        {"cut short",
         hoved +
             "  2  1  0  0  0  0  0  0  0  0999 V2000\n    0.0000    0.0000    0.0000 C   0  0\n",
         6, "Molfilen slutter midt i atomerne eller bindingerne"},
        {"sulphur",
         hoved + "  1  0  0  0  0  0  0  0  0  0999 V2000\n    0.0000    0.0000    0.0000 S   0  "
                 "0\nM  END\n",
         5, "Grundstoffet \"S\" findes ikke i programmets stoffer"},
        {"bond to nothing",
         hoved +
             "  1  1  0  0  0  0  0  0  0  0999 V2000\n    0.0000    0.0000    0.0000 C   0  0\n"
             "  1  2  1  0\nM  END\n",
         6, "Bindingen g\xE5r til et atom, molfilen ikke har"},
        {"query bond",
         hoved +
             "  2  1  0  0  0  0  0  0  0  0999 V2000\n    0.0000    0.0000    0.0000 C   0  0\n"
             "    1.5000    0.0000    0.0000 C   0  0\n  1  2  8  0\nM  END\n",
         7, "Bindingstypen kender programmet ikke"},
    };
    for (const auto& t : tilfaelde) {
        // A fresh fejl for each case keeps the line and reason of the case before from satisfying
        // the checks.
        Molfilfejl fejl;
        EXPECT_FALSE(LaesMolfil(t.tekst, fejl)) << t.hvad;
        EXPECT_EQ(fejl.linje, t.linje) << t.hvad;
        EXPECT_EQ(fejl.grund, t.grund) << t.hvad;
    }
}

} // namespace
} // namespace vexa::test
