// Two decisions the windows used to take themselves: what "Afslut" asks and
// what follows the answer, and what gives way when the answer field
// overwrites.
#include "training/Afslutning.h"
#include "training/Overskrivning.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <optional>

namespace vexa {
namespace {

TEST(Afslutning, AnUnsavedListIsToldAndSavedFirstOnlyWhenAsked) {
    VexaAlment s;
    const char* spoergsmaal =
        "Dette vil afbryde programmet. Vil du stoppe, tryk <Ja>, vil du fortsætte, tryk <Nej>";
    Afslutningsspoergsmaal q = AfslutSpoergsmaal(s);
    EXPECT_EQ(tilUtf8(q.titel), "Vexanomi32");
    EXPECT_EQ(tilUtf8(q.tekst), spoergsmaal);
    EXPECT_FALSE(q.tilbydGem);

    s.ToptiAendret = true;
    q = AfslutSpoergsmaal(s);
    EXPECT_TRUE(q.tilbydGem);
    EXPECT_EQ(tilUtf8(q.tekst),
              std::string("Topscorerlisten er ændret og ikke gemt, og ændringen går tabt, når "
                          "programmet stopper. Vil du gemme den først, tryk <Gem først>.\n\n") +
                  spoergsmaal);

    EXPECT_EQ(EfterAfslutningssvar(Afslutningssvar::Ja), Afslutning::Stop);
    EXPECT_EQ(EfterAfslutningssvar(Afslutningssvar::Nej), Afslutning::Fortsaet);
    EXPECT_EQ(EfterAfslutningssvar(Afslutningssvar::GemFoerst), Afslutning::GemFoerst);
    // A save cancelled or refused keeps the program open.
    EXPECT_FALSE(StopEfterGem(s));
    s.ToptiAendret = false;
    EXPECT_TRUE(StopEfterGem(s));
}

TEST(Overskrivning, TheCharacterAfterTheCaretGivesWay) {
    const struct {
        bool indsaet;
        Svarfelttast tast;
        int markoer, laengde;
        bool markering;
        std::optional<Tegnomraade> forventet;
    } tilfaelde[] = {
        // Inserting, or a selection to replace: the field does it alone.
        {true, Svarfelttast::Tegn, 2, 5, false, std::nullopt},
        {false, Svarfelttast::Tegn, 2, 5, true, std::nullopt},
        {false, Svarfelttast::Tilbage, 2, 5, true, std::nullopt},
        // Overwriting: the next character, none at the end.
        {false, Svarfelttast::Tegn, 2, 5, false, Tegnomraade{2, 3}},
        {false, Svarfelttast::Tegn, 0, 5, false, Tegnomraade{0, 1}},
        {false, Svarfelttast::Tegn, 5, 5, false, Tegnomraade{5, 5}},
        {false, Svarfelttast::Tegn, 0, 0, false, Tegnomraade{0, 0}},
        // Backspace takes the one before and the one after.
        {false, Svarfelttast::Tilbage, 2, 5, false, Tegnomraade{1, 3}},
        {false, Svarfelttast::Tilbage, 0, 5, false, Tegnomraade{0, 1}},
        {false, Svarfelttast::Tilbage, 5, 5, false, Tegnomraade{4, 5}},
        // A caret outside the field is taken as at its end.
        {false, Svarfelttast::Tegn, 9, 5, false, Tegnomraade{5, 5}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.markoer) + " of " + std::to_string(t.laengde));
        VexaAlment s;
        s.Indsaet = t.indsaet;
        EXPECT_EQ(Overskrivning(s, t.tast, t.markoer, t.laengde, t.markering), t.forventet);
    }
}

} // namespace
} // namespace vexa
