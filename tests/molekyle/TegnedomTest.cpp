// Judging a drawn molecule: the same compound in any drawing is right; a
// wrong one gets the hint that names its first difference, and its own name.
#include "molekyle/Tegnedom.h"
#include "molekyle/Kemikontrol.h"
#include "molekyle/StofMolekyle.h"
#include "naming/LaesNavn.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace vexa::test {
namespace {

using namespace molekyle;

Stofpost post(std::string_view navn) {
    const Navnelaesning l = LaesNavn(fraUtf8(navn));
    EXPECT_TRUE(l.ok) << navn;
    return l.stof;
}

Molekyle molekyleAf(std::string_view navn) {
    return MolekyleAf(post(navn)).molekyle;
}

/// The same molecule with its atoms in another order.
Molekyle blandet(const Molekyle& m, std::uint32_t seed) {
    std::vector<int> nyt(m.atomer.size());
    std::iota(nyt.begin(), nyt.end(), 0);
    std::mt19937 r(seed);
    std::shuffle(nyt.begin(), nyt.end(), r);
    Molekyle ud;
    ud.atomer.resize(m.atomer.size());
    for (std::size_t i = 0; i < nyt.size(); ++i)
        ud.atomer[static_cast<std::size_t>(nyt[i])] = m.atomer[i];
    for (auto b : m.bindinger)
        ud.bind(nyt[static_cast<std::size_t>(b.b)], nyt[static_cast<std::size_t>(b.a)], b.orden);
    return ud;
}

TEST(Tegnedom, TheSameCompoundDrawnAnyWayIsRight) {
    for (const char* navn :
         {"3-methylhexan", "but-2-en", "2-methylpropan-1-ol", "ethylbenzen", "ethansyrepropylester",
          "1-nitropropan", "methylpropylether", "pentan-3-on"}) {
        const Stofpost opgave = post(navn);
        // Read from the name, the compound's chain may start at either end.
        const Tegnedom dom = BedoemTegning(opgave, blandet(molekyleAf(navn), 11));
        EXPECT_TRUE(dom.rigtigt) << navn << ": " << tilUtf8(dom.hint) << tilUtf8(dom.afvist);
        EXPECT_EQ(dom.hint, "") << navn;
    }
}

// Each wrong drawing, made by hand, against the task it answers: the hint
// names the first difference, and the drawing gets its own name.
TEST(Tegnedom, AWrongDrawingGetsTheHintThatNamesTheDifference) {
    const struct {
        const char* opgave;
        const char* tegnet;
        const char* hint;
    } tilfaelde[] = {
        {"heptan", "hexan", "Kæden er for kort: navnet har 7 C i den længste kæde"},
        {"pentan", "hexan", "Kæden er for lang: navnet har 5 C i den længste kæde"},
        {"2-methylpentan", "pentan", "Der mangler en methylgruppe"},
        {"pentan", "3-methylpentan", "Der er en methylgruppe for meget"},
        {"2,3-dimethylpentan", "2-methylhexan",
         "Kæden er for lang: navnet har 5 C i den længste kæde"},
        {"3-brompentan", "1-brompentan", "Bromatomet skal sidde på C3"},
        {"2-brompropan", "2-chlorpropan", "Der mangler et bromatom"},
        {"propanal", "propan-2-on", "Du har tegnet en keton; navnet er et aldehyd"},
        {"pent-2-en", "pent-1-en", "Dobbeltbindingen skal gå fra C2"},
        {"pent-2-yn", "pent-2-en", "Du har tegnet en alken; navnet er en alkyn"},
        {"cyclohexan", "hexan", "Navnet er et stof med en ring; du har tegnet en kæde"},
        {"cyclohexan", "cyclopentan", "Ringen er for lille: navnet har 6 C i ringen"},
        {"pentan-2-ol", "pentan-3-ol", "OH-gruppen skal sidde på C2"},
        {"hexan-2-on", "hexan-3-on", "Ketonens =O skal sidde på C2"},
        {"2,2-dimethylbutan", "2,3-dimethylbutan", "Der skal sidde en methylgruppe på C2"},
        {"butansyre", "butan-1-ol", "Du har tegnet en alkohol; navnet er en carboxylsyre"},
        // An ether's and an amine's carbons are counted in all: ethylmethylether's
        // longest chain has 2 C, and the record's 3 places count its O.
        {"ethylmethylether", "methylpropylether", "Du har tegnet 4 C; navnet har 3 C i alt"},
        {"ethylamin", "propylamin", "Du har tegnet 3 C; navnet har 2 C i alt"},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(std::string(t.opgave) + " / " + t.tegnet);
        const Tegnedom dom = BedoemTegning(post(t.opgave), molekyleAf(t.tegnet));
        EXPECT_FALSE(dom.rigtigt);
        EXPECT_EQ(dom.afvist, "");
        EXPECT_EQ(tilUtf8(dom.hint), t.hint);
        EXPECT_EQ(tilUtf8(dom.tegnetNavn), std::string("Det, du har tegnet, hedder ") + t.tegnet);
    }
}

// The generator may count a task's chain from the end its name does not: a
// hint's carbon is still the one the name numbers, as the builder numbers the
// drawing by its own name.
TEST(Tegnedom, AHintNamesTheCarbonAsTheNameNumbersIt) {
    Stofpost brom = post("heptan"); // 1-bromheptan, its bromine on the record's C7
    brom.Pladser[7][1] = Kode::Brom;
    Stofpost ol = post("hexan"); // hexan-2-ol, its OH on the record's C5
    ol.Stoftype = Klasse::Alkohol;
    ol.GruppeNr = 5;
    ol.Pladser[5][1] = Kode::Hydroxy;
    Stofpost ring = post("cyclooctan"); // 1-chlor-2-methylcyclooctan begun on another carbon
    ring.Pladser[4][1] = Kode::Chlor;
    ring.Pladser[5][1] = Kode::Methyl;
    const struct {
        const Stofpost* opgave;
        const char* tegnet;
        const char* hint;
    } tilfaelde[] = {
        {&brom, "2-bromheptan", "Bromatomet skal sidde på C1"},
        {&ol, "hexan-3-ol", "OH-gruppen skal sidde på C2"},
        {&ring, "1-chlor-3-methylcyclooctan", "Methylgruppen skal sidde på C2"},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.tegnet);
        const Tegnedom dom = BedoemTegning(*t.opgave, molekyleAf(t.tegnet));
        EXPECT_FALSE(dom.rigtigt);
        EXPECT_EQ(tilUtf8(dom.hint), t.hint);
    }
}

TEST(Tegnedom, WhatCannotBeAMoleculeIsRefusedNotJudged) {
    const Stofpost opgave = post("propan");
    Molekyle femBindinger = molekyleAf("2,2-dimethylpropan");
    femBindinger.bind(0, femBindinger.atom(Grundstof::C));
    femBindinger.bind(1, femBindinger.atom(Grundstof::Cl));
    Molekyle toStykker = molekyleAf("ethan");
    toStykker.atom(Grundstof::C);
    Molekyle ladet = molekyleAf("propan");
    ladet.atomer[1].ladning = 1;
    Molekyle tomt;
    const struct {
        const Molekyle* m;
        const char* grund;
    } tilfaelde[] = {
        {&toStykker, "Molekylet hænger ikke sammen: det er flere stykker"},
        {&ladet, "C-atom nr. 2 har en ladning; kun en nitrogruppes atomer må have ladning"},
        {&tomt, "Der er ingen atomer at bedømme"},
    };
    for (const auto& t : tilfaelde) {
        const Tegnedom dom = BedoemTegning(opgave, *t.m);
        EXPECT_FALSE(dom.rigtigt);
        EXPECT_EQ(tilUtf8(dom.afvist), t.grund);
        EXPECT_EQ(dom.hint, "");
    }
    const std::string fem = tilUtf8(Kemifejl(femBindinger));
    EXPECT_NE(fem.find("har flere bindinger, end det kan have"), std::string::npos) << fem;
    // Both ways of writing a nitro group are molecules.
    Molekyle nitro;
    const int c = nitro.atom(Grundstof::C), n = nitro.atom(Grundstof::N);
    nitro.bind(c, n);
    nitro.bind(n, nitro.atom(Grundstof::O), 2);
    nitro.bind(n, nitro.atom(Grundstof::O), 2);
    EXPECT_EQ(Kemifejl(nitro), "");
    EXPECT_TRUE(BedoemTegning(post("nitromethan"), nitro).rigtigt);
}

} // namespace
} // namespace vexa::test
