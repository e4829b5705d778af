// "Øv mine svage sider" in the training model: a practise round of compounds
// drawn for the weak spots, without points or time, and a training under the
// same conditions. Seed 2024 poses 1-brom-1-methylcyclopropan first under the
// start options (40 points); the round after it draws ketones with brom.
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

struct Fixtur {
    Fixtur() {
        StartTrin(s, 2024, "");
        t.start();
        t.hovedvindueAktiveret();
        t.nytStof();
        t.testSvar("1-brom-1-methylcyclopropan");
        for (int i = 0; i < 20; ++i)
            t.tik();
    }
    VexaAlment s;
    Hovedpost h;
    Traening t{s, h};
};

/// Ketones with brom alone, at level 2, as the history would aim them.
Traeningsbetingelser ketonerMedBrom() {
    Traeningsbetingelser b;
    b.StofValg = 17 + Klasse::Keton;
    b.Niveau = 2;
    b.TilladteSidegrupper[Kode::Brom] = true;
    b.Tidsgraense = 300;
    return b;
}

// The round breaks off the open task, draws ten different ketones with no
// side group but brom, and plays them like "Øv dem igen": hints and three
// tries, no points, the countdown waiting, and a compound named wrongly three
// times coming again after the others. The student's options, points and
// record of the training stay as they were, and the training goes on.
TEST(SvageSiderOevelse, TenWeakSpotCompoundsWithoutPointsOrTime) {
    Fixtur f;
    f.t.nytStof();
    ASSERT_EQ(tilUtf8(f.s.StofNavn), "1-chlorcyclopentan");
    ASSERT_EQ(f.s.MuligTotal, 72);

    f.t.oevSvageSider(ketonerMedBrom(), "Ketoner med Brom"_w, Opgaveart::Navngiv);
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "Svage sider: 10 stoffer tilbage");
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Du øver: Ketoner med Brom");
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "1,5-dibromheptan-4-on");
    ASSERT_TRUE(f.h.Billede.has_value());
    EXPECT_EQ(f.h.Billede->Stoftype, Klasse::Keton);
    EXPECT_TRUE(f.h.SvarfeltVist);
    EXPECT_FALSE(f.h.Nedtaelling);
    EXPECT_EQ(tilUtf8(f.h.status(Statusfelt::MuligScore)), "Mulig score: 0");
    EXPECT_EQ(tilUtf8(f.h.status(Statusfelt::Total)), "Total: 40");

    // A hint as in a training, then the right name.
    f.t.testSvar("pentan-2-on");
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Stavefejl i stamnavn eller fejl i valg af længste kæde");
    f.t.testSvar("1,5-dibromheptan-4-on");
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "Svage sider: 9 stoffer tilbage");

    // Three wrong answers: the name is shown and the compound comes last.
    f.t.nytStof();
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "4,5-dibromoctan-2-on");
    for (const char* svar : {"octanon", "octan-2-on", "4-bromoctan-2-on"})
        f.t.testSvar(svar);
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Stoffet er");
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "Svage sider: 9 stoffer tilbage");

    const std::vector<std::string> resten = {
        "7-bromheptan-3-on",
        "4,5-dibromhexan-2-on",
        "hexan-3-on",
        "3,4,5-tribrompentan-2-on",
        "1,3,3,5-tetrabromhexan-2-on",
        "1-brompropan-2-on",
        "5,5-dibrompentan-2-on",
        "4-brombutan-2-on",
        "4,5-dibromoctan-2-on",
    };
    for (const std::string& navn : resten) {
        f.t.nytStof();
        EXPECT_EQ(tilUtf8(f.s.StofNavn), navn);
        EXPECT_EQ(f.s.Stof.Stoftype, Klasse::Keton) << navn;
        f.t.testSvar(fraUtf8(navn));
    }
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "");
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
    EXPECT_EQ(tilUtf8(f.h.Ledetxt), "Du har nu navngivet alle stofferne rigtigt - "
                                    "tryk <RETUR> for at fortsætte træningen");

    // Nothing of the round counted, and the options are the student's.
    EXPECT_EQ(f.s.TotalScore, 40);
    EXPECT_EQ(f.s.MuligTotal, 72);
    EXPECT_EQ(f.s.RestTid, 280);
    EXPECT_EQ(f.t.fejloversigt().opgaver, 2);
    EXPECT_EQ(f.s.StofValg, 2);
    EXPECT_EQ(f.s.Niveau, 1);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(f.s.TilladteSidegrupper[n], n <= 4) << n;

    // The training goes on under them, its countdown running again.
    f.t.nytStof();
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "1-chlorprop-1-yn");
    EXPECT_EQ(f.s.MuligTotal, 107);
    EXPECT_TRUE(f.h.Nedtaelling);
    EXPECT_EQ(f.t.fejloversigt().opgaver, 3);
}

// "Stop" and "Vis top10" end the round at once, as they end "Øv dem igen".
TEST(SvageSiderOevelse, StopOrVisTop10EndsTheRound) {
    for (const bool top10 : {false, true}) {
        SCOPED_TRACE(top10 ? "Vis top10" : "Stop");
        Fixtur f;
        f.t.oevSvageSider(ketonerMedBrom(), "Ketoner med Brom"_w, Opgaveart::Navngiv);
        ASSERT_FALSE(f.h.Oevelse.tom());
        if (top10)
            f.t.visTop10();
        else
            EXPECT_TRUE(f.t.stop());
        EXPECT_EQ(tilUtf8(f.h.Oevelse), "");
        EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
        EXPECT_EQ(f.h.ToptiBedt, top10);
        EXPECT_EQ(f.s.TotalScore, 40);
    }
}

// The training under the weak spots: only the class and its side groups, at
// the student's level and time, from the start, the training cut short kept
// in the history with its points.
TEST(SvageSiderOevelse, ATrainingUnderTheWeakSpotsStartsAfresh) {
    Fixtur f;
    f.t.traenSvageSider(ketonerMedBrom(), Opgaveart::Navngiv);
    EXPECT_TRUE(f.h.Oevelse.tom());
    EXPECT_EQ(f.s.StofValg, 17 + Klasse::Keton);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(f.s.TilladteSidegrupper[n], n == Kode::Brom) << n;
    EXPECT_EQ(f.s.Niveau, 1);
    EXPECT_EQ(f.s.TotalScore, 0);
    EXPECT_EQ(f.s.RestTid, 300);
    ASSERT_EQ(f.h.Traeninger.size(), 1u);
    EXPECT_TRUE(f.h.Traeninger[0].afbrudt);
    EXPECT_EQ(f.h.Traeninger[0].point, 40);
    f.t.nytStof();
    EXPECT_EQ(f.s.Stof.Stoftype, Klasse::Keton);
    EXPECT_TRUE(f.h.Nedtaelling);
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

// Aimed at drawing tasks, the round and the training pose drawing tasks of
// the weak spots: the name is given, no formula is drawn, and the builder
// takes the answer; a typed name is not taken.
TEST(SvageSiderOevelse, AimedAtDrawingTasksPosesDrawingTasks) {
    Fixtur f;
    f.t.oevSvageSider(ketonerMedBrom(), "Ketoner med Brom - tegn stoffet"_w, Opgaveart::Tegn);
    ASSERT_FALSE(f.h.Oevelse.tom());
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Du øver: Ketoner med Brom - tegn stoffet");
    EXPECT_TRUE(f.t.tegneopgave());
    const std::string foerste = tilUtf8(f.s.StofNavn);
    EXPECT_EQ(foerste, "1,3,4-tribrompentan-2-on");
    EXPECT_EQ(tilUtf8(f.h.Tegneopgave), foerste);
    EXPECT_FALSE(f.h.Billede) << "the formula would give the answer away";
    EXPECT_FALSE(f.t.testSvar(f.s.StofNavn.bytes()));
    EXPECT_EQ(f.s.Opgave, Opgaveart::Navngiv) << "the student's own option stays";
    // Passed over, the next compound of the round is a drawing task too.
    f.t.nytStof();
    EXPECT_TRUE(f.t.tegneopgave());
    EXPECT_EQ(tilUtf8(f.h.Tegneopgave), "1,5-dibromheptan-4-on");
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "Svage sider: 10 stoffer tilbage");

    // The training under them sets "Opgaven er: Tegn stoffet" as the
    // options dialog does.
    f.t.traenSvageSider(ketonerMedBrom(), Opgaveart::Tegn);
    EXPECT_TRUE(f.h.Oevelse.tom());
    EXPECT_EQ(f.s.Opgave, Opgaveart::Tegn);
    f.t.nytStof();
    EXPECT_TRUE(f.t.tegneopgave());
    EXPECT_EQ(f.s.Stof.Stoftype, Klasse::Keton);
    f.t.nytStof();
    EXPECT_TRUE(f.t.tegneopgave());
}

} // namespace
} // namespace vexa::test
