/*
 * Checks the overview of side groups in two ways: as recorded drawing calls with exact
 * coordinates, and as pixels of the real window. The recorded tests build a table of allowed
 * groups, prepare a canvas and run the left or the right column function on it, then compare the
 * texts and lines left behind. The last test goes through the program state instead, where the
 * options are read when the window is shown. Coordinates found on the recording canvas return
 * there as sample points, so a change of layout touches both.
 */
#include "dialogs/Hjlp1.h"
#include "gui/Testmappe.h"

#include "drawing/canvas/RecordingCanvas.h"
#include "state/VexaAlment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::app;
using tegning::Aftryk;
using tegning::RecordingCanvas;

namespace {

// Each code is used directly as an index into a table that starts out all false, so it must lie
// within the table. With kun({11}) entry 11 alone is true.
hjlp::Tilladte kun(std::initializer_list<int> koder) {
    hjlp::Tilladte t{};
    for (int n : koder)
        t[n] = true;
    return t;
}

hjlp::Tilladte alle() {
    hjlp::Tilladte t{};
    t.fyld(true);
    return t;
}

// Equality compares both coordinates and the text, so a text one pixel off fails the test.
struct Sted {
    int x, y;
    std::string tekst;
    friend bool operator==(const Sted&, const Sted&) = default;
};
// Lets GoogleTest print a readable place and text when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Sted& t) {
    return o << "\"" << t.tekst << "\" at (" << t.x << ", " << t.y << ")";
}

// Keeps the order of drawing, so comparing the result with a list checks the sequence as well as
// the places.
std::vector<Sted> tekster(const RecordingCanvas& c) {
    std::vector<Sted> ud;
    for (const auto& t : c.tekster())
        ud.push_back({t.p.x, t.p.y, t.tekst});
    return ud;
}

/// Draws one column on a prepared picture.
template <class Tegn> RecordingCanvas tegn(Tegn tegnKolonne, const hjlp::Tilladte& t, int b) {
    // Preparation comes first because it sets the font, brush and pen and draws the frame. The
    // height is fixed at 313; the tests of layout pass 259 for the left picture and 355 for the
    // right.
    RecordingCanvas c;
    hjlp::forbered(c, b, 313);
    tegnKolonne(c, t);
    return c;
}

} // namespace

TEST(Sidegruppeoversigt, PreparingFramesTheWholePictureInSilver) {
    RecordingCanvas c;
    hjlp::forbered(c, 259, 313);
    const auto& a = c.aftryk();
    bool font = false, soelv = false, pen = false, ramme = false;
    // One recorded call must meet all the conditions of a flag, but the four calls may come in any
    // order and among others.
    for (const auto& x : a) {
        font |= x.art == Aftryk::Art::Font && x.tekst == "Arial" && x.stoerrelse == 22;
        soelv |= x.art == Aftryk::Art::Brush && x.farve == tegning::farver::Soelv;
        pen |= x.art == Aftryk::Art::Pen && x.farve == tegning::farver::Sort && x.stoerrelse == 2;
        ramme |=
            x.art == Aftryk::Art::Rectangle && x.x1 == 0 && x.y1 == 0 && x.x2 == 259 && x.y2 == 313;
    }
    EXPECT_TRUE(font && soelv && pen && ramme);
    EXPECT_EQ(c.currentPoint(), (tegning::Punkt{0, 0}));
}

TEST(Sidegruppeoversigt, StartOptionsShowFourRowsOnTheLeftAndNothingOnTheRight) {
    const auto start = kun({1, 2, 3, 4});
    const auto v = tegn(hjlp::TegnVenstre, start, 259);
    // The rows lie 30 pixels apart, and each symbol is followed by its name at x = 155. Iodine
    // gives only its name here, because its symbol is made of lines.
    EXPECT_EQ(tekster(v), (std::vector<Sted>{{50, 10, "Br"},
                                             {155, 10, ": Brom"},
                                             {50, 40, "Cl"},
                                             {155, 40, ": Chlor"},
                                             {155, 70, ": Iod"},
                                             {40, 100, "CH"},
                                             {62, 110, "3"},
                                             {155, 102, ": Methyl"}}));
    // Each bond ends at x = 105, 5 pixels right of its atom; the iodine's
    // "I" (11 wide at 60) is drawn as a stem with its serifs.
    const auto l = v.linjer();
    // Four bonds and the three strokes of the iodine's letter make seven lines.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], (RecordingCanvas::Linje{{50 + 22 + 5, 21}, {105, 21}}));
    EXPECT_EQ(l[2], (RecordingCanvas::Linje{{65, 74}, {65, 88}}));
    EXPECT_EQ(l[3], (RecordingCanvas::Linje{{62, 74}, {69, 74}}));
    EXPECT_EQ(l[4], (RecordingCanvas::Linje{{62, 87}, {69, 87}}));
    EXPECT_EQ(l[5], (RecordingCanvas::Linje{{60 + 11 + 5, 81}, {105, 81}}));
    // "CH" at 40 is 22 wide, which puts the "3" at 62; that is 9 wide, and after a gap of 2 the
    // bond starts at 73.
    EXPECT_EQ(l[6], (RecordingCanvas::Linje{{62 + 9 + 2, 111}, {105, 111}}));

    // None of the codes 1 to 4 belongs to the right column.
    const auto h = tegn(hjlp::TegnHoejre, start, 355);
    EXPECT_TRUE(h.tekster().empty());
    EXPECT_TRUE(h.linjer().empty());
}

TEST(Sidegruppeoversigt, TertButylAloneStandsAtTheTopWithItsBranches) {
    const auto h = tegn(hjlp::TegnHoejre, kun({11}), 355);
    // CH3 at 102 is 22 + 9 wide, +2, and an 18-pixel bond: x1 = 153.
    EXPECT_EQ(tekster(h), (std::vector<Sted>{{102, 55, "CH"},
                                             {124, 65, "3"},
                                             {155, 57, "C"},
                                             {250, 57, ": Tert-butyl"},
                                             {155, 23, "CH"},
                                             {177, 33, "3"},
                                             {155, 91, "CH"},
                                             {177, 101, "3"}}));
    const auto l = h.linjer();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], (RecordingCanvas::Linje{{135, 66}, {153, 66}}));
    EXPECT_EQ(l[1], (RecordingCanvas::Linje{{155 + 11 + 3, 66}, {220, 66}}));
    // The two branches leave the central C at x = 162, one up from 55 to 45 and one down from 79
    // to 89, towards the CH groups at y = 23 and 91.
    EXPECT_EQ(l[2], (RecordingCanvas::Linje{{162, 55}, {162, 45}}));
    EXPECT_EQ(l[3], (RecordingCanvas::Linje{{162, 79}, {162, 89}}));
}

TEST(Sidegruppeoversigt, NothingAllowedLeavesEmptyFramedPictures) {
    for (auto tegnKolonne : {hjlp::TegnVenstre, hjlp::TegnHoejre}) {
        const auto c = tegn(tegnKolonne, hjlp::Tilladte{}, 300);
        EXPECT_TRUE(c.tekster().empty());
        EXPECT_TRUE(c.linjer().empty());
    }
}

TEST(Sidegruppeoversigt, EverythingAllowedFitsAndChainsDriftDownOnePixelPerMember) {
    const auto v = tegn(hjlp::TegnVenstre, alle(), 259);
    const auto h = tegn(hjlp::TegnHoejre, alle(), 355);
    std::vector<std::string> navne;
    // Left before right, so the names come out in the order in which the overview is read across
    // the two pictures. The leading ": " tells a name from the symbols of a formula.
    for (const auto* c : {&v, &h})
        for (const auto& t : c->tekster()) {
            // The lower edge of the text counts, not just its top: y plus height may not pass the
            // picture's 313 pixels.
            EXPECT_LE(t.p.y + t.hoejde, 313) << t.tekst;
            if (t.tekst.starts_with(": "))
                navne.push_back(t.tekst);
        }
    EXPECT_EQ(navne,
              (std::vector<std::string>{": Brom", ": Chlor", ": Iod", ": Nitro", ": Amino",
                                        ": Methyl", ": Ethyl", ": Isopropyl", ": Propyl", ": Butyl",
                                        ": Isobutyl", ": Sec-butyl", ": Tert-butyl"}));
    // Butyl starts at y0 = 34 on the right: its four groups at y0+10..y0+13.
    std::vector<Sted> butyl;
    for (const auto& t : tekster(h))
        if (t.tekst == "CH" && t.y >= 44 && t.y <= 47)
            butyl.push_back(t);
    // The groups stand 53 pixels apart, the same step as from the CH at 102 to the C at 155 in
    // tert-butyl, and each is one pixel lower than the one before.
    EXPECT_EQ(butyl, (std::vector<Sted>{
                         {15, 44, "CH"}, {68, 45, "CH"}, {121, 46, "CH"}, {174, 47, "CH"}}));
}

TEST(Sidegruppeoversigt, WindowDrawsTheAllowedGroupsWhenShown) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    HjlpForm1 vindue(s);
    vindue.show();
    // The references are kept across the second show, so the later pixel check reads the redrawn
    // picture without asking for it again.
    const QImage& v = vindue.venstreBillede();
    const QImage& h = vindue.hoejreBillede();
    ASSERT_EQ(v.size(), QSize(259, 313));
    ASSERT_EQ(h.size(), QSize(355, 313));
    EXPECT_EQ(h.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(h.pixelColor(180, 150), QColor(192, 192, 192));
    EXPECT_EQ(v.pixelColor(100, 21), QColor(0, 0, 0)); // the bromine's bond
    // A change of options shows the next time the window is shown.
    s.TilladteSidegrupper[11] = true;
    // Showing a window that is already visible sends no new show event, so it must be hidden
    // first.
    vindue.hide();
    vindue.show();
    // The point lies on the bond drawn from x = 169 to 220 at y = 66 when tert-butyl stands alone
    // in its column.
    EXPECT_EQ(h.pixelColor(200, 66), QColor(0, 0, 0)); // tert-butyl's bond
    EXPECT_EQ(vindue.windowTitle(), "Mulige sidegrupper");
}
