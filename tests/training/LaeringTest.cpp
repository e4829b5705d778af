// What a training leaves to learn from, driven as the windows drive the
// model: the record of every task and answer, "Mine fejl" with its counted
// hints and compounds not solved, and the practise round "Øv dem igen". The
// compounds come from a fixed list, so every name, hint and number is known:
// the hints are those the check gives for these answers, the points those of
// the score rule for the start options (2,3-dimethylbutan 42, 2-methylpropan
// 35, octan 28, 3-methylpentan 35).
#include "evaluation/DitNavn.h"
#include "training/Startstoffer.h"
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vexa::test {
namespace {

const Stofpost Octan = medFireTilladte(lavPost(Klasse::Alkan, 8));
const Stofpost MethylPentan = medFireTilladte(lavPost(Klasse::Alkan, 5, 0, 0, {{3, Kode::Methyl}}));
const Stofpost EthylMethylEther =
    medFireTilladte(lavPost(Klasse::Ether, 3, 1, 0, {}, {Kode::Methyl, 0}));
const Stofpost MethylPropylEther =
    medFireTilladte(lavPost(Klasse::Ether, 4, 1, 0, {}, {Kode::Methyl, 0}));

/// A butane drawn with an ethyl group on 2 and room for the chain to grow at
/// its start: the name builder re-routes it into 3-methylpentan, five long.
Stofpost ethylButan() {
    Stofpost p = medFireTilladte(lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Ethyl}}));
    p.Startforlaengelse = 1;
    return p;
}
const Stofpost EthylButan = ethylButan();

/// A training on the start options whose tasks are `stoffer` in turn.
struct Fixtur {
    explicit Fixtur(std::vector<Stofpost> liste) : stoffer(std::move(liste)) {
        StartTrin(s, 1, "");
        t.start();
        t.hovedvindueAktiveret();
    }
    VexaAlment s;
    Hovedpost h;
    std::vector<Stofpost> stoffer;
    std::size_t stillet = 0;
    Traening t{s, h, [this](VexaAlment& st) { st.Stof = stoffer[stillet++ % stoffer.size()]; }};

    std::string status(Statusfelt felt) const { return tilUtf8(h.status(felt)); }
};

enum class Handling { Nyt, Svar, Stop, Tik, VisTop10, OevIgen };
using enum Handling;

struct Handlingstrin {
    Handling handling;
    const char* tekst = ""; // the answer
    int antal = 1;          // ticks
};

void udfoer(Fixtur& f, const Handlingstrin& trin) {
    switch (trin.handling) {
    case Nyt:
        f.t.nytStof();
        break;
    case Svar:
        f.t.testSvar(fraUtf8(trin.tekst));
        break;
    case Stop:
        f.t.stop();
        break;
    case Tik:
        for (int i = 0; i < trin.antal; ++i)
            f.t.tik();
        break;
    case VisTop10:
        f.t.visTop10();
        break;
    case OevIgen:
        f.t.oevIgen();
        break;
    }
}

// ---------------------------------------------------------------------------
// The record and "Mine fejl" after a whole training.

// Six tasks: one answered wrongly three times and solved when it comes again,
// one wrongly three times, one broken off by "Stop" after an empty answer,
// one passed over by "Nyt stof", and one open when the time runs out.
const std::vector<Stofpost> SeksOpgaver = {
    DimethylButan, EthylMethylEther, EthylButan, MethylPropylEther, DimethylButan, MethylPropan,
};

const Handlingstrin Traeningen[] = {
    {Nyt},
    {Svar, "2-methylbutan"},
    {Svar, "2,3-methylbutan"},
    {Svar, "23-dimethylbutan"},
    {Nyt},
    {Svar, "ethyl-methylether"},
    {Svar, "propylmethylether"},
    {Svar, "ethylmethyl-ether"},
    {Nyt},
    {Svar, ""},
    {Stop},
    {Nyt},
    {Svar, "butylpropylether"},
    {Nyt},
    {Svar, "2-methylbutan"},
    {Svar, "2,3-dimethylbutan"},
    {Nyt},
    {Svar, "2,2-methylpropan"},
    {Tik, "", 300},
    // The time is up: the open task is broken off and the training ends.
    {Nyt},
};

struct ForventetSvar {
    const char* svar;
    int kode;
    int forsoeg;
    bool rigtigt;
};

struct ForventetOpgave {
    const char* navn;
    std::vector<ForventetSvar> svar;
    Opgaveudfald udfald;
};

const ForventetOpgave Loggen[] = {
    {"2,3-dimethylbutan",
     {{"2-methylbutan", 3, 1, false},
      {"2,3-methylbutan", 10, 2, false},
      {"23-dimethylbutan", 7, 3, false}},
     Opgaveudfald::TreForkerte},
    {"ethylmethylether",
     {{"ethyl-methylether", 17, 1, false},
      {"propylmethylether", 18, 2, false},
      {"ethylmethyl-ether", 28, 3, false}},
     Opgaveudfald::TreForkerte},
    {"3-methylpentan", {{"", 27, 1, false}}, Opgaveudfald::Afbrudt},
    {"methylpropylether", {{"butylpropylether", 26, 1, false}}, Opgaveudfald::Afbrudt},
    {"2,3-dimethylbutan",
     {{"2-methylbutan", 3, 1, false}, {"2,3-dimethylbutan", 0, 2, true}},
     Opgaveudfald::Loest},
    {"2-methylpropan", {{"2,2-methylpropan", 9, 1, false}}, Opgaveudfald::Afbrudt},
};

struct ForventetFejl {
    const char* tekst;
    int kode;
    int antal;
};

// Most frequent first, and equal counts in the order they first occurred.
// Codes 18 and 26 read alike for an ether without a first group: one hint,
// under the code it first came with. The hint of code 17 names the class.
const ForventetFejl Fejlene[] = {
    {"Du har overset en substituent", 3, 2},
    {"Fejl i første gruppe", 18, 2},
    {"Husk \"di\", \"tri\" osv. når samme substituent optræder flere gange", 10, 1},
    {"Husk der skal \",\" mellem tallene", 7, 1},
    {"Der skal ikke \"-\" mellem substituenterne i en ether", 17, 1},
    {"Der skal ikke \"-\" før ether", 28, 1},
    {"Ingen pjat!", 27, 1},
    {"Jeg tror du har fundet for mange substituenter", 9, 1},
};

struct ForventetUloest {
    const char* navn;
    const Stofpost* billede;
    int navngivetLaengde; // of the chain as named; 0: not looked at
    Opgaveudfald udfald;
};

// 2,3-dimethylbutan, missed the first time, was solved the second.
const ForventetUloest Uloeste[] = {
    {"ethylmethylether", &EthylMethylEther, 0, Opgaveudfald::TreForkerte},
    {"3-methylpentan", &EthylButan, 5, Opgaveudfald::Afbrudt},
    {"methylpropylether", &MethylPropylEther, 0, Opgaveudfald::Afbrudt},
    {"2-methylpropan", &MethylPropan, 3, Opgaveudfald::Afbrudt},
};

void tjekOversigt(const Fejloversigt& o) {
    EXPECT_EQ(o.opgaver, 6);
    EXPECT_EQ(o.loeste, 1);
    ASSERT_EQ(o.fejl.size(), std::size(Fejlene));
    for (std::size_t i = 0; i < o.fejl.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tilUtf8(o.fejl[i].tekst), Fejlene[i].tekst);
        EXPECT_EQ(Nummer(o.fejl[i].kode), Fejlene[i].kode);
        EXPECT_EQ(o.fejl[i].antal, Fejlene[i].antal);
    }
    ASSERT_EQ(o.uloeste.size(), std::size(Uloeste));
    for (std::size_t i = 0; i < o.uloeste.size(); ++i) {
        SCOPED_TRACE(Uloeste[i].navn);
        EXPECT_EQ(tilUtf8(o.uloeste[i].navn), Uloeste[i].navn);
        EXPECT_EQ(o.uloeste[i].genereret, *Uloeste[i].billede);
        if (Uloeste[i].navngivetLaengde != 0) {
            EXPECT_EQ(o.uloeste[i].navngivet.Kaedelaengde, Uloeste[i].navngivetLaengde);
        }
        EXPECT_EQ(o.uloeste[i].udfald, Uloeste[i].udfald);
    }
}

TEST(Laering, TheRecordHoldsEveryTaskAndAnswerAndTheSummaryCountsThem) {
    Fixtur f(SeksOpgaver);
    for (const Handlingstrin& trin : Traeningen)
        udfoer(f, trin);
    ASSERT_TRUE(f.h.ToptiBedt);
    // The time ran out on a training with faults: they are offered at once.
    EXPECT_TRUE(f.h.FejloversigtTilbudt);

    // The training ended with the time: the history has every task, with
    // the hint of each wrong answer in turn.
    ASSERT_EQ(f.h.Traeninger.size(), 1u);
    const Traeningspost& post = f.h.Traeninger[0];
    ASSERT_EQ(post.opgaver.size(), std::size(Loggen));
    for (std::size_t i = 0; i < post.opgaver.size(); ++i) {
        const Opgavepost& o = post.opgaver[i];
        const ForventetOpgave& e = Loggen[i];
        SCOPED_TRACE(::testing::Message() << "task " << i + 1 << ' ' << e.navn);
        EXPECT_EQ(tilUtf8(o.navn), e.navn);
        EXPECT_EQ(o.stof, SeksOpgaver[i]);
        EXPECT_EQ(o.udfald, e.udfald);
        EXPECT_EQ(o.forsoeg, static_cast<int>(e.svar.size()));
        std::vector<int> koder;
        for (const Tip& tip : o.tips)
            koder.push_back(Nummer(tip.kode));
        std::vector<int> forventet;
        for (const ForventetSvar& svar : e.svar) {
            if (!svar.rigtigt)
                forventet.push_back(svar.kode);
        }
        EXPECT_EQ(koder, forventet);
    }

    const Fejloversigt o = f.t.fejloversigt();
    EXPECT_FALSE(o.forrigeTraening);
    tjekOversigt(o);

    // Closing the top-ten dialog starts the next training with a fresh
    // record; until it poses a task, "Mine fejl" shows the one that ended.
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    f.t.toptiLuk(topti);
    const Fejloversigt forrige = f.t.fejloversigt();
    EXPECT_TRUE(forrige.forrigeTraening);
    tjekOversigt(forrige);

    f.t.nytStof(); // 2,3-dimethylbutan, the list begun again
    const Fejloversigt ny = f.t.fejloversigt();
    EXPECT_FALSE(ny.forrigeTraening);
    EXPECT_EQ(ny.opgaver, 1);
    EXPECT_EQ(ny.loeste, 0);
    EXPECT_TRUE(ny.fejl.empty());
    EXPECT_TRUE(ny.uloeste.empty());
}

TEST(Laering, MineFejlIsOfferedAtTheEndOnlyWhenSomethingWentWrong) {
    struct Tilfaelde {
        const char* hvad;
        std::vector<Handlingstrin> trin;
        bool tilbudt;
    };
    const Tilfaelde tilfaelde[] = {
        {"every task right, the time runs out",
         {{Nyt}, {Svar, "2,3-dimethylbutan"}, {Tik, "", 300}, {Nyt}},
         false},
        {"one hint, then right",
         {{Nyt}, {Svar, "2-methylbutan"}, {Svar, "2,3-dimethylbutan"}, {Tik, "", 300}, {Nyt}},
         true},
        {"the open task is not solved when the time runs out",
         {{Nyt}, {Tik, "", 300}, {Nyt}},
         true},
        {"\"Vis top10\" during a training is not its end",
         {{Nyt}, {Svar, "2-methylbutan"}, {VisTop10}},
         false},
        {"the time is up but the training goes on until \"Nyt stof\"",
         {{Nyt}, {Svar, "2-methylbutan"}, {Tik, "", 300}},
         false},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.hvad);
        Fixtur f({DimethylButan});
        for (const Handlingstrin& trin : t.trin)
            udfoer(f, trin);
        EXPECT_EQ(f.h.FejloversigtTilbudt, t.tilbudt);
    }
}

TEST(Laering, AnOpenTaskIsNotDecidedYet) {
    struct Tilfaelde {
        const char* navn;
        std::vector<Handlingstrin> trin;
        int fejl;     // hints counted
        int uloeste;  // compounds listed
        int opgaver;  // tasks in the record
        bool oevIgen; // a practise round can start
    } const tilfaelde[] = {
        {"nothing posed", {}, 0, 0, 0, false},
        {"posed, not answered", {{Nyt}}, 0, 0, 1, false},
        // The hint counts at once; the compound may still be solved.
        {"one wrong answer, still open", {{Nyt}, {Svar, "2-methylbutan"}}, 1, 0, 1, false},
        {"broken off by Stop", {{Nyt}, {Svar, "2-methylbutan"}, {Stop}}, 1, 1, 1, true},
        {"broken off by Vis top10", {{Nyt}, {VisTop10}}, 0, 1, 1, true},
        {"passed over by Nyt stof", {{Nyt}, {Nyt}}, 0, 1, 2, true},
        {"solved", {{Nyt}, {Svar, "2,3-dimethylbutan"}}, 0, 0, 1, false},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.navn);
        Fixtur f({DimethylButan, MethylPropan});
        for (const Handlingstrin& trin : c.trin)
            udfoer(f, trin);
        const Fejloversigt o = f.t.fejloversigt();
        EXPECT_EQ(static_cast<int>(o.fejl.size()), c.fejl);
        EXPECT_EQ(static_cast<int>(o.uloeste.size()), c.uloeste);
        EXPECT_EQ(o.opgaver, c.opgaver);
        if (!o.uloeste.empty()) {
            EXPECT_EQ(tilUtf8(o.uloeste[0].navn), "2,3-dimethylbutan");
        }
        // With nothing to practise "Øv dem igen" changes nothing.
        const bool okFoer = f.h.OKAktiv;
        EXPECT_EQ(f.t.oevIgen(), c.oevIgen);
        EXPECT_EQ(!f.h.Oevelse.tom(), c.oevIgen);
        if (!c.oevIgen) {
            EXPECT_EQ(f.h.OKAktiv, okFoer);
        }
    }
}

TEST(Laering, ATaskOpenWhenTheOptionsStartANewTrainingStaysWithTheTrainingThatPosedIt) {
    Fixtur f({DimethylButan, MethylPropan});
    f.t.nytStof();
    f.t.testSvar("2-methylbutan");
    Valgpost v;
    f.t.valgAktiveret(v);
    Startvalg valgt = v.Valgt;
    valgt.tidEmne = 1; // another time: a new training
    f.t.valgOK(v, valgt);
    // Broken off where it was posed; its formula is gone and nothing of it
    // can be answered in the new training.
    EXPECT_FALSE(f.h.Billede.has_value());
    EXPECT_FALSE(f.t.testSvar("2,3-dimethylbutan"));
    ASSERT_EQ(f.h.Traeninger.size(), 1u);
    ASSERT_EQ(f.h.Traeninger[0].opgaver.size(), 1u);
    EXPECT_EQ(f.h.Traeninger[0].opgaver[0].forsoeg, 1);
    EXPECT_EQ(f.h.Traeninger[0].opgaver[0].udfald, Opgaveudfald::Afbrudt);
    // "Mine fejl" of the ended training lists it as not solved.
    const Fejloversigt o = f.t.fejloversigt();
    EXPECT_TRUE(o.forrigeTraening);
    ASSERT_EQ(o.uloeste.size(), 1u);
    EXPECT_EQ(tilUtf8(o.uloeste[0].navn), "2,3-dimethylbutan");
    // The new training's first task is a fresh one.
    f.t.nytStof();
    const Fejloversigt ny = f.t.fejloversigt();
    EXPECT_FALSE(ny.forrigeTraening);
    EXPECT_EQ(ny.opgaver, 1);
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "2-methylpropan");
}

// ---------------------------------------------------------------------------
// "Øv dem igen" in the middle of a training.

// The training before the round: 2,3-dimethylbutan broken off, 2-methylpropan
// answered wrongly three times, octan passed over, 3-methylpentan solved.
const std::vector<Stofpost> FireOpgaver = {DimethylButan, MethylPropan, Octan, MethylPentan};

const Handlingstrin FoerOevelsen[] = {
    {Nyt},
    {Tik, "", 10},
    {Svar, "2-methylbutan"},
    {Stop},
    {Nyt},
    {Svar, "2-methyl-propan"},
    {Svar, "2,2-methylpropan"},
    {Svar, ""},
    {Nyt},
    {Nyt},
    {Svar, "3-methylpentan"},
    {Tik, "", 20},
};

struct Oevelsestrin {
    Handlingstrin handling;

    // Shown afterwards.
    const char* navn; // the compound posed
    const char* rosRis;
    const char* ledetxt;
    const char* oevelse;
    const char* panel5;
    const char* label4;
    const char* label6;
    bool ok, stopKnap;
    int markoer; // -1: not placed since the field was emptied
    bool nedtaelling;
    int muligTotal;
};

constexpr const char* Skriv = "Skriv navnet på stoffet - tryk <RETUR> for at teste svaret";
constexpr const char* NyOpgave = "Tryk <RETUR> for at få en ny opgave";
constexpr const char* Slut =
    "Du har nu navngivet alle stofferne rigtigt - tryk <RETUR> for at fortsætte træningen";
constexpr const char* Tre = "Øv dem igen: 3 stoffer tilbage";
constexpr const char* To = "Øv dem igen: 2 stoffer tilbage";
constexpr const char* Et = "Øv dem igen: 1 stof tilbage";

// The source is seeded with 5489 before the round, so its words are the
// published first outputs of mt19937 with its default seed: 3499211612,
// 581869302, 3890346734, 3586334585, 545404204. Shuffling the three
// compounds (2,3-dimethylbutan, 2-methylpropan, octan) draws 3499211612 mod
// 3 = 2 (the last stays) and 581869302 mod 2 = 0 (the first two change
// places): 2-methylpropan, 2,3-dimethylbutan, octan. The praises then draw
// 4 ("Godt"), 5 ("Fint") and 4 ("Den er god nok - nu", at the second try),
// and the first task after the round 4161255391 mod 10 = 1 ("Nemlig!").
// clang-format off
const Oevelsestrin Oevelsen[] = {
    {{OevIgen}, "2-methylpropan", "", Skriv, Tre, "270", "Mulig score: 0", "Total: 35", true, true, -1, false, 140},
    // No countdown in a round.
    {{Tik, "", 5}, "2-methylpropan", "", Skriv, Tre, "270", "Mulig score: 0", "Total: 35", true, true, -1, false, 140},
    {{Svar, "2-methylpropan"}, "2-methylpropan", "Godt", NyOpgave, To, "270", "Mulig score: 0", "Total: 35", false, false, -1, false, 140},
    {{Nyt}, "2,3-dimethylbutan", "", Skriv, To, "270", "Mulig score: 0", "Total: 35", true, true, -1, false, 140},
    // The same hints and caret as in a training, and the same three tries.
    {{Svar, "2-methylbutan"}, "2,3-dimethylbutan", "Du har overset en substituent", Skriv, To, "270", "Mulig score: 0", "Total: 35", true, true, 1, false, 140},
    {{Svar, "2,3-methylbutan"}, "2,3-dimethylbutan", "Husk \"di\", \"tri\" osv. når samme substituent optræder flere gange", Skriv, To, "270", "Mulig score: 0", "Total: 35", true, true, 4, false, 140},
    {{Svar, "23-dimethylbutan"}, "2,3-dimethylbutan", "Stoffet er", "2,3-dimethylbutan  -  tryk <RETUR> for at få en ny opgave", To, "270", "Mulig score: 0", "Total: 35", false, false, 4, false, 140},
    {{Nyt}, "octan", "", Skriv, To, "270", "Mulig score: 0", "Total: 35", true, true, -1, false, 140},
    // Passed over: octan comes after 2,3-dimethylbutan, which comes again.
    {{Nyt}, "2,3-dimethylbutan", "", Skriv, To, "270", "Mulig score: 0", "Total: 35", true, true, -1, false, 140},
    {{Svar, "2,3-dimethylbutan"}, "2,3-dimethylbutan", "Fint", NyOpgave, Et, "270", "Mulig score: 0", "Total: 35", false, false, -1, false, 140},
    {{Nyt}, "octan", "", Skriv, Et, "270", "Mulig score: 0", "Total: 35", true, true, -1, false, 140},
    {{Svar, "ocan"}, "octan", "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, Et, "270", "Mulig score: 0", "Total: 35", true, true, 2, false, 140},
    {{Svar, "octan"}, "octan", "Den er god nok - nu", Slut, "", "270", "Mulig score: 0", "Total: 35", false, false, 2, false, 140},
    // Back to the training where it stood: the next task has points, and the
    // countdown goes on from 270.
    {{Nyt}, "2,3-dimethylbutan", "", Skriv, "", "270", "Mulig score: 42", "Total: 35", true, true, -1, true, 182},
    {{Tik, "", 1}, "2,3-dimethylbutan", "", Skriv, "", "269", "Mulig score: 42", "Total: 35", true, true, -1, true, 182},
    {{Svar, "2,3-dimethylbutan"}, "2,3-dimethylbutan", "Nemlig!", NyOpgave, "", "269", "Mulig score: 0", "Total: 77", false, false, -1, true, 182},
};
// clang-format on

TEST(Laering, PractiseRoundPosesTheUnsolvedUntilEachIsNamedRightly) {
    Fixtur f(FireOpgaver);
    for (const Handlingstrin& trin : FoerOevelsen)
        udfoer(f, trin);
    ASSERT_EQ(f.s.TotalScore, 35);
    ASSERT_EQ(f.s.MuligTotal, 140);
    ASSERT_EQ(f.s.RestTid, 270);
    const Fejloversigt foer = f.t.fejloversigt();
    ASSERT_EQ(foer.uloeste.size(), 3u);
    EXPECT_EQ(tilUtf8(foer.uloeste[0].navn), "2,3-dimethylbutan");
    EXPECT_EQ(tilUtf8(foer.uloeste[1].navn), "2-methylpropan");
    EXPECT_EQ(tilUtf8(foer.uloeste[2].navn), "octan");

    f.s.Tilfaeldighed.seed(5489);
    int nummer = 0;
    for (const Oevelsestrin& trin : Oevelsen) {
        SCOPED_TRACE(::testing::Message() << "step " << ++nummer);
        udfoer(f, trin.handling);
        EXPECT_EQ(tilUtf8(f.s.StofNavn), trin.navn);
        ASSERT_TRUE(f.h.Billede.has_value());
        EXPECT_EQ(tilUtf8(f.h.RosRis), trin.rosRis);
        EXPECT_EQ(tilUtf8(f.h.Ledetxt), trin.ledetxt);
        EXPECT_EQ(tilUtf8(f.h.Oevelse), trin.oevelse);
        EXPECT_EQ(f.status(Statusfelt::RestTid), trin.panel5);
        EXPECT_EQ(f.status(Statusfelt::MuligScore), trin.label4);
        EXPECT_EQ(f.status(Statusfelt::Total), trin.label6);
        EXPECT_EQ(f.h.OKAktiv, trin.ok);
        EXPECT_EQ(f.h.StopAktiv, trin.stopKnap);
        EXPECT_EQ(f.h.Markoer.value_or(-1), trin.markoer);
        EXPECT_EQ(f.h.Nedtaelling, trin.nedtaelling);
        EXPECT_EQ(f.s.MuligTotal, trin.muligTotal);
    }
    // The round's answers are not the training's: its record has the four
    // tasks before the round and the one after it, which solved
    // 2,3-dimethylbutan; the other two stay unsolved in the training.
    const Fejloversigt efter = f.t.fejloversigt();
    EXPECT_EQ(efter.opgaver, 5);
    ASSERT_EQ(efter.uloeste.size(), 2u);
    EXPECT_EQ(tilUtf8(efter.uloeste[0].navn), "2-methylpropan");
    EXPECT_EQ(tilUtf8(efter.uloeste[1].navn), "octan");
}

TEST(Laering, StopOrVisTop10EndsTheRoundAndTheTrainingGoesOn) {
    for (const bool top10 : {false, true}) {
        SCOPED_TRACE(top10 ? "Vis top10" : "Stop");
        Fixtur f(FireOpgaver);
        for (const Handlingstrin& trin : FoerOevelsen)
            udfoer(f, trin);
        f.s.Tilfaeldighed.seed(5489); // 2-methylpropan first, as above
        ASSERT_TRUE(f.t.oevIgen());
        if (top10) {
            f.t.visTop10();
            EXPECT_TRUE(f.h.ToptiBedt);
        } else {
            EXPECT_TRUE(f.t.stop());
            EXPECT_EQ(tilUtf8(f.h.RosRis), "");
            EXPECT_EQ(tilUtf8(f.h.Ledetxt),
                      "Øvelsen er afbrudt - tryk <RETUR> for at fortsætte træningen");
        }
        EXPECT_EQ(tilUtf8(f.h.Oevelse), "");
        EXPECT_FALSE(f.h.OKAktiv);
        EXPECT_FALSE(f.h.SvarfeltVist);
        EXPECT_EQ(f.s.RestTid, 270);
        EXPECT_EQ(f.s.TotalScore, 35);
        EXPECT_EQ(f.s.MuligTotal, 140);
        f.t.hovedvindueAktiveret();
        f.t.nytStof();
        EXPECT_EQ(tilUtf8(f.s.StofNavn), "2,3-dimethylbutan");
        EXPECT_EQ(f.status(Statusfelt::MuligScore), "Mulig score: 42");
        EXPECT_TRUE(f.h.Nedtaelling);
    }
}

TEST(Laering, PractiseAfterTheEndOfATrainingAndThroughANewOne) {
    Fixtur f({DimethylButan, MethylPropan});
    f.t.nytStof();
    f.t.testSvar("2-methylbutan");
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.nytStof(); // the time is up: the training ends
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    // The next training starts; its countdown waits while "Mine fejl",
    // offered at the end, is open.
    f.t.toptiLuk(topti);
    ASSERT_TRUE(f.h.FejloversigtTilbudt);
    ASSERT_FALSE(f.h.Nedtaelling);

    // "Mine fejl" shows the training that ended, and the round practises it.
    ASSERT_TRUE(f.t.oevIgen());
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "2,3-dimethylbutan");
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "Øv dem igen: 1 stof tilbage");
    EXPECT_FALSE(f.h.Nedtaelling);
    EXPECT_EQ(f.status(Statusfelt::RestTid), "300");

    // The options dialog may start a training meanwhile: the round goes on,
    // and the countdown waits for it.
    Valgpost v;
    f.t.valgAktiveret(v);
    Startvalg valgt = v.Valgt;
    valgt.tidEmne = 2;
    f.t.valgOK(v, valgt);
    EXPECT_FALSE(f.h.Oevelse.tom());
    EXPECT_FALSE(f.h.Nedtaelling);
    EXPECT_EQ(f.s.RestTid, 900);
    f.t.hovedvindueAktiveret();
    EXPECT_EQ(tilUtf8(f.h.Oevelse), "Øv dem igen: 1 stof tilbage");

    // Back from the dialog the round's compound stands, with the field to
    // answer in.
    EXPECT_TRUE(f.h.Billede.has_value());
    EXPECT_TRUE(f.h.SvarfeltVist);
    EXPECT_TRUE(f.h.OKAktiv);
    EXPECT_EQ(f.h.Fokus, Hovedfokus::Svarfelt);
    f.t.testSvar("");
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Ingen pjat!");
    f.t.testSvar("2,3-dimethylbutan");
    EXPECT_TRUE(f.h.Oevelse.tom());
    EXPECT_EQ(
        tilUtf8(f.h.Ledetxt),
        "Du har nu navngivet alle stofferne rigtigt - tryk <RETUR> for at fortsætte træningen");
    EXPECT_EQ(f.s.TotalScore, 0);
    EXPECT_EQ(f.s.MuligTotal, 0);
    f.t.nytStof();
    EXPECT_TRUE(f.h.Nedtaelling);
    EXPECT_EQ(f.status(Statusfelt::RestTid), "900");
    // 2-methylpropan at 900 seconds: a third of its 35 points.
    EXPECT_EQ(f.status(Statusfelt::MuligScore), "Mulig score: 12");
}

// "Øv dem igen" is clicked in "Mine fejl", which closes, and the main window
// becomes active after the round has posed its compound, in whatever order
// the window system tells it: the compound stands, with the field to answer
// in, and the first answer is judged as typed.
TEST(Laering, ThePractiseRoundsCompoundStandsWhateverWindowWasInFront) {
    for (const bool toptiFoerst : {false, true}) {
        SCOPED_TRACE(toptiFoerst ? "the top-ten dialog closed first" : "Mine fejl clicked at once");
        Fixtur f({DimethylButan, MethylPropan});
        f.t.nytStof();
        for (int i = 0; i < 300; ++i)
            f.t.tik();
        f.t.nytStof(); // the time is up: the top-ten dialog and "Mine fejl"
        Toptipost topti;
        f.t.toptiAktiveret(topti);
        if (toptiFoerst) {
            f.t.toptiLuk(topti);
            f.t.hovedvindueAktiveret();
        }
        f.s.Tilfaeldighed.seed(5489);
        ASSERT_TRUE(f.t.oevIgen());
        f.t.hovedvindueAktiveret();
        f.t.hovedvindueAktiveret();
        ASSERT_TRUE(f.h.Billede.has_value());
        EXPECT_EQ(tilUtf8(f.s.StofNavn), "2,3-dimethylbutan");
        EXPECT_TRUE(f.h.SvarfeltVist);
        EXPECT_TRUE(f.h.OKAktiv);
        EXPECT_TRUE(f.h.StopAktiv);
        EXPECT_EQ(f.h.Fokus, Hovedfokus::Svarfelt);
        EXPECT_EQ(tilUtf8(f.h.Ledetxt),
                  "Skriv navnet på stoffet - tryk <RETUR> for at teste svaret");
        EXPECT_EQ(tilUtf8(f.h.Oevelse), "Øv dem igen: 1 stof tilbage");
        f.t.testSvar("2,3-dimethylbutan");
        EXPECT_TRUE(f.h.Oevelse.tom());
        EXPECT_EQ(tilUtf8(f.h.Ledetxt), "Du har nu navngivet alle stofferne rigtigt - "
                                        "tryk <RETUR> for at fortsætte træningen");
    }
}

// The next training's countdown waits while "Mine fejl", offered at the end
// of a training, is read, and runs from the full time once it is closed; a
// training that offered nothing restarts at once, as does one whose window
// was closed before the top-ten dialog.
TEST(Laering, TheNextTrainingWaitsForMineFejlOfferedAtTheEnd) {
    struct Tilfaelde {
        const char* hvad;
        bool fejl;         // the training gave a hint
        bool lukketFoerst; // "Mine fejl" closed before the top-ten dialog
        bool navn;         // a name entered rather than "Luk"
        bool venter;       // the countdown waits after the top-ten dialog
    };
    const Tilfaelde tilfaelde[] = {
        {"no fault, nothing offered", false, false, true, false},
        {"offered, name entered", true, false, true, true},
        {"offered, closed with Luk", true, false, false, true},
        {"offered, closed before the top-ten dialog", true, true, true, false},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.hvad);
        Fixtur f({DimethylButan, MethylPropan});
        f.t.nytStof();
        if (c.fejl)
            f.t.testSvar("2-methylbutan");
        f.t.testSvar("2,3-dimethylbutan");
        for (int i = 0; i < 300; ++i)
            f.t.tik();
        f.t.nytStof();
        ASSERT_EQ(f.h.FejloversigtTilbudt, c.fejl);
        Toptipost topti;
        f.t.toptiAktiveret(topti);
        if (c.lukketFoerst)
            f.t.fejloversigtLukket();
        if (c.navn)
            f.t.toptiOK(topti, "Ida");
        else
            f.t.toptiLuk(topti);
        f.t.hovedvindueAktiveret();
        EXPECT_EQ(f.status(Statusfelt::RestTid), "300");
        EXPECT_EQ(f.h.Nedtaelling, !c.venter);
        // Ticks while it waits cost nothing.
        for (int i = 0; i < 120; ++i)
            f.t.tik();
        EXPECT_EQ(f.status(Statusfelt::RestTid), c.venter ? "300" : "180");
        f.t.fejloversigtLukket();
        EXPECT_TRUE(f.h.Nedtaelling);
        f.t.tik();
        EXPECT_EQ(f.status(Statusfelt::RestTid), c.venter ? "299" : "179");
        // Closed again, or closed when opened from the menu: nothing happens.
        f.t.fejloversigtLukket();
        EXPECT_EQ(f.status(Statusfelt::RestTid), c.venter ? "299" : "179");
    }
}

// "Nyt stof" while "Mine fejl" is still open starts the waiting training at
// once, and closing the window afterwards does not give the time back.
TEST(Laering, NytStofWhileMineFejlIsOpenStartsTheTraining) {
    Fixtur f({DimethylButan, MethylPropan});
    f.t.nytStof();
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.nytStof();
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    f.t.toptiLuk(topti);
    ASSERT_FALSE(f.h.Nedtaelling);
    f.t.hovedvindueAktiveret();
    f.t.nytStof();
    EXPECT_TRUE(f.h.Nedtaelling);
    f.t.tik();
    f.t.fejloversigtLukket();
    EXPECT_EQ(f.status(Statusfelt::RestTid), "299");
    EXPECT_TRUE(f.h.Nedtaelling);
}

// The notice beside the message lines: "time up" when the countdown reaches
// 0, which leaves the lines and the status bar as they are, gone when the
// training ends; the place a name took on the list after it is entered,
// gone with the next task. Coming back from another window keeps it.
TEST(Laering, TheNoticeTellsTimeUpAndThePlaceOnTheList) {
    Fixtur f({DimethylButan, MethylPropan});
    // A list whose third row is the first below 42 points.
    for (int i = 1; i <= 10; ++i)
        f.s.Topti[i] = ToptiRaekke{Tekst<100>("A"), i <= 2 ? 100 : 10};
    f.t.nytStof();
    f.t.tik();
    f.t.testSvar("2,3-dimethylbutan");
    for (int i = 0; i < 298; ++i)
        f.t.tik();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
    f.t.tik();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Tiden er gået – tryk Nyt stof");
    EXPECT_EQ(f.status(Statusfelt::RestTid), "0");
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Fint");
    EXPECT_EQ(tilUtf8(f.h.Ledetxt), "Tryk <RETUR> for at få en ny opgave");
    f.t.hovedvindueAktiveret();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Tiden er gået – tryk Nyt stof");

    f.t.nytStof(); // the training ends
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    EXPECT_FALSE(f.s.ToptiAendret);
    f.t.toptiOK(topti, "Ida");
    EXPECT_EQ(tilUtf8(f.s.Topti[3].Navn), "Ida");
    EXPECT_TRUE(f.s.ToptiAendret);
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Du kom på plads 3 på topscorerlisten");
    f.t.hovedvindueAktiveret();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Du kom på plads 3 på topscorerlisten");
    f.t.nytStof();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
}

// A training cut short by "Vis top10" and a name offers "Mine fejl" as one
// that ran out of time does, when it left a hint or a compound unsolved; the
// next training waits for the window. Cut short with nothing gone wrong, or
// looked at without entering, nothing is offered.
TEST(Laering, MineFejlIsOfferedAfterATrainingCutShortByAName) {
    struct Tilfaelde {
        const char* hvad;
        bool fejl;  // a hint before the right answer
        bool aaben; // a second task left open when "Vis top10" is pressed
        bool navn;  // a name entered rather than "Luk"
        bool tilbudt;
    };
    const Tilfaelde tilfaelde[] = {
        {"a hint, name entered", true, false, true, true},
        {"an unsolved compound, name entered", false, true, true, true},
        {"nothing wrong, name entered", false, false, true, false},
        {"a hint, closed with Luk: the training goes on", true, false, false, false},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.hvad);
        Fixtur f({DimethylButan, MethylPropan});
        f.t.nytStof();
        if (c.fejl)
            f.t.testSvar("2-methylbutan");
        f.t.testSvar("2,3-dimethylbutan");
        if (c.aaben)
            f.t.nytStof();
        for (int i = 0; i < 10; ++i)
            f.t.tik();
        f.t.visTop10();
        Toptipost topti;
        f.t.toptiAktiveret(topti);
        ASSERT_TRUE(topti.NavnefeltVist);
        if (c.navn)
            f.t.toptiOK(topti, "Ida");
        else
            f.t.toptiLuk(topti);
        EXPECT_EQ(f.h.FejloversigtTilbudt, c.tilbudt);
        if (c.tilbudt) {
            const Fejloversigt o = f.t.fejloversigt();
            EXPECT_TRUE(o.forrigeTraening);
            EXPECT_EQ(o.fejl.size(), c.fejl ? 1u : 0u);
            ASSERT_EQ(o.uloeste.size(), c.aaben ? 1u : 0u);
            if (c.aaben) {
                EXPECT_EQ(tilUtf8(o.uloeste[0].navn), "2-methylpropan");
            }
        }
        f.t.hovedvindueAktiveret();
        for (int i = 0; i < 5; ++i)
            f.t.tik();
        // The new training's full time while the window is read; the old
        // one's time, going on, after "Luk".
        EXPECT_EQ(f.status(Statusfelt::RestTid), c.tilbudt ? "300" : c.navn ? "295" : "290");
        f.t.fejloversigtLukket();
        f.t.tik();
        EXPECT_EQ(f.status(Statusfelt::RestTid), c.tilbudt ? "299" : c.navn ? "294" : "290");
    }
}

// The windows in which the clock waits: while one is open, or two (the
// sheet's options, then the print dialog), ticks cost nothing and the front
// end's timer is stopped; closing the last goes on where the clock stood. A
// clock stopped by "Stop" stays stopped, and a close too many changes nothing.
TEST(Laering, TheCountdownWaitsWhileAWindowThatAsksForItIsOpen) {
    Fixtur f({DimethylButan, MethylPropan});
    f.t.nytStof();
    f.t.tik();
    f.t.ventendeVindue(true);
    EXPECT_FALSE(f.h.Nedtaelling);
    f.t.tik();
    f.t.ventendeVindue(true);
    f.t.tik();
    f.t.ventendeVindue(false);
    EXPECT_FALSE(f.h.Nedtaelling);
    f.t.tik();
    EXPECT_EQ(f.status(Statusfelt::RestTid), "299");
    f.t.ventendeVindue(false);
    EXPECT_TRUE(f.h.Nedtaelling);
    f.t.tik();
    EXPECT_EQ(f.status(Statusfelt::RestTid), "298");
    f.t.ventendeVindue(false);
    EXPECT_TRUE(f.h.Nedtaelling);

    // "Stop", then the window: the clock stays stopped after it.
    f.t.stop();
    f.t.ventendeVindue(true);
    f.t.ventendeVindue(false);
    EXPECT_FALSE(f.h.Nedtaelling);
    f.t.tik();
    EXPECT_EQ(f.status(Statusfelt::RestTid), "298");
    // A task posed while a window waits (the practise question starts a
    // training): its clock waits until the window is closed.
    f.t.ventendeVindue(true);
    f.t.nytStof();
    EXPECT_FALSE(f.h.Nedtaelling);
    f.t.tik();
    f.t.ventendeVindue(false);
    EXPECT_TRUE(f.h.Nedtaelling);
    f.t.tik();
    EXPECT_EQ(f.status(Statusfelt::RestTid), "297");
}

// Coming back to the main window from another of the program's windows
// hides the formula of a task still open; the notice says why, and "Nyt stof"
// takes it away. OK still judges the hidden task. A task already answered,
// a time already up and a practise round (whose compound is drawn again)
// need no such word.
TEST(Laering, AReturnThatHidesAnOpenTaskSaysWhy) {
    const std::string Skjult = "Formlen blev skjult, da du skiftede vindue – tryk Nyt stof";
    Fixtur f({DimethylButan, MethylPropan, Octan});
    f.t.nytStof();
    f.t.hovedvindueAktiveret();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), Skjult);
    EXPECT_FALSE(f.h.Billede);
    EXPECT_TRUE(f.t.testSvar("2,3-dimethylbutan"));
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Fint");
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), Skjult);
    f.t.nytStof();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
    f.t.testSvar("2-methylpropan");
    f.t.hovedvindueAktiveret(); // answered: nothing is lost
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");

    // A practise round's compound comes back, and with it no notice.
    f.t.nytStof();
    f.t.testSvar("heptan");
    f.t.testSvar("hexan");
    f.t.testSvar("nonan");
    f.t.nytStof();
    ASSERT_TRUE(f.t.oevIgen());
    f.t.hovedvindueAktiveret();
    EXPECT_TRUE(f.h.Billede);
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "");
    f.t.stop();

    // Time up with the task open: that notice stands.
    f.t.nytStof();
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.hovedvindueAktiveret();
    EXPECT_EQ(tilUtf8(f.h.Meddelelse), "Tiden er gået – tryk Nyt stof");
}

// Every wrong answer is compared with the task's compound as it was drawn,
// the third one too, and a right answer takes the comparison away; the
// verdict and the hint stay the judge's.
TEST(Laering, EveryWrongAnswerIsComparedWithTheCompoundDrawn) {
    Fixtur f({EthylButan});
    f.t.nytStof();
    f.t.testSvar("2-methylbutan");
    ASSERT_TRUE(f.h.DitNavnVist);
    EXPECT_EQ(f.h.DitNavnVist->udfald, DitNavn::Udfald::AndetStof);
    EXPECT_EQ(tilUtf8(f.h.DitNavnVist->tekst),
              "Dit navn har en kæde på 4 C; stoffet har 5 C i den længste kæde");
    f.t.testSvar("3-methylpentan");
    EXPECT_FALSE(f.h.DitNavnVist);

    f.t.nytStof();
    for (const char* svar : {"2-ethylbutan", "3-methylpentanx", "pentan"})
        f.t.testSvar(svar);
    ASSERT_TRUE(f.h.DitNavnVist);
    EXPECT_EQ(tilUtf8(f.h.DitNavnVist->tekst), "Dit navn mangler en methylgruppe");
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Stoffet er");
}

} // namespace
} // namespace vexa::test
