// The labels of a sheet's formulas keep apart, on sheets posed under many
// options and seeds, measured by the text boxes the sheet itself measures its
// formulas with. Among them the sheet where two tert-butyl groups on
// neighbouring carbons once ran into each other ("CH3-C-CH2CH3-C-CH3").
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/sheets/Arkformel.h"
#include "drawing/sheets/Etiketkasser.h"
#include "drawing/sheets/qt/Opgaveark.h"
#include "training/StilArk.h"
#include "training/start/Startargumenter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

using tegning::Tekstkasse;

IndeksTabel<bool, 1, 13> grupper(std::initializer_list<int> koder) {
    IndeksTabel<bool, 1, 13> t{};
    for (const int k : koder)
        t[k] = true;
    return t;
}

struct Tilfaelde {
    const char* navn;
    Startbetingelser betingelser;
};

const auto Alle = grupper({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

VexaAlment startet(std::uint32_t seed, const Startbetingelser& b) {
    VexaAlment s;
    StartTrin(s, seed, "");
    AnvendStartbetingelser(s, b);
    return s;
}

class Arkformler : public ::testing::Test {
  protected:
    /// The pairs of labels that meet in the sheet's drawing of `stof`.
    std::vector<std::string> moedende(const Stofpost& stof) {
        tegning::Tekstkasser kasser(maal_);
        tegning::TegnArkformel(kasser, stof, tegning::farver::Hvid);
        return tegning::MoedendeEtiketter(kasser.kasser());
    }

  private:
    QImage flade_{8, 8, QImage::Format_RGB32};
    QPainter p_{&flade_};
    tegning::QtCanvas maal_{p_};
};

// The drawing itself: every chain formula keeps its labels apart, so no
// chain is ever left out of a sheet.
TEST_F(Arkformler, ChainLabelsKeepApart) {
    const Tilfaelde tilfaelde[] = {
        {"hardest, alcohols and above",
         {4, 4, grupper({1, 2, 3, 4, 5, 7, 10, 11, 12, 13}), 300, {}, {}}},
        {"hardest, all classes", {4, 11, Alle, 300, {}, {}}},
        {"middle, all classes", {2, 11, Alle, 300, {}, {}}},
        {"hardest, only esters", {4, 27, Alle, 300, {}, {}}},
        {"hardest, only amines", {4, 26, Alle, 300, {}, {}}},
    };
    std::vector<std::uint32_t> seeds{579923820};
    for (std::uint32_t seed = 1; seed <= 120; ++seed)
        seeds.push_back(seed);
    int formler = 0;
    for (const auto& t : tilfaelde)
        for (const std::uint32_t seed : seeds) {
            VexaAlment s = startet(seed, t.betingelser);
            const StilletArk ark = StilArk(s, 25);
            for (std::size_t i = 0; i < ark.opgaver.size(); ++i) {
                const Stofpost& stof = ark.opgaver[i].genereret;
                if (stof.Stoftype == 2 || stof.Stoftype == 3)
                    continue;
                ++formler;
                for (const std::string& par : moedende(stof))
                    ADD_FAILURE() << t.navn << ", sheet " << seed << ", formula " << i + 1 << ": "
                                  << par;
            }
        }
    EXPECT_GT(formler, 10000);
}

// A ring with long groups on neighbouring corners can run two of them into
// each other; the sheet leaves such a formula out as it leaves out a repeat.
TEST_F(Arkformler, ASheetHoldsNoFormulaWhoseLabelsMeet) {
    const Tilfaelde tilfaelde[] = {
        {"hardest, all classes", {4, 11, Alle, 300, {}, {}}},
        {"hardest, only cycloalkanes", {4, 19, Alle, 300, {}, {}}},
        {"hardest, only benzene compounds", {4, 20, Alle, 300, {}, {}}},
    };
    int udeladt = 0;
    for (const auto& t : tilfaelde)
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            VexaAlment s = startet(seed, t.betingelser);
            const StilletArk ark = tegning::StilOpgaveark(s, 25);
            EXPECT_TRUE(ark.fuldt());
            for (std::size_t i = 0; i < ark.opgaver.size(); ++i)
                for (const std::string& par : moedende(ark.opgaver[i].genereret))
                    ADD_FAILURE() << t.navn << ", sheet " << seed << ", formula " << i + 1 << ": "
                                  << par;
            // Posed without looking at the drawing, the same seed gives some.
            VexaAlment blind = startet(seed, t.betingelser);
            for (const Arkstof& o : StilArk(blind, 25).opgaver)
                udeladt += moedende(o.genereret).empty() ? 0 : 1;
        }
    EXPECT_GT(udeladt, 0);
}

// The check itself: two labels a pixel apart pass, touching ones do not, and
// a label's own subscript or the "H" written into "COOH" is no neighbour.
TEST(Etiketkasser, TheCheckTellsMeetingLabelsFromOneLabel) {
    using K = Tekstkasse;
    EXPECT_TRUE(tegning::MoedendeEtiketter(
                    {K{0, 0, 20, 18, "CH"}, K{20, 8, 26, 23, "3"}, K{27, 0, 47, 18, "CH"}})
                    .empty());
    EXPECT_EQ(tegning::MoedendeEtiketter(
                  {K{0, 0, 20, 18, "CH"}, K{20, 8, 26, 23, "3"}, K{26, 0, 46, 18, "CH"}}),
              (std::vector<std::string>{"3 / CH"}));
    EXPECT_TRUE(
        tegning::MoedendeEtiketter({K{0, 0, 10, 18, "H"}, K{8, 0, 60, 18, "COOH"}}).empty());
    EXPECT_EQ(tegning::MoedendeEtiketter(
                  {K{0, 0, 30, 18, "Br"}, K{40, 5, 60, 23, "CH"}, K{10, 10, 30, 28, "CH"}}),
              (std::vector<std::string>{"Br / CH"}));
}

} // namespace
} // namespace vexa::test
