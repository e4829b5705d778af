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

// A training whose options changed stands at its main level with a black
// ring round its point, and the legend says what the ring means; without
// such a training the legend has no entry for it.
TEST(Udviklingsgrafer, ATrainingWhoseOptionsChangedIsRingedAndExplained) {
    const auto ellipser = [](const RecordingCanvas& c) {
        std::vector<Aftryk> ud;
        Farve pensel{};
        for (const Aftryk& a : c.aftryk()) {
            if (a.art == Aftryk::Art::Brush)
                pensel = a.farve;
            if (a.art == Aftryk::Art::Ellipse) {
                ud.push_back(a);
                ud.back().farve = pensel;
            }
        }
        return ud;
    };
    const auto harTekst = [](const RecordingCanvas& c, const std::string& t) {
        for (const auto& tekst : c.tekster())
            if (tekst.tekst == t)
                return true;
        return false;
    };
    RecordingCanvas uden;
    TegnProcentkurve(uden, {0, 0, 1000, 300}, udvikling().procenter);
    EXPECT_EQ(ellipser(uden).size(), 6u);
    EXPECT_FALSE(harTekst(uden, "Valg skiftet undervejs"));

    auto punkter = udvikling().procenter;
    punkter[3].skiftet = true;
    RecordingCanvas med;
    TegnProcentkurve(med, {0, 0, 1000, 300}, punkter);
    const auto e = ellipser(med);
    ASSERT_EQ(e.size(), 7u);
    // The ring, 2 wider all round, then the point in its level's colour.
    EXPECT_EQ(e[3].farve, farver::Sort);
    EXPECT_EQ(e[4].farve, Niveaufarve(2));
    EXPECT_EQ(e[3].x1, e[4].x1 - 2);
    EXPECT_EQ(e[3].y2, e[4].y2 + 2);
    EXPECT_TRUE(harTekst(med, "Valg skiftet undervejs"));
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

/// Tasks in every one of the eleven classes.
historik::Udvikling alleKlasser() {
    historik::Udvikling u = udvikling();
    u.klasser.clear();
    for (std::uint8_t k = Klasse::Alkan; k <= Klasse::Ester; ++k)
        u.klasser.push_back({k, 8, 4});
    return u;
}

/// The class labels drawn, and each bar drawn in the class colour.
struct Klassebilled {
    std::vector<RecordingCanvas::Tekststed> etiketter;
    std::vector<Aftryk> soejler;
};

Klassebilled klassebilled(const RecordingCanvas& c) {
    Klassebilled b;
    for (const auto& t : c.tekster())
        if (t.tekst.find(" (8 opgaver)") != std::string::npos)
            b.etiketter.push_back(t);
    // After the title of the class bars: the legend's swatch is blue too.
    Farve pen{};
    bool klasser = false;
    for (const Aftryk& a : c.aftryk()) {
        if (a.art == Aftryk::Art::Pen)
            pen = a.farve;
        klasser = klasser || (a.art == Aftryk::Art::Text && a.tekst.starts_with("Rigtigt"));
        if (klasser && a.art == Aftryk::Art::Rectangle && pen == Farve{20, 70, 200})
            b.soejler.push_back(a);
    }
    return b;
}

// A window that scrolls shows every class: the whole picture is as tall as
// the eleven bars need, with the curve and the texts sized for the part seen
// at a time, as the fixed picture of that size has them; that picture (a
// printout's) stops at its edge. In the program at 800 x 600 the window's
// plots are some 700 x 470, on a phone the page's 350 wide. No bar covers
// its label or the descenders of it ("Alkener og alkyner").
TEST(Udviklingsgrafer, TheWholePictureHasRoomForEveryClassAndNoBarCoversItsLabel) {
    const struct {
        int bredde, synlig;
    } tilfaelde[] = {{700, 470}, {350, 700}, {1000, 600}, {1200, 500}};
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.bredde) + " x " + std::to_string(t.synlig));
        RecordingCanvas c;
        const int hoejde = HeleUdviklingensHoejde(c, alleKlasser(), t.bredde, t.synlig);
        EXPECT_GE(hoejde, t.synlig);
        // With bars that fit beside the curve (three classes, two hints),
        // the picture is exactly what is seen: no scroll bar for nothing.
        if (t.bredde >= 560) {
            EXPECT_EQ(HeleUdviklingensHoejde(c, udvikling(), t.bredde, t.synlig), t.synlig);
        }
        TegnHeleUdviklingen(c, alleKlasser(), t.bredde, t.synlig);
        const Klassebilled hele = klassebilled(c);
        ASSERT_EQ(hele.etiketter.size(), 11u);
        EXPECT_EQ(hele.etiketter.front().tekst, "Alkaner (8 opgaver)");
        EXPECT_EQ(hele.etiketter.back().tekst, "Estere (8 opgaver)");
        ASSERT_EQ(hele.soejler.size(), 11u);
        for (std::size_t i = 0; i < 11; ++i) {
            const auto& etiket = hele.etiketter[i];
            const Aftryk& soejle = hele.soejler[i];
            EXPECT_LE(soejle.y2, hoejde);
            // Beside its label, or below all of it with a little room where
            // a font's descenders may reach further than its height says.
            const bool ved =
                soejle.x1 >= etiket.p.x + static_cast<int>(etiket.tekst.size()) * etiket.hoejde / 2;
            EXPECT_TRUE(ved || soejle.y1 >= etiket.p.y + etiket.hoejde + 2) << etiket.tekst;
        }

        // The fixed picture of the part seen: the same sizes, fewer bars.
        RecordingCanvas fast;
        TegnUdvikling(fast, alleKlasser(), t.bredde, t.synlig);
        const Klassebilled del = klassebilled(fast);
        EXPECT_EQ(del.etiketter.front().hoejde, hele.etiketter.front().hoejde);
        if (hoejde > t.synlig) {
            EXPECT_LT(del.etiketter.size(), 11u);
        }
        for (const Aftryk& soejle : del.soejler)
            EXPECT_LE(soejle.y2, t.synlig);
    }
}

} // namespace
} // namespace vexa::tegning::test
