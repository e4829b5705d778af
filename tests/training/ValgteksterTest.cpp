// The options dialog's captions with the points of each choice, as the
// program and the browser's page show them: the figures are those of the
// score's tables, counted by hand, and the dots line them up in a
// fixed-pitch font.
#include "training/texts/Valgtekster.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

TEST(Valgtekster, EveryChoiceWithItsPoints) {
    const char* const niveauer[] = {
        "Den letteste; max. 3 sidegrupper.................5 p",
        "Mellemgruppen; max. 8 sidegrupper...........7 p",
        "Den sværeste; ingen begrænsning...........10 p",
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tilUtf8(Niveautekst(i)), niveauer[i]) << i;

    const char* const klasser[] = {
        "Alkaner......................2/2 p", "Alkener og alkyner...........3/4 p",
        "Cycloalkaner.................2/5 p", "Benzenforbindelser...........2/6 p",
        "Alkoholer....................3/7 p", "Aldehyder....................2/8 p",
        "Ketoner......................3/9 p", "Carboxylsyrer...............2/10 p",
        "Ethere......................1/11 p", "Aminer......................2/12 p",
        "Estere......................4/13 p", "Umættede aldehyder og syrer.4/14 p",
    };
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(tilUtf8(Klassetekst(k)), klasser[k]) << k;
    EXPECT_EQ(tilUtf8(Klassenavn(11)), "Umættede aldehyder og syrer");

    const char* const sidegrupper[] = {
        "Brom..............7 p", "Chlor.............7 p", "Iod...............7 p",
        "Methyl............7 p", "Ethyl............10 p", "Propyl...........10 p",
        "Isopropyl........15 p", "Butyl............15 p", "Isobutyl.........15 p",
        "Sec.butyl........18 p", "Tert.butyl.......18 p", "Nitro.............7 p",
        "Amino............10 p",
    };
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(tilUtf8(Sidegruppetekst(n)), sidegrupper[n - 1]) << n;

    EXPECT_EQ(tilUtf8(Klassetilstandstekst(0)),
              "Vælg kun denne stoftype......................................................."
              "x/  p");
    EXPECT_EQ(tilUtf8(Klassetilstandstekst(1)),
              "Vælg denne og alle ovenforstående stoftyper..................../x p");
}

} // namespace
} // namespace vexa::test
