// The training model driven as the windows drive it, with front ends that
// only remember what they were told. The compounds come in a fixed order, so
// every text, number and control state after each step is known: the points
// are those of the score rule for the start options (2,3-dimethylbutan 42,
// 2-methylpropan 35), the hints and fault positions those of the check. The
// main window's scenarios are shared with the window's own test.
#include "training/Traening.h"
#include "training/Hovedscenarier.h"
#include "training/Startstoffer.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

/// A training on the start options whose tasks alternate between
/// 2,3-dimethylbutan and 2-methylpropan, starting with the first.
struct Fixtur {
    Fixtur() {
        StartTrin(s, 1, "");
        t.start();
        t.hovedvindueAktiveret();
    }
    VexaAlment s;
    Hovedpost h;
    int stillet = 0;
    Traening t{s, h, [this](VexaAlment& st) {
                   st.Stof = stillet++ % 2 == 0 ? DimethylButan : MethylPropan;
               }};

    std::string status(Statusfelt felt) const { return tilUtf8(h.status(felt)); }
};

// ---------------------------------------------------------------------------
// The main window's scenarios, played on the model.

TEST(Traening, MainWindowScenarios) {
    for (const Scenarie& scenarie : Scenarier) {
        SCOPED_TRACE(scenarie.navn);
        Fixtur f;
        int nummer = 0;
        for (const Trin& trin : scenarie.trin) {
            SCOPED_TRACE(::testing::Message() << "step " << ++nummer);
            switch (trin.handling) {
            case Handling::Nyt:
                f.t.nytStof();
                break;
            case Handling::Svar:
                f.t.testSvar(fraUtf8(trin.tekst));
                break;
            case Handling::Stop:
                f.t.stop();
                break;
            case Handling::Tik:
                for (int i = 0; i < trin.antal; ++i)
                    f.t.tik();
                break;
            case Handling::VisTop10:
                f.t.visTop10();
                break;
            case Handling::Aktiveret:
                f.t.hovedvindueAktiveret();
                break;
            case Handling::Skrivemaade:
                f.t.skiftSkrivemaade();
                break;
            }
            EXPECT_EQ(tilUtf8(f.h.RosRis), trin.rosRis);
            EXPECT_EQ(tilUtf8(f.h.Ledetxt), trin.ledetxt);
            EXPECT_EQ(f.status(Statusfelt::Skrivemaade), trin.panel4);
            EXPECT_EQ(f.status(Statusfelt::RestTid), trin.panel5);
            EXPECT_EQ(f.status(Statusfelt::MuligScore), trin.label4);
            EXPECT_EQ(f.status(Statusfelt::Total), trin.label6);
            EXPECT_EQ(f.h.OKAktiv, trin.ok);
            EXPECT_EQ(f.h.StopAktiv, trin.stopKnap);
            EXPECT_EQ(f.h.SvarfeltVist, trin.svarfelt);
            EXPECT_EQ(f.h.Fokus, trin.fokus);
            EXPECT_EQ(f.h.Markoer.value_or(-1), trin.markoer);
            EXPECT_EQ(f.h.Nedtaelling, trin.nedtaelling);
            EXPECT_EQ(f.h.ToptiBedt, trin.topti);
            EXPECT_EQ(f.t.toptiAaben(), trin.topti);
            EXPECT_EQ(f.s.Forsoeg, trin.forsoeg);
            EXPECT_EQ(f.s.MuligTotal, trin.muligTotal);
        }
    }
}

TEST(Traening, AWrongTryHalvesThePointsAnExactHalfToTheEvenNeighbour) {
    const std::pair<std::int32_t, std::int32_t> tilfaelde[] = {
        {25, 12}, {35, 18}, {3, 2}, {1, 0}, {28, 14}};
    for (const auto& [foer, efter] : tilfaelde) {
        Fixtur f;
        f.t.nytStof();
        f.s.MuligScore = foer;
        f.t.testSvar("2-methylbutan");
        EXPECT_EQ(f.s.MuligScore, efter) << foer;
    }
}

TEST(Traening, CaretGoesToTheFaultBehindTheLeadingBlanks) {
    // 2,3-methylbutan departs from 2,3-dimethylbutan at its fifth character.
    const struct {
        std::string svar;
        int markoer;
    } tilfaelde[] = {
        {"2,3-methylbutan", 4},
        {"   2,3-methylbutan", 7},
        {std::string(74, ' ') + "2,3-methylbutan", 78},
        // From 75 blanks on the caret goes to the start.
        {std::string(75, ' ') + "2,3-methylbutan", 0},
        {std::string(80, ' ') + "x", 0},
        // Past the end of the name: just after it.
        {"2,3-dimethylbutanxyz", 17},
    };
    for (const auto& c : tilfaelde) {
        Fixtur f;
        f.t.nytStof();
        f.t.testSvar(c.svar);
        EXPECT_EQ(f.h.Markoer.value_or(-1), c.markoer) << '"' << c.svar << '"';
        EXPECT_EQ(f.h.Fokus, Hovedfokus::Svarfelt);
    }
}

TEST(Traening, ThePictureShowsTheCompoundAsDrawnUntilAnotherWindowWasInFront) {
    Fixtur f;
    EXPECT_FALSE(f.h.Billede.has_value());
    f.t.nytStof();
    ASSERT_TRUE(f.h.Billede.has_value());
    EXPECT_EQ(*f.h.Billede, DimethylButan);
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "2,3-dimethylbutan");
    f.t.nytStof();
    EXPECT_EQ(*f.h.Billede, MethylPropan);
    EXPECT_EQ(tilUtf8(f.s.StofNavn), "2-methylpropan");
    f.t.hovedvindueAktiveret();
    EXPECT_FALSE(f.h.Billede.has_value());
}

TEST(Traening, TheWorkedSolutionIsOfferedAfterTheThirdWrongTryAndWhenTheTaskIsGivenUp) {
    Fixtur f;
    f.t.nytStof();
    f.s.MuligScore = 42;
    for (int forsoeg = 1; forsoeg <= 2; ++forsoeg) {
        f.t.testSvar("2-methylbutan");
        EXPECT_FALSE(f.h.LoesningTilbudt.has_value()) << forsoeg;
    }
    f.t.testSvar("2-methylbutan");
    ASSERT_TRUE(f.h.LoesningTilbudt.has_value());
    EXPECT_EQ(*f.h.LoesningTilbudt, DimethylButan);
    EXPECT_FALSE(f.h.LoesningVist.has_value()) << "offered, not opened";
    // The next task takes the offer away.
    f.t.nytStof();
    EXPECT_FALSE(f.h.LoesningTilbudt.has_value());

    // "Vis løsning" gives the task up as "Stop" does: no points, the
    // countdown stopped, OK and Stop disabled; the name is shown and its
    // solution opened.
    const std::int32_t total = f.s.TotalScore;
    EXPECT_TRUE(f.t.visLoesning());
    EXPECT_EQ(f.t.opgave(), Opgavetilstand::Ingen);
    EXPECT_EQ(f.s.MuligScore, 0);
    EXPECT_EQ(f.s.TotalScore, total);
    EXPECT_FALSE(f.h.OKAktiv);
    EXPECT_FALSE(f.h.StopAktiv);
    EXPECT_FALSE(f.h.SvarfeltVist);
    EXPECT_FALSE(f.h.Nedtaelling);
    EXPECT_EQ(tilUtf8(f.h.RosRis), "Stoffet er");
    EXPECT_EQ(tilUtf8(f.h.Ledetxt), "2-methylpropan  -  tryk <RETUR> for at få en ny opgave");
    ASSERT_TRUE(f.h.LoesningVist.has_value());
    EXPECT_EQ(*f.h.LoesningVist, MethylPropan);
    EXPECT_EQ(f.h.LoesningTilbudt, f.h.LoesningVist);
    // Nothing to give up any more; back from the solution's window the
    // picture and the offer are gone, and "Nyt stof" goes on.
    f.h.LoesningVist.reset();
    EXPECT_FALSE(f.t.visLoesning());
    EXPECT_FALSE(f.h.LoesningVist.has_value());
    f.t.hovedvindueAktiveret();
    EXPECT_FALSE(f.h.LoesningTilbudt.has_value());
    f.t.nytStof();
    EXPECT_TRUE(f.h.Nedtaelling);
    EXPECT_TRUE(f.h.StopAktiv);
}

// ---------------------------------------------------------------------------
// The top-ten dialog at the end of a training: every place of the list, ties,
// a total that does not enter, and nothing scored.

struct Placeringstilfaelde {
    std::int32_t total;
    const char* resultat;
    const char* ledetekst; // nullptr: the line is hidden
    bool navnefelt;
    Toptifokus fokus;
    /// Rows 1 to 11 after OK with the name "  Ida  ".
    const char* navne;
    const char* point;
};

constexpr const char* Indtast = "Hvis du vil ind på topscorerlisten, så skriv dit navn her:";
constexpr const char* IkkePaa = "Du er ikke på topscorerlisten";
constexpr const char* Foer = "R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11";
constexpr const char* FoerPoint = "100 90 80 70 60 50 40 30 20 10 5";

const Placeringstilfaelde Placeringer[] = {
    {101, "Du scorede i alt 101 point ud af 200 mulige. Det svarer til  50.5%", Indtast, true,
     Toptifokus::Navnefelt, "Ida R1 R2 R3 R4 R5 R6 R7 R8 R9 R10",
     "101 100 90 80 70 60 50 40 30 20 10"},
    {95, "Du scorede i alt 95 point ud af 200 mulige. Det svarer til  47.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 Ida R2 R3 R4 R5 R6 R7 R8 R9 R10",
     "100 95 90 80 70 60 50 40 30 20 10"},
    // Equal points go below the older entry.
    {90, "Du scorede i alt 90 point ud af 200 mulige. Det svarer til  45.0%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 Ida R3 R4 R5 R6 R7 R8 R9 R10",
     "100 90 90 80 70 60 50 40 30 20 10"},
    {71, "Du scorede i alt 71 point ud af 200 mulige. Det svarer til  35.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 Ida R4 R5 R6 R7 R8 R9 R10",
     "100 90 80 71 70 60 50 40 30 20 10"},
    {65, "Du scorede i alt 65 point ud af 200 mulige. Det svarer til  32.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 R4 Ida R5 R6 R7 R8 R9 R10",
     "100 90 80 70 65 60 50 40 30 20 10"},
    {55, "Du scorede i alt 55 point ud af 200 mulige. Det svarer til  27.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 R4 R5 Ida R6 R7 R8 R9 R10",
     "100 90 80 70 60 55 50 40 30 20 10"},
    {45, "Du scorede i alt 45 point ud af 200 mulige. Det svarer til  22.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 R4 R5 R6 Ida R7 R8 R9 R10",
     "100 90 80 70 60 50 45 40 30 20 10"},
    {35, "Du scorede i alt 35 point ud af 200 mulige. Det svarer til  17.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 R4 R5 R6 R7 Ida R8 R9 R10",
     "100 90 80 70 60 50 40 35 30 20 10"},
    {25, "Du scorede i alt 25 point ud af 200 mulige. Det svarer til  12.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 R4 R5 R6 R7 R8 Ida R9 R10",
     "100 90 80 70 60 50 40 30 25 20 10"},
    // The last place pushes row 10 into the spare row, and the spare is lost.
    {11, "Du scorede i alt 11 point ud af 200 mulige. Det svarer til   5.5%", Indtast, true,
     Toptifokus::Navnefelt, "R1 R2 R3 R4 R5 R6 R7 R8 R9 Ida R10",
     "100 90 80 70 60 50 40 30 20 11 10"},
    {10, "Du scorede i alt 10 point ud af 200 mulige. Det svarer til   5.0%", IkkePaa, false,
     Toptifokus::Luk, Foer, FoerPoint},
    {0, "Du scorede i alt 0 point ud af 200 mulige. Det svarer til   0.0%", IkkePaa, false,
     Toptifokus::Luk, Foer, FoerPoint},
};

std::string raekker(const VexaAlment& s, bool point) {
    std::string ud;
    for (int i = 1; i <= 11; ++i) {
        if (i > 1)
            ud += ' ';
        ud += point ? std::to_string(s.Topti[i].Point) : tilUtf8(s.Topti[i].Navn);
    }
    return ud;
}

/// A training whose time has run out with `total` of 200 possible points,
/// and a list of ten rows 100, 90, ..., 10 with a spare row.
void slutMed(Fixtur& f, std::int32_t total) {
    for (int i = 1; i <= 11; ++i) {
        Tekst<100> navn("R");
        navn += std::to_string(i);
        f.s.Topti[i] = ToptiRaekke{navn, i <= 10 ? 110 - 10 * i : 5};
    }
    f.s.TotalScore = total;
    f.s.MuligTotal = 200;
    for (int i = 0; i < 300; ++i)
        f.t.tik();
}

TEST(Traening, TopTenEntryAtEveryPlace) {
    for (const Placeringstilfaelde& c : Placeringer) {
        SCOPED_TRACE(c.total);
        Fixtur f;
        slutMed(f, c.total);
        f.t.nytStof();
        ASSERT_TRUE(f.h.ToptiBedt);
        Toptipost topti;
        f.t.toptiAktiveret(topti);
        EXPECT_EQ(tilUtf8(topti.Resultat), c.resultat);
        EXPECT_EQ(tilUtf8(topti.Ledetekst), c.ledetekst);
        EXPECT_TRUE(topti.LedelinjeVist);
        EXPECT_EQ(topti.NavnefeltVist, c.navnefelt);
        EXPECT_EQ(topti.Fokus, c.fokus);
        EXPECT_EQ(tilUtf8(topti.Liste[1].Navn), "R1");
        EXPECT_EQ(topti.Liste[10].Point, 10);

        f.t.toptiOK(topti, "  Ida  ");
        EXPECT_TRUE(topti.Lukket);
        EXPECT_FALSE(f.t.toptiAaben());
        EXPECT_EQ(raekker(f.s, false), c.navne);
        EXPECT_EQ(raekker(f.s, true), c.point);
        // Either way the ended training gives way to a new one.
        EXPECT_EQ(f.s.RestTid, 300);
        EXPECT_EQ(f.s.TotalScore, 0);
        EXPECT_EQ(f.s.MuligTotal, 0);
        EXPECT_TRUE(f.h.Nedtaelling);
        EXPECT_EQ(f.status(Statusfelt::RestTid), "300");
        EXPECT_EQ(f.status(Statusfelt::Total), "Total: 0");
    }
}

TEST(Traening, TopTenNameIsAskedForTrimmedAndCut) {
    Fixtur f;
    slutMed(f, 95);
    f.t.nytStof();
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    // Blanks only: the dialog asks again and nothing changes.
    f.t.toptiOK(topti, "   ");
    EXPECT_EQ(tilUtf8(topti.Ledetekst), "Tryk på \"Luk\" hvis du ikke vil på topscorerlisten");
    EXPECT_FALSE(topti.Lukket);
    EXPECT_TRUE(f.t.toptiAaben());
    EXPECT_EQ(raekker(f.s, false), Foer);
    EXPECT_EQ(f.s.TotalScore, 95);
    EXPECT_EQ(f.s.RestTid, 0);
    // The field holds 25 characters.
    f.t.toptiOK(topti, fraUtf8(" Åse Østergaard-Andersen fra 7B"));
    EXPECT_TRUE(topti.Lukket);
    EXPECT_EQ(tilUtf8(f.s.Topti[2].Navn), "Åse Østergaard-Andersen");
    EXPECT_EQ(f.s.Topti[2].Point, 95);
}

TEST(Traening, TopTenWithNothingScoredOnlyCloses) {
    Fixtur f;
    for (int i = 0; i < 300; ++i)
        f.t.tik();
    f.t.nytStof();
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    EXPECT_EQ(tilUtf8(topti.Resultat), "Du har intet scoret.");
    EXPECT_FALSE(topti.LedelinjeVist);
    EXPECT_FALSE(topti.NavnefeltVist);
    EXPECT_EQ(topti.Fokus, Toptifokus::Luk);
    EXPECT_EQ(tilUtf8(topti.Liste[10].Navn), "");
    f.t.toptiOK(topti, "Ida");
    EXPECT_TRUE(topti.Lukket);
    EXPECT_EQ(tilUtf8(f.s.Topti[1].Navn), "");
    EXPECT_EQ(f.s.RestTid, 300);
    EXPECT_TRUE(f.h.Nedtaelling);
}

TEST(Traening, TopTenSeenWithTimeLeftClosesWithoutRestartButAnEntryRestarts) {
    Fixtur f;
    f.t.nytStof();
    f.t.testSvar("2,3-dimethylbutan"); // 42 of 42
    for (int i = 0; i < 100; ++i)
        f.t.tik();
    f.t.visTop10();
    Toptipost topti;
    f.t.toptiAktiveret(topti);
    EXPECT_EQ(tilUtf8(topti.Resultat),
              "Du scorede i alt 42 point ud af 42 mulige. Det svarer til 100.0%");
    f.t.toptiLuk(topti);
    EXPECT_TRUE(topti.Lukket);
    EXPECT_EQ(f.s.RestTid, 200);
    EXPECT_EQ(f.s.TotalScore, 42);
    EXPECT_FALSE(f.h.Nedtaelling);

    f.t.visTop10();
    Toptipost igen;
    f.t.toptiAktiveret(igen);
    f.t.toptiOK(igen, "Ida");
    EXPECT_EQ(tilUtf8(f.s.Topti[1].Navn), "Ida");
    EXPECT_EQ(f.s.Topti[1].Point, 42);
    EXPECT_EQ(f.s.RestTid, 300);
    EXPECT_EQ(f.s.TotalScore, 0);
    EXPECT_TRUE(f.h.Nedtaelling);
}

// ---------------------------------------------------------------------------
// The options dialog.

TEST(Traening, OptionsDialogShowsTheStartOptions) {
    Fixtur f;
    Valgpost v;
    f.t.valgAktiveret(v);
    EXPECT_EQ(v.Valgt.niveauEmne, 0);
    EXPECT_EQ(v.Klasse, 2);
    EXPECT_EQ(v.Klassetilstand, 1);
    EXPECT_EQ(v.Valgt.tidEmne, 0);
    const std::array<bool, 12> sort = {true,  true,  true,  false, false, false,
                                       false, false, false, false, false, false};
    EXPECT_EQ(v.Sort, sort);
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(v.Valgt.sidegrupper[n], n <= 4) << n;
        EXPECT_EQ(v.Aktiv[n], n != 13) << n; // amino needs a class that carries it
    }
}

TEST(Traening, ClassChoiceTakesEffectAtTheClickAndSetsColoursAndBoxes) {
    struct Tilfaelde {
        int k;
        bool kunDenne;
        int stofValg;
        const char* sort;   // 12 buttons, 1 black, 0 grey
        const char* aktive; // 13 boxes, 1 enabled
    } const tilfaelde[] = {
        {8, true, 25, "000000001000", "0001111111100"},   // only ethers
        {9, true, 26, "000000000100", "0001111111100"},   // only amines
        {11, false, 11, "111111111111", "1111111111111"}, // everything
        {3, true, 20, "000100000000", "1111111110010"},   // only benzene compounds
        {2, true, 19, "001000000000", "1111111110010"},   // only cycloalkanes
        {0, true, 17, "100000000000", "1111111111110"},   // only alkanes
        {4, false, 4, "111110000000", "1111111111111"},
        {3, false, 3, "111100000000", "1111111111110"},
        {10, true, 27, "000000000010", "1111111111111"}, // only esters
    };
    for (const auto& c : tilfaelde) {
        SCOPED_TRACE(c.stofValg);
        Fixtur f;
        Valgpost v;
        f.t.valgAktiveret(v);
        f.t.klasseValgt(v, c.k, c.kunDenne);
        EXPECT_EQ(f.s.StofValg, c.stofValg);
        std::string sort, aktive;
        for (bool b : v.Sort)
            sort += b ? '1' : '0';
        for (int n = 1; n <= 13; ++n)
            aktive += v.Aktiv[n] ? '1' : '0';
        EXPECT_EQ(sort, c.sort);
        EXPECT_EQ(aktive, c.aktive);
        // "Luk" keeps the class but nothing else.
        f.t.valgLuk(v);
        EXPECT_TRUE(v.Lukket);
        EXPECT_EQ(f.s.StofValg, c.stofValg);
        EXPECT_EQ(f.s.Niveau, 1);
    }
}

struct ValgOKTilfaelde {
    const char* navn;
    bool point; // a right answer before the dialog
    bool aaben; // a task open when the dialog is shown
    int tidEmne;
    int niveauEmne;
    // Afterwards.
    int niveau, tidsgraense, restTid, totalScore, muligTotal, muligScore;
    bool nedtaelling;
};

const ValgOKTilfaelde ValgOK[] = {
    {"no points, same time: a new training", false, false, 0, 0, 1, 300, 300, 0, 0, 0, true},
    {"no points, another time", false, false, 2, 1, 2, 900, 900, 0, 0, 0, true},
    {"points and the same time: the training goes on", true, false, 0, 2, 4, 300, 290, 42, 42, 0,
     true},
    {"points and another time: a new training", true, false, 1, 2, 4, 600, 600, 0, 0, 0, true},
    // The open task's points belong to the ended training, so they go with it.
    {"a new training while a task is open", true, true, 1, 0, 1, 600, 600, 0, 0, 0, true},
    {"a task open and the same time with points", true, true, 0, 1, 2, 300, 290, 42, 77, 35, true},
};

TEST(Traening, TheFormulaChosenInTheOptionsDrawsTheNextCompounds) {
    Fixtur f;
    f.t.nytStof();
    EXPECT_EQ(f.h.Formel, Formelart::Struktur);
    f.t.testSvar("2,3-dimethylbutan"); // points: the training goes on
    Valgpost v;
    f.t.valgAktiveret(v);
    ASSERT_EQ(v.Valgt.formelEmne, 0);
    Startvalg valgt = v.Valgt;
    valgt.formelEmne = 1;
    f.t.valgOK(v, valgt);
    EXPECT_EQ(f.s.Formel, Formelart::Streg);
    f.t.nytStof();
    EXPECT_EQ(f.h.Formel, Formelart::Streg);
    Valgpost igen;
    f.t.valgAktiveret(igen);
    EXPECT_EQ(igen.Valgt.formelEmne, 1);
    // A dialog without the formula group leaves the choice as it was.
    Startvalg udenFormel = igen.Valgt;
    udenFormel.formelEmne.reset();
    f.t.valgOK(igen, udenFormel);
    EXPECT_EQ(f.s.Formel, Formelart::Streg);
}

TEST(Traening, OptionsOkWithAndWithoutPoints) {
    for (const ValgOKTilfaelde& c : ValgOK) {
        SCOPED_TRACE(c.navn);
        Fixtur f;
        if (c.point) {
            f.t.nytStof();
            f.t.testSvar("2,3-dimethylbutan");
        }
        if (c.aaben)
            f.t.nytStof(); // 2-methylpropan, 35
        for (int i = 0; i < 10; ++i)
            f.t.tik();
        Valgpost v;
        f.t.valgAktiveret(v);
        Startvalg valgt = v.Valgt;
        valgt.tidEmne = c.tidEmne;
        valgt.niveauEmne = c.niveauEmne;
        valgt.sidegrupper[13] = true; // disabled for these classes, and still stored
        valgt.sidegrupper[1] = false;
        f.t.valgOK(v, valgt);
        EXPECT_TRUE(v.Lukket);
        EXPECT_EQ(f.s.Niveau, c.niveau);
        EXPECT_EQ(f.s.Tidsgraense, c.tidsgraense);
        EXPECT_EQ(f.s.RestTid, c.restTid);
        EXPECT_EQ(f.s.TotalScore, c.totalScore);
        EXPECT_EQ(f.s.MuligTotal, c.muligTotal);
        EXPECT_EQ(f.s.MuligScore, c.muligScore);
        EXPECT_EQ(f.h.Nedtaelling, c.nedtaelling);
        EXPECT_EQ(f.status(Statusfelt::RestTid), std::to_string(c.restTid));
        EXPECT_TRUE(f.s.TilladteSidegrupper[13]);
        EXPECT_FALSE(f.s.TilladteSidegrupper[1]);
        EXPECT_EQ(f.s.StofValg, 2);
    }
}

} // namespace
} // namespace vexa::test
