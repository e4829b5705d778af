// "Dit navn betegner ...": what a wrong answer describes beside the task's
// compound, in words, for each kind of difference a student makes.
#include "evaluation/DitNavn.h"
#include "generator/LavStof.h"
#include "naming/Fixtur.h"
#include "naming/LaesNavn.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

// Reads a task's name into its compound record through LaesNavn. EXPECT_TRUE does not stop the
// test, so an unreadable name is reported with its text and the caller goes on with whatever
// l.stof holds.
Stofpost stof(const char* navn) {
    const Navnelaesning l = LaesNavn(navn);
    EXPECT_TRUE(l.ok) << navn;
    return l.stof;
}

// Looks up the element of each atom index, in the list's order and with repeats kept. The indices
// are not checked here, so the list must belong to the very graph passed with it.
std::vector<Grundstof> grundstoffer(const Stofgraf& g, const std::vector<int>& atomer) {
    std::vector<Grundstof> ud;
    for (const int a : atomer)
        ud.push_back(g.graf.atomer[static_cast<std::size_t>(a)].grundstof);
    return ud;
}

// Each row gives the task's right name first and the student's answer second. The sentence
// expected turns this round: it tells what the answer says, then what the compound has, so
// 2-brombutan answered with 1-brombutan gives C1 before C2.
TEST(DitNavn, TheDifferenceIsNamedInChemicalTerms) {
    struct Tilfaelde {
        const char* opgave;
        const char* svar;
        DitNavn::Udfald udfald;
        Forskelsart art;
        const char* tekst;
    };
    using U = DitNavn::Udfald;
    using A = Forskelsart;
    // A wrongly numbered name can still be the same molecule. In 2-ethylpentan the ethyl group's 2
    // C and C2 to C5 make a chain of 6, with the old C1 as a methyl group on its third carbon:
    // 3-methylhexan. Likewise 4-methylhexan counted from the other end has its group on 7 - 4 = 3.
    const Tilfaelde tabel[] = {
        {"hexan", "heptan", U::AndetStof, A::KaedeForLang,
         "Dit navn har en kæde på 7 C; stoffet har 6 C i den længste kæde"},
        {"2-brombutan", "1-brombutan", U::AndetStof, A::SidegruppeFlyttet,
         "Dit navn betegner et stof med bromatomet på C1; her sidder det på C2"},
        {"1,2-dimethylcyclohexan", "1,3-dimethylcyclohexan", U::AndetStof, A::SidegruppeFlyttet,
         "Dit navn betegner et stof med methylgrupperne på C1 og C3; her sidder de på C1 og C2"},
        {"butan-2-ol", "butan-2-on", U::AndetStof, A::AndenKlasse,
         "Dit navn betegner en keton; stoffet er en alkohol"},
        {"pentan-2-ol", "pentan-3-ol", U::AndetStof, A::GruppeFlyttet,
         "Dit navn har OH-gruppen på C3; her sidder den på C2"},
        {"but-1-en", "but-2-en", U::AndetStof, A::BindingFlyttet,
         "Dit navn har dobbeltbindingen fra C2; her går den fra C1"},
        {"2,3-dimethylbutan", "2-methylbutan", U::AndetStof, A::SidegruppeMangler,
         "Dit navn mangler en methylgruppe"},
        {"2-methylbutan", "2,2-dimethylbutan", U::AndetStof, A::SidegruppeForMeget,
         "Dit navn har en methylgruppe for meget"},
        {"3-methylhexan", "4-methylhexan", U::SammeStof, A::RigtigtStof,
         "Dit navn betegner det rigtige stof, men stedtallene skal være de lavest mulige: "
         "3-methylhexan"},
        {"3-methylhexan", "2-ethylpentan", U::SammeStof, A::RigtigtStof,
         "Dit navn betegner det rigtige stof, men stedtallene skal være de lavest mulige: "
         "3-methylhexan"},
        {"3-ethyl-2-methylpentan", "2-methyl-3-ethylpentan", U::SammeStof, A::RigtigtStof,
         "Dit navn betegner det rigtige stof, men sidegrupperne skal nævnes i alfabetisk orden, "
         "og navnet skrives 3-ethyl-2-methylpentan"},
        {"1-iodcyclobutan", "iodocyclobutan", U::SammeStof, A::RigtigtStof,
         "Dit navn betegner det rigtige stof, men stedtallene skal skrives med: 1-iodcyclobutan"},
        {"1-chlorheptan", "1-chloroheptane", U::SammeStof, A::RigtigtStof,
         "Dit navn betegner det rigtige stof, men det skrives 1-chlorheptan"},
        {"2-methylpropan", "2-methyl propan", U::Ulaeseligt, A::Ulaeseligt,
         "Dit navn kan ikke læses fra tegn 9: Mellemrum hører ikke hjemme i et navn"},
    };
    for (const auto& t : tabel) {
        SCOPED_TRACE(std::string(t.opgave) + " / " + t.svar);
        // The table's literals are UTF-8, so the answer is converted before the comparison and its
        // text converted back before it is matched. The task's name goes to stof as it stands,
        // which works because the names in that column are plain ASCII.
        const DitNavn d = SammenlignSvar(stof(t.opgave), fraUtf8(t.svar));
        EXPECT_EQ(d.udfald, t.udfald);
        EXPECT_EQ(d.art, t.art);
        EXPECT_EQ(tilUtf8(d.tekst), t.tekst);
        // A different compound must have atoms marked on both sides, even where the answer only
        // lacks a group or has one too many. For the other outcomes the lists are left unchecked.
        if (t.udfald == U::AndetStof) {
            EXPECT_FALSE(d.opgaveatomer.empty());
            EXPECT_FALSE(d.elevatomer.empty());
        }
    }
}

// Comparing with a one-element vector checks the count too: the bromine alone is marked, not the
// carbon it sits on. Each index list is looked up in its own graph, since the two molecules number
// their atoms separately.
TEST(DitNavn, TheAtomsMarkedAreTheGroupThatMoved) {
    const DitNavn d = SammenlignSvar(stof("2-brombutan"), "1-brombutan");
    EXPECT_EQ(grundstoffer(d.opgavegraf, d.opgaveatomer), std::vector{Grundstof::Br});
    EXPECT_EQ(grundstoffer(d.elevgraf, d.elevatomer), std::vector{Grundstof::Br});
    EXPECT_EQ(tilUtf8(d.elevnavn), "1-brombutan");
}

TEST(DitNavn, ATaskWhoseChainRunsThroughADrawnBranchIsItsOwnCompound) {
    // Drawn as butane with an ethyl group on C2: 3-methylpentan.
    const Stofpost opgave = LavStofpost({Klasse::Alkan, 4, 0, 0, 1, -1}, {{2, 1, Kode::Ethyl}});
    EXPECT_EQ(SammenlignSvar(opgave, "2-ethylbutan").udfald, DitNavn::Udfald::SammeStof);
    // The drawn chain is 4 C, but the ethyl group's 2 C with C2, C3 and C4 make 5. The answer's 4
    // C must therefore be reported as too short, although it equals the chain length in the
    // record.
    const DitNavn kort = SammenlignSvar(opgave, "2-methylbutan");
    EXPECT_EQ(tilUtf8(kort.tekst),
              "Dit navn har en kæde på 4 C; stoffet har 5 C i den længste kæde");
    EXPECT_EQ(kort.art, Forskelsart::KaedeForKort);
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

// Over generated tasks, each answered with another task's name: the
// comparison always says something, marks atoms inside both molecules, and
// calls the compound the same only when the two names read to one molecule.
TEST(DitNavn, OtherTasksNamesAreComparedSoundly) {
    VexaAlment s;
    StartTrin(s, 31, "");
    s.StofValg = 11;
    s.Niveau = 4;
    s.TilladteSidegrupper.fyld(true);
    // Empty until the first round has named its compound, so round 0 compares nothing and 400
    // rounds give 399 comparisons.
    NavneTekst forrigeNavn;
    for (int i = 0; i < 400; ++i) {
        LavStof(s);
        const Stofpost opgave = s.Stof;
        if (i > 0) {
            const DitNavn d = SammenlignSvar(opgave, forrigeNavn.bytes());
            SCOPED_TRACE(tilUtf8(forrigeNavn));
            EXPECT_FALSE(d.tekst.tom());
            // The answers are names the program itself put together, so each must be readable.
            // ASSERT ends the whole test at the first that is not, showing the reader's complaint.
            ASSERT_NE(d.udfald, DitNavn::Udfald::Ulaeseligt) << tilUtf8(d.tekst);
            for (const int a : d.opgaveatomer)
                EXPECT_LT(a, d.opgavegraf.graf.antal());
            for (const int a : d.elevatomer)
                EXPECT_LT(a, d.elevgraf.graf.antal());
        }
        LavNavn(s);
        // Stored only after the comparison, so that the next round meets its new compound with
        // this round's name. LavNavn has to run first, as the name is joined from s.Navn.
        forrigeNavn = SamletNavn(s.Navn, s.Stof.Stoftype);
    }
}

} // namespace
} // namespace vexa::test
