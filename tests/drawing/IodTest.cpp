// The iodine symbol "I" is a bare stroke in the pictures' font; on a vertical
// bond a student read it as part of the bond. Every picture draws it with
// serifs: two short horizontal strokes across its top and foot.
#include "Tegnetest.h"

#include "drawing/condensed/TegnStof.h"
#include "drawing/overviews/Oversigtsbilleder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vexa::tegning {
namespace {

// The letters "I" drawn in lines: a vertical stem with a short horizontal
// stroke centred across each end.
int iodtegn(const RecordingCanvas& c) {
    const auto linjer = c.linjer();
    const auto serif = [&](int x, int y) {
        return std::any_of(linjer.begin(), linjer.end(), [&](const RecordingCanvas::Linje& l) {
            const int x1 = std::min(l.fra.x, l.til.x), x2 = std::max(l.fra.x, l.til.x);
            return l.fra.y == y && l.til.y == y && x1 < x && x2 > x && x2 - x1 <= 12;
        });
    };
    int n = 0;
    for (const auto& l : linjer) {
        const int y1 = std::min(l.fra.y, l.til.y), y2 = std::max(l.fra.y, l.til.y);
        if (l.fra.x == l.til.x && y2 - y1 >= 5 && y2 - y1 <= 20 && serif(l.fra.x, y1) &&
            serif(l.fra.x, y2 - 1))
            ++n;
    }
    return n;
}

TEST(Iod, EveryPictureGivesTheIodineSymbolSerifs) {
    // 2-iodpropan: the iodine on a vertical bond in the condensed and in the
    // skeletal formula; the side-group window lists it with its bond.
    Stofpost stof = test::stof(Klasse::Alkan, 3);
    test::saet(stof, 2, 1, Kode::Iod);
    const auto g = VaelgSkaermtilpasning(1280, 1024).geometri();
    const std::pair<const char*, std::function<void(Canvas&)>> billeder[] = {
        {"condensed formula",
         [&](Canvas& c) { TegnFormelbillede(c, g, stof, Formelart::Struktur); }},
        {"skeletal formula", [&](Canvas& c) { TegnFormelbillede(c, g, stof, Formelart::Streg); }},
        {"condensed ring formula",
         [&](Canvas& c) {
             Stofpost benzen = test::stof(Klasse::Benzen, 6);
             for (int k = 1; k <= 6; ++k)
                 test::saet(benzen, k, 1, Kode::Optaget);
             test::saet(benzen, 5, 2, Kode::Iod);
             TegnFormelbillede(c, g, benzen, Formelart::Struktur);
         }},
        {"side-group window",
         [](Canvas& c) {
             hjlp::Tilladte tilladte{};
             tilladte[Kode::Iod] = true;
             hjlp::forbered(c, 400, 300);
             hjlp::TegnVenstre(c, tilladte);
         }},
    };
    for (const auto& [hvad, tegn] : billeder) {
        RecordingCanvas c;
        tegn(c);
        EXPECT_EQ(iodtegn(c), 1) << hvad;
        for (const auto& t : c.tekster())
            EXPECT_NE(t.tekst, "I") << hvad << ": the bare letter is written";
    }
}

} // namespace
} // namespace vexa::tegning
