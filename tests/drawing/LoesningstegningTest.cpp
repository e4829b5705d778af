// "Sådan findes navnet" on the formula: each step marks its atoms, the
// numbering writes the numbers, the name step writes the name's parts, on the
// compound as the student saw it, also where the parent chain runs through a
// drawn branch.
#include "drawing/skeletal/Loesningstegning.h"
#include "drawing/canvas/RecordingCanvas.h"
#include "generator/LavStof.h"
#include "naming/Fixtur.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace vexa::test {
namespace {

using tegning::Aftryk;
using tegning::RecordingCanvas;

// 2-ethylpentane as drawn: five carbons in the horizontal chain, an ethyl on
// the second. Its name is 3-methylhexan: the parent chain runs through the
// ethyl.
Stofpost ethylpentan() {
    Skelet sk;
    sk.klasse = Klasse::Alkan;
    sk.laengde = 5;
    sk.startforlaengelse = 1;
    return LavStofpost(sk, {{2, 1, Kode::Ethyl}});
}

int trinAf(const Loesning& l, Loesningstrin::Art art) {
    for (std::size_t i = 0; i < l.trin.size(); ++i)
        if (l.trin[i].art == art)
            return static_cast<int>(i);
    return -1;
}

std::vector<Aftryk> tegn(const Stofpost& stof, const Loesning& l, int trin,
                         Formelart art = Formelart::Streg) {
    RecordingCanvas c;
    tegning::Geometri g;
    c.setBrush(tegning::farver::Soelv);
    tegning::TegnLoesningstrin(c, g, stof, l, trin, {0, 0, g.BilledBredde, g.BilledHoejde}, art);
    return c.aftryk();
}

// The ellipses filled in `farve`: one behind each marked atom.
int markerede(const std::vector<Aftryk>& a, tegning::Farve farve) {
    tegning::Farve brush{};
    int n = 0;
    for (const auto& x : a) {
        if (x.art == Aftryk::Art::Brush)
            brush = x.farve;
        if (x.art == Aftryk::Art::Ellipse && brush == farve)
            ++n;
    }
    return n;
}

TEST(Loesningstegning, TheParentChainRunsThroughTheDrawnBranchAndIsNumberedAlongIt) {
    const Stofpost stof = ethylpentan();
    const Loesning l = LavLoesning(stof);
    ASSERT_EQ(std::string(l.navn.bytes()), "3-methylhexan");

    // Six carbons marked though the horizontal chain has five.
    const int kaede = trinAf(l, Loesningstrin::Art::Kaede);
    ASSERT_GE(kaede, 0);
    EXPECT_EQ(markerede(tegn(stof, l, kaede), tegning::Kaedefarve()), 6);

    // The numbering writes 1 to 6, each once.
    const int nummerering = trinAf(l, Loesningstrin::Art::Nummerering);
    ASSERT_GE(nummerering, 0);
    std::multiset<std::string> numre;
    tegning::Farve pen{};
    for (const auto& x : tegn(stof, l, nummerering)) {
        if (x.art == Aftryk::Art::Pen)
            pen = x.farve;
        if (x.art == Aftryk::Art::Text && !(pen == tegning::farver::Sort))
            numre.insert(x.tekst);
    }
    EXPECT_EQ(numre, (std::multiset<std::string>{"1", "2", "3", "4", "5", "6"}));

    // The side-group step labels the methyl with its locant.
    const int grupper = trinAf(l, Loesningstrin::Art::Sidegrupper);
    ASSERT_GE(grupper, 0);
    bool methyl = false;
    for (const auto& x : tegn(stof, l, grupper))
        methyl = methyl || (x.art == Aftryk::Art::Text && x.tekst == "3-methyl");
    EXPECT_TRUE(methyl);

    // The name step writes the name part by part, each on its own colour,
    // and marks the part's atoms in that colour.
    const int navn = trinAf(l, Loesningstrin::Art::Navn);
    ASSERT_GE(navn, 0);
    const auto aftryk = tegn(stof, l, navn);
    std::vector<std::string> dele;
    for (const auto& x : aftryk)
        if (x.art == Aftryk::Art::Text &&
            (x.tekst == "3-methyl" || x.tekst == "hex" || x.tekst == "an"))
            dele.push_back(x.tekst);
    EXPECT_EQ(dele, (std::vector<std::string>{"3-methyl", "hex", "an"}));
    EXPECT_EQ(markerede(aftryk, tegning::Delfarve(0)), 1) << "the methyl's carbon";
    EXPECT_EQ(markerede(aftryk, tegning::Delfarve(1)), 6) << "the stem's six carbons";
}

// On the condensed formula the student chose, the marked atoms are its
// texts: each is written again on the step's colour. The chain through the
// ethyl leaves only the drawn chain's right-hand CH3 (the methyl) unmarked,
// and it is numbered from the ethyl's end, drawn above the line, to the
// left-hand CH3.
TEST(Loesningstegning, TheCondensedFormulaIsMarkedTextByTextAlongTheParentChain) {
    const Stofpost stof = ethylpentan();
    const Loesning l = LavLoesning(stof);
    const int nummerering = trinAf(l, Loesningstrin::Art::Nummerering);
    ASSERT_GE(nummerering, 0);
    const auto aftryk = tegn(stof, l, nummerering, Formelart::Struktur);

    struct Skrevet {
        std::string tekst;
        int x, y;
        bool markeret;
    };
    std::vector<Skrevet> formel; // the formula's texts, as first drawn
    std::vector<Skrevet> igen;   // written again on the chain's colour
    std::vector<Skrevet> numre;
    tegning::Farve pen{}, brush{};
    int ellipser = 0;
    for (const auto& x : aftryk) {
        if (x.art == Aftryk::Art::Pen)
            pen = x.farve;
        if (x.art == Aftryk::Art::Brush)
            brush = x.farve;
        ellipser += x.art == Aftryk::Art::Ellipse;
        if (x.art != Aftryk::Art::Text)
            continue;
        const Skrevet t{x.tekst, x.x1, x.y1, brush == tegning::Kaedefarve()};
        if (!(pen == tegning::farver::Sort))
            numre.push_back(t);
        else if (t.markeret)
            igen.push_back(t);
        else
            formel.push_back(t);
    }
    EXPECT_EQ(ellipser, 0) << "no skeletal formula's atom marks";
    // CH3 CH2 CH2 CH (CH2 CH3 above it) CH3, the chain's carbons written "C",
    // "H", "3" and the ethyl's "CH", "2": every text but the last CH3's.
    std::vector<std::string> alle, paaFarve;
    for (const auto& t : formel)
        alle.push_back(t.tekst);
    for (const auto& t : igen)
        paaFarve.push_back(t.tekst);
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(alle, (std::vector<std::string>{"2", "2", "2", "3", "3", "3", "C", "C", "C", "C", "C",
                                              "CH", "CH", "H", "H", "H", "H", "H"}));
    std::sort(paaFarve.begin(), paaFarve.end());
    EXPECT_EQ(paaFarve, (std::vector<std::string>{"2", "2", "2", "3", "3", "C", "C", "C", "C", "CH",
                                                  "CH", "H", "H", "H", "H"}));
    int rightmost = std::numeric_limits<int>::min();
    for (const auto& t : formel)
        rightmost = std::max(rightmost, t.x);
    for (const auto& t : igen)
        EXPECT_LT(t.x, rightmost - 20) << t.tekst << ": the methyl's texts are not marked";

    ASSERT_EQ(numre.size(), 6u);
    std::sort(numre.begin(), numre.end(),
              [](const Skrevet& a, const Skrevet& b) { return a.tekst < b.tekst; });
    const tegning::Geometri g;
    // 1 and 2 on the ethyl above the line, 6 left of every other number.
    EXPECT_LT(numre[0].y, g.Midtlinje - g.Tegnhoejde);
    EXPECT_LT(numre[1].y, g.Midtlinje - g.Tegnhoejde);
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(numre[5].x, numre[static_cast<std::size_t>(i)].x) << numre[5].tekst;
    // The skeletal formula's marking is another drawing altogether.
    EXPECT_GT(markerede(tegn(stof, l, nummerering, Formelart::Streg), tegning::Kaedefarve()), 0);
}

// Every atom the numbering and the side-group step point at is found among
// the condensed formula's texts, for generated compounds of every class and
// side group at the hardest level: each number and each label is written.
TEST(Loesningstegning, EveryNumberAndLabelFindsItsAtomOnTheCondensedFormula) {
    VexaAlment s;
    StartTrin(s, 1234, "");
    s.Niveau = 4;
    s.StofValg = 0;
    for (int k = 1; k <= 13; ++k)
        s.TilladteSidegrupper[k] = true;
    for (int i = 0; i < 3000; ++i) {
        LavStof(s);
        const Loesning l = LavLoesning(s.Stof);
        SCOPED_TRACE(std::string(l.navn.bytes()));
        for (int t = 0; t < static_cast<int>(l.trin.size()); ++t) {
            const Loesningstrin& trin = l.trin[static_cast<std::size_t>(t)];
            std::size_t ventet = 0;
            if (trin.art == Loesningstrin::Art::Nummerering)
                for (const auto& n : trin.numre)
                    ventet += n.second > 0;
            else if (trin.art == Loesningstrin::Art::Sidegrupper)
                for (const auto& g : trin.grupper)
                    ventet += !g.atomer.empty();
            else
                continue;
            std::size_t skrevet = 0;
            tegning::Farve pen{};
            for (const auto& x : tegn(s.Stof, l, t, Formelart::Struktur)) {
                if (x.art == Aftryk::Art::Pen)
                    pen = x.farve;
                skrevet += x.art == Aftryk::Art::Text && !(pen == tegning::farver::Sort);
            }
            ASSERT_EQ(skrevet, ventet) << "step " << t;
        }
    }
}

TEST(Loesningstegning, EveryStepOfEveryClassDrawsInsideThePicture) {
    const std::vector<Stofpost> stoffer = {
        ethylpentan(),
        LavStofpost({Klasse::Ester, 5, 3}, {{4, 1, Kode::Chlor}}),
        LavStofpost({Klasse::Benzen, 6}, {{1, 2, Kode::Methyl}, {3, 2, Kode::Nitro}}),
        LavStofpost({Klasse::Cycloalkan, 5}, {{1, 1, Kode::Brom}, {3, 2, Kode::Ethyl}}),
        LavStofpost({Klasse::Ether, 3, 1}, {{1, 1, Kode::Methyl}}),
    };
    tegning::Geometri g;
    for (const auto& stof : stoffer) {
        const Loesning l = LavLoesning(stof);
        SCOPED_TRACE(std::string(l.navn.bytes()));
        ASSERT_GE(l.trin.size(), 3u);
        for (std::size_t t = 0; t < 2 * l.trin.size(); ++t) {
            const Formelart art = t < l.trin.size() ? Formelart::Streg : Formelart::Struktur;
            RecordingCanvas c;
            tegning::TegnLoesningstrin(c, g, stof, l, static_cast<int>(t % l.trin.size()),
                                       {0, 0, g.BilledBredde, g.BilledHoejde}, art);
            for (const auto& x : c.aftryk()) {
                if (x.art != Aftryk::Art::Text && x.art != Aftryk::Art::Ellipse)
                    continue;
                EXPECT_GE(x.x1, 0) << "step " << t << " " << x.tekst;
                EXPECT_GE(x.y1, 0) << "step " << t << " " << x.tekst;
                EXPECT_LE(x.x1, g.BilledBredde) << "step " << t << " " << x.tekst;
                EXPECT_LE(x.y1, g.BilledHoejde) << "step " << t << " " << x.tekst;
            }
        }
    }
}

// The part of the picture a small screen shows holds everything each step
// draws (the numbers beside the chain, the name under it) with room to
// spare, and leaves out the empty picture around it.
TEST(Loesningstegning, TheCutHoldsEveryStepAndLeavesTheEmptyPictureOut) {
    const Stofpost stof = ethylpentan();
    const Loesning l = LavLoesning(stof);
    tegning::Geometri g;
    const tegning::Ramme ramme{8, 8, g.BilledBredde - 8, g.BilledHoejde - 8};
    for (const Formelart art : {Formelart::Streg, Formelart::Struktur}) {
        SCOPED_TRACE(static_cast<int>(art));
        RecordingCanvas maal;
        const tegning::Omfang u = tegning::Loesningsudsnit(maal, g, stof, l, ramme, art);
        ASSERT_FALSE(u.tomt);
        EXPECT_LT(u.bredde() * u.hoejde(), g.BilledBredde * g.BilledHoejde / 2);
        for (int trin = 0; trin < static_cast<int>(l.trin.size()); ++trin) {
            SCOPED_TRACE(trin);
            RecordingCanvas c;
            tegning::Omfangsmaaler m(c);
            tegning::TegnLoesningstrin(m, g, stof, l, trin, ramme, art);
            const tegning::Omfang& o = m.omfang();
            EXPECT_GE(o.x1, u.x1 + 12);
            EXPECT_GE(o.y1, u.y1 + 12);
            EXPECT_LE(o.x2, u.x2 - 12);
            EXPECT_LE(o.y2, u.y2 - 12);
        }
    }
}

// The first step says the parent chain runs through a branch exactly where
// the picture the student sees draws it off its main line: a group on a
// chain's end that the formula writes on the chain's line, or the zigzag
// goes on into, is read as part of one straight chain.
TEST(Loesningstegning, TheChainIsSaidToRunThroughABranchOnlyWhereThePictureDrawsOne) {
    const std::string oct = "Stamkæden er den længste kæde af C-atomer: 8 C, stammen oct";
    const std::string gren = ". Den går ikke kun langs den vandrette kæde, men gennem en sidegren";
    // 3-iodoctan as seven carbons with a methyl on the end place beyond the
    // last: CH3-CH2-CH(I)-... in the condensed formula, one zigzag in the
    // skeletal one.
    const Stofpost iEnden =
        LavStofpost({Klasse::Alkan, 7, 0, 0, -1, 1}, {{7, 3, Kode::Methyl}, {6, 1, Kode::Iod}});
    // The same compound with the methyl above C1: the condensed formula
    // stands it on a vertical bond, the skeletal one goes on in the zigzag.
    const Stofpost overC1 =
        LavStofpost({Klasse::Alkan, 7, 0, 0, 1, -1}, {{1, 1, Kode::Methyl}, {2, 1, Kode::Iod}});
    // Butane with an ethyl on C2: 3-methylpentan through the ethyl.
    const Stofpost ethyl = LavStofpost({Klasse::Alkan, 4, 0, 0, 1, -1}, {{2, 1, Kode::Ethyl}});
    const Stofpost lige = LavStofpost({Klasse::Alkan, 6}, {{2, 2, Kode::Chlor}});
    const struct {
        const char* hvad;
        Stofpost stof;
        Formelart art;
        std::string navn, tekst;
    } tabel[] = {
        {"end methyl, condensed", iEnden, Formelart::Struktur, "3-iodoctan", oct},
        {"end methyl, skeletal", iEnden, Formelart::Streg, "3-iodoctan", oct},
        {"end methyl, both formulas", iEnden, Formelart::Begge, "3-iodoctan", oct},
        {"methyl above C1, condensed", overC1, Formelart::Struktur, "3-iodoctan", oct + gren},
        {"methyl above C1, skeletal", overC1, Formelart::Streg, "3-iodoctan", oct},
        {"ethyl branch, condensed", ethyl, Formelart::Struktur, "3-methylpentan",
         "Stamkæden er den længste kæde af C-atomer: 5 C, stammen pent" + gren},
        {"ethyl branch, skeletal", ethyl, Formelart::Streg, "3-methylpentan",
         "Stamkæden er den længste kæde af C-atomer: 5 C, stammen pent" + gren},
        {"plain chain, condensed", lige, Formelart::Struktur, "2-chlorhexan",
         "Stamkæden er den længste kæde af C-atomer: 6 C, stammen hex"},
        {"plain chain, skeletal", lige, Formelart::Streg, "2-chlorhexan",
         "Stamkæden er den længste kæde af C-atomer: 6 C, stammen hex"},
    };
    for (const auto& t : tabel) {
        SCOPED_TRACE(t.hvad);
        const Loesning l = tegning::LoesningPaaTegningen(t.stof, t.art);
        EXPECT_EQ(tilUtf8(l.navn), t.navn);
        const int kaede = trinAf(l, Loesningstrin::Art::Kaede);
        ASSERT_GE(kaede, 0);
        EXPECT_EQ(tilUtf8(l.trin[static_cast<std::size_t>(kaede)].tekst), t.tekst);
        // The skeletal picture marks every carbon of the chain the
        // sentence speaks of.
        if (t.art != Formelart::Struktur) {
            EXPECT_EQ(markerede(tegn(t.stof, l, kaede, t.art), tegning::Kaedefarve()),
                      static_cast<int>(l.trin[static_cast<std::size_t>(kaede)].atomer.size()));
        }
    }
}

} // namespace
} // namespace vexa::test
