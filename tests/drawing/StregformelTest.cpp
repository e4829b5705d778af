// The skeletal formula's layout: a few compounds written out by hand, atom by
// atom, so that a change of the drawing conventions shows; then the labels
// and the double bonds' second lines, and the most crowded compounds.
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Molfil.h"

#include "evaluation/Stofbygger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::tegning {
namespace {

using vexa::test::lavPost;

struct Forventet {
    std::string grundstof;
    double x, y;
};

struct ForventetBinding {
    int a, b, orden;
};

void forvent(const Stregformel& f, const std::vector<Forventet>& atomer,
             const std::vector<ForventetBinding>& bindinger) {
    ASSERT_EQ(f.atomer.size(), atomer.size());
    for (std::size_t i = 0; i < atomer.size(); ++i) {
        EXPECT_EQ(f.atomer[i].grundstof, atomer[i].grundstof) << "atom " << i;
        EXPECT_NEAR(f.atomer[i].x, atomer[i].x, 1e-4) << "atom " << i;
        EXPECT_NEAR(f.atomer[i].y, atomer[i].y, 1e-4) << "atom " << i;
    }
    ASSERT_EQ(f.bindinger.size(), bindinger.size());
    for (std::size_t i = 0; i < bindinger.size(); ++i) {
        EXPECT_EQ(f.bindinger[i].a, bindinger[i].a) << "bond " << i;
        EXPECT_EQ(f.bindinger[i].b, bindinger[i].b) << "bond " << i;
        EXPECT_EQ(f.bindinger[i].orden, bindinger[i].orden) << "bond " << i;
    }
}

TEST(Stregformel, MethylbutaneZigzagsWithTheMethylUpOnTheUpperLine) {
    // 2-methylbutan: C4 at the left, C1 at the right, C2 on the upper line.
    const auto f = LavStregformel(lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Methyl}}));
    forvent(
        f,
        {{"C", 0, 0}, {"C", 0.8660, -0.5}, {"C", 1.7321, 0}, {"C", 2.5981, -0.5}, {"C", 1.7321, 1}},
        {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {2, 4, 1}});
}

// Two groups on one ring carbon share the room outside the ring evenly with
// its two ring bonds, as a chemistry toolkit lays them out (RDKit: 100 degrees
// apart on cyclopropane, 90 on cyclobutane, 80 on cyclohexane). At a fixed 60
// degrees, a group on cyclopropane ran on straight from a ring bond.
TEST(Stregformel, TwoGroupsOnARingCarbonSplayAsFarAsItsRingBonds) {
    const struct {
        int ring;
        std::uint8_t a, b;
        double vinkel;
    } tilfaelde[] = {
        {3, Kode::Brom, Kode::Iod, 100.0},
        {4, Kode::Methyl, Kode::Methyl, 90.0},
        {6, Kode::Methyl, Kode::Methyl, 80.0},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.ring);
        const auto f =
            LavStregformel(lavPost(Klasse::Cycloalkan, t.ring, 0, 0, {{1, t.a}, {1, t.b}}));
        std::vector<double> retninger;
        for (const auto& b : f.bindinger)
            if (b.a == 0 && !f.atomer[static_cast<std::size_t>(b.b)].hovedkaede) {
                const auto& g = f.atomer[static_cast<std::size_t>(b.b)];
                retninger.push_back(std::atan2(g.y - f.atomer[0].y, g.x - f.atomer[0].x));
            }
        ASSERT_EQ(retninger.size(), 2U);
        const double v = std::abs(std::remainder(retninger[0] - retninger[1], 2 * M_PI));
        EXPECT_NEAR(v * 180.0 / M_PI, t.vinkel, 0.5);
    }
}

TEST(Stregformel, ButyneLiesOnOneHorizontalLine) {
    const auto f = LavStregformel(lavPost(Klasse::AlkenAlkyn, 4, 2, 3));
    forvent(f, {{"C", 0, 0}, {"C", 1, 0}, {"C", 2, 0}, {"C", 3, 0}},
            {{0, 1, 1}, {1, 2, 3}, {2, 3, 1}});
}

TEST(Stregformel, DimethylbenzeneIsAKekuleHexagonWithRadialMethyls) {
    const auto f =
        LavStregformel(lavPost(Klasse::Benzen, 6, 0, 0, {{1, Kode::Methyl}, {2, Kode::Methyl}}));
    forvent(
        f,
        {{"C", 0, 1},
         {"C", 0.8660, 0.5},
         {"C", 0.8660, -0.5},
         {"C", 0, -1},
         {"C", -0.8660, -0.5},
         {"C", -0.8660, 0.5},
         {"C", 0, 2},
         {"C", 1.7321, 1}},
        {{0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1}, {0, 6, 1}, {1, 7, 1}});
    for (const auto& b : f.bindinger)
        if (b.orden == 2) {
            EXPECT_TRUE(b.iRing);
            // The second line inside the ring: the centre (0, 0) is left of a -> b.
            const auto& a = f.atomer[static_cast<std::size_t>(b.a)];
            const auto& c = f.atomer[static_cast<std::size_t>(b.b)];
            EXPECT_EQ(b.side, (c.x - a.x) * (0 - a.y) - (c.y - a.y) * (0 - a.x) > 0 ? 1 : -1);
        }
}

TEST(Stregformel, TertButylEthanoateHasItsCarbonylUpAndTheQuaternaryCarbonSplayed) {
    // Ethanoate C4-C3(=O)-O-C2(CH3)2-C1: the tert-butyl group is C2 with C1
    // and its two methyls.
    const auto f =
        LavStregformel(lavPost(Klasse::Ester, 4, 3, 0, {{2, Kode::Methyl}, {2, Kode::Methyl}}));
    forvent(f,
            {{"C", 0, 0},
             {"C", 0.8660, 0.5},
             {"O", 1.7321, 0},
             {"C", 2.5981, 0.5},
             {"C", 3.4641, 0},
             {"O", 0.8660, 1.5},
             {"C", 2.0981, 1.3660},
             {"C", 3.0981, 1.3660}},
            {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 5, 2}, {3, 6, 1}, {3, 7, 1}});
    EXPECT_EQ(f.bindinger[4].side, 0); // the C=O lines centred on the bond
}
} // namespace
} // namespace vexa::tegning

namespace vexa::tegning {
namespace {

// Every label of the formula in atom order, with "|" for an atom drawn without
// one (a carbon corner, or an oxygen written in the nitro label).
std::string etiketter(const Stregformel& f) {
    std::string ud;
    for (int i = 0; i < static_cast<int>(f.atomer.size()); ++i) {
        const std::string t = Etikettekst(f, i);
        ud += (ud.empty() ? "" : " ") + (t.empty() ? std::string("|") : t);
    }
    return ud;
}

TEST(Stregformel, LabelsHeteroAtomsAndLoneCarbonsWithTheirHydrogensAwayFromTheBonds) {
    struct Tilfaelde {
        const char* hvad;
        Stofpost stof;
        const char* etiketter;
    };
    const std::vector<Tilfaelde> tilfaelde{
        {"methane", lavPost(Klasse::Alkan, 1), "CH4"},
        {"methanol", lavPost(Klasse::Alkohol, 1, 1), "H3C OH"},
        {"methanal", lavPost(Klasse::Aldehyd, 1), "H2C O"},
        {"ethyne", lavPost(Klasse::AlkenAlkyn, 2, 1, 3), "HC CH"},
        {"propyne", lavPost(Klasse::AlkenAlkyn, 3, 1, 3), "| | |"},
        {"ethanol", lavPost(Klasse::Alkohol, 2, 1), "| | OH"},
        {"ethanoic acid", lavPost(Klasse::Carboxylsyre, 2), "| | OH O"},
        {"dimethylamine", lavPost(Klasse::Amin, 2, 1, 0, {}, {Kode::Methyl, 0}), "H3C NH CH3"},
        {"ethylamine", lavPost(Klasse::Amin, 3, 1), "| | NH2"},
        {"methoxyethane", lavPost(Klasse::Ether, 3, 1, 0, {}, {Kode::Methyl, 0}), "| | O CH3"},
        {"1-nitropropane", lavPost(Klasse::Alkan, 3, 0, 0, {{1, Kode::Nitro}}), "| | | NO2 | |"},
        {"1-chlor-3-nitropropane at the left end",
         [] {
             auto p = lavPost(Klasse::Alkan, 3, 0, 0, {{1, Kode::Chlor}});
             p.Pladser[3][3] = Kode::Nitro;
             return p;
         }(),
         "| | | O2N | | Cl"},
        {"methyl methanoate", lavPost(Klasse::Ester, 2, 2), "HC O CH3 O"},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(etiketter(LavStregformel(t.stof)), t.etiketter) << t.hvad;
}

TEST(Stregformel, ChainDoubleBondHasItsSecondLineOnTheSideWithoutSubstituents) {
    // Pent-2-ene with a methyl on C3: C5 C4 C3 C2 C1, C3 on the upper line
    // with its methyl up, so the second line of C3=C2 goes below the bond.
    const auto f = LavStregformel(lavPost(Klasse::AlkenAlkyn, 5, 2, 2, {{3, Kode::Methyl}}));
    const auto& b = f.bindinger[2];
    ASSERT_EQ(b.orden, 2);
    const auto& a = f.atomer[static_cast<std::size_t>(b.a)];
    const auto& c = f.atomer[static_cast<std::size_t>(b.b)];
    // Left of a -> b is the side of the normal (-dy, dx); below means its y < 0.
    const double normalY = (c.x - a.x) * b.side;
    EXPECT_LT(normalY, 0);
    // A terminal =CH2 has both lines centred.
    const auto ende = LavStregformel(lavPost(Klasse::AlkenAlkyn, 3, 1, 2));
    EXPECT_EQ(ende.bindinger[1].orden, 2);
    EXPECT_EQ(ende.bindinger[1].side, 0);
}

// Whether the bonds a-b and c-d cross, touching ends aside.
bool krydser(const Stregatom& a, const Stregatom& b, const Stregatom& c, const Stregatom& d) {
    const auto side = [](const Stregatom& p, const Stregatom& q, const Stregatom& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

TEST(Stregformel, TheMostCrowdedCompoundsAreDrawnWithoutAFault) {
    // Compounds the generator poses at the hardest level, with bulky groups
    // on neighbouring carbons, which before the groups were placed all at
    // once were drawn with two atoms on top of each other.
    struct Tilfaelde {
        const char* navn;
        Stofpost stof;
    };
    const Tilfaelde tabel[] = {
        {"2,3-diisopropyl-2,3,4-tritert-butyldecansyre", lavPost(Klasse::Carboxylsyre, 8, 0, 0,
                                                                 {{2, Kode::Isopropyl},
                                                                  {2, Kode::TertButyl},
                                                                  {3, Kode::Isopropyl},
                                                                  {3, Kode::TertButyl},
                                                                  {4, Kode::TertButyl},
                                                                  {8, Kode::Ethyl}})},
        {"3-butyl-4,7,8-trimethyl-7-sec-butyl-4,5,5-tritert-butyldec-1-yn",
         lavPost(Klasse::AlkenAlkyn, 8, 1, 3,
                 {{3, Kode::Butyl},
                  {4, Kode::TertButyl},
                  {4, Kode::Methyl},
                  {5, Kode::TertButyl},
                  {5, Kode::TertButyl},
                  {7, Kode::SecButyl},
                  {7, Kode::SecButyl}})},
        {"5-ethyl-3,6-dimethyl-4-propyl-4-tert-butyloctan",
         lavPost(Klasse::Alkan, 7, 0, 0,
                 {{3, Kode::SecButyl}, {4, Kode::TertButyl}, {4, Kode::SecButyl}})},
    };
    for (const auto& t : tabel) {
        const auto f = LavStregformel(t.stof);
        const auto& at = f.atomer;
        std::vector<std::pair<int, int>> bundet;
        for (const auto& b : f.bindinger)
            bundet.emplace_back(std::min(b.a, b.b), std::max(b.a, b.b));
        double naermest = 1e9;
        for (int i = 0; i < static_cast<int>(at.size()); ++i)
            for (int j = i + 1; j < static_cast<int>(at.size()); ++j)
                if (std::find(bundet.begin(), bundet.end(), std::pair{i, j}) == bundet.end())
                    naermest =
                        std::min(naermest, std::hypot(at[static_cast<std::size_t>(i)].x -
                                                          at[static_cast<std::size_t>(j)].x,
                                                      at[static_cast<std::size_t>(i)].y -
                                                          at[static_cast<std::size_t>(j)].y));
        EXPECT_GE(naermest, 0.7) << t.navn;
        int krydsninger = 0;
        for (std::size_t i = 0; i < f.bindinger.size(); ++i)
            for (std::size_t j = i + 1; j < f.bindinger.size(); ++j) {
                const auto &b = f.bindinger[i], &c = f.bindinger[j];
                if (b.a == c.a || b.a == c.b || b.b == c.a || b.b == c.b)
                    continue;
                const auto p = [&](int k) -> const Stregatom& {
                    return at[static_cast<std::size_t>(k)];
                };
                krydsninger += krydser(p(b.a), p(b.b), p(c.a), p(c.b)) ? 1 : 0;
            }
        EXPECT_EQ(krydsninger, 0) << t.navn;
    }
}

TEST(Stregformel, OnlyAnSpCarbonHasItsTwoBondsInLineAndAFormylOxygenStandsAt120Degrees) {
    // 3-bromprop-1-yn lies on one straight line, but its CH2 is not sp: the
    // bromine bends away at 120 degrees instead of going straight on, which
    // read as 1-bromprop-1-yn. 1-iodmethanal: the oxygen and the iodine at
    // 120 degrees, not in one line with the carbon.
    forvent(LavStregformel(lavPost(Klasse::AlkenAlkyn, 3, 1, 3, {{3, Kode::Brom}})),
            {{"C", 0, 0}, {"C", 1, 0}, {"C", 2, 0}, {"Br", -0.5, 0.8660}},
            {{0, 1, 1}, {1, 2, 3}, {0, 3, 1}});
    forvent(LavStregformel(lavPost(Klasse::Aldehyd, 1, 0, 0, {{1, Kode::Iod}})),
            {{"C", 0, 0}, {"O", 0.8660, -0.5}, {"I", -0.8660, -0.5}}, {{0, 1, 2}, {0, 2, 1}});
}

// Whether p lies inside the polygon.
bool inde(const std::vector<Stregatom>& ring, const Stregatom& p) {
    bool i = false;
    for (std::size_t a = 0, b = ring.size() - 1; a < ring.size(); b = a++)
        if ((ring[a].y > p.y) != (ring[b].y > p.y) &&
            p.x < (ring[b].x - ring[a].x) * (p.y - ring[a].y) / (ring[b].y - ring[a].y) + ring[a].x)
            i = !i;
    return i;
}

TEST(Stregformel, NoAtomOfASubstituentStandsInsideItsRing) {
    // A methyl at the hexagon's centre is a bond length from every corner,
    // so no contact kept it out; it read as a bicycle.
    const auto f = LavStregformel(lavPost(Klasse::Cycloalkan, 6, 0, 0,
                                          {{1, Kode::Isobutyl},
                                           {3, Kode::Isopropyl},
                                           {3, Kode::Methyl},
                                           {4, Kode::Methyl},
                                           {4, Kode::Methyl}}));
    std::vector<Stregatom> ring;
    for (const auto& a : f.atomer)
        if (a.hovedkaede)
            ring.push_back(a);
    ASSERT_EQ(ring.size(), 6u);
    for (std::size_t i = 0; i < f.atomer.size(); ++i) {
        if (!f.atomer[i].hovedkaede) {
            EXPECT_FALSE(inde(ring, f.atomer[i])) << "atom " << i;
        }
    }
}

TEST(Stregformel, TheMolfileHoldsTheNitroOxygensClearOfTheOtherAtoms) {
    // The picture writes a nitro group as one label, but its oxygens stood
    // in the file on or beside other atoms (two nitro groups on one carbon
    // put an oxygen of each at the same place), and another program drew
    // them on top of each other. Read back from the file's atom block as
    // that program does.
    struct Tilfaelde {
        const char* navn;
        Stofpost stof;
    };
    const Tilfaelde tabel[] = {
        {"3-methyl-3-nitrohexan",
         lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Nitro}, {2, Kode::Propyl}})},
        {"4,4-dinitroheptan",
         lavPost(Klasse::Alkan, 7, 0, 0, {{4, Kode::Nitro}, {4, Kode::Nitro}})},
        {"1,5,5-trinitroheptan",
         lavPost(Klasse::Alkan, 7, 0, 0, {{1, Kode::Nitro}, {5, Kode::Nitro}, {5, Kode::Nitro}})},
        // The second nitro group points down between its carbon's chain
        // bonds, where the isopropyl beside it hangs: an oxygen stood on
        // the isopropyl's carbon.
        {"2-butyl-2-iod-3-isopropyl-4,4-dinitrohept-5-ensyre",
         lavPost(Klasse::Carboxylsyre, 7, 5, 2,
                 {{2, Kode::Iod},
                  {2, Kode::Butyl},
                  {3, Kode::Isopropyl},
                  {4, Kode::Nitro},
                  {4, Kode::Nitro}})},
    };
    for (const auto& t : tabel) {
        const auto f = LavStregformel(t.stof);
        std::istringstream fil(Molfil(f, t.navn));
        std::string linje;
        for (int i = 0; i < 4; ++i)
            std::getline(fil, linje);
        const int antal = std::stoi(linje.substr(0, 3));
        ASSERT_EQ(antal, static_cast<int>(f.atomer.size())) << t.navn;
        std::vector<std::pair<double, double>> sted;
        for (int i = 0; i < antal; ++i) {
            std::getline(fil, linje);
            sted.emplace_back(std::stod(linje.substr(0, 10)), std::stod(linje.substr(10, 10)));
        }
        std::vector<std::pair<int, int>> bundet;
        for (const auto& b : f.bindinger)
            bundet.emplace_back(std::min(b.a, b.b), std::max(b.a, b.b));
        for (int i = 0; i < antal; ++i)
            for (int j = i + 1; j < antal; ++j) {
                if (std::find(bundet.begin(), bundet.end(), std::pair{i, j}) != bundet.end())
                    continue;
                const auto& [xi, yi] = sted[static_cast<std::size_t>(i)];
                const auto& [xj, yj] = sted[static_cast<std::size_t>(j)];
                EXPECT_GE(std::hypot(xi - xj, yi - yj), 0.7 * MolfilBindingslaengde)
                    << t.navn << ": atoms " << i + 1 << " and " << j + 1;
            }
    }
}

} // namespace
} // namespace vexa::tegning
