// The printed top-ten list on the recording canvas, whose texts are half
// their font's height wide a character and as high as the font: in the
// list's em of 58 dots a character is 29 dots wide, a text 58 high, and a
// row's step 58 + 20 = 78 dots.
#include "drawing/sheets/Toptiudskrift.h"
#include "drawing/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::tegning {
namespace {

struct Tekst {
    int x, y;
    std::string tekst;
    friend bool operator==(const Tekst&, const Tekst&) = default;
};

std::vector<Tekst> tekster(const RecordingCanvas& c) {
    std::vector<Tekst> ud;
    for (const auto& t : c.tekster())
        ud.push_back({t.p.x, t.p.y, t.tekst});
    return ud;
}

void PrintTo(const Tekst& t, std::ostream* os) {
    *os << "(" << t.x << ", " << t.y << ") \"" << t.tekst << "\"";
}

ToptiTabel tabel(const std::vector<std::pair<std::string, std::int32_t>>& raekker) {
    ToptiTabel t{};
    int i = 1;
    for (const auto& [navn, point] : raekker) {
        t[i].Navn = navn;
        t[i].Point = point;
        ++i;
    }
    return t;
}

TEST(Toptiudskrift, RowsStandBelowTheHeadingWithThePointsEndingBeyondTheWidestName) {
    // "Magnus \xC6r\xF8sk\xF8bing" is 17 characters in Windows-1252: 493 dots, so
    // the points end at 493 + 600 = 1093, and a ten-character text starts at
    // 1093 - 290 = 803. Row 3 has no name; row 11 is never printed.
    ToptiTabel t = tabel({{"Ida", 12345},
                          {"Magnus \xC6r\xF8sk\xF8"
                           "bing",
                           999},
                          {"", 75},
                          {"Bo", -3},
                          {"Li", 7},
                          {"Ea", 0},
                          {"Karl", -40},
                          {"Sofie", 2000000000},
                          {"Anders", 1},
                          {"Mette", -2147483647 - 1}});
    t[11].Navn = "Skjult";
    t[11].Point = 99999;
    RecordingCanvas c;
    TegnToptiudskrift(c, t);

    const std::vector<Tekst> ventet = {
        {100, 100, "De bedstes score er:"},
        {100, 278, "Ida"},
        {803, 278, "     12345"},
        {100, 356,
         "Magnus \xC6r\xF8sk\xF8"
         "bing"},
        {803, 356, "       999"},
        {803, 434, "        75"},
        {100, 512, "Bo"},
        {803, 512, "        -3"},
        {100, 590, "Li"},
        {803, 590, "         7"},
        {100, 668, "Ea"},
        {803, 668, "         0"},
        {100, 746, "Karl"},
        {803, 746, "       -40"},
        {100, 824, "Sofie"},
        {803, 824, "2000000000"},
        {100, 902, "Anders"},
        {803, 902, "         1"},
        {100, 980, "Mette"},
        {774, 980, "-2147483648"}, // eleven characters, one more to the left
    };
    EXPECT_EQ(tekster(c), ventet);

    // All of it in bold Arial with an em of 58 dots, black on white.
    ASSERT_FALSE(c.aftryk().empty());
    const Aftryk& skrift = c.aftryk().front();
    EXPECT_EQ(skrift.art, Aftryk::Art::Font);
    EXPECT_EQ(skrift.tekst, "Arial");
    EXPECT_EQ(skrift.stoerrelse, -58);
    EXPECT_EQ(skrift.vaegt, Skriftvaegt::Fed);
    for (const auto& a : c.aftryk()) {
        if (a.art == Aftryk::Art::Text) {
            EXPECT_EQ(a.vaegt, Skriftvaegt::Fed) << a.tekst;
        }
        if (a.art == Aftryk::Art::Brush) {
            EXPECT_EQ(a.farve, farver::Hvid);
        }
        EXPECT_NE(a.art, Aftryk::Art::LineTo);
    }
}

TEST(Toptiudskrift, TheStartTableShowsTheHeadingAndTenZerosAtTheRight) {
    // No names: the widest is 0 wide, so the points end at 600.
    RecordingCanvas c;
    TegnToptiudskrift(c, ToptiTabel{});
    std::vector<Tekst> ventet = {{100, 100, "De bedstes score er:"}};
    for (int i = 1; i <= 10; ++i)
        ventet.push_back({310, 200 + 78 * i, "         0"});
    EXPECT_EQ(tekster(c), ventet);
}

TEST(Toptiudskrift, ThePageReachesAMarginBeyondTheListsRightAndLowerEdges) {
    // The lowest row's top at 980, its texts 58 high: 1038, and 100 below.
    // Right: the heading (20 characters, 100 + 580 = 680) or the points' end.
    struct Tilfaelde {
        const char* hvad;
        ToptiTabel tabel;
        Punkt side;
    };
    const Tilfaelde tilfaelde[] = {
        {"start table: the heading is widest", ToptiTabel{}, {780, 1138}},
        {"a name of 17 characters: the points end at 1093",
         tabel({{"Magnus Aeroskoebi", 5}}),
         {1193, 1138}},
        {"a name of 100 characters: wider than any paper",
         tabel({{std::string(100, 'W'), 5}}),
         {2900 + 600 + 100, 1138}},
    };
    for (const auto& [hvad, t, side] : tilfaelde) {
        RecordingCanvas maal;
        EXPECT_EQ(ToptiudskriftSide(maal, t), side) << hvad;
        EXPECT_TRUE(maal.tekster().empty()) << hvad << ": measuring draws nothing";
    }
}

} // namespace
} // namespace vexa::tegning
