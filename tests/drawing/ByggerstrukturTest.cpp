// The builder's picture when the student chose the condensed formula: where
// a record holds her molecule it is drawn as the program's condensed formula,
// each of her atoms hit on its text and each bond on the line between two
// texts, her carbons numbered above or below their texts (never to the
// right, where a number reads as a subscript), the selection on its text;
// where no record holds it, the skeletal formula with a line saying why.
#include "drawing/builder/Byggertegning.h"
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace vexa::tegning::test {
namespace {

using molekyle::Bindingsvalg;
using molekyle::Bygger;
using molekyle::Byggestart;
using molekyle::Grundstof;
using molekyle::Markering;
using molekyle::Paasaetning;

Geometri geometri() {
    return VaelgSkaermtilpasning(800, 600).geometri();
}

// The builder's box at 800 x 600, beside the palette.
constexpr Ramme Boks{0, 0, 560, 330};

struct Bygning {
    const char* navn;
    std::function<void(Bygger&)> byg;
};

const Bygning bygninger[] = {
    {"4-chlor-3-methylpentan-2-ol",
     [](Bygger& b) {
         b.start(Byggestart::Kaede, 5);
         b.saetPaa(b.kaede()[1], Paasaetning::Hydroxy);
         b.saetPaa(b.kaede()[2], Paasaetning::Methyl);
         b.saetPaa(b.kaede()[3], Paasaetning::Chlor);
     }},
    {"methylcyclohexan",
     [](Bygger& b) {
         b.start(Byggestart::Ring, 6);
         b.saetPaa(b.kaede()[0], Paasaetning::Methyl);
     }},
    {"ethylethanoat",
     [](Bygger& b) {
         b.start(Byggestart::Kaede, 4);
         b.saetPaa(b.kaede()[1], Paasaetning::Oxo);
         b.saetBinding(1, Bindingsvalg::Oxygen);
     }},
    {"nitrobenzen",
     [](Bygger& b) {
         b.start(Byggestart::Benzen, 6);
         b.saetPaa(b.kaede()[0], Paasaetning::Nitro);
     }},
    {"butansyre",
     [](Bygger& b) {
         b.start(Byggestart::Kaede, 3);
         b.saetPaa(b.kaede()[2], Paasaetning::Carboxyl);
     }},
};

struct Tegnet {
    Byggerbillede p;
    RecordingCanvas c;
};

// Placed and drawn with `markering`, what was drawn recorded.
void tegn(Tegnet& t, const Bygger& b, Formelart art, Markering markering = {}) {
    const Geometri g = geometri();
    t.c.setBrush(farver::Soelv);
    t.p = PlacerBygger(t.c, g, b, Boks, art);
    t.c.glem();
    TegnBygger(t.c, g, b, t.p, markering);
}

// The texts drawn with a pen of colour `farve` (or of any other, `ikke`).
std::vector<Aftryk> tekster(const RecordingCanvas& c, Farve farve, bool ikke = false) {
    std::vector<Aftryk> ud;
    Farve pen{};
    for (const auto& a : c.aftryk()) {
        if (a.art == Aftryk::Art::Pen)
            pen = a.farve;
        if (a.art == Aftryk::Art::Text && (pen == farve) != ikke)
            ud.push_back(a);
    }
    return ud;
}

TEST(Byggerstruktur, EveryAtomIsHitOnItsTextAndEveryBondBetweenItsTwoTexts) {
    for (const auto& [navn, byg] : bygninger) {
        SCOPED_TRACE(navn);
        Bygger b;
        byg(b);
        Tegnet t;
        tegn(t, b, Formelart::Struktur);
        ASSERT_TRUE(t.p.struktur.has_value()) << "a record holds it";
        const auto& m = b.molekyle();
        const auto& s = *t.p.struktur;
        ASSERT_EQ(t.p.tegnet.size(), m.atomer.size());
        const std::vector<Aftryk> sort = tekster(t.c, farver::Sort);
        for (int a = 0; a < m.antal(); ++a) {
            if (m.atomer[static_cast<std::size_t>(a)].grundstof == Grundstof::O &&
                m.atomer[static_cast<std::size_t>(a)].ladning == -1)
                continue; // a nitro oxygen, written in "NO2"
            const double x = t.p.x(a), y = t.p.y(a);
            // Of the black texts by the atom's place ("C", "H", "2" of CH2),
            // one spells its element.
            const std::string sym(
                molekyle::Symbol(m.atomer[static_cast<std::size_t>(a)].grundstof));
            bool fundet = false;
            for (const auto& x1 : sort) {
                const double cx = x1.x1 + t.c.textWidth(x1.tekst) / 2.0;
                const double cy = x1.y1 + x1.stoerrelse / 2.0;
                if (std::hypot(cx - x, cy - y) < 1.2 * x1.stoerrelse &&
                    x1.tekst.find(sym) != std::string::npos)
                    fundet = true;
            }
            EXPECT_TRUE(fundet) << "atom " << a << " (" << sym << ")";
            // Hit at its text's centre: the atom, or the one before it whose
            // text it shares ("COOH": its carbon).
            const Markering ramt =
                Ramt(t.p, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
            ASSERT_TRUE(ramt.erAtom()) << "atom " << a;
            EXPECT_LE(ramt.indeks, a);
            EXPECT_NEAR(t.p.x(ramt.indeks), x, 0.01) << "atom " << a;
            EXPECT_NEAR(t.p.y(ramt.indeks), y, 0.01) << "atom " << a;
        }
        int seteBindinger = 0;
        for (int i = 0; i < static_cast<int>(m.bindinger.size()); ++i) {
            const auto& bd = m.bindinger[static_cast<std::size_t>(i)];
            const auto& p = s.kasser[static_cast<std::size_t>(t.p.tegnet[bd.a])];
            const auto& q = s.kasser[static_cast<std::size_t>(t.p.tegnet[bd.b])];
            // The middle of the stretch of the line between the two texts'
            // centres that lies outside both texts.
            double sx = 0, sy = 0;
            int n = 0;
            for (int k = 0; k <= 200; ++k) {
                const double x = p.cx() + (q.cx() - p.cx()) * k / 200.0;
                const double y = p.cy() + (q.cy() - p.cy()) * k / 200.0;
                const auto inde = [&](const Atomkasse& r) {
                    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
                };
                if (!inde(p) && !inde(q)) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
            if (n < 3) {
                EXPECT_EQ(t.p.tegnetBinding[static_cast<std::size_t>(i)], -1)
                    << "bond " << i << " lies within one text";
                continue;
            }
            ++seteBindinger;
            EXPECT_EQ(Ramt(t.p, static_cast<int>(std::lround(sx / n)),
                           static_cast<int>(std::lround(sy / n))),
                      Markering::binding(i))
                << "bond " << i;
        }
        EXPECT_GT(seteBindinger, 0);
    }
}

TEST(Byggerstruktur, HerCarbonsAreNumberedOnceAboveBelowOrLeftOfTheirTexts) {
    for (const auto& [navn, byg] : bygninger) {
        SCOPED_TRACE(navn);
        Bygger b;
        byg(b);
        Tegnet t;
        tegn(t, b, Formelart::Struktur);
        ASSERT_TRUE(t.p.struktur.has_value());
        const auto& s = *t.p.struktur;
        const std::vector<Aftryk> numre = tekster(t.c, farver::Sort, true);
        EXPECT_EQ(numre.size(), b.kaede().size());
        for (std::size_t k = 0; k < b.kaede().size(); ++k) {
            const std::string nr = std::to_string(k + 1);
            const Atomkasse& kasse = s.kasser[static_cast<std::size_t>(
                t.p.tegnet[static_cast<std::size_t>(b.kaede()[k])])];
            int fundet = 0;
            for (const auto& x : numre) {
                if (x.tekst != nr)
                    continue;
                ++fundet;
                const double cx = x.x1 + t.c.textWidth(nr) / 2.0;
                const double cy = x.y1 + x.stoerrelse / 2.0;
                const double h = kasse.y2 - kasse.y1;
                EXPECT_LT(std::hypot(cx - kasse.cx(), cy - kasse.cy()),
                          2.5 * h + (kasse.x2 - kasse.x1))
                    << "C" << nr;
                if (!s.ring) {
                    // Not to the right of its text, level with it.
                    EXPECT_FALSE(x.x1 >= kasse.x2 - 1 && cy > kasse.y1 && cy < kasse.y2)
                        << "C" << nr << " reads as a subscript";
                }
                // Clear of every text of the formula.
                for (const auto& f : s.felter)
                    EXPECT_FALSE(x.x1 < f.x2 && x.x1 + t.c.textWidth(nr) > f.x1 && x.y1 < f.y2 &&
                                 x.y1 + x.stoerrelse > f.y1)
                        << "C" << nr << " over " << f.tekst;
            }
            EXPECT_EQ(fundet, 1) << "C" << nr;
        }
    }
}

TEST(Byggerstruktur, TheSelectedAtomsTextAndTheSelectedBondStandOnTheSelectionsColour) {
    Bygger b;
    b.start(Byggestart::Kaede, 4);
    b.saetPaa(b.kaede()[1], Paasaetning::Brom);
    const Farve markering{140, 190, 255};
    // Br, the atom after her four carbons.
    Tegnet atom;
    tegn(atom, b, Formelart::Struktur, Markering::atom(4));
    ASSERT_TRUE(atom.p.struktur.has_value());
    const Atomkasse& br = atom.p.struktur->kasser[static_cast<std::size_t>(atom.p.tegnet[4])];
    Farve brush{};
    bool bag = false;
    for (const auto& a : atom.c.aftryk()) {
        if (a.art == Aftryk::Art::Brush)
            brush = a.farve;
        if (a.art == Aftryk::Art::Rectangle && brush == markering)
            bag = bag || (a.x1 <= br.x1 && a.x2 >= br.x2 && a.y1 <= br.y1 && a.y2 >= br.y2);
    }
    EXPECT_TRUE(bag) << "a box of the colour behind Br";
    const auto paa = tekster(atom.c, farver::Sort);
    EXPECT_GE(
        std::count_if(paa.begin(), paa.end(), [](const Aftryk& a) { return a.tekst == "Br"; }), 2)
        << "Br written again on it";

    // The bond C2-C3: a band of the colour from text to text, before the
    // formula's texts, which cover all of it but the line between them.
    Tegnet binding;
    tegn(binding, b, Formelart::Struktur, Markering::binding(1));
    const auto& bd = b.molekyle().bindinger[1];
    Farve pen{};
    bool baand = false, tekstFoer = false;
    for (const auto& a : binding.c.aftryk()) {
        if (a.art == Aftryk::Art::Pen)
            pen = a.farve;
        if (a.art == Aftryk::Art::Text && !baand)
            tekstFoer = true;
        if (a.art == Aftryk::Art::LineTo && pen == markering) {
            baand = std::abs(a.x1 - binding.p.x(bd.a)) <= 1 &&
                    std::abs(a.x2 - binding.p.x(bd.b)) <= 1 &&
                    std::abs(a.y1 - binding.p.y(bd.a)) <= 1 &&
                    std::abs(a.y2 - binding.p.y(bd.b)) <= 1;
            EXPECT_TRUE(baand);
        }
    }
    EXPECT_TRUE(baand);
    EXPECT_FALSE(tekstFoer);
}

TEST(Byggerstruktur, ArrowsWalkTheCondensedChainAndIntoItsGroups) {
    Bygger b;
    b.start(Byggestart::Kaede, 5);
    b.saetPaa(b.kaede()[2], Paasaetning::Chlor);
    Tegnet t;
    tegn(t, b, Formelart::Struktur);
    ASSERT_TRUE(t.p.struktur.has_value());
    EXPECT_EQ(NaesteAtom(t.p, b, {}, 1, 0), Markering::atom(b.kaede()[0]));
    // 3-chlorpentane reads the same from either end: her C1 on the right,
    // where the program's formula has its first position, as it stays when
    // a group on her C2 fixes the numbering.
    EXPECT_GT(t.p.x(b.kaede()[0]), t.p.x(b.kaede()[4]));
    {
        Bygger c = b;
        c.saetPaa(c.kaede()[1], Paasaetning::Methyl);
        Tegnet u;
        tegn(u, c, Formelart::Struktur);
        ASSERT_TRUE(u.p.struktur.has_value());
        EXPECT_GT(u.p.x(c.kaede()[0]), u.p.x(c.kaede()[4])) << "3-chlor-2-methylpentane";
    }
    // The chain lies along one line: from its left end the right arrow
    // visits its carbons from left to right and stops at the other end.
    const int venstre = t.p.x(b.kaede()[0]) < t.p.x(b.kaede()[4]) ? b.kaede()[0] : b.kaede()[4];
    Markering m = Markering::atom(venstre);
    std::vector<int> besoegt{venstre};
    for (int i = 0; i < 4; ++i) {
        m = NaesteAtom(t.p, b, m, 1, 0);
        besoegt.push_back(m.indeks);
    }
    for (std::size_t i = 1; i < besoegt.size(); ++i)
        EXPECT_GT(t.p.x(besoegt[i]), t.p.x(besoegt[i - 1]));
    EXPECT_EQ(NaesteAtom(t.p, b, m, 1, 0), m);
    const int c3 = b.kaede()[2], cl = 5;
    const int op = t.p.y(cl) < t.p.y(c3) ? -1 : 1;
    EXPECT_EQ(NaesteAtom(t.p, b, Markering::atom(c3), 0, op), Markering::atom(cl));
    const Markering bd = NaesteBinding(t.p, b, Markering::atom(c3), 0, op);
    ASSERT_TRUE(bd.erBinding());
    const auto& x = b.molekyle().bindinger[static_cast<std::size_t>(bd.indeks)];
    EXPECT_TRUE((x.a == c3 && x.b == cl) || (x.a == cl && x.b == c3));
}

TEST(Byggerstruktur, WhereNoRecordHoldsItTheSkeletalFormulaSaysWhy) {
    const std::string why = "Strukturformlen vises, n\xE5r stoffet kan navngives";
    Bygger diol;
    diol.start(Byggestart::Kaede, 4);
    diol.saetPaa(diol.kaede()[0], Paasaetning::Hydroxy);
    diol.saetPaa(diol.kaede()[1], Paasaetning::Hydroxy);
    Bygger butan;
    butan.start(Byggestart::Kaede, 4);
    struct Tilfaelde {
        const char* navn;
        const Bygger* b;
        Formelart art;
        bool struktur, linje;
    };
    const Tilfaelde tilfaelde[] = {
        {"a diol, condensed chosen", &diol, Formelart::Struktur, false, true},
        {"a diol, both chosen", &diol, Formelart::Begge, false, true},
        {"a diol, skeletal chosen", &diol, Formelart::Streg, false, false},
        {"butane, condensed chosen", &butan, Formelart::Struktur, true, false},
        {"butane, both chosen", &butan, Formelart::Begge, true, false},
        {"butane, skeletal chosen", &butan, Formelart::Streg, false, false},
    };
    for (const auto& [navn, b, art, struktur, linje] : tilfaelde) {
        SCOPED_TRACE(navn);
        Tegnet t;
        tegn(t, *b, art);
        EXPECT_EQ(t.p.struktur.has_value(), struktur);
        const auto alle = tekster(t.c, farver::Sort);
        const auto i =
            std::find_if(alle.begin(), alle.end(), [&](const Aftryk& a) { return a.tekst == why; });
        ASSERT_EQ(i != alle.end(), linje);
        if (linje) {
            // Under the whole formula, inside the box.
            EXPECT_LE(i->y1 + i->stoerrelse, Boks.y2);
            for (int a = 0; a < b->molekyle().antal(); ++a)
                EXPECT_LT(t.p.y(a), i->y1) << "atom " << a;
            EXPECT_EQ(Ramt(t.p, static_cast<int>(std::lround(t.p.x(0))),
                           static_cast<int>(std::lround(t.p.y(0)))),
                      Markering::atom(0));
        }
    }
}

} // namespace
} // namespace vexa::tegning::test
