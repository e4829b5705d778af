// Both formulas in one picture: the condensed formula above the skeletal
// one, the two kept together and centred as one picture, however large the
// picture is.
#include "Tegnetest.h"

#include "drawing/condensed/TegnStof.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa::tegning {
namespace {

TEST(BeggeFormler, ASmallMoleculeInALargePictureStandsTogetherInTheMiddle) {
    // Butane at the 1920 x 1080 screen: a picture of 1250 x 810, letters 24
    // high. The condensed formula is its texts and its horizontal bonds;
    // the skeletal one, without labels, its slanted bonds.
    const Geometri g = VaelgSkaermtilpasning(1920, 1080).geometri();
    RecordingCanvas c;
    TegnFormel(c, g, test::stof(Klasse::Alkan, 4), Formelart::Begge);
    int strukturTop = 1 << 20, strukturBund = -(1 << 20);
    for (const auto& t : c.tekster()) {
        strukturTop = std::min(strukturTop, t.p.y);
        strukturBund = std::max(strukturBund, t.p.y + t.hoejde);
    }
    int stregTop = 1 << 20, stregBund = -(1 << 20);
    for (const auto& l : c.linjer())
        if (l.fra.y != l.til.y) {
            stregTop = std::min({stregTop, l.fra.y, l.til.y});
            stregBund = std::max({stregBund, l.fra.y, l.til.y});
        }
    // Two letters' height between them, and as much room above as below.
    EXPECT_NEAR(stregTop - strukturBund, 48, 1);
    EXPECT_NEAR(strukturTop, 810 - stregBund, 2);
}

TEST(BeggeFormler, TwoLettersHeightSeparateTheTwoFormulasAtEverySize) {
    // Where the skeletal formula filled the rest of the picture, the gap
    // shrank to what was left: at 800 x 600 a crowded acid's "COOH" stood
    // 15 pixels from the skeletal formula, and the two read as one chain.
    // The condensed formula is drawn first; the skeletal formula begins by
    // setting its pen.
    Stofpost syre = test::stof(Klasse::Carboxylsyre, 8);
    for (const int p : {1, 2, 4})
        test::saet(syre, 1, p, Kode::Optaget);
    test::saet(syre, 2, 1, Kode::Isopropyl);
    test::saet(syre, 2, 2, Kode::TertButyl);
    test::saet(syre, 3, 1, Kode::Isopropyl);
    test::saet(syre, 3, 2, Kode::TertButyl);
    test::saet(syre, 4, 2, Kode::TertButyl);
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 1024}, std::pair{640, 480}}) {
        const Geometri g = VaelgSkaermtilpasning(w, h).geometri();
        for (const auto& stof : {syre, test::stof(Klasse::Alkan, 4)}) {
            RecordingCanvas c;
            c.setFont("Arial", g.Tegnhoejde);
            TegnFormel(c, g, stof, Formelart::Begge);
            int strukturBund = -(1 << 20), stregTop = 1 << 20;
            bool streg = false;
            for (const auto& a : c.aftryk()) {
                streg = streg || a.art == Aftryk::Art::Pen;
                const bool tekst = a.art == Aftryk::Art::Text;
                if (!tekst && a.art != Aftryk::Art::LineTo)
                    continue;
                const int top = tekst ? a.y1 : std::min(a.y1, a.y2);
                const int bund = tekst ? a.y1 + a.stoerrelse : std::max(a.y1, a.y2);
                if (streg)
                    stregTop = std::min(stregTop, top);
                else
                    strukturBund = std::max(strukturBund, bund);
            }
            EXPECT_GE(stregTop - strukturBund, 2 * g.Tegnhoejde) << w << "x" << h;
        }
    }
}

} // namespace
} // namespace vexa::tegning
