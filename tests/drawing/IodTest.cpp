// The iodine symbol "I" is a bare stroke in the pictures' font; on a vertical
// bond a student read it as part of the bond. Every picture that writes it
// gives it serifs: two short horizontal strokes across its top and foot.
#include "Tegnetest.h"

#include "drawing/condensed/TegnStof.h"
#include "drawing/overviews/Oversigtsbilleder.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexa::tegning {
namespace {

// The horizontal lines across the text's box: its top half and its foot half.
std::pair<int, int> serifer(const RecordingCanvas& c, const RecordingCanvas::Tekststed& t,
                            int bredde) {
    int top = 0, fod = 0;
    for (const auto& l : c.linjer()) {
        if (l.fra.y != l.til.y || std::min(l.fra.x, l.til.x) < t.p.x - 1 ||
            std::max(l.fra.x, l.til.x) > t.p.x + bredde + 1 || l.fra.y < t.p.y ||
            l.fra.y > t.p.y + t.hoejde)
            continue;
        (l.fra.y < t.p.y + t.hoejde / 2 ? top : fod) += 1;
    }
    return {top, fod};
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
        int fundet = 0;
        for (const auto& t : c.tekster()) {
            if (t.tekst != "I")
                continue;
            ++fundet;
            const auto [top, fod] = serifer(c, t, t.hoejde / 2);
            EXPECT_EQ(top, 1) << hvad;
            EXPECT_EQ(fod, 1) << hvad;
        }
        EXPECT_EQ(fundet, 1) << hvad;
    }
}

} // namespace
} // namespace vexa::tegning
