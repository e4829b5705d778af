// The font's weight through the canvases that draw on another or record:
// the normal weight unless bold is asked for, and the weight handed on to the
// canvas that measures, so that a bold text is measured as bold.
#include "drawing/canvas/FlyttetCanvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/canvas/SvgCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::tegning {
namespace {

std::vector<Skriftvaegt> skriftvaegte(const RecordingCanvas& c) {
    std::vector<Skriftvaegt> ud;
    for (const auto& a : c.aftryk())
        if (a.art == Aftryk::Art::Font)
            ud.push_back(a.vaegt);
    return ud;
}

TEST(Skriftvaegt, TextsAreRecordedInTheWeightOfTheirFont) {
    RecordingCanvas c;
    c.textOut(0, 0, "A"); // before any font: normal
    c.setFont("Arial", 20, Skriftvaegt::Fed);
    c.textOut(0, 20, "B");
    c.setFont("Arial", 20); // no weight given: normal again
    c.textOut(0, 40, "C");
    const auto t = c.tekster();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].vaegt, Skriftvaegt::Normal);
    EXPECT_EQ(t[1].vaegt, Skriftvaegt::Fed);
    EXPECT_EQ(t[2].vaegt, Skriftvaegt::Normal);
    EXPECT_EQ(skriftvaegte(c), (std::vector{Skriftvaegt::Fed, Skriftvaegt::Normal}));
}

TEST(Skriftvaegt, CanvasesOnAnotherHandTheWeightOn) {
    RecordingCanvas flyttetsMaal, maalersMaal, svgsMaal;
    FlyttetCanvas flyttet(flyttetsMaal, 5, 5);
    Omfangsmaaler maaler(maalersMaal);
    SvgCanvas svg(svgsMaal, 100, 100);
    for (Canvas* c : std::initializer_list<Canvas*>{&flyttet, &maaler, &svg}) {
        c->setFont("Arial", 20, Skriftvaegt::Fed);
        c->setFont("Arial", 20);
    }
    for (const RecordingCanvas* c : {&flyttetsMaal, &maalersMaal, &svgsMaal})
        EXPECT_EQ(skriftvaegte(*c), (std::vector{Skriftvaegt::Fed, Skriftvaegt::Normal}));
}

TEST(Skriftvaegt, SvgWritesBoldTextsBoldAndOthersInTheNormalWeight) {
    RecordingCanvas maal;
    SvgCanvas svg(maal, 200, 100);
    svg.setFont("Arial", 20, Skriftvaegt::Fed);
    svg.textOut(10, 10, "Fed");
    svg.setFont("Arial", 20);
    svg.textOut(10, 40, "Normal");
    const std::string s = svg.svg();
    const auto fed = s.find(">Fed</text>");
    const auto normal = s.find(">Normal</text>");
    ASSERT_NE(fed, std::string::npos);
    ASSERT_NE(normal, std::string::npos);
    const auto start = [&s](std::size_t slut) { return s.rfind("<text ", slut); };
    EXPECT_NE(s.substr(start(fed), fed - start(fed)).find(" font-weight=\"bold\""),
              std::string::npos);
    EXPECT_EQ(s.substr(start(normal), normal - start(normal)).find("font-weight"),
              std::string::npos);
}

} // namespace
} // namespace vexa::tegning
