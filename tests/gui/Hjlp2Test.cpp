/*
 * Checks which classes of compounds the overview of functional groups shows for a given class
 * choice, and where. The blocks shown are stacked from y = 5 downwards without gaps for those left
 * out, so a class has no fixed place: "Alken" stands at 30 below "Alkan" but at 5 when it comes
 * first. Most tests draw on a recording canvas of 625 x 379; the last one reads the window's
 * picture after the choice in the program state has changed.
 */
#include "dialogs/Hjlp2.h"
#include "dialogs/Hjlp1.h"
#include "gui/Testmappe.h"

#include "drawing/canvas/RecordingCanvas.h"
#include "state/VexaAlment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::app;
using tegning::RecordingCanvas;

namespace {

RecordingCanvas tegn(int v) {
    RecordingCanvas c;
    hjlp::forbered(c, 625, 379);
    hjlp::TegnFunktionelleGrupper(c, v);
    return c;
}

/// The class names drawn at x = 250, with the y where each stands.
std::vector<std::pair<std::string, int>> klasser(const RecordingCanvas& c) {
    // "Alkyn" stands in the same column of names but has no block of its own, so it is left out to
    // keep one entry per block.
    std::vector<std::pair<std::string, int>> ud;
    for (const auto& t : c.tekster())
        if (t.p.x == 250 && t.tekst != "Alkyn")
            ud.emplace_back(t.tekst, t.p.y);
    return ud;
}

} // namespace

TEST(Funktionsgruppeoversigt, AllClassesStandAtTheirPlaces) {
    // Choice 11 shows all eleven blocks. A name need not stand at the top of its block: "Alkohol"
    // is 25 below its y0 of 135, "Keton" 18 below 210.
    const auto c = tegn(11);
    using V = std::vector<std::pair<std::string, int>>;
    // Blocks at y0 = 5, 30, 80, 105, 135, 185, 210, 253, 278, 303, 328.
    EXPECT_EQ(klasser(c), (V{{"Alkan", 5},
                             {"Alken", 30},
                             {"Cycloalkan", 80},
                             {"Benzenforbindelse", 110},
                             {"Alkohol", 160},
                             {"Aldehyd", 185},
                             {"Keton", 228},
                             {"Karboxylsyre", 253},
                             {"Ether", 278},
                             {"Amin", 303},
                             {"Ester", 346}}));
    for (const auto& t : c.tekster())
        EXPECT_LE(t.p.y + t.hoejde, 379) << t.tekst;
}

TEST(Funktionsgruppeoversigt, ClassChoiceSelectsTheBlocks) {
    struct Tilfaelde {
        int v;
        std::vector<std::pair<std::string, int>> klasser;
    };
    // Choice 23 shows block 6 alone, and its name lands at 5 + 18 = 23. Choice 28 stacks three
    // blocks: the first is 50 high and the next 25, which gives 5, 55 and 80.
    const Tilfaelde tilfaelde[] = {
        {2, {{"Alkan", 5}, {"Alken", 30}, {"Cycloalkan", 80}}},
        {0, {{"Alkan", 5}}},
        {17, {{"Alkan", 5}}},
        {18, {{"Alken", 5}}},
        {20, {{"Benzenforbindelse", 10}}},
        {23, {{"Keton", 23}}},
        {28, {{"Alken", 5}, {"Aldehyd", 55}, {"Karboxylsyre", 80}}},
        {13, {{"Alkan", 5}}}, // never written; below 18 as for the other values
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(klasser(tegn(t.v)), t.klasser) << "StofValg " << t.v;

    for (int v = 0; v <= 28; ++v)
        for (int k = 0; k <= 10; ++k) {
            // Block 0 shows for every choice below 18, the others up to the choice itself as long
            // as that is at most 11. From 17 on, 17 + k picks block k alone, and 28, beyond the
            // last block, picks blocks 1, 5 and 7.
            const bool forventet = (k == 0 && v < 18) || (k > 0 && k <= v && v <= 11) ||
                                   v == 17 + k ||
                                   ((v == 11 || v == 28) && (k == 1 || k == 5 || k == 7));
            EXPECT_EQ(hjlp::blokVises(k, v), forventet) << "k " << k << " v " << v;
        }
}

TEST(Funktionsgruppeoversigt, CarbonylFirstPutsItsOxygenAboveThePicture) {
    // These choices show the ketone (17 + 6) and the ester (17 + 10) alone. With the block at y =
    // 5 the oxygen's top is 7 pixels higher, at -2.
    for (int v : {23, 27}) {
        const auto c = tegn(v);
        bool o = false;
        for (const auto& t : c.tekster())
            o |= t.tekst == "O" && t.p.x == 40 && t.p.y == -2;
        EXPECT_TRUE(o) << v;
    }
}

TEST(Funktionsgruppeoversigt, BenzeneRingHasItsSixCornersAndCircle) {
    const auto c = tegn(20);
    const int yc = 5 + 16;
    std::vector<RecordingCanvas::Linje> forventet;
    // The first corner is repeated at the end, so seven points give the six sides of a closed
    // ring. Its centre is at x = 120, 16 below the block's top.
    const tegning::Punkt hjoerner[] = {{100, yc},      {110, yc - 17}, {130, yc - 17}, {140, yc},
                                       {130, yc + 17}, {110, yc + 17}, {100, yc}};
    for (int i = 0; i < 6; ++i)
        forventet.push_back({hjoerner[i], hjoerner[i + 1]});
    // Full equality also rules out any further line in the block.
    EXPECT_EQ(c.linjer(), forventet);
    bool ellipse = false;
    for (const auto& a : c.aftryk())
        ellipse |= a.art == tegning::Aftryk::Art::Ellipse && a.x1 == 105 && a.y1 == yc - 14 &&
                   a.x2 == 135 && a.y2 == yc + 15;
    EXPECT_TRUE(ellipse);
}

TEST(Funktionsgruppeoversigt, WindowRedrawsFromTheClassChoiceWhenShown) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    HjlpForm2 vindue(s);
    vindue.show();
    const QImage& b = vindue.billede();
    ASSERT_EQ(b.size(), QSize(625, 379));
    // Looks for one dark pixel in the column of names, which starts at x = 250. The silver
    // background has a grey value of 192, well above the limit of 100; the row y1 itself is not
    // searched.
    const auto moerkIRaekke = [&b](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 240; x < 400; ++x)
                if (qGray(b.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(moerkIRaekke(80, 100));   // "Cycloalkan"
    // The choice at start ends with "Cycloalkan", so the rows where later classes would stand must
    // be empty.
    EXPECT_FALSE(moerkIRaekke(110, 370)); // nothing below it
    s.StofValg = 11;
    vindue.hide();
    vindue.show();
    // 346 is the place of "Ester" with all classes shown, so dark pixels here mean the new choice
    // was read.
    EXPECT_TRUE(moerkIRaekke(346, 366)); // "Ester"
}
