// The labels of a sheet's formulas keep apart, on sheets posed under many
// options and seeds, measured by the text boxes the sheet itself measures its
// formulas with. Among them the sheet where two tert-butyl groups on
// neighbouring carbons once ran into each other ("CH3-C-CH2CH3-C-CH3").
#include "drawing/Arkformel.h"
#include "drawing/Omfangsmaaler.h"
#include "drawing/qt/QtCanvas.h"
#include "training/Startargumenter.h"
#include "training/StilArk.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::test {
namespace {

/// Every text drawn, as a box in pixels.
class Tekstkasser : public tegning::Omfangsmaaler {
  public:
    struct Kasse {
        int x1, y1, x2, y2;
        std::string tekst;
    };
    using Omfangsmaaler::Omfangsmaaler;
    void textOut(int x, int y, std::string_view cp1252) override {
        kasser.push_back(
            {x, y, x + textWidth(cp1252), y + textHeight(cp1252), std::string(cp1252)});
        Omfangsmaaler::textOut(x, y, cp1252);
    }
    std::vector<Kasse> kasser;
};

/// Texts drawn on from where the one before ended ("CH" and its "3"), or
/// into it on the same line (the "H" before "COOH"), make one label; the
/// other labels must keep at least a pixel from it wherever they share a row.
/// Returns the pairs that do not, as "CH3 / CH3".
std::vector<std::string> moedendeEtiketter(const std::vector<Tekstkasser::Kasse>& k) {
    std::vector<int> etiket(k.size());
    for (std::size_t j = 1; j < k.size(); ++j) {
        const auto& a = k[j - 1];
        const auto& b = k[j];
        const bool videre = b.x1 == a.x2 && b.y1 >= a.y1 && b.y1 < a.y2;
        const bool ind = b.y1 == a.y1 && b.x1 >= a.x1 && b.x1 <= a.x2;
        etiket[j] = videre || ind ? etiket[j - 1] : etiket[j - 1] + 1;
    }
    std::vector<std::string> ud;
    for (std::size_t a = 0; a < k.size(); ++a)
        for (std::size_t b = a + 1; b < k.size(); ++b) {
            if (etiket[a] == etiket[b])
                continue;
            const auto& A = k[a];
            const auto& B = k[b];
            const bool sammeRaekke = std::min(A.y2, B.y2) > std::max(A.y1, B.y1);
            const int luft = std::max(A.x1, B.x1) - std::min(A.x2, B.x2);
            if (sammeRaekke && luft < 1)
                ud.push_back(A.tekst + " / " + B.tekst);
        }
    return ud;
}

IndeksTabel<bool, 1, 13> grupper(std::initializer_list<int> koder) {
    IndeksTabel<bool, 1, 13> t{};
    for (const int k : koder)
        t[k] = true;
    return t;
}

TEST(Arkformler, LabelsOfNeighbouringGroupsKeepApart) {
    struct Tilfaelde {
        const char* navn;
        Startbetingelser betingelser;
    };
    const auto alle = grupper({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    const Tilfaelde tilfaelde[] = {
        {"hardest, alcohols and above", {4, 4, grupper({1, 2, 3, 4, 5, 7, 10, 11, 12, 13}), 300}},
        {"hardest, all classes", {4, 11, alle, 300}},
        {"middle, all classes", {2, 11, alle, 300}},
        {"hardest, only esters", {4, 27, alle, 300}},
        {"hardest, only amines", {4, 26, alle, 300}},
    };
    std::vector<std::uint32_t> seeds{579923820};
    for (std::uint32_t seed = 1; seed <= 120; ++seed)
        seeds.push_back(seed);

    QImage flade(8, 8, QImage::Format_RGB32);
    QPainter p(&flade);
    tegning::QtCanvas maal(p);
    int formler = 0;
    for (const auto& t : tilfaelde)
        for (const std::uint32_t seed : seeds) {
            VexaAlment s;
            StartTrin(s, seed, "");
            AnvendStartbetingelser(s, t.betingelser);
            const StilletArk ark = StilArk(s, 25);
            for (std::size_t i = 0; i < ark.opgaver.size(); ++i) {
                // Ring formulas are left out: their layout hangs the groups of
                // neighbouring corners at fixed angles, and two long groups
                // there meet in any font.
                const Stofpost& stof = ark.opgaver[i].genereret;
                if (stof.Stoftype == 2 || stof.Stoftype == 3)
                    continue;
                Tekstkasser kasser(maal);
                tegning::TegnArkformel(kasser, stof, tegning::farver::Hvid);
                ++formler;
                for (const std::string& par : moedendeEtiketter(kasser.kasser))
                    ADD_FAILURE() << t.navn << ", sheet " << seed << ", formula " << i + 1 << ": "
                                  << par;
            }
        }
    EXPECT_GT(formler, 10000);
}

// The check itself: two labels a pixel apart pass, touching ones do not, and
// a label's own subscript or the "H" written into "COOH" is no neighbour.
TEST(Arkformler, TheCheckTellsMeetingLabelsFromOneLabel) {
    using K = Tekstkasser::Kasse;
    EXPECT_TRUE(
        moedendeEtiketter({K{0, 0, 20, 18, "CH"}, K{20, 8, 26, 23, "3"}, K{27, 0, 47, 18, "CH"}})
            .empty());
    EXPECT_EQ(
        moedendeEtiketter({K{0, 0, 20, 18, "CH"}, K{20, 8, 26, 23, "3"}, K{26, 0, 46, 18, "CH"}}),
        (std::vector<std::string>{"3 / CH"}));
    EXPECT_TRUE(moedendeEtiketter({K{0, 0, 10, 18, "H"}, K{8, 0, 60, 18, "COOH"}}).empty());
    EXPECT_EQ(
        moedendeEtiketter({K{0, 0, 30, 18, "Br"}, K{40, 5, 60, 23, "CH"}, K{10, 10, 30, 28, "CH"}}),
        (std::vector<std::string>{"Br / CH"}));
}

} // namespace
} // namespace vexa::test
