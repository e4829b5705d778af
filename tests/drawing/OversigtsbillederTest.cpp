// Every call that the overview windows' pictures make on the canvas, for a
// few option sets, compared with a recording kept in Oversigtsoptagelse.h.
// The recording was taken from the drawing as the windows showed it, so any
// change of a coordinate, a text, a font or the order of the calls shows here.
#include "Oversigtsoptagelse.h"

#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/overviews/Oversigtsbilleder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace {

using namespace vexa::tegning;

std::string som_tekst(const Aftryk& a) {
    static constexpr const char* Navne[] = {"pen",  "brush", "font",    "move", "line",
                                            "text", "rect",  "ellipse", "clip"};
    std::ostringstream o;
    o << Navne[static_cast<int>(a.art)];
    const auto farve = [&] {
        o << ' ' << int{a.farve.r} << ' ' << int{a.farve.g} << ' ' << int{a.farve.b};
    };
    switch (a.art) {
    case Aftryk::Art::Pen:
        farve();
        o << ' ' << a.stoerrelse;
        break;
    case Aftryk::Art::Brush:
        farve();
        break;
    case Aftryk::Art::Font:
        o << ' ' << a.tekst << ' ' << a.stoerrelse;
        break;
    case Aftryk::Art::MoveTo:
        o << ' ' << a.x1 << ' ' << a.y1;
        break;
    case Aftryk::Art::Text:
        o << ' ' << a.x1 << ' ' << a.y1 << ' ' << a.stoerrelse << ' ' << a.tekst;
        break;
    default: // a line (from, to) or a box
        o << ' ' << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2;
        break;
    }
    return o.str();
}

/// One call a line, after a line break so that the recording can start on a
/// line of its own.
std::string optagelse(const RecordingCanvas& c) {
    std::string ud = "\n";
    for (const auto& a : c.aftryk())
        ud += som_tekst(a) + '\n';
    return ud;
}

hjlp::Tilladte kun(std::initializer_list<int> koder) {
    hjlp::Tilladte t{};
    for (int n : koder)
        t[n] = true;
    return t;
}

std::string sidegrupper(bool venstre, const hjlp::Tilladte& tilladte) {
    RecordingCanvas c;
    hjlp::forbered(c, venstre ? 259 : 355, 313);
    if (venstre)
        hjlp::TegnVenstre(c, tilladte);
    else
        hjlp::TegnHoejre(c, tilladte);
    return optagelse(c);
}

std::string funktionelle(int stofValg) {
    RecordingCanvas c;
    hjlp::forbered(c, 625, 379);
    hjlp::TegnFunktionelleGrupper(c, stofValg);
    return optagelse(c);
}

} // namespace

TEST(Oversigtsbilleder, SideGroupPicturesDrawExactlyAsRecorded) {
    using namespace vexa::tegning::optagelse;
    const auto alle = kun({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_EQ(sidegrupper(true, kun({1, 2, 3, 4})), VenstreStart);
    EXPECT_EQ(sidegrupper(false, kun({1, 2, 3, 4})), HoejreStart);
    EXPECT_EQ(sidegrupper(true, alle), VenstreAlle);
    EXPECT_EQ(sidegrupper(false, alle), HoejreAlle);
    EXPECT_EQ(sidegrupper(true, kun({2, 5, 13})), VenstreUdvalg);
    EXPECT_EQ(sidegrupper(false, kun({6, 10, 11})), HoejreUdvalg);
}

TEST(Oversigtsbilleder, FunctionalGroupPictureDrawsExactlyAsRecorded) {
    using namespace vexa::tegning::optagelse;
    // Cycloalkanes and the classes above them: the first three blocks, as
    // they stand when every class is shown.
    const std::string_view cyclo = "text 449 80 22 cyclo--  --an\nmove 0 105\n";
    EXPECT_EQ(funktionelle(2), Funktionelle11.substr(0, Funktionelle11.find(cyclo) + cyclo.size()));
    EXPECT_EQ(funktionelle(11), Funktionelle11);
    EXPECT_EQ(funktionelle(28), Funktionelle28);
    EXPECT_EQ(funktionelle(27), Funktionelle27);
}
