// Every call that the overview windows' pictures make on the canvas, for a
// few option sets, compared with a recording kept in Oversigtsoptagelse.h.
// The recording was taken from the drawing as the windows showed it, so any
// change of a coordinate, a text, a font or the order of the calls shows here.
#include "Oversigtsoptagelse.h"

#include "drawing/Oversigtsbilleder.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace {

using namespace vexa::tegning;

std::string som_tekst(const Aftryk& a) {
    std::ostringstream o;
    const auto farve = [&o](Farve f) { o << int{f.r} << ' ' << int{f.g} << ' ' << int{f.b}; };
    switch (a.art) {
    case Aftryk::Art::Pen:
        o << "pen ";
        farve(a.farve);
        o << ' ' << a.stoerrelse;
        break;
    case Aftryk::Art::Brush:
        o << "brush ";
        farve(a.farve);
        break;
    case Aftryk::Art::Font:
        o << "font " << a.tekst << ' ' << a.stoerrelse;
        break;
    case Aftryk::Art::MoveTo:
        o << "move " << a.x1 << ' ' << a.y1;
        break;
    case Aftryk::Art::LineTo:
        o << "line " << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2;
        break;
    case Aftryk::Art::Text:
        o << "text " << a.x1 << ' ' << a.y1 << ' ' << a.stoerrelse << ' ' << a.tekst;
        break;
    case Aftryk::Art::Rectangle:
        o << "rect " << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2;
        break;
    case Aftryk::Art::Ellipse:
        o << "ellipse " << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2;
        break;
    case Aftryk::Art::Clip:
        o << "clip " << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2;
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
    EXPECT_EQ(funktionelle(2), Funktionelle2);
    EXPECT_EQ(funktionelle(11), Funktionelle11);
    EXPECT_EQ(funktionelle(28), Funktionelle28);
    EXPECT_EQ(funktionelle(27), Funktionelle27);
}
