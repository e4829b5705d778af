/*
 * Poses a fixed compound as the task, gives the checker a typed answer and compares the fault
 * code, the right/wrong flag, the fault position and the label texts with what is expected. The
 * compounds are constants; each table row points to one, and the shared test body makes a fresh
 * state from it, so no row depends on another. Three tables feed that body, for normalising,
 * accepted variants and fault analysis. The tests after them call the checker repeatedly on one
 * state, to show what a call draws from the random generator and what it leaves alone. Texts are
 * UTF-8 here and converted to one byte per character for the checker, so fault positions count
 * characters from 1.
 */
#include "Stofbygger.h"

#include "evaluation/VexaEvaluer.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::test;

namespace {

using K = Sidegruppe;

// The compounds of the cases below, as records.
const Stofpost MethylPropan = lavPost(Klasse::Alkan, 3, 0, 0, {{2, Kode::Methyl}});
// The third argument is the position of the functional group: lavPost puts the hydroxy code on
// place 1 of position 2 in a chain of three.
const Stofpost Propan2ol = lavPost(Klasse::Alkohol, 3, 2);
// Both methyls land on place 1, because each goes to the first free place of its own position.
const Stofpost DimethylButan =
    lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Methyl}, {3, Kode::Methyl}});
const Stofpost MethylPentan = lavPost(Klasse::Alkan, 5, 0, 0, {{3, Kode::Methyl}});
// The groups are listed by position, but the name puts them in alphabetical order, so this record
// must come out as "3-ethyl-2-methylpentan".
const Stofpost EthylMethylPentan =
    lavPost(Klasse::Alkan, 5, 0, 0, {{2, Kode::Methyl}, {3, Kode::Ethyl}});
// The last two numbers place the multiple bond: it starts at position 2 and is double, so lavPost
// occupies place 2 of positions 2 and 3. The acid group takes places 1, 2 and 4 of position 1.
const Stofpost But2ensyre = lavPost(Klasse::Carboxylsyre, 4, 2, 2);
// Same chain with a triple bond, which occupies places 1 and 2 of both positions 2 and 3.
const Stofpost But2ynsyre = lavPost(Klasse::Carboxylsyre, 4, 2, 3);
const Stofpost Propen = lavPost(Klasse::AlkenAlkyn, 3, 1, 2);
// Closing the ring occupies places 3 and 4 of position 6 and place 4 of position 1, so place 1 is
// still free for the methyl on position 1.
const Stofpost DimethylCyclohexan =
    lavPost(Klasse::Cycloalkan, 6, 0, 0, {{1, Kode::Methyl}, {3, Kode::Methyl}});
// On a benzene ring place 1 of each position is occupied beforehand, so both chlorines end up on
// place 2.
const Stofpost Dichlorbenzen12 =
    lavPost(Klasse::Benzen, 6, 0, 0, {{1, Kode::Chlor}, {2, Kode::Chlor}});
const Stofpost Dichlorbenzen13 =
    lavPost(Klasse::Benzen, 6, 0, 0, {{1, Kode::Chlor}, {3, Kode::Chlor}});
const Stofpost Dimethylbenzen12 =
    lavPost(Klasse::Benzen, 6, 0, 0, {{1, Kode::Methyl}, {2, Kode::Methyl}});
const Stofpost Methylbenzen = lavPost(Klasse::Benzen, 6, 0, 0, {{1, Kode::Methyl}});
const Stofpost TrimethylOctan =
    lavPost(Klasse::Alkan, 8, 0, 0, {{2, Kode::Methyl}, {3, Kode::Methyl}, {4, Kode::Methyl}});
const Stofpost Decan = lavPost(Klasse::Alkan, 10);
// The chain length of an amine counts the nitrogen as position 1. Length 3 is therefore nitrogen
// plus an ethyl, and the two codes in the last argument add two more ethyls.
const Stofpost Triethylamin = lavPost(Klasse::Amin, 3, 1, 0, {}, {Kode::Ethyl, Kode::Ethyl});
// Length 2 leaves one carbon after the nitrogen, which is the methyl of the name; the two ethyls
// come from the codes.
const Stofpost DiethylMethylamin = lavPost(Klasse::Amin, 2, 1, 0, {}, {Kode::Ethyl, Kode::Ethyl});
const Stofpost Methylamin = lavPost(Klasse::Amin, 2, 1);
// The oxygen is position 1 in the same way: length 3 gives an ethyl, and the methyl is the code on
// place 1. The second code is not used for an ether.
const Stofpost EthylMethylEther = lavPost(Klasse::Ether, 3, 1, 0, {}, {Kode::Methyl, 0});
const Stofpost MethylPropylEther = lavPost(Klasse::Ether, 4, 1, 0, {}, {Kode::Methyl, 0});
const Stofpost EthylMethylPropylamin =
    lavPost(Klasse::Amin, 4, 1, 0, {}, {Kode::Ethyl, Kode::Methyl});
// Position 1 is the carbon of the methyl part, and positions 2 and 3 are the acid part, with the
// carbonyl on position 2. The chlorine on position 1 in the next record is accordingly named
// within the methyl part.
const Stofpost EthansyreMethylester = lavPost(Klasse::Ester, 3, 2);
const Stofpost EthansyreChlormethylester = lavPost(Klasse::Ester, 3, 2, 0, {{1, Kode::Chlor}});
// Two groups on the same position: the first methyl takes place 1, the second finds it taken and
// goes to place 2.
const Stofpost DimethylButanon =
    lavPost(Klasse::Keton, 4, 2, 0, {{3, Kode::Methyl}, {3, Kode::Methyl}});
// A branched group is one code on one place, so this record and the next differ in that code
// alone.
const Stofpost SecButylHeptan = lavPost(Klasse::Alkan, 7, 0, 0, {{4, Kode::SecButyl}});
const Stofpost TertButylHeptan = lavPost(Klasse::Alkan, 7, 0, 0, {{4, Kode::TertButyl}});
const Stofpost Ethansyre = lavPost(Klasse::Carboxylsyre, 2);

/// Marks in the verdict column: a first-try praise, or no check.
constexpr const char* Ros = "*ros*";

// One row: the task, the answer and the expected outcome. The record is held by pointer, so it
// must outlive the tests, as the constants above do.
struct Tilfaelde {
    const char* navn; // the program's own name for the record (UTF-8)
    const Stofpost* stof;
    const char* svar; // the answer as typed (UTF-8)
    // 0 does not by itself mean a right answer: "ethansyrexmethylester" is refused with code 0
    // because no fault was identified. That is why the flag below is stated separately.
    int kode;
    bool rigtigt;
    int fejlPos;        // -1: not checked
    const char* rosRis; // verdict label afterwards; nullptr: not checked
};

// The praises that may follow a right answer on the first try. One is picked at random, so the
// tests check membership of the list and not a particular text.
std::vector<std::string> foersteRos() {
    return {"Ja, det er rigtigt",
            "Nemlig!",
            "Ja, det er bare sagen",
            "OK",
            "Godt",
            "Fint",
            "Ja, lige i plet",
            "Den er god nok",
            "Godt gået",
            "Ikke så ringe endda"};
}

// The praises for a right answer on the second or third try. "Den er god nok - nu" is a different
// text from the first-try "Den er god nok", and the search compares whole texts, so mixing up the
// lists is noticed.
std::vector<std::string> senereRos() {
    return {"Endelig, færdigt arbejde", "Ja, så fandt du da ud af det",
            "Godt nok - til sidst",     "Ja, så er det rigtigt",
            "Den er god nok - nu",      "Jah - helt ringe er det da ikke",
            "Ja, så er de klaret",      "OK - med lidt lykke og lidt held",
            "Så lykkedes det",          "Så blev det helt rigtigt"};
}

// Both sides must be UTF-8; a label has to go through tilUtf8 first, or texts with Danish letters
// would not match.
bool indeholder(const std::vector<std::string>& liste, const std::string& t) {
    return std::find(liste.begin(), liste.end(), t) != liste.end();
}

// Holds nothing but the table row. The state is built inside the test body, so every row starts
// with the same seed, try 1 and fault position 0.
class Svar : public ::testing::TestWithParam<Tilfaelde> {};

// Runs in a fixed order: name the record, judge the answer, check that a refusal left the labels
// alone, show the hint, and last compare the verdict label.
TEST_P(Svar, IsJudgedAsExpected) {
    const Tilfaelde& t = GetParam();
    VexaAlment s = opgave(*t.stof);
    // Stops the row at once if the record has another name, since the expected code and position
    // make sense only against the name in the table.
    ASSERT_EQ(tilUtf8(s.StofNavn), t.navn) << "the name builder named the record otherwise";

    TekstEtiketter etiketter;
    // Both labels get a recognisable text first. Starting from empty labels, one that was cleared
    // could not be told from one that was never touched.
    etiketter.RosRis = "forrige";
    etiketter.Ledetxt = "ledetekst";
    const Fejlkode kode = EvaluerSvar(s, etiketter, fraUtf8(t.svar));

    EXPECT_EQ(Nummer(kode), t.kode);
    EXPECT_EQ(s.Rigtigt, t.rigtigt);
    // Position 0 is a real expectation, used for empty answers, so the mark for "not checked" has
    // to be negative.
    if (t.fejlPos >= 0) {
        EXPECT_EQ(s.FejlPos, t.fejlPos);
    }
    if (!t.rigtigt) {
        // A rejected answer leaves the labels for the caller; then the hint.
        EXPECT_EQ(etiketter.RosRis, "forrige");
        EXPECT_EQ(etiketter.Ledetxt, "ledetekst");
        // Must come after the two checks above, because it overwrites RosRis. The hint it writes
        // is what the comparison at the end of the test sees for a refused answer.
        VisFejl(s, etiketter, kode);
    } else {
        // For an accepted answer the checker itself writes the verdict and clears the prompt;
        // VisFejl is not called.
        EXPECT_TRUE(etiketter.Ledetxt.tom());
    }
    // Compares pointers, not characters. A row must use the constant Ros itself; the same text
    // written out as a new literal may have another address and would then be expected literally
    // in the label.
    if (t.rosRis == Ros) {
        EXPECT_TRUE(indeholder(foersteRos(), tilUtf8(etiketter.RosRis)))
            << tilUtf8(etiketter.RosRis);
    } else if (t.rosRis != nullptr) {
        EXPECT_EQ(tilUtf8(etiketter.RosRis), t.rosRis);
    }
}

// The fixed verdict for an accepted name of another kind than the program's own. It is not drawn
// from a list, so rows can compare it exactly.
const char* const Variant = "Ja, det navn kan også godt bruges";

// clang-format off
const Tilfaelde Normalisering[] = {
    {"2-methylpropan", &MethylPropan, " 2-Methylpropan ", 0, true, 15, Ros},
    {"2-methylpropan", &MethylPropan, "2-METHYLPROPAN", 0, true, 15, Ros},
    {"2-methylpropan", &MethylPropan, "2-methyl propan", 48, false, 9, "Der er ulovlige tegn i navnet"},
    {"2-methylpropan", &MethylPropan, "2-methylpropän", 48, false, 13, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylpropÄn", 48, false, 13, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylpröpan", 48, false, 11, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylpropan\t", 48, false, 15, nullptr},
    {"2-methylpropan", &MethylPropan, "\t2-methylpropan", 48, false, 1, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylpropan€", 48, false, 15, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylpropan😀", 48, false, 15, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methyl.propan", 48, false, 9, nullptr},
    // Æ Ø Å Ü are lower-cased and allowed, so the analysis looks at them.
    {"2-methylpropan", &MethylPropan, "2-methylpropÆn", 16, false, 13, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylpropÅn", 16, false, 13, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylprÜpan", 14, false, 11, nullptr},
    {"2-methylpropan", &MethylPropan, "2-methylprØpan", 14, false, 11, nullptr},
    {"2-methylpropan", &MethylPropan, "", 27, false, 0, nullptr},
    {"2-methylpropan", &MethylPropan, "    ", 27, false, 0, "Ingen pjat!"},
    // An ester code stands over the disallowed character.
    {"ethansyremethylester", &EthansyreMethylester, "ethansyre-methylesterä", 12, false, -1,
     "Der skal ikke være \"-\" her!"},
};

// Leaving out a locant earns ordinary praise ("propen", "methylbenzen"), while a common name or an
// o- or m- prefix gets the Variant text. The prefix must still fit the positions:
// "m-dichlorbenzen" is right for the 1,3 compound but gets code 38 for the 1,2 compound.
const Tilfaelde Varianter[] = {
    {"2-methylpropan", &MethylPropan, "methylpropan", 0, true, 1, Ros},
    {"2-methylpropan", &MethylPropan, "isobutan", 0, true, 1, Variant},
    {"propan-2-ol", &Propan2ol, "isopropylalkohol", 0, true, 1, Variant},
    {"propan-2-ol", &Propan2ol, "2-propanol", 45, false, 1,
     "Husk at den funktionelle gruppes nummer skal stå lige før endelsen"},
    {"ethansyre", &Ethansyre, "eddikesyre", 0, true, -1, Variant},
    {"1-methylbenzen", &Methylbenzen, "toluen", 0, true, -1, Variant},
    {"1-methylbenzen", &Methylbenzen, "methylbenzen", 0, true, -1, Ros},
    {"1,2-dimethylbenzen", &Dimethylbenzen12, "o-xylen", 0, true, -1, Variant},
    {"1,2-dimethylbenzen", &Dimethylbenzen12, "orthoxylen", 0, true, -1, Variant},
    {"1,2-dimethylbenzen", &Dimethylbenzen12, "o-dimethylbenzen", 0, true, -1, Variant},
    {"1,2-dichlorbenzen", &Dichlorbenzen12, "o-dichlorbenzen", 0, true, -1, Variant},
    {"1,2-dichlorbenzen", &Dichlorbenzen12, "m-dichlorbenzen", 38, false, -1, nullptr},
    {"1,3-dichlorbenzen", &Dichlorbenzen13, "m-dichlorbenzen", 0, true, -1, Variant},
    {"1,3-dichlorbenzen", &Dichlorbenzen13, "o-dichlorbenzen", 38, false, -1, nullptr},
    {"methylamin", &Methylamin, "methanamin", 0, true, -1, Variant},
    {"3,3-dimethylbutan-2-on", &DimethylButanon, "dimethylbutanon", 0, true, -1, Ros},
    {"prop-1-en", &Propen, "propen", 0, true, -1, Ros},
    {"ethansyre-1-chlormethylester", &EthansyreChlormethylester, "ethansyrechlormethylester", 0,
     true, -1, Ros},
    {"ethansyremethylester", &EthansyreMethylester, "ethansyre-methylester", 12, false, -1,
     nullptr},
};

// The fault position is the first character where answer and name part: "2,4-dimethylbutan" shares
// "2," with "2,3-dimethylbutan", which gives 3. Numbering from the wrong end turns position p of a
// five-carbon chain into 6 - p, so in "3-ethyl-4-methylpentan" ethyl keeps 3 while methyl goes
// from 2 to 4, and the answer gets code 2.
const Tilfaelde Fejlanalyse[] = {
    {"2-methylpropan", &MethylPropan, "2-methyl-propan", 1, false, 9,
     "Der skal ikke være \"-\" mellem substituenter og stamnavn"},
    {"2-methylpropan", &MethylPropan, "2,2-methylpropan", 9, false, 2, nullptr},
    {"3-methylpentan", &MethylPentan, "3-methylhexan", 14, false, 9, nullptr},
    {"3-methylpentan", &MethylPentan, "methylpentan", 5, false, 1, nullptr},
    {"2,3-dimethylbutan", &DimethylButan, "2,3-methylbutan", 10, false, 5, nullptr},
    {"2,3-dimethylbutan", &DimethylButan, "2-methylbutan", 3, false, 2, nullptr},
    {"2,3-dimethylbutan", &DimethylButan, "23-dimethylbutan", 7, false, 2, nullptr},
    {"2,3-dimethylbutan", &DimethylButan, "2,3dimethylbutan", 8, false, 4, nullptr},
    {"2,3-dimethylbutan", &DimethylButan, "2,4-dimethylbutan", 30, false, 3, "Gal nummerering"},
    {"3-ethyl-2-methylpentan", &EthylMethylPentan, "2-methyl-3-ethylpentan", 4, false, 1, nullptr},
    {"3-ethyl-2-methylpentan", &EthylMethylPentan, "3-ethyl-4-methylpentan", 2, false, 9,
     "Du nummererer fra den gale ende!"},
    {"3-ethyl-2-methylpentan", &EthylMethylPentan, "3-ethylpentan", 6, false, 8, nullptr},
    {"3-ethyl-2-methylpentan", &EthylMethylPentan, "3-ethylmethylpentan", 15, false, 8, nullptr},
    {"3-ethyl-2-methylpentan", &EthylMethylPentan, "3-ethyl-2-methylxpentan", 11, false, 17, nullptr},
    {"propan-2-ol", &Propan2ol, "propan-3-ol", 25, false, 8, nullptr},
    {"propan-2-ol", &Propan2ol, "propan-1-ol", 47, false, 8, nullptr},
    {"propan-2-ol", &Propan2ol, "propan2ol", 8, false, 7, nullptr},
    {"propan-2-ol", &Propan2ol, "propanol", 31, false, 7, nullptr},
    {"propan-2-ol", &Propan2ol, "propan-2-al", 16, false, 10, nullptr},
    {"but-2-ensyre", &But2ensyre, "butansyre", 19, false, 4, "Har du overset dobbeltbindingen"},
    {"but-2-ynsyre", &But2ynsyre, "butansyre", 20, false, 4, "Har du overset trippelbindingen"},
    {"1,3-dimethylcyclohexan", &DimethylCyclohexan, "1,5-dimethylcyclohexan", 37, false, 3, nullptr},
    {"1,3-dimethylcyclohexan", &DimethylCyclohexan, "1,3-dimethylcyklohexan", 34, false, 15,
     "\"cyclo\" skal ikke staves med k"},
    {"1,3-dimethylcyclohexan", &DimethylCyclohexan, "1,3-dimethylhexan", 33, false, 13, nullptr},
    {"1,3-dimethylcyclohexan", &DimethylCyclohexan, "2,4-dimethylcyclohexan", 38, false, 1, nullptr},
    {"1,2-dichlorbenzen", &Dichlorbenzen12, "1,2-dichlorbenzenol", 35, false, 18, nullptr},
    {"1,2-dichlorbenzen", &Dichlorbenzen12, "1,2-dichlorhexan", 36, false, 12, nullptr},
    {"2,3,4-trimethyloctan", &TrimethylOctan, "2,3,4-trimethyloktan", 39, false, 17,
     "octan staves med \"c\""},
    {"2,3,4-trimethyloctan", &TrimethylOctan, "octan", 27, false, 1, nullptr},
    {"decan", &Decan, "dekan", 42, false, 3, nullptr},
    {"triethylamin", &Triethylamin, "ethylethylethylamin", 10, false, 1, nullptr},
    {"diethylmethylamin", &DiethylMethylamin, "ethylethylmethylamin", 10, false, 1, nullptr},
    {"ethylmethylether", &EthylMethylEther, "ethyl-methylether", 17, false, 6,
     "Der skal ikke \"-\" mellem substituenterne i en ether"},
    {"ethylmethylether", &EthylMethylEther, "methylethylether", 4, false, 1, nullptr},
    {"ethylmethylether", &EthylMethylEther, "ethylmethyl-ether", 28, false, 12,
     "Der skal ikke \"-\" før ether"},
    {"ethylmethylether", &EthylMethylEther, "ethylpropylether", 24, false, 6, nullptr},
    // The middle group is missing: which group that is depends on the prefix.
    {"methylpropylether", &MethylPropylEther, "butylpropylether", 26, false, 1,
     "Fejl i første gruppe"},
    {"ethylmethylpropylamin", &EthylMethylPropylamin, "ethylbutylpropylamin", 26, false, 6,
     "Fejl i midterste gruppe"},
    // Start and end match, but a whole group is missing: no shortened form.
    {"ethylmethylpropylamin", &EthylMethylPropylamin, "ethylpropylamin", 26, false, 6,
     "Fejl i midterste gruppe"},
    // Only ethyl of methyl stands where the middle group should: no code
    // recognises that, so the fault position decides.
    {"ethylmethylether", &EthylMethylEther, "propylmethylether", 18, false, 1, nullptr},
    {"ethylmethylether", &EthylMethylEther, "xethylmethylether", 18, false, 1, nullptr},
    {"ethylmethylether", &EthylMethylEther, "ethylxmethylether", 11, false, 6, nullptr},
    {"ethansyremethylester", &EthansyreMethylester, "ethanmethylester", 29, false, 6, nullptr},
    {"ethansyremethylester", &EthansyreMethylester, "ethansyreethylester", 22, false, 10, nullptr},
    {"ethansyremethylester", &EthansyreMethylester, "ethansyrexmethylester", 0, false, 10,
     "Fejl! - ikke identificeret"},
    {"4-sec-butylheptan", &SecButylHeptan, "4-secbutylheptan", 23, false, 6, nullptr},
    {"4-sec-butylheptan", &SecButylHeptan, "4-sek-butylheptan", 46, false, 5,
     "Sec-butyl staves med c!"},
    {"4-sec-butylheptan", &SecButylHeptan, "4-butylheptan", 6, false, 3, nullptr},
    {"4-tert-butylheptan", &TertButylHeptan, "4-tertbutylheptan", 23, false, 7, nullptr},
    {"4-tert-butylheptan", &TertButylHeptan, "4-tert-butylheptan", 0, true, 19, Ros},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Normalisering, Svar, ::testing::ValuesIn(Normalisering));
// The rows are numbered from 0 in the test names, so a row inserted in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Varianter, Svar, ::testing::ValuesIn(Varianter));
// ValuesIn takes its length from the array; a row added to the table is run without further
// changes.
INSTANTIATE_TEST_SUITE_P(Fejlanalyse, Svar, ::testing::ValuesIn(Fejlanalyse));

// The position is set to 77 because a fresh state has 0, which could not show whether the checker
// had written a 0 of its own. An answer of blanks is trimmed to nothing and treated alike.
TEST(EvaluerSvar, AnEmptyAnswerLeavesTheFaultPosition) {
    VexaAlment s = opgave(MethylPropan);
    s.FejlPos = 77;
    TekstEtiketter e;
    EXPECT_EQ(Nummer(EvaluerSvar(s, e, "")), 27);
    EXPECT_EQ(Nummer(EvaluerSvar(s, e, "   ")), 27);
    EXPECT_EQ(s.FejlPos, 77);
    EXPECT_FALSE(s.Rigtigt);
}

// One state is used for all three tries, so this also shows that an earlier refusal does not
// colour the next verdict.
TEST(EvaluerSvar, TheSameAnswerGetsTheSameVerdictOnEveryTry) {
    VexaAlment s = opgave(Propan2ol);
    TekstEtiketter e;
    for (std::uint8_t forsoeg = 1; forsoeg <= 3; ++forsoeg) {
        s.Forsoeg = forsoeg;
        EXPECT_EQ(Nummer(EvaluerSvar(s, e, "2-propanol")), 45);
        EXPECT_FALSE(s.Rigtigt);
    }
}

TEST(EvaluerSvar, ARightAnswerDrawsOnePraiseWordedByTheTry) {
    VexaAlment s = opgave(MethylPropan);
    TekstEtiketter e;
    // Thirty rounds per try, since the praise is random and a single draw would show little of the
    // list in use.
    for (std::uint8_t forsoeg : {1, 2, 3}) {
        for (int gang = 0; gang < 30; ++gang) {
            s.Forsoeg = forsoeg;
            auto forventet = s.Tilfaeldighed;
            // Advances a copy of the generator by one step before the call. Comparing the whole
            // generator state afterwards reveals both a missing draw and an extra one, either of
            // which would shift every later random choice from the same seed.
            forventet.discard(1);
            ASSERT_EQ(Nummer(EvaluerSvar(s, e, "2-methylpropan")), 0);
            EXPECT_TRUE(s.Rigtigt);
            EXPECT_EQ(s.Tilfaeldighed, forventet) << "exactly one number is drawn per praise";
            // The chosen function returns a temporary vector; binding it to a const reference
            // keeps it alive to the end of the loop body.
            const auto& liste = forsoeg == 1 ? foersteRos() : senereRos();
            EXPECT_TRUE(indeholder(liste, tilUtf8(e.RosRis))) << tilUtf8(e.RosRis);
        }
    }
}

// The verdict for a variant is a fixed text, so the generator must be left exactly as it was.
TEST(EvaluerSvar, AVariantDrawsNoNumber) {
    VexaAlment s = opgave(MethylPropan);
    TekstEtiketter e;
    const auto foer = s.Tilfaeldighed;
    EXPECT_EQ(Nummer(EvaluerSvar(s, e, "isobutan")), 0);
    EXPECT_EQ(s.Tilfaeldighed, foer);
}

TEST(EvaluerSvar, AnAnswerLongerThanAnyNameIsJudgedWithoutBeingCutIntoARightOne) {
    VexaAlment s = opgave(MethylPropan);
    TekstEtiketter e;
    const std::string blanke(2000, ' ');
    // The answer is 4014 characters long, but the blanks must be removed before any limit on
    // length applies, or the 14 that matter would be lost.
    EXPECT_EQ(Nummer(EvaluerSvar(s, e, blanke + "2-methylpropan" + blanke)), 0);
    EXPECT_TRUE(s.Rigtigt);
    // Cutting this answer down to 14 characters would make it right, so the surplus must still
    // count. The first 14 characters agree, which puts the fault at 15.
    EXPECT_NE(Nummer(EvaluerSvar(s, e, "2-methylpropan" + std::string(3000, 'x'))), 0);
    EXPECT_FALSE(s.Rigtigt);
    EXPECT_EQ(s.FejlPos, 15);
}

} // namespace
