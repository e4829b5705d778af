// The builder's picture: every atom and bond of what the student built is
// where the hit test finds it, her carbons carry their numbers, the
// selection stands out, and the arrow keys walk from atom to atom, for
// molecules a record holds (drawn by the compounds' layout) and for those no
// record holds (drawn from her start outwards).
#include "drawing/builder/Byggertegning.h"
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "molekyle/Navnegraf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace vexa::tegning::test {
namespace {

using molekyle::Bindingsvalg;
using molekyle::Bygger;
using molekyle::Byggestart;
using molekyle::Markering;
using molekyle::Paasaetning;

Geometri geometri() {
    return VaelgSkaermtilpasning(800, 600).geometri();
}

Byggerbillede placer(const Bygger& b) {
    RecordingCanvas maal;
    const Geometri g = geometri();
    return PlacerBygger(maal, g, b, {0, 0, g.BilledBredde, g.BilledHoejde}, Formelart::Streg);
}

struct Bygning {
    const char* navn;
    std::function<void(Bygger&)> byg;
};

// Whether a record holds the molecule, so that the compounds' layout draws it.
bool iEnPost(const Bygger& b) {
    return molekyle::StofAfMolekyle(b.molekyle()).ok;
}

const Bygning bygninger[] = {
    {"3-methylbutan-2-ol",
     [](Bygger& b) {
         b.start(Byggestart::Kaede, 4);
         b.saetPaa(b.kaede()[1], Paasaetning::Hydroxy);
         b.saetPaa(b.kaede()[2], Paasaetning::Methyl);
     }},
    {"nitrobenzen",
     [](Bygger& b) {
         b.start(Byggestart::Benzen, 6);
         b.saetPaa(b.kaede()[0], Paasaetning::Nitro);
     }},
    {"ethylmethylether",
     [](Bygger& b) {
         b.start(Byggestart::Kaede, 3);
         b.saetBinding(0, Bindingsvalg::Oxygen);
     }},
    {"a diol, which no record holds",
     [](Bygger& b) {
         b.start(Byggestart::Kaede, 4);
         b.saetPaa(b.kaede()[0], Paasaetning::Hydroxy);
         b.saetPaa(b.kaede()[1], Paasaetning::Hydroxy);
         b.saetPaa(b.kaede()[1], Paasaetning::Brom);
     }},
    {"a ring with an ethyl and a nitro group, half built",
     [](Bygger& b) {
         b.start(Byggestart::Ring, 5);
         b.saetPaa(b.kaede()[0], Paasaetning::Ethyl);
         b.saetPaa(b.kaede()[2], Paasaetning::Nitro);
         b.saetPaa(b.kaede()[2], Paasaetning::Hydroxy);
     }},
};

TEST(Byggertegning, EveryAtomIsHitAtItsCentreEveryBondAtItsMiddleAndNoTwoAtomsMeet) {
    int iPost = 0;
    for (const auto& [navn, byg] : bygninger) {
        SCOPED_TRACE(navn);
        Bygger b;
        byg(b);
        iPost += iEnPost(b);
        const Byggerbillede p = placer(b);
        const auto& m = b.molekyle();
        ASSERT_EQ(p.tegnet.size(), m.atomer.size());
        const double l = p.placering.bindingslaengde;
        for (int a = 0; a < m.antal(); ++a) {
            const int t = p.tegnet[static_cast<std::size_t>(a)];
            if (p.formel.atomer[static_cast<std::size_t>(t)].iGruppeetiket)
                continue;
            // A nitro oxygen is hit as its nitrogen, which comes before it.
            const Markering ramt = Ramt(p, static_cast<int>(std::lround(p.x(a))),
                                        static_cast<int>(std::lround(p.y(a))));
            ASSERT_TRUE(ramt.erAtom()) << "atom " << a;
            EXPECT_EQ(p.tegnet[static_cast<std::size_t>(ramt.indeks)], t) << "atom " << a;
            for (int c = a + 1; c < m.antal(); ++c)
                if (p.tegnet[static_cast<std::size_t>(c)] != t) {
                    EXPECT_GT(std::hypot(p.x(a) - p.x(c), p.y(a) - p.y(c)), 0.5 * l)
                        << "atoms " << a << " and " << c;
                }
        }
        for (int i = 0; i < static_cast<int>(m.bindinger.size()); ++i) {
            const auto& bd = m.bindinger[static_cast<std::size_t>(i)];
            if (p.tegnetBinding[static_cast<std::size_t>(i)] < 0)
                continue;
            const int x = static_cast<int>(std::lround((p.x(bd.a) + p.x(bd.b)) / 2));
            const int y = static_cast<int>(std::lround((p.y(bd.a) + p.y(bd.b)) / 2));
            EXPECT_EQ(Ramt(p, x, y), Markering::binding(i)) << "bond " << i;
        }
    }
    EXPECT_EQ(iPost, 3) << "the last two are drawn from her start";
}

TEST(Byggertegning, EveryCarbonOfHerStartCarriesItsNumberBesideIt) {
    for (const auto& [navn, byg] : bygninger) {
        SCOPED_TRACE(navn);
        Bygger b;
        byg(b);
        RecordingCanvas c;
        const Geometri g = geometri();
        const Byggerbillede p =
            PlacerBygger(c, g, b, {0, 0, g.BilledBredde, g.BilledHoejde}, Formelart::Streg);
        TegnBygger(c, g, b, p, {});
        // The numbers are the texts not in the formula's black (a label's
        // subscript "2" or "3" is black).
        std::vector<Aftryk> numre;
        Farve pen{};
        for (const auto& a : c.aftryk()) {
            if (a.art == Aftryk::Art::Pen)
                pen = a.farve;
            if (a.art == Aftryk::Art::Text && pen != farver::Sort)
                numre.push_back(a);
        }
        EXPECT_EQ(numre.size(), b.kaede().size());
        for (std::size_t k = 0; k < b.kaede().size(); ++k) {
            const std::string nr = std::to_string(k + 1);
            int fundet = 0;
            for (const auto& t : numre) {
                if (t.tekst != nr)
                    continue;
                ++fundet;
                // The number's centre within a bond of its carbon.
                const double cx = t.x1 + c.textWidth(nr) / 2.0;
                const double cy = t.y1 + t.stoerrelse / 2.0;
                const int atom = b.kaede()[k];
                EXPECT_LT(std::hypot(cx - p.x(atom), cy - p.y(atom)), p.placering.bindingslaengde)
                    << "C" << nr;
            }
            EXPECT_EQ(fundet, 1) << "C" << nr;
        }
    }
}

TEST(Byggertegning, TheGroupsAtomsAreDrawnAsTheirOwnLabels) {
    Bygger b;
    b.start(Byggestart::Kaede, 3);
    b.saetPaa(b.kaede()[0], Paasaetning::Brom);
    b.saetPaa(b.kaede()[1], Paasaetning::Hydroxy);
    b.saetPaa(b.kaede()[2], Paasaetning::Nitro);
    const Byggerbillede p = placer(b);
    const auto label = [&](int atom) {
        return Etikettekst(p.formel, p.tegnet[static_cast<std::size_t>(atom)]);
    };
    // The atoms come in the order they were put on: C1 C2 C3 Br O N O O.
    EXPECT_EQ(label(3), "Br");
    EXPECT_EQ(label(4), "OH");
    const std::string nitro = label(5);
    EXPECT_TRUE(nitro == "NO2" || nitro == "O2N") << nitro;
    EXPECT_EQ(p.tegnet[6], p.tegnet[5]);
    EXPECT_EQ(p.tegnet[7], p.tegnet[5]);
    for (const int c : b.kaede())
        EXPECT_EQ(label(c), "");
}

TEST(Byggertegning, ATouchHitsWithinTwentyTwoPixelsEvenWhereTheBondsAreShort) {
    // A long chain crowded with groups is drawn with short bonds.
    Bygger b;
    b.start(Byggestart::Kaede, 12);
    for (int i = 1; i < 11; ++i)
        b.saetPaa(b.kaede()[static_cast<std::size_t>(i)], Paasaetning::TertButyl);
    const Byggerbillede p = placer(b);
    const int c1 = b.kaede()[0];
    // Out from C1 away from C2, where nothing else is.
    const int c2 = b.kaede()[1];
    const double ux = p.x(c1) - p.x(c2), uy = p.y(c1) - p.y(c2);
    const double u = std::hypot(ux, uy);
    const auto ved = [&](double afstand) {
        return Ramt(p, static_cast<int>(std::lround(p.x(c1) + ux / u * afstand)),
                    static_cast<int>(std::lround(p.y(c1) + uy / u * afstand)));
    };
    EXPECT_EQ(ved(21), Markering::atom(c1));
    EXPECT_EQ(ved(std::max(60.0, p.placering.bindingslaengde)), Markering{});
    EXPECT_EQ(Ramt(p, -500, -500), Markering{});
}

TEST(Byggertegning, TheSelectionStandsOutBehindTheFormula) {
    Bygger b;
    b.start(Byggestart::Kaede, 4);
    const Geometri g = geometri();
    for (const Markering valg : {Markering::atom(b.kaede()[1]), Markering::binding(2)}) {
        RecordingCanvas c;
        c.setBrush(farver::Soelv);
        const Byggerbillede p =
            PlacerBygger(c, g, b, {0, 0, g.BilledBredde, g.BilledHoejde}, Formelart::Streg);
        c.glem();
        TegnBygger(c, g, b, p, valg);
        const auto& a = c.aftryk();
        // The first thing drawn is the selection, in a colour of its own.
        std::size_t i = 0;
        while (i < a.size() && a[i].art != Aftryk::Art::Ellipse && a[i].art != Aftryk::Art::LineTo)
            ++i;
        ASSERT_LT(i, a.size());
        if (valg.erAtom()) {
            ASSERT_EQ(a[i].art, Aftryk::Art::Ellipse);
            EXPECT_NEAR((a[i].x1 + a[i].x2 - 1) / 2.0, p.x(valg.indeks), 1.0);
            EXPECT_NEAR((a[i].y1 + a[i].y2 - 1) / 2.0, p.y(valg.indeks), 1.0);
            EXPECT_GE(a[i].x2 - a[i].x1, 22);
        } else {
            ASSERT_EQ(a[i].art, Aftryk::Art::LineTo);
            const auto& bd = b.molekyle().bindinger[2];
            EXPECT_NEAR(a[i].x2, p.x(bd.b), 1.0);
            EXPECT_NEAR(a[i].y2, p.y(bd.b), 1.0);
            EXPECT_NEAR(a[i].x1, p.x(bd.a), 1.0);
        }
        Farve pen{};
        for (std::size_t j = 0; j < i; ++j)
            if (a[j].art == Aftryk::Art::Pen)
                pen = a[j].farve;
        EXPECT_NE(pen, farver::Sort);
    }
}

// The brush a text was drawn on: the last brush set before it.
Farve grundUnder(const std::vector<Aftryk>& a, std::size_t tekst) {
    Farve brush{};
    for (std::size_t j = 0; j < tekst; ++j)
        if (a[j].art == Aftryk::Art::Brush)
            brush = a[j].farve;
    return brush;
}

TEST(Byggertegning, ASelectedLabelIsWrittenOnTheSelectionsColour) {
    Bygger b;
    b.start(Byggestart::Kaede, 3);
    b.saetPaa(b.kaede()[1], Paasaetning::Brom);
    int brom = -1;
    for (int a = 0; a < b.molekyle().antal(); ++a)
        if (b.molekyle().atomer[static_cast<std::size_t>(a)].grundstof == molekyle::Grundstof::Br)
            brom = a;
    ASSERT_GE(brom, 0);
    const Geometri g = geometri();
    RecordingCanvas c;
    c.setBrush(farver::Soelv);
    const Byggerbillede p =
        PlacerBygger(c, g, b, {0, 0, g.BilledBredde, g.BilledHoejde}, Formelart::Streg);
    for (const bool valgt : {false, true}) {
        c.glem();
        TegnBygger(c, g, b, p, valgt ? Markering::atom(brom) : Markering::atom(b.kaede()[0]));
        const auto& a = c.aftryk();
        // What the student reads last for the bromine is on the picture's
        // silver, or, selected, on the selection's blue that the label
        // would otherwise cover.
        std::size_t sidst = a.size();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].art == Aftryk::Art::Text && a[i].tekst == "Br")
                sidst = i;
        ASSERT_LT(sidst, a.size());
        const Farve grund = grundUnder(a, sidst);
        if (valgt)
            EXPECT_EQ(grund, (Farve{140, 190, 255}));
        else
            EXPECT_EQ(grund, farver::Soelv);
    }
}

TEST(Byggertegning, HerChainKeepsItsFirstCarbonOnTheLeftWhenItBecomesACompound) {
    // Each is drawn by the compounds' layout, which names (and so lays out)
    // the chain from the end nearer the group: from her C5, C6 or C4.
    const Bygning kaeder[] = {
        {"2-brompentan, her bromine on C4",
         [](Bygger& b) {
             b.start(Byggestart::Kaede, 5);
             b.saetPaa(b.kaede()[3], Paasaetning::Brom);
         }},
        {"hexan-2-ol, her OH on C5",
         [](Bygger& b) {
             b.start(Byggestart::Kaede, 6);
             b.saetPaa(b.kaede()[4], Paasaetning::Hydroxy);
         }},
        {"but-1-en, her double bond from C3",
         [](Bygger& b) {
             b.start(Byggestart::Kaede, 4);
             b.saetBinding(2, Bindingsvalg::Dobbelt);
         }},
    };
    for (const auto& k : kaeder) {
        Bygger b;
        k.byg(b);
        ASSERT_TRUE(iEnPost(b)) << k.navn;
        const Byggerbillede p = placer(b);
        EXPECT_LT(p.x(b.kaede().front()), p.x(b.kaede().back())) << k.navn;
    }
}

TEST(Byggertegning, TheEmptyPictureSaysWhatToBeginWithAndHasNothingToHit) {
    Bygger b;
    RecordingCanvas c;
    const Geometri g = geometri();
    const Byggerbillede p =
        PlacerBygger(c, g, b, {0, 0, g.BilledBredde, g.BilledHoejde}, Formelart::Streg);
    TegnBygger(c, g, b, p, {});
    ASSERT_EQ(c.tekster().size(), 1u);
    EXPECT_EQ(c.tekster()[0].tekst, molekyle::Byggertekst().tom);
    EXPECT_EQ(Ramt(p, g.BilledBredde / 2, g.BilledHoejde / 2), Markering{});
    EXPECT_EQ(NaesteAtom(p, b, {}, 1, 0), Markering{});

    // A phone's narrow picture: the sentence on lines of its width, whole.
    RecordingCanvas smal;
    const Byggerbillede q = PlacerBygger(smal, g, b, {10, 0, 210, 300}, Formelart::Streg);
    TegnBygger(smal, g, b, q, {});
    std::string samlet;
    ASSERT_GT(smal.tekster().size(), 1u);
    for (const auto& t : smal.tekster()) {
        EXPECT_GE(t.p.x, 10) << t.tekst;
        EXPECT_LE(t.p.x + smal.textWidth(t.tekst), 210) << t.tekst;
        samlet += (samlet.empty() ? "" : " ") + t.tekst;
    }
    EXPECT_EQ(samlet, molekyle::Byggertekst().tom);
}

TEST(Byggertegning, ArrowsWalkAlongTheChainAndIntoItsGroups) {
    Bygger b;
    b.start(Byggestart::Kaede, 5);
    b.saetPaa(b.kaede()[2], Paasaetning::Chlor);
    const Byggerbillede p = placer(b);
    // With nothing selected an arrow goes to C1.
    Markering m = NaesteAtom(p, b, {}, 1, 0);
    ASSERT_EQ(m, Markering::atom(b.kaede()[0]));
    // From the chain end that lies on the left, the right arrow visits the
    // chain from left to right and stops at the other end.
    const bool c1Venstre = p.x(b.kaede()[0]) < p.x(b.kaede()[4]);
    const int venstre = c1Venstre ? b.kaede()[0] : b.kaede()[4];
    m = Markering::atom(venstre);
    std::vector<int> besoegt{venstre};
    for (int i = 0; i < 4; ++i) {
        m = NaesteAtom(p, b, m, 1, 0);
        besoegt.push_back(m.indeks);
    }
    for (std::size_t i = 1; i < besoegt.size(); ++i)
        EXPECT_GT(p.x(besoegt[i]), p.x(besoegt[i - 1]));
    EXPECT_EQ(NaesteAtom(p, b, m, 1, 0), m) << "nothing lies further right";
    // Up or down from C3, whichever way the chlorine stands, reaches it.
    const int c3 = b.kaede()[2], cl = 5;
    const int op = p.y(cl) < p.y(c3) ? -1 : 1;
    EXPECT_EQ(NaesteAtom(p, b, Markering::atom(c3), 0, op), Markering::atom(cl));
    // A bond is chosen from its atom towards the other end.
    const int c2 = b.kaede()[1];
    const int retning = p.x(c2) > p.x(c3) ? 1 : -1;
    const Markering bd = NaesteBinding(p, b, Markering::atom(c3), retning, 0);
    ASSERT_TRUE(bd.erBinding());
    const auto& binding = b.molekyle().bindinger[static_cast<std::size_t>(bd.indeks)];
    EXPECT_TRUE((binding.a == c2 && binding.b == c3) || (binding.a == c3 && binding.b == c2));
}

} // namespace
} // namespace vexa::tegning::test
