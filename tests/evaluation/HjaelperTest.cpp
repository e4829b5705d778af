// The small pieces of the check: normalising, the text searches, the short
// chain rule, the prefix without its locant, the hint table.
#include "Stofbygger.h"

#include "evaluation/FindFejl.h"
#include "evaluation/Tekstsoeg.h"
#include "evaluation/VexaEvaluer.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

// A tab is not a blank here and stays, as does a blank inside the text. The checker depends on
// this to report them as disallowed characters with the right position.
TEST(Normalisering, TrimSvarRemovesOnlyOuterBlanks) {
    struct {
        const char* ind;
        const char* ud;
    } const tilfaelde[] = {
        {"  abc  ", "abc"}, {"a b", "a b"}, {"   ", ""}, {"", ""}, {"\tabc ", "\tabc"}, {"x", "x"},
    };
    // TrimSvar changes its argument in place, so each row works on its own copy.
    for (const auto& t : tilfaelde) {
        NavneTekst tekst(t.ind);
        TrimSvar(tekst);
        EXPECT_EQ(tekst, t.ud) << '"' << t.ind << '"';
    }
}

// Lowering a letter does not make it allowed: Ä becomes ä, and the checker still refuses it in a
// name.
TEST(Normalisering, SmaaBogstaverLowersLatinAndTheDanishAndGermanCapitals) {
    NavneTekst t(fraUtf8("AZaz09,-ÄÅÆÖØÜäåæöøüÉß"));
    SmaaBogstaver(t);
    EXPECT_EQ(tilUtf8(t), "azaz09,-äåæöøüäåæöøüÉß"); // É and ß are not in the table
}

// Positions count from 1, and 0 means not found. In "methylethyl" the text "ethyl" stands at 2 and
// again at 7.
TEST(Tekstsoeg, FollowsTheRulesOfOccurrenceAndEnd) {
    using namespace soeg;
    const NavneTekst t("methylethyl");
    EXPECT_EQ(position("ethyl", t), 2);
    // The start position is included in the search: from 3 the first occurrence is passed over and
    // 7 is found, and "l" is still found from 11, the last character. A start beyond the end gives
    // 0.
    EXPECT_EQ(positionFra("ethyl", t, 3), 7);
    EXPECT_EQ(positionFra("ethyl", t, 8), 0);
    EXPECT_EQ(positionFra("l", t, 11), 11);
    EXPECT_EQ(positionFra("l", t, 12), 0);
    EXPECT_EQ(positionFra("l", t, 500), 0);
    EXPECT_EQ(position("", t), 0) << "an empty text never occurs";
    EXPECT_EQ(position("x", NavneTekst()), 0);
    EXPECT_FALSE(begynderMed(t, ""));
    EXPECT_TRUE(begynderMed(t, "meth"));
    // An empty text counts as an ending but not as a beginning, so a caller with an empty prefix
    // and one with an empty ending get opposite answers.
    EXPECT_TRUE(passerSlut("", t)) << "an empty ending always matches";
    EXPECT_TRUE(passerSlut("ethyl", t));
    EXPECT_TRUE(passerSlut(t, t));
    EXPECT_FALSE(passerSlut("xmethylethyl", t)) << "longer than the answer never matches";
    EXPECT_EQ(sidste(t, 3), "hyl");
    // Asking for more characters than there are gives the whole text.
    EXPECT_EQ(sidste(t, 99), "methylethyl");
    EXPECT_EQ(sidste(t, 0), "");
}

// The functions take a byte value, so 0 can stand for "no character here" and is neither letter
// nor digit. Capitals are not letters either; the answer must be lower-cased first.
TEST(Tekstsoeg, LetterAndDigitAreTheByteRangesOfALowerCaseAnswer) {
    using namespace soeg;
    EXPECT_TRUE(erBogstav('a'));
    EXPECT_TRUE(erBogstav(0xE6)); // æ
    EXPECT_FALSE(erBogstav('A'));
    EXPECT_FALSE(erBogstav('-'));
    EXPECT_FALSE(erBogstav(0)) << "no character outside the text";
    EXPECT_TRUE(erCiffer1Til9('1'));
    EXPECT_TRUE(erCiffer1Til9('9'));
    EXPECT_FALSE(erCiffer1Til9('0'));
    EXPECT_FALSE(erCiffer1Til9(','));
    EXPECT_FALSE(erCiffer1Til9('a'));
    EXPECT_TRUE(erCiffer('0'));
    EXPECT_FALSE(erCiffer(0));
}

// The rows come in pairs around each limit. A ketone of four carbons can have its group only at 2,
// counted from the nearer end, so the number may be left out; with five it could be 2 or 3.
TEST(TalKanUdelades, ByClassAndChainLength) {
    struct {
        std::uint8_t klasse;
        int laengde;
        bool udelades;
    } const tilfaelde[] = {
        {Klasse::AlkenAlkyn, 3, true},   {Klasse::AlkenAlkyn, 4, false},
        {Klasse::Aldehyd, 3, true},      {Klasse::Aldehyd, 4, false},
        {Klasse::Carboxylsyre, 3, true}, {Klasse::Carboxylsyre, 4, false},
        {Klasse::Alkohol, 2, true},      {Klasse::Alkohol, 3, false},
        {Klasse::Keton, 4, true},        {Klasse::Keton, 5, false},
        {Klasse::Alkan, 1, false},       {Klasse::Ester, 2, false},
        {Klasse::Amin, 2, false},
    };
    for (const auto& t : tilfaelde) {
        Stofpost p;
        p.Stoftype = t.klasse;
        p.Kaedelaengde = static_cast<std::uint8_t>(t.laengde);
        EXPECT_EQ(TalKanUdelades(p), t.udelades) << int(t.klasse) << " " << t.laengde;
    }
}

// The length is compared with the whole prefix, locant included: "methyl" has 6 characters against
// 8 in "2-methyl" and is refused, although it begins with the right letters. The last argument
// must be the locant the prefix really has.
TEST(ForledUdenTal, TheAnswerBeginsWithThePrefixLessItsLocant) {
    EXPECT_TRUE(ForledUdenTal("methylpropan", "2-methyl", '2'));
    EXPECT_FALSE(ForledUdenTal("methylpropan", "2-methyl", '3'));
    EXPECT_FALSE(ForledUdenTal("ethylpropan", "2-methyl", '2'));
    EXPECT_TRUE(ForledUdenTal("methylpr", "2-methyl", '2')) << "exactly as long as the prefix";
    EXPECT_FALSE(ForledUdenTal("methyl", "2-methyl", '2')) << "prefix longer than the answer";
    EXPECT_FALSE(ForledUdenTal("", "2-methyl", '2'));
    EXPECT_TRUE(ForledUdenTal("xy", "1-", '1')) << "a bare locant with its hyphen";
    EXPECT_FALSE(ForledUdenTal("x", "1-", '1'));
}

TEST(VisRosRis, SetsRightShowsTheVerdictAndClearsThePrompt) {
    VexaAlment s;
    TekstEtiketter e;
    e.Ledetxt = "noget";
    VisRosRis(s, e, "Godt");
    EXPECT_TRUE(s.Rigtigt);
    EXPECT_EQ(e.RosRis, "Godt");
    EXPECT_TRUE(e.Ledetxt.tom());
}

TEST(VisFejl, ShowsTheHintAndChangesNothingElse) {
    // An amine, because some hints end with the class word and must say "amin" here.
    VexaAlment s = opgave(lavPost(Klasse::Amin, 3, 1, 0, {}, {Kode::Methyl, 0}));
    s.Rigtigt = false;
    s.FejlPos = 7;
    TekstEtiketter e;
    e.Ledetxt = "ledetekst";
    struct {
        int kode;
        const char* tekst;
    } const tilfaelde[] = {
        {0, "Fejl! - ikke identificeret"},
        {21, "Fejl! - ikke identificeret"},
        {32, "Fejl! - ikke identificeret"},
        {50, "Fejl! - ikke identificeret"},
        {255, "Fejl! - ikke identificeret"},
        {1, "Der skal ikke være \"-\" mellem substituenter og stamnavn"},
        {10, "Husk \"di\", \"tri\" osv. når samme substituent optræder flere gange"},
        {17, "Der skal ikke \"-\" mellem substituenterne i en amin"},
        {28, "Der skal ikke \"-\" før amin"},
        {34, "\"cyclo\" skal ikke staves med k"},
        {38, "Husk: Den sidegruppe, der kommer først i alfabetet, skal have nr.1!"},
        {49, "Du har vist fået for meget med!"},
    };
    for (const auto& t : tilfaelde) {
        // The cast lets the table hold plain numbers, including 255, which has no hint of its own
        // and gets the general text.
        VisFejl(s, e, static_cast<Fejlkode>(t.kode));
        EXPECT_EQ(tilUtf8(e.RosRis), t.tekst) << t.kode;
    }
    EXPECT_EQ(e.Ledetxt, "ledetekst");
    EXPECT_FALSE(s.Rigtigt);
    EXPECT_EQ(s.FejlPos, 7);
}

// Without a prefix the name has two groups, and the one in question comes first; with a prefix
// such as "ethyl" in front it is the middle one.
TEST(VisFejl, Code26NamesTheGroupByWhetherThereIsAPrefix) {
    Navnedele navn;
    EXPECT_EQ(tilUtf8(FejlTekst(navn, Fejlkode::FejlIMidtersteGruppe)), "Fejl i første gruppe");
    navn.Forled = "ethyl";
    EXPECT_EQ(tilUtf8(FejlTekst(navn, Fejlkode::FejlIMidtersteGruppe)), "Fejl i midterste gruppe");
    navn.Endelse = "ether";
    EXPECT_EQ(tilUtf8(FejlTekst(navn, Fejlkode::BindestregFoerEndelse)),
              "Der skal ikke \"-\" før ether");
}

// FindFejl both returns the code and stores it in the assessment, and the two must agree.
TEST(FindFejl, SomethingInFrontOfARightEndWithoutPrefixIsTooMuch) {
    // No answer reaches this through the check (a right end needs a prefix of
    // more than three characters), so the record is set up by hand.
    VexaAlment s = opgave(lavPost(Klasse::Alkan, 4));
    Bedoemmelse b;
    b.SvarTekst = "xbutan";
    b.Navnekrop = "butan";
    b.FuldtNavn = "butan";
    // The length of the whole answer "xbutan", one more than the five characters of "butan"; the
    // extra one is the surplus that code 49 reports.
    b.Halelaengde = 6;
    b.SlutRigtig = true;
    EXPECT_EQ(Nummer(FindFejl(s, b)), 49);
    EXPECT_EQ(b.Kode, Fejlkode::ForMegetMed);
}

} // namespace
