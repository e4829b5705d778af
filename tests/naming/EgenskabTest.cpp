// Over many generated tasks, under every class choice, level and several sets
// of allowed side groups: the name builder stays inside its tables, never cuts
// a name, never needs a multiplier beyond its table, names the molecule that
// was drawn, and a new task never repeats the previous name where another name
// is possible.
#include "Molekyle.h"

#include "naming/StofKontrol.h"
#include "state/VexaAlment.h"
#include "state/Vokabular.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <vector>

namespace vexa::test {
namespace {

// One set of allowed side-group kinds; hvad only labels the failure trace, while koder decides
// which of the codes 1 to 13 are switched on.
struct Sidegruppesaet {
    const char* hvad;
    std::vector<int> koder;
};

// The table is built on the first call and shared after that, so handing out a reference is sound
// for the whole run.
const std::vector<Sidegruppesaet>& saet() {
    static const std::vector<Sidegruppesaet> s = {
        {"start", {1, 2, 3, 4}},
        {"only methyl", {4}},
        {"alkyls", {4, 5, 6, 7, 8, 9, 10, 11}},
        {"all", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"none", {}},
    };
    return s;
}

// Lists the 24 class choices tried, 0 to 11 and 17 to 28; the values 12 to 16 between them are
// left out.
std::vector<int> stofvalg() {
    std::vector<int> v;
    for (int i = 0; i <= 11; ++i)
        v.push_back(i);
    for (int i = 17; i <= 28; ++i)
        v.push_back(i);
    return v;
}

// Only benzene compounds without any side-group kind: every compound is
// "benzen", so repeating is the only possible outcome.
bool kunEtNavn(int valg, const Sidegruppesaet& s) {
    return valg == 20 && s.koder.empty();
}

// Runs 24 class choices, 3 levels and 5 side-group sets, which makes 360 settings of 300 tasks, or
// 108000 in all. ASSERT stops the whole test at the first bad task, with the setting given by the
// trace and the task by its message.
TEST(Egenskaber, GeneratedTasksAreNamedSoundly) {
    constexpr int opgaverPerIndstilling = 300;
    // With 300 tasks per setting, tasks 0, 25, 50 and so on up to 275 are compared as molecules:
    // 12 per setting, 4320 in total.
    constexpr int molekyleHver = 25; // the molecule comparison is the slow part
    int laengsteNavn = 0;
    std::string laengsteNavnTekst;
    int flestAfEnSlags = 0;
    int opgaver = 0;
    // Counts up once per setting, so each setting starts from its own number and a rerun hands out
    // the same ones.
    std::uint32_t seed = 1;

    for (const int valg : stofvalg())
        for (const int niveau : {1, 2, 4})
            for (const auto& sg : saet()) {
                VexaAlment s;
                StartTrin(s, seed++, "");
                s.StofValg = static_cast<std::uint8_t>(valg);
                s.Niveau = static_cast<std::uint8_t>(niveau);
                // Writes all 13 flags, true or false, so that the set alone decides what is
                // allowed, whatever StartTrin left there. The empty set turns every flag off.
                for (int kode = 1; kode <= 13; ++kode)
                    s.TilladteSidegrupper[kode] =
                        std::find(sg.koder.begin(), sg.koder.end(), kode) != sg.koder.end();
                SCOPED_TRACE(::testing::Message() << "StofValg " << valg << ", Niveau " << niveau
                                                  << ", side groups " << sg.hvad);
                // Declared inside the setting, so the first task of a setting is never compared
                // with the last one of the setting before.
                NavneTekst forrige;
                for (int i = 0; i < opgaverPerIndstilling; ++i, ++opgaver) {
                    const StilletOpgave opgave = StilOpgave(s);
                    const Stofpost& stof = s.Stof;
                    ASSERT_EQ(StofFejl(opgave.genereret), "")
                        << "task " << i << ": " << Beskriv(opgave.genereret);
                    // The length bounds the loop over Pladser further down, so it is checked
                    // before it is used there.
                    ASSERT_GE(stof.Kaedelaengde, 1);
                    ASSERT_LE(stof.Kaedelaengde, MaksKaedelaengde);

                    const NavneTekst& navn = s.StofNavn;
                    // The comparison is strict because a name that exactly fills its capacity
                    // could not be told from one that was cut there.
                    ASSERT_LT(navn.laengde(), static_cast<int>(NavneKapacitet)) << "name cut";
                    for (const NavneTekst* del :
                         {&s.Navn.Forled, &s.Navn.ModsatForled, &s.Navn.Stedtal, &s.Navn.Stamme})
                        ASSERT_LT(del->laengde(), static_cast<int>(NavneKapacitet));
                    if (navn.laengde() > laengsteNavn) {
                        laengsteNavn = navn.laengde();
                        laengsteNavnTekst = tilUtf8(navn);
                    }

                    // Counts how often each kind occurs in this one compound. Codes that are not
                    // side groups are filtered out before the code serves as an index into the
                    // table of 1 to 13.
                    IndeksTabel<int, 1, 13> antal{};
                    for (int k = 1; k <= stof.Kaedelaengde; ++k)
                        for (int p = 1; p <= 4; ++p)
                            if (Kode::erSidegruppe(stof.Pladser[k][p]))
                                ++antal[stof.Pladser[k][p]];
                    for (const int a : antal)
                        flestAfEnSlags = std::max(flestAfEnSlags, a);

                    if (!kunEtNavn(valg, sg)) {
                        ASSERT_NE(navn, forrige) << "task " << i << " repeats " << tilUtf8(navn)
                                                 << ": " << Beskriv(opgave.genereret);
                    }
                    forrige = navn;

                    if (i % molekyleHver == 0) {
                        std::string fejl;
                        const Molekyle navngivet = FraNavn(s.Navn, fejl);
                        // The fault text has to be empty before the graphs are compared, since
                        // FraNavn may hand back an empty or half-built molecule when it fails.
                        ASSERT_EQ(fejl, "") << tilUtf8(navn) << ": " << Beskriv(opgave.genereret);
                        ASSERT_EQ(KanoniskForm(navngivet), KanoniskForm(FraStof(opgave.genereret)))
                            << tilUtf8(navn) << ": " << Beskriv(opgave.genereret);
                    }
                }
            }

    // Guards the coverage itself: 108000 tasks pass, but dropping two of the 24 class choices
    // would give 99000 and fail.
    EXPECT_GE(opgaver, 100000);
    EXPECT_LE(flestAfEnSlags, Talord.hoej);
    RecordProperty("longest_name", laengsteNavn);
    RecordProperty("most_groups_of_one_kind", flestAfEnSlags);
    std::cout << "tasks " << opgaver << ", longest name " << laengsteNavn << " characters ("
              << laengsteNavnTekst << "), most groups of one kind " << flestAfEnSlags << "\n";
}

} // namespace
} // namespace vexa::test
