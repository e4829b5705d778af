// The bond count of the record check: every atom of every class against the
// bonds it has, the compounds at the limit accepted, one more refused.
#include "naming/StofKontrol.h"
#include "naming/Fixtur.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

// The triples given to LavStofpost are position, place and code, the same order in which Pladser
// is indexed further down. Refusals are compared as whole texts, so the position, the kind of
// atom, the bond count and the limit must all be right.
TEST(StofKontrol, NoAtomCarriesMoreThanItsBonds) {
    // Bonds to the chain or ring and to the class's own group count together with the side groups.
    // The carbon of methanoic acid spends 2 on =O and 1 on -OH, so one bromine gives 4 and passes,
    // while two give 5. Beside the double bond, carbon 3 of 4 already has 2 + 1 bonds, and two
    // groups again make 5.
    const struct {
        const char* hvad;
        Stofpost stof;
        const char* fejl; // "" for a record the check accepts
    } tilfaelde[] = {
        {"tribrommethan", LavStofpost({.laengde = 1}, {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}}), ""},
        {"1,1,1-tribromethan", LavStofpost({.laengde = 2}, {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}}), ""},
        {"brommethansyre", LavStofpost({.klasse = 7, .laengde = 1}, {{1, 3, 1}}), ""},
        {"dibrommethansyre", LavStofpost({.klasse = 7, .laengde = 1}, {{1, 2, 1}, {1, 3, 1}}),
         "Pladser position 1: its carbon would have 5 bonds, more than its 4"},
        {"brommethanal", LavStofpost({.klasse = 5, .laengde = 1}, {{1, 3, 1}}), ""},
        {"chlor on ethanal's carbonyl carbon",
         LavStofpost({.klasse = 5, .laengde = 2}, {{1, 3, 2}}),
         "Pladser position 1 place 3: a side group cannot stand there"},
        {"two groups on the triple bond",
         LavStofpost({.klasse = 1, .laengde = 4, .gruppeNr = 2, .binding = 3}, {{2, 1, 4}}),
         "Pladser position 2: its carbon would have 5 bonds, more than its 4"},
        {"one group on each end of the triple bond",
         LavStofpost({.klasse = 1, .laengde = 3, .gruppeNr = 2, .binding = 3}, {{3, 3, 4}}), ""},
        {"two groups beside the double bond",
         LavStofpost({.klasse = 1, .laengde = 4, .gruppeNr = 2, .binding = 2},
                     {{3, 1, 4}, {3, 2, 4}}),
         "Pladser position 3: its carbon would have 5 bonds, more than its 4"},
        {"a group on the ketone's carbon",
         LavStofpost({.klasse = 6, .laengde = 5, .gruppeNr = 3}, {{3, 1, 1}}),
         "Pladser position 3: its carbon would have 5 bonds, more than its 4"},
        {"two groups on the alcohol's carbon",
         LavStofpost({.klasse = 4, .laengde = 3, .gruppeNr = 2}, {{2, 2, 1}, {1, 1, 4}}), ""},
        {"a hydroxy code where there is no alcohol",
         LavStofpost({.laengde = 3}, {{2, 1, Kode::Hydroxy}}),
         "Pladser position 2: code 14 stands only once, on the alcohol's carbon"},
        {"two groups on a benzene carbon",
         [] {
             // An aromatic carbon counts 3 bonds towards its ring, which leaves room for one
             // group; with places 1 and 2 both filled it comes to 3 + 2 = 5.
             Stofpost s = LavStofpost({.klasse = 3, .laengde = 6}, {{2, 2, 4}});
             s.Pladser[2][1] = Kode::Chlor;
             return s;
         }(),
         "Pladser position 2: its carbon would have 5 bonds, more than its 4"},
        {"two groups on a cyclopropane carbon",
         LavStofpost({.klasse = 2, .laengde = 3}, {{3, 1, 4}, {3, 2, 4}}), ""},
        {"a third group at the ring's end place",
         [] {
             // Two ring bonds and two groups fill the carbon to 4, as the row before shows; place
             // 3 adds the fifth.
             Stofpost s = LavStofpost({.klasse = 2, .laengde = 3}, {{3, 1, 4}, {3, 2, 4}});
             s.Pladser[3][3] = Kode::Brom;
             return s;
         }(),
         "Pladser position 3: its carbon would have 5 bonds, more than its 4"},
        {"the ether's oxygen with two alkyl groups",
         [] {
             // The oxygen has 1 bond to the chain and 1 to the group in place 1, its limit of 2; a
             // group in place 2 makes 3.
             Stofpost s = LavStofpost({.klasse = 8, .laengde = 2, .gruppeNr = 1}, {{1, 1, 4}});
             s.Pladser[1][2] = Kode::Ethyl;
             return s;
         }(),
         "Pladser position 1: its oxygen would have 3 bonds, more than its 2"},
        {"the amine's nitrogen with two alkyl groups",
         LavStofpost({.klasse = 9, .laengde = 2, .gruppeNr = 1}, {{1, 1, 4}, {1, 2, 5}}), ""},
    };
    // All rows share one assertion, so hvad tells which of them failed.
    for (const auto& t : tilfaelde)
        EXPECT_EQ(StofFejl(t.stof), t.fejl) << t.hvad;
}

} // namespace
} // namespace vexa::test
