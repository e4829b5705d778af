// Building a molecule as a student does: what she builds is the compound of
// the record the name describes, however she went about it, and what cannot
// be a molecule is refused and leaves what she had.
#include "molekyle/Bygger.h"
#include "molekyle/Kanonisk.h"
#include "molekyle/StofMolekyle.h"
#include "naming/Fixtur.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

using molekyle::Bindingsvalg;
using molekyle::Bygger;
using molekyle::Byggestart;
using molekyle::KanoniskForm;
using molekyle::Paasaetning;

std::string form(const Stofpost& s) {
    return KanoniskForm(molekyle::MolekyleAf(s).molekyle);
}

// The bond between the student's carbons number a and b.
int binding(const Bygger& b, int a, int c) {
    const auto& m = b.molekyle();
    const int x = b.kaede()[static_cast<std::size_t>(a - 1)],
              y = b.kaede()[static_cast<std::size_t>(c - 1)];
    for (std::size_t i = 0; i < m.bindinger.size(); ++i)
        if ((m.bindinger[i].a == x && m.bindinger[i].b == y) ||
            (m.bindinger[i].a == y && m.bindinger[i].b == x))
            return static_cast<int>(i);
    return -1;
}

int c(const Bygger& b, int nr) {
    return b.kaede()[static_cast<std::size_t>(nr - 1)];
}

TEST(Bygger, WhatIsBuiltIsTheCompoundOfTheName) {
    // 2-methylbutan-2-ol, built from the other end: OH and methyl on C3 of four.
    Bygger b;
    ASSERT_TRUE(b.start(Byggestart::Kaede, 4).ok);
    EXPECT_EQ(b.saetPaa(c(b, 3), Paasaetning::Hydroxy).tekst, "OH-gruppe sat p\xE5 C3");
    EXPECT_EQ(b.saetPaa(c(b, 3), Paasaetning::Methyl).tekst, "Methylgruppe sat p\xE5 C3");
    EXPECT_EQ(KanoniskForm(b.molekyle()),
              form(LavStofpost({Klasse::Alkohol, 4, 2}, {{2, 2, Kode::Methyl}})));

    // Ethyl propanoate: five carbons, an oxygen between C2 and C3, =O on C3.
    Bygger e;
    e.start(Byggestart::Kaede, 5);
    EXPECT_EQ(e.saetBinding(binding(e, 2, 3), Bindingsvalg::Oxygen).tekst,
              "Oxygenatom sat ind mellem C2 og C3");
    ASSERT_TRUE(e.saetPaa(c(e, 3), Paasaetning::Oxo).ok);
    EXPECT_EQ(KanoniskForm(e.molekyle()), form(LavStofpost({Klasse::Ester, 5, 3}, {})));

    // Butanoic acid as a COOH on the end of propane.
    Bygger s;
    s.start(Byggestart::Kaede, 3);
    ASSERT_TRUE(s.saetPaa(c(s, 1), Paasaetning::Carboxyl).ok);
    EXPECT_EQ(KanoniskForm(s.molekyle()), form(LavStofpost({Klasse::Carboxylsyre, 4}, {})));

    // But-2-yne, and 1-chlor-3-nitrobenzene.
    Bygger t;
    t.start(Byggestart::Kaede, 4);
    EXPECT_EQ(t.saetBinding(binding(t, 2, 3), Bindingsvalg::Tripel).tekst,
              "Tripelbinding mellem C2 og C3");
    EXPECT_EQ(KanoniskForm(t.molekyle()), form(LavStofpost({Klasse::AlkenAlkyn, 4, 2, 3}, {})));
    Bygger r;
    r.start(Byggestart::Benzen, 6);
    r.saetPaa(c(r, 2), Paasaetning::Chlor);
    r.saetPaa(c(r, 6), Paasaetning::Nitro);
    EXPECT_EQ(KanoniskForm(r.molekyle()),
              form(LavStofpost({Klasse::Benzen, 6}, {{1, 2, Kode::Chlor}, {3, 2, Kode::Nitro}})));
}

TEST(Bygger, WhatCannotBeAMoleculeIsRefusedAndChangesNothing) {
    Bygger b;
    b.start(Byggestart::Kaede, 3);
    ASSERT_TRUE(b.saetPaa(c(b, 2), Paasaetning::Methyl).ok);
    ASSERT_TRUE(b.saetPaa(c(b, 2), Paasaetning::Chlor).ok);
    const std::string foer = KanoniskForm(b.molekyle());
    const auto svar = b.saetPaa(c(b, 2), Paasaetning::Brom);
    EXPECT_FALSE(svar.ok);
    EXPECT_EQ(svar.tekst, "C2 har ikke plads til en bromatom: et carbonatom har fire bindinger");
    EXPECT_EQ(KanoniskForm(b.molekyle()), foer);
    const auto dobbelt = b.saetBinding(binding(b, 1, 2), Bindingsvalg::Dobbelt);
    EXPECT_FALSE(dobbelt.ok);
    EXPECT_EQ(dobbelt.tekst,
              "C2 har ikke plads til en st\xF8rre binding: et carbonatom har fire bindinger");
    EXPECT_EQ(KanoniskForm(b.molekyle()), foer);

    // Benzene's carbons have room for one group each, not for =O.
    Bygger r;
    r.start(Byggestart::Benzen, 6);
    EXPECT_FALSE(r.saetPaa(c(r, 1), Paasaetning::Oxo).ok);
    EXPECT_FALSE(r.start(Byggestart::Kaede, 13).ok);
    EXPECT_EQ(r.start(Byggestart::Ring, 2).tekst, "En ring har 3 til 12 carbonatomer");
    EXPECT_EQ(r.kaede().size(), 6u) << "a refused start keeps what was built";
    // Groups go on the chain's carbons, not on a group's.
    r.saetPaa(c(r, 1), Paasaetning::Ethyl);
    EXPECT_EQ(r.saetPaa(r.molekyle().antal() - 1, Paasaetning::Chlor).tekst,
              "Grupper s\xE6ttes p\xE5 k\xE6"
              "dens eller ringens carbonatomer");
}

TEST(Bygger, RemovingAndUndoingGiveBackWhatWasThere) {
    Bygger b;
    b.start(Byggestart::Kaede, 5);
    const std::string pentan = KanoniskForm(b.molekyle());
    b.saetPaa(c(b, 2), Paasaetning::Isopropyl);
    const std::string medIsopropyl = KanoniskForm(b.molekyle());
    b.saetBinding(binding(b, 3, 4), Bindingsvalg::Nitrogen);
    // Removing the isopropyl by one of its outer carbons takes all of it.
    const int ydre = b.molekyle().antal() - 2;
    EXPECT_EQ(b.fjern(ydre).tekst, "Fjernet: isopropylgruppe p\xE5 C2");
    // The nitrogen's removal joins C3 and C4 again: pentane.
    int n = -1;
    for (int i = 0; i < b.molekyle().antal(); ++i)
        if (b.molekyle().atomer[static_cast<std::size_t>(i)].grundstof == molekyle::Grundstof::N)
            n = i;
    ASSERT_GE(n, 0);
    EXPECT_TRUE(b.fjern(n).ok);
    EXPECT_EQ(KanoniskForm(b.molekyle()), pentan);
    EXPECT_EQ(b.fjern(c(b, 3)).tekst,
              "K\xE6"
              "dens og ringens carbonatomer kan ikke fjernes: begynd forfra");
    EXPECT_EQ(binding(b, 3, 4) >= 0, true);
    // Undo twice: the nitrogen back, then the isopropyl.
    ASSERT_TRUE(b.fortryd());
    ASSERT_TRUE(b.fortryd());
    ASSERT_TRUE(b.fortryd());
    EXPECT_EQ(KanoniskForm(b.molekyle()), medIsopropyl);
    ASSERT_TRUE(b.fortryd());
    ASSERT_TRUE(b.fortryd());
    EXPECT_TRUE(b.tom());
    EXPECT_FALSE(b.fortryd());
}

} // namespace
} // namespace vexa::test
