// The canonical form tells compounds apart exactly: the same compound written
// in any atom order, counted from either end, in either Kekule form or with
// its nitro group written either way gives one text, and compounds that
// differ give different texts.
#include "molekyle/Kanonisk.h"
#include "molekyle/Navnegraf.h"
#include "molekyle/StofMolekyle.h"
#include "naming/Fixtur.h"
#include "state/VexaAlment.h"
#include "training/StilOpgave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace vexa::test {
namespace {

using molekyle::Grundstof;
using molekyle::KanoniskForm;
using molekyle::Molekyle;
using G = Grundstof;

// The same molecule with its atoms in another order and each bond's atoms
// swapped at random.
Molekyle blandet(const Molekyle& m, std::mt19937& tilfaeldig) {
    std::vector<int> ny(m.atomer.size());
    std::iota(ny.begin(), ny.end(), 0);
    std::shuffle(ny.begin(), ny.end(), tilfaeldig);
    Molekyle ud;
    ud.atomer.resize(m.atomer.size());
    for (std::size_t i = 0; i < m.atomer.size(); ++i)
        ud.atomer[static_cast<std::size_t>(ny[i])] = m.atomer[i];
    auto bindinger = m.bindinger;
    std::shuffle(bindinger.begin(), bindinger.end(), tilfaeldig);
    for (const auto& b : bindinger) {
        const int a = ny[static_cast<std::size_t>(b.a)], c = ny[static_cast<std::size_t>(b.b)];
        if (tilfaeldig() % 2)
            ud.bind(a, c, b.orden);
        else
            ud.bind(c, a, b.orden);
    }
    return ud;
}

// A chain of carbons with the given bond orders between them.
Molekyle kaede(std::initializer_list<int> ordener) {
    Molekyle m;
    int forrige = m.atom(G::C);
    for (const int o : ordener) {
        const int c = m.atom(G::C);
        m.bind(forrige, c, o);
        forrige = c;
    }
    return m;
}

TEST(Kanonisk, TellsApartWhatDiffersAndNotWhatIsWrittenDifferently) {
    // Butane and 2-methylpropane.
    Molekyle butan = kaede({1, 1, 1});
    Molekyle isobutan = kaede({1, 1});
    isobutan.bind(1, isobutan.atom(G::C));
    EXPECT_NE(KanoniskForm(butan), KanoniskForm(isobutan));

    // But-1-ene counted from either end; but-2-ene is another compound.
    EXPECT_EQ(KanoniskForm(kaede({2, 1, 1})), KanoniskForm(kaede({1, 1, 2})));
    EXPECT_NE(KanoniskForm(kaede({2, 1, 1})), KanoniskForm(kaede({1, 2, 1})));

    // 1-chlorpropane and 2-chlorpropane.
    Molekyle en = kaede({1, 1}), to = kaede({1, 1});
    en.bind(0, en.atom(G::Cl));
    to.bind(1, to.atom(G::Cl));
    EXPECT_NE(KanoniskForm(en), KanoniskForm(to));

    // Benzene in its two Kekule forms, and as aromatic bonds.
    const auto ring = [](std::initializer_list<int> ordener) {
        Molekyle m;
        for (int i = 0; i < 6; ++i)
            m.atom(G::C);
        int i = 0;
        for (const int o : ordener) {
            m.bind(i, (i + 1) % 6, o);
            ++i;
        }
        m.bind(0, m.atom(G::C)); // toluene, so the two forms differ relative to the methyl
        return m;
    };
    const auto toluenA = ring({2, 1, 2, 1, 2, 1});
    EXPECT_EQ(KanoniskForm(toluenA), KanoniskForm(ring({1, 2, 1, 2, 1, 2})));
    EXPECT_EQ(KanoniskForm(toluenA), KanoniskForm(ring({4, 4, 4, 4, 4, 4})));
    // Cyclohexa-1,3-diene-like bonds are no benzene ring.
    EXPECT_NE(KanoniskForm(toluenA), KanoniskForm(ring({2, 1, 2, 1, 1, 1})));

    // Nitromethane with charges and with two double bonds.
    Molekyle ladet, dobbelt;
    {
        const int c = ladet.atom(G::C), n = ladet.atom(G::N, 1);
        ladet.bind(c, n);
        ladet.bind(n, ladet.atom(G::O, -1));
        ladet.bind(n, ladet.atom(G::O), 2);
        const int c2 = dobbelt.atom(G::C), n2 = dobbelt.atom(G::N);
        dobbelt.bind(c2, n2);
        dobbelt.bind(n2, dobbelt.atom(G::O), 2);
        dobbelt.bind(n2, dobbelt.atom(G::O), 2);
    }
    EXPECT_EQ(KanoniskForm(ladet), KanoniskForm(dobbelt));

    // Ethanol and dimethyl ether: the same atoms.
    Molekyle ethanol = kaede({1}), ether;
    ethanol.bind(1, ethanol.atom(G::O));
    {
        const int a = ether.atom(G::C), o = ether.atom(G::O), b = ether.atom(G::C);
        ether.bind(a, o);
        ether.bind(o, b);
    }
    EXPECT_NE(KanoniskForm(ethanol), KanoniskForm(ether));
}

TEST(Kanonisk, RingPositionsAreToldApart) {
    // 1,2-, 1,3- and 1,4-dimethylcyclohexane, each written from two starting
    // points of the ring.
    const auto dimethyl = [](int a, int b) {
        Molekyle m;
        for (int i = 0; i < 6; ++i)
            m.atom(G::C);
        for (int i = 0; i < 6; ++i)
            m.bind(i, (i + 1) % 6);
        m.bind(a, m.atom(G::C));
        m.bind(b, m.atom(G::C));
        return m;
    };
    EXPECT_EQ(KanoniskForm(dimethyl(0, 1)), KanoniskForm(dimethyl(3, 4)));
    EXPECT_EQ(KanoniskForm(dimethyl(0, 2)), KanoniskForm(dimethyl(5, 1)));
    EXPECT_EQ(KanoniskForm(dimethyl(0, 3)), KanoniskForm(dimethyl(2, 5)));
    const std::set<std::string> former{KanoniskForm(dimethyl(0, 1)), KanoniskForm(dimethyl(0, 2)),
                                       KanoniskForm(dimethyl(0, 3))};
    EXPECT_EQ(former.size(), 3u);
}

// Over generated compounds of every class and level: every shuffle of a
// compound's atoms gives its form, and two records share a form only when
// their names say they are one compound.
TEST(Kanonisk, EveryOrderOfAGeneratedCompoundGivesItsFormAndOnlyOneCompoundHasIt) {
    std::mt19937 tilfaeldig(7);
    std::map<std::string, std::string> navnAf; // form -> name
    std::map<std::string, std::string> formAf; // name -> form
    int opgaver = 0;
    std::uint32_t seed = 11;
    for (int valg = 0; valg <= 28; ++valg) {
        if (valg > 11 && valg < 17)
            continue;
        for (const int niveau : {1, 4}) {
            VexaAlment s;
            StartTrin(s, seed++, "");
            s.StofValg = static_cast<std::uint8_t>(valg);
            s.Niveau = static_cast<std::uint8_t>(niveau);
            for (int kode = 1; kode <= 13; ++kode)
                s.TilladteSidegrupper[kode] = true;
            for (int i = 0; i < 120; ++i, ++opgaver) {
                const StilletOpgave opgave = StilOpgave(s);
                const std::string navn(s.StofNavn.bytes());
                const Molekyle m = molekyle::MolekyleAf(opgave.genereret).molekyle;
                const std::string form = KanoniskForm(m);
                for (int j = 0; j < 3; ++j)
                    ASSERT_EQ(KanoniskForm(blandet(m, tilfaeldig)), form) << navn;
                const auto [n, nyForm] = navnAf.emplace(form, navn);
                EXPECT_EQ(n->second, navn) << "one form for two names";
                const auto [f, nytNavn] = formAf.emplace(navn, form);
                EXPECT_EQ(f->second, form) << "two forms for one name " << navn;
            }
        }
    }
    EXPECT_GE(opgaver, 5000);
}

TEST(Kanonisk, ARecordBecomesTheMoleculeItDescribes) {
    // Ethyl propanoate: CCOC(=O)CC, 7 heavy atoms; the carbonyl carbon is
    // position 3, the oxygen between positions 2 and 3.
    const Stofpost ester = LavStofpost({Klasse::Ester, 5, 3}, {});
    const auto sm = molekyle::MolekyleAf(ester);
    EXPECT_EQ(sm.molekyle.antal(), 7);
    EXPECT_EQ(sm.molekyle.bindinger.size(), 6u);
    const int c3 = sm.positionsatom[3];
    EXPECT_EQ(molekyle::Brint(sm.molekyle, c3), 0);
    // 2-nitropropane: the nitro group's nitrogen carries the charge.
    const Stofpost nitro = LavStofpost({Klasse::Alkan, 3}, {{2, 1, Kode::Nitro}});
    const auto nm = molekyle::MolekyleAf(nitro).molekyle;
    int ladning = 0;
    for (const auto& a : nm.atomer)
        ladning += a.ladning;
    EXPECT_EQ(ladning, 0);
    EXPECT_EQ(nm.antal(), 6);
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

// The name builder the other way round: the molecule of every generated
// compound, handed over as a molecule, gets back a record the program names
// as it named the compound, and that record is the same molecule.
TEST(Navnegraf, AGeneratedCompoundsMoleculeGetsItsOwnName) {
    int opgaver = 0, afvist = 0, andetNavn = 0;
    std::uint32_t seed = 101;
    for (int valg = 0; valg <= 28; ++valg) {
        if (valg > 11 && valg < 17)
            continue;
        for (const int niveau : {1, 2, 4}) {
            VexaAlment s;
            StartTrin(s, seed++, "");
            s.StofValg = static_cast<std::uint8_t>(valg);
            s.Niveau = static_cast<std::uint8_t>(niveau);
            for (int kode = 1; kode <= 13; ++kode)
                s.TilladteSidegrupper[kode] = true;
            for (int i = 0; i < 150; ++i, ++opgaver) {
                const StilletOpgave opgave = StilOpgave(s);
                const std::string navn(s.StofNavn.bytes());
                const Molekyle m = molekyle::MolekyleAf(opgave.genereret).molekyle;
                const auto omsat = molekyle::StofAfMolekyle(m);
                // Where the program names two records of one molecule
                // differently, the task's own name is one of them.
                const auto foretrukket = molekyle::StofAfMolekyle(m, navn);
                if (std::string(omsat.navn.bytes()) != navn)
                    ++andetNavn;
                if (!omsat.ok) {
                    ++afvist;
                    ADD_FAILURE() << navn << ": " << omsat.grund.bytes();
                    continue;
                }
                EXPECT_EQ(std::string(foretrukket.navn.bytes()), navn);
                EXPECT_EQ(KanoniskForm(molekyle::MolekyleAf(omsat.stof).molekyle), KanoniskForm(m))
                    << navn;
            }
        }
    }
    EXPECT_GE(opgaver, 10000);
    EXPECT_EQ(afvist, 0);
    // Rings with many groups and esters with branched alcohol parts only.
    EXPECT_LT(andetNavn * 100, opgaver);
    std::cout << opgaver << " compounds, " << andetNavn
              << " named otherwise from another record of the molecule\n";
}

} // namespace
} // namespace vexa::test
