// "Øv mine svage sider" picks the weakest class with enough answered tasks,
// and the weakest side-group kinds that class can carry.
#include "history/SvageSider.h"
#include "history/SvageSiderTekster.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

using namespace historik;

Traeningsbetingelser start() {
    Traeningsbetingelser b;
    b.StofValg = 2;
    b.Niveau = 2;
    for (int n = 1; n <= 4; ++n)
        b.TilladteSidegrupper[n] = true;
    b.Tidsgraense = 600;
    return b;
}

TEST(SvageSider, TheWeakestClassAloneWithItsWeakestSideGroups) {
    Udvikling u;
    // Alcohols are weaker than alkanes; ethers weaker still but on two
    // tasks only, which say too little.
    u.klasser = {{Klasse::Alkan, 10, 6}, {Klasse::Alkohol, 8, 2}, {Klasse::Ether, 2, 0}};
    // Nitro is weakest but on too few tasks; methyl is always right.
    u.sidegrupper = {{Kode::Brom, 5, 1},  {Kode::Methyl, 6, 6}, {Kode::Ethyl, 4, 3},
                     {Kode::Nitro, 2, 0}, {Kode::Propyl, 3, 1}, {Kode::Iod, 4, 2}};
    const auto s = FindSvageSider(u, start());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->klasse, Klasse::Alkohol);
    EXPECT_EQ(s->betingelser.StofValg, 21);
    EXPECT_EQ(s->sidegrupper, (std::vector<int>{Kode::Brom, Kode::Propyl, Kode::Iod}));
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(s->betingelser.TilladteSidegrupper[n], n == 1 || n == 3 || n == 6) << n;
    EXPECT_EQ(s->betingelser.Niveau, 2);
    EXPECT_EQ(s->betingelser.Tidsgraense, 600);
    EXPECT_EQ(tilUtf8(s->beskrivelse),
              "Alkoholer (25 % rigtigt første gang) med Brom, Propyl og Iod");
    EXPECT_EQ(tilUtf8(s->emne), "Alkoholer med Brom, Propyl og Iod");
    EXPECT_EQ(tilUtf8(SvageSiderSpoergsmaal(*s)),
              "Du øver: Alkoholer (25 % rigtigt første gang) med Brom, Propyl og Iod.\n"
              "Niveauet er som før. En træning med point begynder forfra med din tid; en "
              "øvelse uden point stiller 10 stoffer uden tid, og din træning venter imens.");
}

TEST(SvageSider, SideGroupsTheClassCannotCarryOrNoneWeakKeepTheCurrentOnes) {
    Udvikling u;
    u.klasser = {{Klasse::Ether, 4, 1}};
    // Ethers carry no halogen: brom is left out, and nothing else is weak.
    u.sidegrupper = {{Kode::Brom, 4, 0}, {Kode::Methyl, 4, 4}};
    const auto s = FindSvageSider(u, start());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->betingelser.StofValg, 25);
    EXPECT_TRUE(s->sidegrupper.empty());
    EXPECT_EQ(s->betingelser.TilladteSidegrupper, start().TilladteSidegrupper);
    EXPECT_EQ(tilUtf8(s->beskrivelse), "Ethere (25 % rigtigt første gang)");
    EXPECT_EQ(tilUtf8(s->emne), "Ethere");

    u.klasser = {{Klasse::Ether, 2, 0}};
    EXPECT_FALSE(FindSvageSider(u, start())) << "too few tasks to say anything";
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

using namespace historik;

// Aimed at one way of asking, the weak spots are that way's where it has
// tasks enough, and otherwise those of all tasks; a drawing round says so.
TEST(SvageSider, AimedAtAWayItsOwnRatesDecideOrElseAllTasks) {
    Udvikling u;
    u.klasser = {{Klasse::Alkan, 10, 3}, {Klasse::Alkohol, 10, 5}};
    u.klasserPr[0] = {{Klasse::Alkan, 7, 1}, {Klasse::Alkohol, 4, 4}};
    u.klasserPr[1] = {{Klasse::Alkan, 3, 2}, {Klasse::Alkohol, 6, 1}};

    const auto navngiv = FindSvageSider(u, start(), Maade::Navngiv);
    ASSERT_TRUE(navngiv);
    EXPECT_EQ(navngiv->klasse, Klasse::Alkan);
    EXPECT_EQ(navngiv->opgave, Opgaveart::Navngiv);
    EXPECT_EQ(tilUtf8(navngiv->emne), "Alkaner");

    const auto tegn = FindSvageSider(u, start(), Maade::Tegn);
    ASSERT_TRUE(tegn);
    EXPECT_EQ(tegn->klasse, Klasse::Alkohol);
    EXPECT_EQ(tegn->opgave, Opgaveart::Tegn);
    EXPECT_EQ(tilUtf8(tegn->emne), "Alkoholer - tegn stoffet");
    EXPECT_EQ(tilUtf8(SvageSiderSpoergsmaal(*tegn)),
              "Du øver: Alkoholer (17 % rigtigt første gang). Du får navnet og tegner stoffet.\n"
              "Niveauet er som før. En træning med point begynder forfra med din tid; en "
              "øvelse uden point stiller 10 stoffer uden tid, og din træning venter imens.");

    // No drawing task yet: the class weakest over all is drawn first.
    u.klasserPr[1] = {{Klasse::Alkohol, 2, 0}};
    const auto foerste = FindSvageSider(u, start(), Maade::Tegn);
    ASSERT_TRUE(foerste);
    EXPECT_EQ(foerste->klasse, Klasse::Alkan);
    EXPECT_EQ(foerste->opgave, Opgaveart::Tegn);

    // The first question and its answers.
    EXPECT_EQ(SvageSiderMaade(0), Maade::Navngiv);
    EXPECT_EQ(SvageSiderMaade(1), Maade::Tegn);
    EXPECT_FALSE(SvageSiderMaade(2)) << "Annuller";
    EXPECT_FALSE(SvageSiderMaade(-1));
    EXPECT_EQ(tilUtf8(SvageSiderMaadeKnap(1)), "Tegn stoffet");
}

} // namespace
} // namespace vexa::test
