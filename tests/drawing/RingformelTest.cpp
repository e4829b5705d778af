// The ring layout on the recording canvas at 800 x 600: the bond centre is
// cx = 392 + 7 div 2 = 395, the centre line cy = 196, corner 1 at (395, 76).
#include "Tegnetest.h"

#include <gtest/gtest.h>

namespace vexa::tegning {
namespace {

using namespace test;
using Linje = RecordingCanvas::Linje;

constexpr int Cx = 395;
constexpr int Cy = 196;

Stofpost ring(int type, int L) {
    Stofpost s = stof(type, L);
    saet(s, L, 3, Kode::Optaget);
    saet(s, L, 4, Kode::Optaget);
    saet(s, 1, 4, Kode::Optaget);
    if (type == Klasse::Benzen)
        for (int k = 1; k <= 6; ++k)
            saet(s, k, 1, Kode::Optaget);
    return s;
}

TEST(Ringformel, CyclopropaneCornersAtThirdsOfATurn) {
    const Tegning d(ring(Klasse::Cycloalkan, 3));
    const std::vector<Linje> forventet = {
        {{Cx, 76}, {Cx + 104, 256}},
        {{Cx + 104, 256}, {Cx - 104, 256}},
        {{Cx - 104, 256}, {Cx, 76}},
    };
    EXPECT_EQ(d.canvas.linjer(), forventet);
    EXPECT_EQ(tekstraekke(d.canvas), "C H 2 C H 2 C H 2");
    // The corner texts are centred on the corners: 392 is half a C left of cx.
    EXPECT_EQ(d.canvas.tekster()[0].p, (Punkt{392, Cy - 7 - 120}));
    EXPECT_EQ(d.canvas.tekster()[3].p, (Punkt{392 + 104, Cy - 7 + 60}));
}

TEST(Ringformel, CyclohexaneSecondCorner) {
    const Tegning d(ring(Klasse::Cycloalkan, 6));
    const auto l = d.canvas.linjer();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], (Linje{{Cx, 76}, {Cx + 104, Cy - 60}}));
    EXPECT_EQ(l[5].til, (Punkt{Cx, 76})); // the ring closes at corner 1
}

TEST(Ringformel, CycloalkaneSideGroupsPointFortyFiveDegreesOffTheRadius) {
    Stofpost s = ring(Klasse::Cycloalkan, 6);
    saet(s, 1, 1, Kode::Methyl);
    saet(s, 1, 2, Kode::Methyl);
    const Tegning d(s);
    // Place 1 turns clockwise (right), place 2 anticlockwise (left); 35 units
    // at 45 degrees are 25 across and 25 up.
    EXPECT_TRUE(harLinje(d.canvas, {Cx, 76}, {Cx + 25, 51}));
    EXPECT_TRUE(harLinje(d.canvas, {Cx, 76}, {Cx - 25, 51}));
    const auto ch = tekster(d.canvas, "CH");
    ASSERT_EQ(ch.size(), 2u);
    EXPECT_EQ(ch[0].p, (Punkt{Cx + 27, 45}));      // rightwards: 2 right of the bond end
    EXPECT_EQ(ch[1].p, (Punkt{Cx - 25 - 23, 45})); // leftwards: CH3 ends 2 before it
    EXPECT_EQ(tekstraekke(d.canvas).substr(0, 17), "CH 3 CH 3 C C H 2");
}

TEST(Ringformel, BenzeneWithoutSideGroups) {
    const Tegning d(ring(Klasse::Benzen, 6));
    EXPECT_EQ(tekstraekke(d.canvas), "C H C H C H C H C H C H");
    EXPECT_EQ(d.canvas.linjer().size(), 6u);
    const auto& a = d.canvas.aftryk();
    const auto cirkel = std::find_if(a.begin(), a.end(),
                                     [](const Aftryk& x) { return x.art == Aftryk::Art::Ellipse; });
    ASSERT_NE(cirkel, a.end());
    EXPECT_EQ(std::vector<int>({cirkel->x1, cirkel->y1, cirkel->x2, cirkel->y2}),
              std::vector<int>({Cx - 95, Cy - 95, Cx + 95, Cy + 95}));
}

TEST(Ringformel, BenzeneCircleBecomesAnEllipseOffFourByThree) {
    // 1280 x 1024 is 5:4: the box is mapped by the absolute mapping.
    const Tegning d(ring(Klasse::Benzen, 6), 1280, 1024);
    const auto& a = d.canvas.aftryk();
    const auto cirkel = std::find_if(a.begin(), a.end(),
                                     [](const Aftryk& x) { return x.art == Aftryk::Art::Ellipse; });
    ASSERT_NE(cirkel, a.end());
    // cx is 392 + 8 div 2 (a 12 px "C" is 7.5 units, rounded to the even 8):
    // x from N(301 * 1.6) to N(491 * 1.6), y 95 units = N(162.13) px about the
    // centre line, so 304 px across and 324 px down.
    EXPECT_EQ(std::vector<int>({cirkel->x1, cirkel->y1, cirkel->x2, cirkel->y2}),
              std::vector<int>({482, d.g.Midtlinje - 162, 786, d.g.Midtlinje + 162}));
}

TEST(Ringformel, BenzeneMethylOnCarbonOne) {
    Stofpost s = ring(Klasse::Benzen, 6);
    saet(s, 1, 2, Kode::Methyl);
    const Tegning d(s);
    EXPECT_EQ(tekstraekke(d.canvas), "CH 3 C C H C H C H C H C H");
    EXPECT_TRUE(harLinje(d.canvas, {Cx, 76}, {Cx, 36})); // 40 units straight up
    // The bond ends exactly at the centre's x, so the group is written rightwards.
    EXPECT_EQ(tekster(d.canvas, "CH").at(0).p, (Punkt{Cx + 2, 30}));
    EXPECT_EQ(tekster(d.canvas, "C").at(0).p, (Punkt{392, 69}));
}

TEST(Ringformel, SideGroupBelowTheCentreIsWrittenRightwards) {
    Stofpost s = ring(Klasse::Benzen, 6);
    saet(s, 4, 2, Kode::Chlor);
    const Tegning d(s);
    EXPECT_TRUE(harLinje(d.canvas, {Cx, 316}, {Cx, 356}));
    EXPECT_EQ(tekster(d.canvas, "Cl").at(0).p, (Punkt{Cx + 2, 350}));
}

TEST(Ringformel, SideGroupLeftOfTheCentreEndsAtItsBond) {
    Stofpost s = ring(Klasse::Benzen, 6);
    saet(s, 5, 2, Kode::Methyl);
    const Tegning d(s);
    // Corner 5 at 240 degrees is (291, 256); the bond runs 40 units outwards.
    EXPECT_TRUE(harLinje(d.canvas, {291, 256}, {256, 276}));
    const auto ch = tekster(d.canvas, "CH").at(0);
    EXPECT_EQ(ch.p, (Punkt{233, 270}));
    EXPECT_EQ(tekster(d.canvas, "3").at(0).p.x + 6, 256 - 2);
}

TEST(Ringformel, StraightAndBranchedGroupsReadOutwards) {
    struct Tilfaelde {
        int kode;
        int hjoerne; // 2 is right of the centre, 5 left of it
        std::string tekster;
    };
    const Tilfaelde tabel[] = {
        {Kode::Ethyl, 2, "CH 2 CH 3"},
        {Kode::Ethyl, 5, "CH 3 CH 2"},
        {Kode::Propyl, 2, "CH 2 CH 2 CH 3"},
        {Kode::Propyl, 5, "CH 3 CH 2 CH 2"},
        {Kode::Butyl, 5, "CH 3 CH 2 CH 2 CH 2"},
        {Kode::Isopropyl, 2, "CH CH 3 CH 3"},
        {Kode::Isopropyl, 5, "CH CH 3 CH 3"},
        {Kode::Isobutyl, 2, "CH 2 CH CH 3 CH 3"},
        {Kode::Isobutyl, 5, "CH 2 CH CH 3 CH 3"},
        {Kode::Nitro, 5, "NO 2"},
        // The iodine is drawn in lines (see IodTest), so the corners' texts
        // come first.
        {Kode::Iod, 5, "C"},
    };
    for (const auto& t : tabel) {
        Stofpost s = ring(Klasse::Benzen, 6);
        saet(s, t.hjoerne, 2, t.kode);
        const Tegning d(s);
        EXPECT_EQ(tekstraekke(d.canvas).substr(0, t.tekster.size()), t.tekster)
            << t.kode << " at " << t.hjoerne;
    }
}

TEST(Ringformel, CornerTextsComeAfterEveryBond) {
    Stofpost s = ring(Klasse::Cycloalkan, 6);
    saet(s, 2, 1, Kode::Ethyl);
    saet(s, 4, 2, Kode::Isopropyl);
    saet(s, 5, 1, Kode::Brom);
    const Tegning d(s);
    const auto& a = d.canvas.aftryk();
    std::size_t sidsteLinje = 0, foersteHjoerne = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].art == Aftryk::Art::LineTo)
            sidsteLinje = i;
        if (a[i].art == Aftryk::Art::Text && a[i].tekst == "C" && foersteHjoerne == a.size())
            foersteHjoerne = i;
    }
    EXPECT_LT(sidsteLinje, foersteHjoerne);
    // Six corner texts, each a C, after the last bond.
    int hjoerner = 0;
    for (std::size_t i = sidsteLinje; i < a.size(); ++i)
        hjoerner += a[i].art == Aftryk::Art::Text && a[i].tekst == "C";
    EXPECT_EQ(hjoerner, 6);
}

} // namespace
} // namespace vexa::tegning
