// What the training model hands to the history, and when: driven as the
// windows drive it, with a seeded training of the replay script and with
// fixed compounds whose points and hints are known (octan 28 points,
// 3-methylpentan 35, 2-methylpropan 35 under the start options).
#include "training/Startstoffer.h"
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

const Stofpost Octan = medFireTilladte(lavPost(Klasse::Alkan, 8));
const Stofpost MethylPentan = medFireTilladte(lavPost(Klasse::Alkan, 5, 0, 0, {{3, Kode::Methyl}}));

const char* const Stavefejl = "Stavefejl i stamnavn eller fejl i valg af længste kæde";

struct Forventet {
    const char* navn;
    int klasse;
    std::vector<std::pair<int, const char*>> tips;
    int forsoeg;
    Opgaveudfald udfald;
};

void sammenlign(const std::vector<Opgavepost>& opgaver, const std::vector<Forventet>& forventet) {
    ASSERT_EQ(opgaver.size(), forventet.size());
    for (std::size_t i = 0; i < opgaver.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "task " << i + 1);
        EXPECT_EQ(tilUtf8(opgaver[i].navn), forventet[i].navn);
        EXPECT_EQ(opgaver[i].klasse(), forventet[i].klasse);
        ASSERT_EQ(opgaver[i].tips.size(), forventet[i].tips.size());
        for (std::size_t k = 0; k < opgaver[i].tips.size(); ++k) {
            EXPECT_EQ(static_cast<int>(opgaver[i].tips[k].kode), forventet[i].tips[k].first);
            EXPECT_EQ(tilUtf8(opgaver[i].tips[k].tekst), forventet[i].tips[k].second);
        }
        EXPECT_EQ(opgaver[i].forsoeg, forventet[i].forsoeg);
        EXPECT_EQ(opgaver[i].udfald, forventet[i].udfald);
    }
}

TEST(Optegnelse, ASeededTrainingWhoseTimeRunsOutIsRecordedOnce) {
    // The first tasks of the replay script (seed 2024): its compounds, points
    // and hints.
    VexaAlment s;
    StartTrin(s, 2024, "");
    Hovedpost h;
    Toptipost topti;
    Traening t(s, h);
    t.start();
    t.hovedvindueAktiveret();

    t.nytStof(); // 1-brom-1-methylcyclopropan, 40 points
    ASSERT_TRUE(t.testSvar("1-brom-1-methylcyclopropan"));
    t.nytStof(); // 1-chlorcyclopentan, 32
    ASSERT_TRUE(t.testSvar("1-chlorcylopentan"));
    ASSERT_TRUE(t.testSvar("1-chlorcyclopentan"));
    t.nytStof(); // octan, 28
    ASSERT_TRUE(t.testSvar("ocan"));
    ASSERT_TRUE(t.testSvar("otcan"));
    ASSERT_TRUE(t.stop());
    t.nytStof(); // cyclohexan, 26, never answered
    for (int i = 0; i < 300; ++i)
        t.tik();
    EXPECT_TRUE(h.Traeninger.empty()) << "the training ends at the next \"Nyt stof\"";
    t.nytStof();
    ASSERT_EQ(h.Traeninger.size(), 1u);
    // Closing the top-ten dialog starts the next training; the ended one is
    // not recorded again.
    t.toptiAktiveret(topti);
    t.toptiLuk(topti);
    ASSERT_EQ(h.Traeninger.size(), 1u);

    const Traeningspost& post = h.Traeninger[0];
    EXPECT_EQ(post.tidspunkt, "") << "the front end stamps the time";
    EXPECT_EQ(post.betingelser.StofValg, 2);
    EXPECT_EQ(post.betingelser.Niveau, 1);
    EXPECT_EQ(post.betingelser.Tidsgraense, 300);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(post.betingelser.TilladteSidegrupper[n], n <= 4) << n;
    EXPECT_EQ(post.point, 40 + 16);
    EXPECT_EQ(post.muligePoint, 40 + 32 + 28 + 26);
    EXPECT_NEAR(post.procent(), 44.444, 0.001);
    EXPECT_FALSE(post.afbrudt);
    sammenlign(
        post.opgaver,
        {{"1-brom-1-methylcyclopropan", Klasse::Cycloalkan, {}, 1, Opgaveudfald::Loest},
         {"1-chlorcyclopentan",
          Klasse::Cycloalkan,
          {{33, "Har du overset, at det er en cycloalkan?"}},
          2,
          Opgaveudfald::Loest},
         {"octan", Klasse::Alkan, {{14, Stavefejl}, {14, Stavefejl}}, 2, Opgaveudfald::Afbrudt},
         {"cyclohexan", Klasse::Cycloalkan, {}, 0, Opgaveudfald::Afbrudt}});
}

/// A training on the start options whose tasks are octan and 3-methylpentan
/// in turn.
struct Fixtur {
    Fixtur() {
        StartTrin(s, 1, "");
        t.start();
        t.hovedvindueAktiveret();
    }
    VexaAlment s;
    Hovedpost h;
    Toptipost topti;
    Valgpost valg;
    int stillet = 0;
    Traening t{s, h,
               [this](VexaAlment& st) { st.Stof = stillet++ % 2 == 0 ? Octan : MethylPentan; }};

    void tidenUd() {
        for (int i = 0; i < 300; ++i)
            t.tik();
    }
    /// OK in the options dialog with the time item `tidEmne`.
    void valgOK(int tidEmne) {
        t.valgAktiveret(valg);
        Startvalg v = valg.Valgt;
        v.tidEmne = tidEmne;
        t.valgOK(valg, v);
    }
};

TEST(Optegnelse, HowATrainingEndsDecidesWhetherAndHowItIsRecorded) {
    struct Tilfaelde {
        const char* hvad;
        void (*slut)(Fixtur&);
        int optegnet;
        bool afbrudt;
    };
    const Tilfaelde tilfaelde[] = {
        {"time up, then the top-ten dialog closed",
         [](Fixtur& f) {
             f.tidenUd();
             f.t.nytStof();
             f.t.toptiAktiveret(f.topti);
             f.t.toptiLuk(f.topti);
         },
         1, false},
        {"time up, and another time chosen before any \"Nyt stof\"",
         [](Fixtur& f) {
             f.tidenUd();
             f.valgOK(1);
         },
         1, false},
        {"another time chosen with points earned", [](Fixtur& f) { f.valgOK(1); }, 1, true},
        {"a name entered in the list with time left",
         [](Fixtur& f) {
             f.t.visTop10();
             f.t.toptiAktiveret(f.topti);
             f.t.toptiOK(f.topti, "Ida");
         },
         1, true},
        {"the list looked at and closed with time left: the training goes on",
         [](Fixtur& f) {
             f.t.visTop10();
             f.t.toptiAktiveret(f.topti);
             f.t.toptiLuk(f.topti);
         },
         0, false},
        {"the same time chosen with points earned: the training goes on",
         [](Fixtur& f) { f.valgOK(0); }, 0, false},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.hvad);
        Fixtur f;
        f.t.nytStof();
        ASSERT_TRUE(f.t.testSvar("octan"));
        c.slut(f);
        ASSERT_EQ(static_cast<int>(f.h.Traeninger.size()), c.optegnet);
        if (c.optegnet == 1) {
            EXPECT_EQ(f.h.Traeninger[0].afbrudt, c.afbrudt);
            EXPECT_EQ(f.h.Traeninger[0].point, 28);
            EXPECT_EQ(f.h.Traeninger[0].muligePoint, 28);
            sammenlign(f.h.Traeninger[0].opgaver, {{"octan", 0, {}, 1, Opgaveudfald::Loest}});
        }
    }
}

TEST(Optegnelse, ATrainingWithoutTasksLeavesNothingAndTheStartConditionsAreKept) {
    Fixtur f;
    // Options at the start, no task posed: a new training, nothing recorded.
    f.valgOK(0);
    EXPECT_TRUE(f.h.Traeninger.empty());

    f.t.nytStof();
    ASSERT_TRUE(f.t.testSvar(""));        // "Ingen pjat!"
    ASSERT_TRUE(f.t.testSvar("ocan"));    // spelling
    ASSERT_TRUE(f.t.testSvar("octanol")); // the third wrong answer
    f.t.nytStof();
    ASSERT_TRUE(f.t.testSvar("3-methylpentan"));
    // Level and side groups changed with points earned: the training goes
    // on, and its record keeps the conditions it started under.
    f.t.valgAktiveret(f.valg);
    Startvalg v = f.valg.Valgt;
    v.niveauEmne = 2;
    f.t.valgOK(f.valg, v);
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.nytStof();

    ASSERT_EQ(f.h.Traeninger.size(), 1u);
    const Traeningspost& post = f.h.Traeninger[0];
    EXPECT_EQ(post.betingelser.Niveau, 1);
    EXPECT_EQ(post.betingelser.Tidsgraense, 300);
    EXPECT_EQ(post.point, 35);
    EXPECT_EQ(post.muligePoint, 28 + 35);
    ASSERT_EQ(post.opgaver.size(), 2u);
    EXPECT_EQ(post.opgaver[0].tips.size(), 3u);
    EXPECT_EQ(tilUtf8(post.opgaver[0].tips[0].tekst), "Ingen pjat!");
    EXPECT_EQ(tilUtf8(post.opgaver[0].tips[1].tekst), Stavefejl);
    EXPECT_EQ(post.opgaver[0].udfald, Opgaveudfald::TreForkerte);
    EXPECT_EQ(post.opgaver[1].udfald, Opgaveudfald::Loest);
    // The next training starts under the new level.
    f.t.toptiAktiveret(f.topti);
    f.t.toptiLuk(f.topti);
    f.t.nytStof();
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.nytStof();
    ASSERT_EQ(f.h.Traeninger.size(), 2u);
    EXPECT_EQ(f.h.Traeninger[1].betingelser.Niveau, 4);
}

} // namespace
} // namespace vexa::test
