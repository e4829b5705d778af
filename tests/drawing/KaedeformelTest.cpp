// The chain layout on the recording canvas at 800 x 600, where a virtual unit
// is a pixel, "H" is 15 high (so the chain's text top is 196 - 7 = 189 and its
// mid-height line 196) and carbon c of a chain of L stands at x 100 + 71 (L - c).
#include "Tegnetest.h"

#include <gtest/gtest.h>

namespace vexa::tegning {
namespace {

using namespace test;

constexpr int Top = 189;
constexpr int Midt = 196;

TEST(Kaedeformel, TextsOfSmallCompounds) {
    struct Tilfaelde {
        const char* hvad;
        Stofpost s;
        std::string tekster;
    };
    auto aldehyd = [](int type, int L) {
        Stofpost s = stof(type, L);
        saet(s, 1, 1, Kode::Optaget);
        saet(s, 1, 2, Kode::Optaget);
        saet(s, 1, 4, Kode::Optaget);
        return s;
    };
    auto ester = [](int L, int G) {
        Stofpost s = stof(Klasse::Ester, L, G);
        saet(s, G, 1, Kode::Optaget);
        saet(s, G, 2, Kode::Optaget);
        return s;
    };
    auto keton = [](int L, int G) {
        Stofpost s = stof(Klasse::Keton, L, G);
        saet(s, G, 1, Kode::Optaget);
        saet(s, G, 2, Kode::Optaget);
        return s;
    };
    Stofpost chlormethanal = aldehyd(Klasse::Aldehyd, 1);
    saet(chlormethanal, 1, 3, Kode::Chlor);
    Stofpost ether = stof(Klasse::Ether, 3, 1);
    saet(ether, 1, 1, Kode::Methyl);
    saet(ether, 1, 2, Kode::Optaget);
    saet(ether, 1, 4, Kode::Optaget);
    Stofpost alkohol = stof(Klasse::Alkohol, 2, 1);
    saet(alkohol, 1, 1, Kode::Hydroxy);

    const Tilfaelde tabel[] = {
        {"methane", stof(Klasse::Alkan, 1), "C H 4"},
        {"propane", stof(Klasse::Alkan, 3), "C H 3 C H 2 C H 3"},
        {"methanal", aldehyd(Klasse::Aldehyd, 1), "H CHO"},
        {"methanoic acid", aldehyd(Klasse::Carboxylsyre, 1), "H COOH"},
        {"ethanal", aldehyd(Klasse::Aldehyd, 2), "C H 3 CHO"},
        {"end place taken by chlorine", chlormethanal, "Cl CHO"},
        {"methyl methanoate", ester(2, 2), "H C O O C H 3"},
        {"ester G 3 L 4", ester(4, 3), "C H 3 C O O C H 2 C H 3"},
        {"pentan-2-one", keton(5, 2), "C H 3 C H 2 C H 2 C O C H 3"},
        {"ethyl methyl ether", ether, "C H 3 C H 2 CH 3 O"},
        {"ethanol", alkohol, "C H 3 OH C H 2"},
    };
    for (const auto& t : tabel) {
        const Tegning d(t.s);
        EXPECT_EQ(tekstraekke(d.canvas), t.tekster) << t.hvad;
    }
}

TEST(Kaedeformel, MethaneIsOneCarbonWithFourHydrogensAtX0) {
    const Tegning d(stof(Klasse::Alkan, 1));
    const auto t = d.canvas.tekster();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].p, (Punkt{100, Top}));
    EXPECT_EQ(t[2].tekst, "4");
    EXPECT_EQ(t[2].p, (Punkt{114, Top + 6}));
    EXPECT_TRUE(d.canvas.linjer().empty());
}

TEST(Kaedeformel, FormylHydrogenStandsEightUnitsLeftOfX0) {
    Stofpost s = stof(Klasse::Aldehyd, 1);
    saet(s, 1, 1, Kode::Optaget);
    saet(s, 1, 2, Kode::Optaget);
    saet(s, 1, 4, Kode::Optaget);
    const Tegning d(s);
    EXPECT_EQ(tekster(d.canvas, "H").at(0).p, (Punkt{92, Top}));
    EXPECT_EQ(tekster(d.canvas, "CHO").at(0).p, (Punkt{100, Top}));
}

TEST(Kaedeformel, SingleBondsRunFromTextEndToJustBeforeTheNextCarbon) {
    const Tegning d(stof(Klasse::Alkan, 3));
    const auto l = d.canvas.linjer();
    ASSERT_EQ(l.size(), 2u);
    // CH3 and CH2 both end at x + 27 by the layout's reckoning.
    EXPECT_EQ(l[0], (RecordingCanvas::Linje{{127, Midt}, {168, Midt}}));
    EXPECT_EQ(l[1], (RecordingCanvas::Linje{{198, Midt}, {239, Midt}}));
    EXPECT_EQ(tekster(d.canvas, "C").at(2).p, (Punkt{242, Top}));
}

TEST(Kaedeformel, DoubleAndTripleBondBetweenTheSecondAndThirdCarbon) {
    Stofpost buten = stof(Klasse::AlkenAlkyn, 4, 2, 2);
    saet(buten, 2, 2, Kode::Optaget);
    saet(buten, 3, 2, Kode::Optaget);
    const Tegning dobbelt(buten);
    EXPECT_EQ(tekstraekke(dobbelt.canvas), "C H 3 C H C H C H 3");
    const std::vector<RecordingCanvas::Linje> toLinjer = {
        {{127, Midt}, {168, Midt}},
        {{190, Top + 6}, {239, Top + 6}},
        {{190, Top + 9}, {239, Top + 9}},
        {{261, Midt}, {310, Midt}},
    };
    EXPECT_EQ(dobbelt.canvas.linjer(), toLinjer);

    Stofpost butyn = stof(Klasse::AlkenAlkyn, 4, 2, 3);
    for (const int c : {2, 3})
        for (const int p : {1, 2})
            saet(butyn, c, p, Kode::Optaget);
    const Tegning tredobbelt(butyn);
    EXPECT_EQ(tekstraekke(tredobbelt.canvas), "C H 3 C C C H 3");
    const std::vector<RecordingCanvas::Linje> treLinjer = {
        {{127, Midt}, {168, Midt}},         {{182, Top + 4}, {239, Top + 4}},
        {{182, Top + 10}, {239, Top + 10}}, {{182, Midt}, {239, Midt}},
        {{253, Midt}, {310, Midt}},
    };
    EXPECT_EQ(tredobbelt.canvas.linjer(), treLinjer);
}

TEST(Kaedeformel, ChlorineOnTheLeftEndContinuesTheCentreLine) {
    Stofpost s = stof(Klasse::Alkan, 3);
    saet(s, 3, 3, Kode::Chlor);
    const Tegning d(s);
    EXPECT_EQ(tekstraekke(d.canvas).substr(0, 8), "Cl C H 2");
    EXPECT_TRUE(harLinje(d.canvas, {99, Midt}, {61, Midt}));
    const auto cl = tekster(d.canvas, "Cl").at(0);
    EXPECT_EQ(cl.p, (Punkt{46, Top}));
    EXPECT_EQ(cl.p.x + 15, 61); // the text ends where the bond ends
}

TEST(Kaedeformel, AmineNitrogenCarriesTheHydrogensItHasLeft) {
    struct Tilfaelde {
        int alkyler;
        std::string tekster;
    };
    for (const auto& [alkyler, forventet] :
         {Tilfaelde{0, "C H 3 N H 2"}, Tilfaelde{1, "C H 3 CH 3 N H"},
          Tilfaelde{2, "C H 3 CH 3 CH 3 N"}}) {
        Stofpost s = stof(Klasse::Amin, 2, 1);
        saet(s, 1, 4, Kode::Optaget);
        for (int p = 1; p <= alkyler; ++p)
            saet(s, 1, p, Kode::Methyl);
        const Tegning d(s);
        EXPECT_EQ(tekstraekke(d.canvas), forventet) << alkyler;
        EXPECT_EQ(tekster(d.canvas, "N").at(0).p, (Punkt{171, Top}));
    }
}

TEST(Kaedeformel, KetoneOxygenStandsAboveTheCarbonOnADoubleLine) {
    Stofpost s = stof(Klasse::Keton, 3, 2);
    saet(s, 2, 1, Kode::Optaget);
    saet(s, 2, 2, Kode::Optaget);
    const Tegning d(s);
    // C at 171 is 7 wide: the two short lines stand around its middle and the
    // O sits on top of them.
    EXPECT_TRUE(harLinje(d.canvas, {172, Top - 1}, {172, Top - 13}));
    EXPECT_TRUE(harLinje(d.canvas, {175, Top - 1}, {175, Top - 13}));
    const auto o = tekster(d.canvas, "O").at(0);
    EXPECT_EQ(o.p, (Punkt{171, Top - 13 - 15}));
    // The bond onwards starts 2 right of the O's width, at mid-height.
    EXPECT_TRUE(harLinje(d.canvas, {180, Midt}, {239, Midt}));
}

TEST(Kaedeformel, TertButylBelowHasItsThirdMethylOnAShorterBond) {
    Stofpost s = stof(Klasse::Alkan, 3);
    saet(s, 2, 2, Kode::TertButyl);
    const Tegning d(s);
    EXPECT_EQ(tekstraekke(d.canvas), "C H 3 C CH 3 CH 3 CH 3 C H C H 3");
    EXPECT_TRUE(harLinje(d.canvas, {174, Top + 15}, {174, Top + 40})); // to the chain, 25
    EXPECT_TRUE(harLinje(d.canvas, {174, 246}, {174, 268}));           // to the third CH3, 22
    const auto ch = tekster(d.canvas, "CH");
    ASSERT_EQ(ch.size(), 3u);
    EXPECT_EQ(ch[0].p, (Punkt{184, 230})); // right of the C
    EXPECT_EQ(ch[1].p, (Punkt{145, 230})); // left of the C
    EXPECT_EQ(ch[2].p, (Punkt{170, 269})); // at the bottom
    EXPECT_EQ(tekster(d.canvas, "C").at(1).p, (Punkt{171, 230}));
}

TEST(Kaedeformel, TertButylAboveMirrorsItUpwards) {
    Stofpost s = stof(Klasse::Alkan, 3);
    saet(s, 2, 1, Kode::TertButyl);
    const Tegning d(s);
    EXPECT_TRUE(harLinje(d.canvas, {174, 187}, {174, 162}));
    EXPECT_TRUE(harLinje(d.canvas, {174, 145}, {174, 123}));
    EXPECT_EQ(tekster(d.canvas, "CH").at(2).p, (Punkt{170, 107}));
}

TEST(Kaedeformel, StraightSideChainsStackWithoutTouching) {
    // Propyl above and below the middle carbon: each CH2 / CH3 text is 15
    // high, the bonds between them 25 long with one unit of air at each end.
    Stofpost s = stof(Klasse::Alkan, 3);
    saet(s, 2, 1, Kode::Propyl);
    saet(s, 2, 2, Kode::Propyl);
    const Tegning d(s);
    std::vector<int> op, ned;
    for (const auto& t : tekster(d.canvas, "CH"))
        (t.p.y < Top ? op : ned).push_back(t.p.y);
    EXPECT_EQ(op, (std::vector<int>{146, 104, 62}));
    EXPECT_EQ(ned, (std::vector<int>{230, 272, 314}));
    EXPECT_TRUE(harLinje(d.canvas, {175, 145}, {175, 120}));
    EXPECT_TRUE(harLinje(d.canvas, {175, 246}, {175, 271}));
}

TEST(Kaedeformel, EveryGroupOnEveryPlaceStaysApartFromTheChainTexts) {
    // No text of a side group may overlap a chain carbon's text box, for each
    // kind above, below and at the left end.
    for (int kode = Kode::Brom; kode <= Kode::Hydroxy; ++kode) {
        for (const int plads : {1, 2, 3}) {
            Stofpost s = stof(Klasse::Alkan, 3);
            saet(s, plads == 3 ? 3 : 2, plads, kode);
            const Tegning d(s);
            const auto t = d.canvas.tekster();
            for (const auto& a : t) {
                if (a.p.y == Top || a.p.y == Top + 6) {
                    // On the chain's line only a left-end group may stand
                    // left of the first carbon, and it must end before it.
                    if (a.p.x < 100) {
                        EXPECT_LE(a.p.x + static_cast<int>(a.tekst.size()) * a.hoejde / 2, 100)
                            << "code " << kode << " " << a.tekst;
                    }
                    continue;
                }
                const bool overlapper = a.p.y < Top + 15 && a.p.y + a.hoejde > Top;
                EXPECT_FALSE(overlapper) << "code " << kode << " place " << plads << " " << a.tekst;
            }
        }
    }
}

TEST(Kaedeformel, On1024x768TheChainScales) {
    const Tegning d(stof(Klasse::Alkan, 3), 1024, 768);
    const auto c = tekster(d.canvas, "C");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].p.x, 128);
    EXPECT_EQ(c[1].p.x, 128 + 91);
    EXPECT_EQ(c[2].p.x, 310);     // N(242 * 1.28) = N(309.76)
    EXPECT_EQ(d.formel.Th(), 14); // 18 px back to units: N(14.06)
    EXPECT_EQ(c[0].p.y, d.g.Midtlinje - 9);
}

} // namespace
} // namespace vexa::tegning
