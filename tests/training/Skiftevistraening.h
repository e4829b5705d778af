// A training of both ways with wrong answers whose kinds are known, played
// through the model, for the tests of the history and of "Min udvikling":
// "Skiftevis" poses 2,3-dimethylbutan to name, answered "2-methylbutan" (a
// methyl group missing), "2,3-dimethylpentan" (a chain of 5 for 4) and
// rightly; then 2-methylpropan to draw, drawn as butan (a chain one C too
// long) and then rightly; then the time runs out.
#pragma once

#include "training/Startstoffer.h"
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

namespace vexa::test {

inline Traeningspost SkiftevisMedFejl() {
    VexaAlment s;
    StartTrin(s, 1, "");
    s.Opgave = Opgaveart::Skiftevis;
    Hovedpost h;
    int stillet = 0;
    Traening t(
        s, h, [&](VexaAlment& st) { st.Stof = stillet++ % 2 == 0 ? DimethylButan : MethylPropan; });
    t.start();
    t.hovedvindueAktiveret();

    t.nytStof();
    EXPECT_FALSE(t.tegneopgave());
    EXPECT_TRUE(t.testSvar("2-methylbutan"));      // a methyl group missing
    EXPECT_TRUE(t.testSvar("2,3-dimethylpentan")); // a chain of 5 for 4
    EXPECT_TRUE(t.testSvar("2,3-dimethylbutan"));

    t.nytStof();
    EXPECT_TRUE(t.tegneopgave());
    EXPECT_EQ(tilUtf8(h.Tegneopgave), "2-methylpropan");
    EXPECT_TRUE(t.byggerStart(molekyle::Byggestart::Kaede, 4).ok); // butan: one C too many
    EXPECT_TRUE(t.testTegning());
    EXPECT_TRUE(t.byggerStart(molekyle::Byggestart::Kaede, 3).ok);
    EXPECT_TRUE(t.byggerSaetPaa(t.bygger().kaede()[1], molekyle::Paasaetning::Methyl).ok);
    EXPECT_TRUE(t.testTegning());
    EXPECT_TRUE(s.Rigtigt);

    for (int i = 0; i < 300; ++i)
        t.tik();
    t.nytStof(); // the time is up: the training ends
    EXPECT_EQ(h.Traeninger.size(), 1u);
    return h.Traeninger.empty() ? Traeningspost{} : h.Traeninger[0];
}

} // namespace vexa::test
