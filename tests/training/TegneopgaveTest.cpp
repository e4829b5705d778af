// "Tegn stoffet" in the training model: the task gives the name, the student
// builds the compound in the model's builder, and the drawing is judged as a
// molecule with the tries, halving and points of a naming task. The
// compounds alternate as in the naming tests: 2,3-dimethylbutan (42 points),
// then 2-methylpropan (35).
#include "state/Windows1252.h"
#include "training/Startstoffer.h"
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

using molekyle::Byggestart;
using molekyle::Paasaetning;

struct Fixtur {
    explicit Fixtur(Opgaveart art) {
        StartTrin(s, 1, "");
        s.Opgave = art;
        t.start();
        t.hovedvindueAktiveret();
    }
    VexaAlment s;
    Hovedpost h;
    int stillet = 0;
    Traening t{s, h, [this](VexaAlment& st) {
                   st.Stof = stillet++ % 2 == 0 ? DimethylButan : MethylPropan;
               }};
    std::string rosRis() const { return tilUtf8(h.RosRis); }
    std::string ledetxt() const { return tilUtf8(h.Ledetxt); }
    /// Butane with a methyl on C2: one methyl short of the first task.
    void bygMethylbutan() {
        ASSERT_TRUE(t.byggerStart(Byggestart::Kaede, 4).ok);
        ASSERT_TRUE(t.byggerSaetPaa(t.bygger().kaede()[1], Paasaetning::Methyl).ok);
    }
};

TEST(Tegneopgave, AWrongDrawingHalvesGetsItsHintAndNameThenTheRightOneScores) {
    Fixtur f(Opgaveart::Tegn);
    f.t.nytStof();
    EXPECT_TRUE(f.t.tegneopgave());
    EXPECT_EQ(tilUtf8(f.h.Tegneopgave), "2,3-dimethylbutan");
    EXPECT_FALSE(f.h.Billede) << "the formula would give the answer away";
    EXPECT_FALSE(f.h.SvarfeltVist);
    EXPECT_TRUE(f.h.OKAktiv);
    EXPECT_EQ(f.s.MuligScore, 42);
    EXPECT_FALSE(f.t.testSvar("2,3-dimethylbutan")) << "a drawing task takes no typed name";

    f.bygMethylbutan();
    EXPECT_EQ(f.h.Byggeatomer, 5);
    EXPECT_TRUE(f.t.testTegning());
    EXPECT_EQ(f.rosRis(), "Der mangler en methylgruppe");
    EXPECT_EQ(f.ledetxt(), "Det, du har tegnet, hedder 2-methylbutan");
    EXPECT_EQ(f.s.Forsoeg, 1);
    EXPECT_EQ(f.s.MuligScore, 21);
    EXPECT_EQ(f.t.opgave(), Opgavetilstand::Aaben);

    // The missing methyl on C3, the other end counted as her C2.
    ASSERT_TRUE(f.t.byggerSaetPaa(f.t.bygger().kaede()[2], Paasaetning::Methyl).ok);
    EXPECT_TRUE(f.t.testTegning());
    EXPECT_TRUE(f.s.Rigtigt);
    EXPECT_EQ(f.s.TotalScore, 21);
    EXPECT_EQ(f.t.opgave(), Opgavetilstand::Faerdig);
    EXPECT_FALSE(f.h.OKAktiv);
    EXPECT_FALSE(f.t.byggerStart(Byggestart::Kaede, 3).ok) << "the task is over";

    // "Mine fejl" counts the hint she read.
    const Fejloversigt o = f.t.fejloversigt();
    ASSERT_EQ(o.fejl.size(), 1u);
    EXPECT_EQ(tilUtf8(o.fejl[0].tekst), "Der mangler en methylgruppe");
    EXPECT_EQ(o.opgaver, 1);
    EXPECT_EQ(o.loeste, 1);
    // The history keeps it as a drawing task, with what the wrong drawing
    // described: 2-methylbutan, a methyl short.
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.nytStof();
    ASSERT_EQ(f.h.Traeninger.size(), 1u);
    ASSERT_EQ(f.h.Traeninger[0].opgaver.size(), 1u);
    const Opgavepost& p = f.h.Traeninger[0].opgaver[0];
    EXPECT_TRUE(p.tegn);
    ASSERT_EQ(p.tips.size(), 1u);
    EXPECT_EQ(tilUtf8(p.tips[0].tekst), "Der mangler en methylgruppe");
    EXPECT_EQ(p.tips[0].forskel, Forskelsart::SidegruppeMangler);
}

TEST(Tegneopgave, AfterTheThirdWrongDrawingTheRightMoleculeIsShown) {
    Fixtur f(Opgaveart::Tegn);
    f.t.nytStof();
    f.bygMethylbutan();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.t.testTegning());
    EXPECT_EQ(f.s.MuligScore, 0);
    EXPECT_EQ(f.s.TotalScore, 0);
    ASSERT_TRUE(f.h.Billede);
    EXPECT_EQ(*f.h.Billede, DimethylButan);
    EXPECT_EQ(f.rosRis(), "Stoffet ser sådan ud");
    EXPECT_EQ(f.ledetxt(), "2,3-dimethylbutan  -  tryk <RETUR> for at få en ny opgave");
    ASSERT_TRUE(f.h.LoesningTilbudt) << "how the name is found is offered";
    EXPECT_EQ(*f.h.LoesningTilbudt, DimethylButan);
    EXPECT_EQ(f.t.fejloversigt().uloeste.size(), 1u);
    EXPECT_FALSE(f.t.testTegning());
}

TEST(Tegneopgave, WhatCannotBeAMoleculeCostsNoTry) {
    Fixtur f(Opgaveart::Tegn);
    f.t.nytStof();
    molekyle::Molekyle toStykker;
    toStykker.bind(toStykker.atom(molekyle::Grundstof::C), toStykker.atom(molekyle::Grundstof::C));
    toStykker.atom(molekyle::Grundstof::C);
    EXPECT_TRUE(f.t.testTegning(toStykker));
    EXPECT_EQ(f.rosRis(), "Molekylet hænger ikke sammen: det er flere stykker");
    EXPECT_EQ(f.s.Forsoeg, 0);
    EXPECT_EQ(f.s.MuligScore, 42);
    // An empty builder is no drawing either.
    EXPECT_TRUE(f.t.testTegning());
    EXPECT_EQ(f.rosRis(), "Der er ingen atomer at bedømme");
    EXPECT_EQ(f.s.Forsoeg, 0);
}

TEST(Tegneopgave, SkiftevisAlternatesStartingWithTheName) {
    Fixtur f(Opgaveart::Skiftevis);
    f.t.nytStof();
    EXPECT_FALSE(f.t.tegneopgave());
    EXPECT_TRUE(f.h.Billede);
    EXPECT_FALSE(f.t.byggerStart(Byggestart::Kaede, 3).ok) << "no builder in a naming task";
    EXPECT_TRUE(f.t.testSvar("2,3-dimethylbutan"));
    EXPECT_EQ(f.s.TotalScore, 42);

    f.t.nytStof();
    EXPECT_TRUE(f.t.tegneopgave());
    EXPECT_EQ(tilUtf8(f.h.Tegneopgave), "2-methylpropan");
    EXPECT_EQ(f.h.Byggeatomer, 0) << "each drawing task starts empty";
    ASSERT_TRUE(f.t.byggerStart(Byggestart::Kaede, 3).ok);
    ASSERT_TRUE(f.t.byggerSaetPaa(f.t.bygger().kaede()[1], Paasaetning::Methyl).ok);
    EXPECT_TRUE(f.t.testTegning());
    EXPECT_EQ(f.s.TotalScore, 77);

    f.t.nytStof();
    EXPECT_FALSE(f.t.tegneopgave());
    // Back from another window, a drawing task keeps its name and drawing;
    // a naming task's formula is hidden as before.
    f.t.nytStof();
    ASSERT_TRUE(f.t.tegneopgave());
    ASSERT_TRUE(f.t.byggerStart(Byggestart::Ring, 5).ok);
    f.h.Tegneopgave = NavneTekst();
    f.t.hovedvindueAktiveret();
    EXPECT_EQ(tilUtf8(f.h.Tegneopgave), "2-methylpropan");
    EXPECT_EQ(f.h.Byggeatomer, 5);
}

TEST(Tegneopgave, OevDemIgenPosesEachCompoundTheWayItWasMissed) {
    // "Skiftevis": 2,3-dimethylbutan missed as a naming task, then
    // 2-methylpropan missed as a drawing task.
    Fixtur f(Opgaveart::Skiftevis);
    f.t.nytStof();
    ASSERT_FALSE(f.t.tegneopgave());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.t.testSvar("2-methylbutan"));
    f.t.nytStof();
    ASSERT_TRUE(f.t.tegneopgave());
    ASSERT_TRUE(f.t.byggerStart(Byggestart::Kaede, 4).ok);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.t.testTegning());
    ASSERT_EQ(f.t.fejloversigt().uloeste.size(), 2u);

    // Asked for names from now on, the round still practises each compound
    // the way it was missed, in whichever order it poses them.
    f.s.Opgave = Opgaveart::Navngiv;
    ASSERT_TRUE(f.t.oevIgen());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        if (f.s.Stof == DimethylButan) {
            EXPECT_FALSE(f.t.tegneopgave());
            EXPECT_TRUE(f.h.Billede);
            EXPECT_TRUE(f.t.testSvar("2,3-dimethylbutan"));
        } else {
            ASSERT_EQ(f.s.Stof, MethylPropan);
            ASSERT_TRUE(f.t.tegneopgave());
            EXPECT_EQ(tilUtf8(f.h.Tegneopgave), "2-methylpropan");
            ASSERT_TRUE(f.t.byggerStart(Byggestart::Kaede, 3).ok);
            ASSERT_TRUE(f.t.byggerSaetPaa(f.t.bygger().kaede()[1], Paasaetning::Methyl).ok);
            EXPECT_TRUE(f.t.testTegning());
        }
        EXPECT_TRUE(f.s.Rigtigt);
        if (i == 1) {
            EXPECT_EQ(tilUtf8(f.h.Ledetxt),
                      "Du har nu navngivet og tegnet alle stofferne rigtigt - "
                      "tryk <RETUR> for at fortsætte træningen");
        }
        f.t.nytStof();
    }
    EXPECT_TRUE(f.h.Oevelse.tom()) << "the round is over";
}

TEST(Tegneopgave, ARoundOfDrawingTasksEndsSayingTheyWereDrawn) {
    Fixtur f(Opgaveart::Tegn);
    f.t.nytStof();
    ASSERT_TRUE(f.t.tegneopgave());
    ASSERT_TRUE(f.t.byggerStart(Byggestart::Kaede, 2).ok);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.t.testTegning());
    ASSERT_EQ(f.t.fejloversigt().uloeste.size(), 1u);
    ASSERT_TRUE(f.t.oevIgen());
    ASSERT_TRUE(f.t.tegneopgave());
    const Stofpost stof = f.s.Stof;
    // The compound the first task posed, drawn right this time.
    ASSERT_EQ(stof, DimethylButan);
    ASSERT_TRUE(f.t.byggerStart(Byggestart::Kaede, 4).ok);
    ASSERT_TRUE(f.t.byggerSaetPaa(f.t.bygger().kaede()[1], Paasaetning::Methyl).ok);
    ASSERT_TRUE(f.t.byggerSaetPaa(f.t.bygger().kaede()[2], Paasaetning::Methyl).ok);
    EXPECT_TRUE(f.t.testTegning());
    EXPECT_EQ(tilUtf8(f.h.Ledetxt),
              "Du har nu tegnet alle stofferne rigtigt - tryk <RETUR> for at fortsætte træningen");
}

TEST(Tegneopgave, TheOptionsDialogShowsAndSetsTheKindFromTheNextTask) {
    Fixtur f(Opgaveart::Navngiv);
    f.t.nytStof();
    Valgpost v;
    f.t.valgAktiveret(v);
    ASSERT_EQ(v.Valgt.opgaveEmne, 0);
    Startvalg valgt = v.Valgt;
    valgt.opgaveEmne = 1;
    f.t.valgOK(v, valgt);
    EXPECT_EQ(f.s.Opgave, Opgaveart::Tegn);
    f.t.nytStof();
    EXPECT_TRUE(f.t.tegneopgave());
    Valgpost igen;
    f.t.valgAktiveret(igen);
    EXPECT_EQ(igen.Valgt.opgaveEmne, 1);
}

} // namespace
} // namespace vexa::test
