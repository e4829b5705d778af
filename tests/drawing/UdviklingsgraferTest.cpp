// The plots of "Min udvikling" on the recording canvas, whose texts are as
// high as their font and half as wide a character: the legend wraps rather
// than run out of a narrow picture, and the bars' labels are as large as the
// curve's scale.
#include "drawing/charts/Udviklingsgrafer.h"
#include "drawing/canvas/RecordingCanvas.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vexa::tegning::test {
namespace {

historik::Udvikling udvikling() {
    historik::Udvikling u;
    for (int i = 1; i <= 6; ++i)
        u.procenter.push_back({i, "", 40.0 + 5 * i, i <= 3 ? 1 : 2, 45.0 + i, false});
    u.klasser = {{Klasse::Alkan, 12, 7}, {Klasse::Alkohol, 5, 1}, {Klasse::Keton, 3, 0}};
    u.tipsAlle = {{"Gal nummerering"_w, 4},
                  {"Stavefejl i stamnavn eller fejl i valg af "
                   "længste kæde"_w,
                   2}};
    u.tipsSidste = u.tipsAlle;
    u.traeninger = 6;
    return u;
}

struct Sted {
    std::string tekst;
    int x, y;
    friend bool operator==(const Sted&, const Sted&) = default;
    friend void PrintTo(const Sted& s, std::ostream* ud) {
        *ud << s.tekst << " (" << s.x << ", " << s.y << ")";
    }
};

std::vector<Sted> forklaring(const RecordingCanvas& c) {
    std::vector<Sted> ud;
    for (const auto& t : c.tekster())
        if (t.tekst == "Let" || t.tekst == "Mellem" || t.tekst == "Sv\xE6r" ||
            t.tekst == "Gennemsnit af 5" || t.tekst == "100 %")
            ud.push_back({t.tekst, t.p.x, t.p.y});
    return ud;
}

// Texts 18 high (a box 300 high / 14, at most 18), 9 a character: the scale
// "100 %" is 45 wide, so the plot and the legend begin at 45 + 8 = 53, and
// the right edge is 4 inside the box. Each entry is a 14-wide swatch, 4 of
// space, its text, and 14 before the next. The first row stands at 18 + 2;
// the plot's top (the line of 100 %, whose label stands 9 above it and ends
// 6 before the plot, at 2) 2 below the last row.
TEST(Udviklingsgrafer, TheLegendWrapsWhereThePictureIsNarrow) {
    struct Tilfaelde {
        int bredde;
        std::vector<Sted> steder;
    };
    const Tilfaelde tilfaelde[] = {
        // One row: 53 + 18 = 71; 53 + 45 + 14 = 112, + 18 = 130; 112 + 72
        // + 14 = 198, + 18 = 216; 198 + 54 + 14 = 266, + 18 = 284. Top 40.
        {1000,
         {{"Let", 71, 20},
          {"Mellem", 130, 20},
          {"Sv\xE6r", 216, 20},
          {"Gennemsnit af 5", 284, 20},
          {"100 %", 2, 31}}},
        // Right edge 236: "Svær" at 198 would end at 252, "Gennemsnit af 5"
        // after it at 121 + 153 = 274; each begins a row. Top 76.
        {240,
         {{"Let", 71, 20},
          {"Mellem", 130, 20},
          {"Sv\xE6r", 71, 38},
          {"Gennemsnit af 5", 71, 56},
          {"100 %", 2, 67}}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.bredde);
        RecordingCanvas c;
        TegnProcentkurve(c, {0, 0, t.bredde, 300}, udvikling().procenter);
        EXPECT_EQ(forklaring(c), t.steder);
    }
}

// At the sizes the program and the page draw, no text runs out of the
// picture, and every text is as high as the curve's scale: at 1000 x 600 the
// curve's box is 240 - 16 = 224 high (16 a text), on a phone's 350 x 1080
// 432 - 8 = 424 (18), in a wide window's 1800 x 1000 400 - 30 = 370 (18); at 600 x 500
// 200 - 10 = 190 (13).
TEST(Udviklingsgrafer, EveryTextFitsAndIsAsLargeAsTheScale) {
    const struct {
        int bredde, hoejde, skrift;
    } tilfaelde[] = {{1000, 600, 16}, {350, 1080, 18}, {1800, 1000, 18}, {600, 500, 13}};
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.bredde) + " x " + std::to_string(t.hoejde));
        RecordingCanvas c;
        TegnUdvikling(c, udvikling(), t.bredde, t.hoejde);
        const auto tekster = c.tekster();
        ASSERT_FALSE(tekster.empty());
        bool etiket = false;
        for (const auto& tekst : tekster) {
            SCOPED_TRACE(tekst.tekst);
            EXPECT_EQ(tekst.hoejde, t.skrift);
            EXPECT_LE(tekst.p.x + static_cast<int>(tekst.tekst.size()) * t.skrift / 2, t.bredde);
            etiket = etiket || tekst.tekst == "Alkaner (12 opgaver)";
        }
        EXPECT_TRUE(etiket) << "the class's bar is drawn with its label";
    }
}

} // namespace
} // namespace vexa::tegning::test
