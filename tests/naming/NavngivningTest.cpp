// The name builder on hand-made records: every worked example, the edge cases
// that matter and the records that showed wrong molecules before, each checked
// for its name and for naming the molecule that was drawn.
#include "Fixtur.h"
#include "Molekyle.h"

#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vexa::test {
namespace {

using K = Skelet;
// The triples in the tables read carbon, place on that carbon, group code, so {2, 1, M} hangs a
// methyl in place 1 of carbon 2. Some rows write the code as a plain number: 1 comes out as brom
// and 2 as chlor in the expected names.
constexpr int M = Kode::Methyl;

// One table row, filled by position. In the optional fields {} means the value is not checked,
// while "" is a real expectation that the text is empty, so the two must not be swapped.
struct Tilfaelde {
    const char* hvad;
    // The record as drawn. It has to stay unchanged, because the final comparison needs the
    // molecule from before LavNavn renumbered it.
    Stofpost stof;
    const char* navn;
    std::optional<std::string> forled{};
    // For a chain this is the prefix as read from the other end: methyls on 2 and 3 of pentane sit
    // on 6-2=4 and 6-3=3, giving 3,4-dimethyl. For an ester the same field holds the prefix of the
    // alcohol part, such as -2-methyl.
    std::optional<std::string> modsat{};
    // Holds a locant with its hyphens, with a leading one when a prefix stands before it ("-2-"
    // against "2-"). For ethers and amines it holds the multiplier instead, "di" or "tri".
    std::optional<std::string> stedtal{};
    // True when both directions give equally good numbers, even if the prefix text then settles
    // which one is used. A chain without groups also counts as a tie.
    std::optional<bool> uafgjort{};
    // Expected position of the functional group after naming, which may differ from the drawn one:
    // an OH drawn on 3 of 4 carbons ends on 2.
    std::optional<int> gruppeNr{};
    std::optional<int> laengde{};
};

// Reads the name parts back into a molecule and compares it with the drawn one. The first argument
// must be the record from before LavNavn. The return type is void because ASSERT_EQ leaves the
// function with a plain return.
void tjekSammeMolekyle(const Stofpost& tegnet, const Navnedele& navn) {
    std::string fejl;
    const Molekyle navngivet = FraNavn(navn, fejl);
    // Stops here when the parts cannot be read, since the molecule is then empty and a second
    // failure about its form would only hide the reason.
    ASSERT_EQ(fejl, "") << "name parts: " << tilUtf8(navn.Forled) << " | " << tilUtf8(navn.Stedtal)
                        << " | " << tilUtf8(navn.Stamme);
    // Canonical forms are compared rather than atom lists, because the name and the drawing number
    // the same atoms differently.
    EXPECT_EQ(KanoniskForm(navngivet), KanoniskForm(FraStof(tegnet)));
}

// Runs one row: names a copy of the record, checks the joined name and whichever optional values
// the row gives, then checks that the name parts still denote the drawn molecule.
void tjek(const Tilfaelde& t) {
    // Adds the row's label to each failure below, including those raised inside tjekSammeMolekyle;
    // without it a failure in a table loop would not say which row it came from.
    SCOPED_TRACE(t.hvad);
    // LavNavn writes its renumbering and re-routing into the record it is given, so it works on a
    // copy.
    Stofpost stof = t.stof;
    Navnedele navn;
    LavNavn(stof, navn);
    EXPECT_EQ(tilUtf8(SamletNavn(navn, stof.Stoftype)), t.navn);
    if (t.forled) {
        EXPECT_EQ(navn.Forled.str(), *t.forled);
    }
    if (t.modsat) {
        EXPECT_EQ(navn.ModsatForled.str(), *t.modsat);
    }
    if (t.stedtal) {
        EXPECT_EQ(navn.Stedtal.str(), *t.stedtal);
    }
    // Tests whether the row gives a value, not what the value is, so a row that expects false is
    // checked too.
    if (t.uafgjort) {
        EXPECT_EQ(navn.Uafgjort, *t.uafgjort);
    }
    if (t.gruppeNr) {
        // Read from the working copy, since the new position is written to the record and not to
        // the name parts.
        EXPECT_EQ(stof.GruppeNr, *t.gruppeNr);
    }
    if (t.laengde) {
        EXPECT_EQ(stof.Kaedelaengde, *t.laengde);
    }
    // Uses t.stof and not the working copy. A mistake made while re-routing would alter the copy
    // and the name alike, and comparing those two would miss it.
    tjekSammeMolekyle(t.stof, navn);
}

TEST(LavNavn, WorkedExamplesOfChainsRingsAndClasses) {
    // In these records an ester's acid part starts at gruppeNr: with L 6 and G 4, carbons 4 to 6
    // are propansyre and 1 to 3 the propyl, so methyl on 5 becomes acid locant 2. In ethers and
    // amines position 1 is the oxygen or nitrogen, so L 3 leaves an ethyl.
    const std::vector<Tilfaelde> tilfaelde = {
        {"pentane, methyl on 2 and 3", LavStofpost(K{.laengde = 5}, {{2, 1, M}, {3, 1, M}}),
         "2,3-dimethylpentan", "2,3-dimethyl", "3,4-dimethyl", "", false},
        {"heptane, methyl on 3, ethyl on 5: complete tie",
         LavStofpost(K{.laengde = 7}, {{3, 1, M}, {5, 1, Kode::Ethyl}}), "3-ethyl-5-methylheptan",
         "3-ethyl-5-methyl", "5-ethyl-3-methyl", "", true},
        {"butene from carbon 1, methyl on 2",
         LavStofpost(K{.klasse = 1, .laengde = 4, .gruppeNr = 1, .binding = 2}, {{2, 1, M}}),
         "2-methylbut-1-en",
         "2-methyl",
         {},
         "-1-"},
        {"butanol, OH on 3, methyl on 2",
         LavStofpost(K{.klasse = 4, .laengde = 4, .gruppeNr = 3}, {{2, 2, M}}),
         "3-methylbutan-2-ol",
         "3-methyl",
         {},
         "-2-",
         {},
         2},
        {"ester L 4, G 2, methyl on 3",
         LavStofpost(K{.klasse = 10, .laengde = 4, .gruppeNr = 2}, {{3, 1, M}}),
         "2-methylpropansyremethylester", "2-methylpropansyre", "", ""},
        {"cyclohexane, methyl on 3 and 4",
         LavStofpost(K{.klasse = 2, .laengde = 6}, {{3, 1, M}, {4, 2, M}}),
         "1,2-dimethylcyclohexan", "1,2-dimethyl"},
        {"amine L 3, ethyl and hydrogen on the nitrogen",
         LavStofpost(K{.klasse = 9, .laengde = 3, .gruppeNr = 1}, {{1, 1, Kode::Ethyl}}),
         "diethylamin",
         "",
         {},
         "di"},
        {"2-methylbutane", LavStofpost(K{.laengde = 4}, {{2, 1, M}}), "2-methylbutan"},
        {"pentan-2-one",
         LavStofpost(K{.klasse = 6, .laengde = 5, .gruppeNr = 2}, {}),
         "pentan-2-on",
         "",
         {},
         "2-"},
        {"but-2-enoic acid",
         LavStofpost(K{.klasse = 7, .laengde = 4, .gruppeNr = 2, .binding = 2}, {}),
         "but-2-ensyre"},
        {"hex-1-ynal",
         LavStofpost(K{.klasse = 5, .laengde = 6, .gruppeNr = 2, .binding = 3}, {{4, 1, 1}}),
         "4-bromhex-2-ynal"},
        {"ester without groups", LavStofpost(K{.klasse = 10, .laengde = 4, .gruppeNr = 2}, {}),
         "propansyremethylester"},
        {"ester with a substituted alcohol part",
         LavStofpost(K{.klasse = 10, .laengde = 6, .gruppeNr = 4}, {{2, 1, M}, {5, 2, M}}),
         "2-methylpropansyre-2-methylpropylester", "2-methylpropansyre", "-2-methyl"},
        {"ethyl methyl ether",
         LavStofpost(K{.klasse = 8, .laengde = 3, .gruppeNr = 1}, {{1, 1, M}}), "ethylmethylether"},
        {"dimethyl ether", LavStofpost(K{.klasse = 8, .laengde = 2, .gruppeNr = 1}, {{1, 1, M}}),
         "dimethylether"},
        {"triethylamine",
         LavStofpost(K{.klasse = 9, .laengde = 3, .gruppeNr = 1},
                     {{1, 1, Kode::Ethyl}, {1, 2, Kode::Ethyl}}),
         "triethylamin",
         "",
         {},
         "tri"},
        {"diethylmethylamine",
         LavStofpost(K{.klasse = 9, .laengde = 3, .gruppeNr = 1}, {{1, 1, Kode::Ethyl}, {1, 2, M}}),
         "diethylmethylamin"},
        {"ethyldimethylamine",
         LavStofpost(K{.klasse = 9, .laengde = 2, .gruppeNr = 1}, {{1, 1, Kode::Ethyl}, {1, 2, M}}),
         "ethyldimethylamin"},
        {"propylamine", LavStofpost(K{.klasse = 9, .laengde = 4, .gruppeNr = 1}, {}), "propylamin"},
        {"names are joined without hyphens",
         LavStofpost(K{.klasse = 8, .laengde = 5, .gruppeNr = 1}, {{1, 1, Kode::TertButyl}}),
         "butyltert-butylether"},
    };
    // A failing row does not end the loop: the EXPECT checks carry on, and the ASSERT in the
    // helper returns only from that helper.
    for (const auto& t : tilfaelde)
        tjek(t);
}

TEST(LavNavn, EdgeCasesOfNumbering) {
    // Turning the chain treats a bond and a group differently. A double bond starting at 3 of 5
    // carbons becomes 5-3=2, as it is named by its lower carbon, while an OH on 4 becomes 5+1-4=2.
    // When the position is the same from both ends, as for OH on 3 of 5, the side groups choose:
    // methyl on 4 becomes 2.
    const std::vector<Tilfaelde> tilfaelde = {
        {"butane without groups", LavStofpost(K{.laengde = 4}, {}), "butan", "", "", "", true},
        {"methane", LavStofpost(K{.laengde = 1}, {}), "methan", "", "", "", true},
        {"a lone group on a ring gets locant 1",
         LavStofpost(K{.klasse = 2, .laengde = 6}, {{4, 1, M}}), "1-methylcyclohexan"},
        {"a lone group on benzene", LavStofpost(K{.klasse = 3, .laengde = 6}, {{3, 2, M}}),
         "1-methylbenzen"},
        {"benzene without groups", LavStofpost(K{.klasse = 3, .laengde = 6}, {}), "benzen", ""},
        {"ring: alphabetically first group gets 1",
         LavStofpost(K{.klasse = 3, .laengde = 6}, {{2, 2, M}, {5, 2, 2}}),
         "1-chlor-4-methylbenzen"},
        {"ring: direction towards the nearer group",
         LavStofpost(K{.klasse = 2, .laengde = 5}, {{2, 1, 1}, {1, 1, 1}, {4, 2, M}}),
         "1,2-dibrom-4-methylcyclopentan"},
        {"pent-2-ene drawn from carbon 3",
         LavStofpost(K{.klasse = 1, .laengde = 5, .gruppeNr = 3, .binding = 2}, {}),
         "pent-2-en",
         {},
         {},
         "2-",
         {},
         2},
        {"the same renumbering without a multiple bond",
         LavStofpost(K{.klasse = 4, .laengde = 5, .gruppeNr = 4}, {}),
         "pentan-2-ol",
         {},
         {},
         {},
         {},
         2},
        {"alcohol on the middle carbon: side groups decide",
         LavStofpost(K{.klasse = 4, .laengde = 5, .gruppeNr = 3}, {{4, 1, M}}),
         "2-methylpentan-3-ol",
         {},
         {},
         {},
         false,
         3},
        {"alcohol on the middle carbon, nothing decides",
         LavStofpost(K{.klasse = 4, .laengde = 5, .gruppeNr = 3}, {}),
         "pentan-3-ol",
         {},
         {},
         {},
         true},
        {"multiple bond in the middle: side groups decide",
         LavStofpost(K{.klasse = 1, .laengde = 4, .gruppeNr = 2, .binding = 3}, {{3, 2, 2}}),
         "2-chlorbut-2-yn",
         {},
         {},
         {},
         false,
         2},
        {"two groups on one carbon",
         LavStofpost(K{.laengde = 6}, {{2, 1, M}, {2, 2, M}, {3, 1, Kode::Ethyl}}),
         "3-ethyl-2,2-dimethylhexan", "3-ethyl-2,2-dimethyl", "4-ethyl-5,5-dimethyl"},
        {"three kinds in citation order",
         LavStofpost(K{.laengde = 5}, {{2, 1, 1}, {3, 1, 2}, {4, 1, M}}),
         "2-brom-3-chlor-4-methylpentan",
         {},
         {},
         {},
         true},
        {"tie broken by the smaller prefix text",
         LavStofpost(K{.laengde = 5}, {{2, 1, M}, {4, 1, 2}}),
         "2-chlor-4-methylpentan",
         "2-chlor-4-methyl",
         "4-chlor-2-methyl",
         {},
         true},
        {"first point of difference, not the sum",
         LavStofpost(K{.laengde = 8}, {{2, 1, 1}, {6, 1, 1}, {7, 1, 1}}), "2,3,7-tribromoctan"},
    };
    // The last row traces the locant rule: bromines on 2, 6 and 7 of octane read 2,3,7 from the
    // other end. The first numbers are equal, so the second decides, 3 against 6.
    for (const auto& t : tilfaelde)
        tjek(t);
}

TEST(LavNavn, ReRoutingThroughLongerBranches) {
    // Re-routing lets a longer branch replace the end of the chain, and the displaced end stays
    // behind as a group. Ethyl on carbon 2 of butane displaces carbon 1: the chain becomes 2+3=5
    // long and carbon 1 remains as methyl. An extension of 0 still permits an exchange of equal
    // length, as with isopropyl on 3, which leaves an ethyl and a methyl.
    const std::vector<Tilfaelde> tilfaelde = {
        {"butane, ethyl on 2, start grows by 1",
         LavStofpost(K{.laengde = 4, .startforlaengelse = 1}, {{2, 1, Kode::Ethyl}}),
         "3-methylpentan",
         {},
         {},
         {},
         {},
         {},
         5},
        {"propane, isopropyl on 1, start grows by 2",
         LavStofpost(K{.laengde = 3, .startforlaengelse = 2}, {{1, 1, Kode::Isopropyl}}),
         "2-methylpentan",
         {},
         {},
         {},
         {},
         {},
         5},
        {"methyl on 2 with start 0 changes nothing",
         LavStofpost(K{.laengde = 4, .startforlaengelse = 0}, {{2, 1, M}}),
         "2-methylbutan",
         {},
         {},
         {},
         {},
         {},
         4},
        {"isopropyl on 3 with start 0 becomes methyl and ethyl",
         LavStofpost(K{.laengde = 6, .startforlaengelse = 0}, {{3, 1, Kode::Isopropyl}}),
         "3-ethyl-2-methylhexan",
         {},
         {},
         {},
         {},
         {},
         6},
        {"tert-butyl on the last carbon is absorbed completely",
         LavStofpost(K{.laengde = 4, .slutforlaengelse = 2}, {{4, 1, Kode::TertButyl}}),
         "2,2-dimethylhexan",
         {},
         {},
         {},
         {},
         {},
         6},
        {"tert-butyl on the last carbon but one",
         LavStofpost(K{.laengde = 5, .slutforlaengelse = 1}, {{4, 1, Kode::TertButyl}}),
         "2,2,3-trimethylhexan",
         {},
         {},
         {},
         {},
         {},
         6},
        {"sec-butyl near the end",
         LavStofpost(K{.laengde = 6, .slutforlaengelse = 1}, {{5, 2, Kode::SecButyl}}),
         "3,4-dimethyloctan",
         {},
         {},
         {},
         {},
         {},
         8},
        {"isobutyl at the end of an alkene",
         LavStofpost(
             K{.klasse = 1, .laengde = 4, .gruppeNr = 1, .binding = 2, .slutforlaengelse = 2},
             {{4, 3, Kode::Isobutyl}}),
         "6-methylhept-1-en",
         {},
         {},
         {},
         {},
         1,
         7},
        {"alcohol whose OH lies before the branch is not re-routed",
         LavStofpost(K{.klasse = 4, .laengde = 6, .gruppeNr = 1, .startforlaengelse = 1},
                     {{2, 2, Kode::Ethyl}}),
         "2-ethylhexan-1-ol",
         {},
         {},
         {},
         {},
         1,
         6},
        {"alcohol on the branch carbon moves with the chain",
         LavStofpost(K{.klasse = 4, .laengde = 5, .gruppeNr = 2, .startforlaengelse = 1},
                     {{2, 2, Kode::Ethyl}}),
         "3-methylhexan-3-ol",
         {},
         {},
         {},
         {},
         3,
         6},
        {"ester: branch on the alcohol end",
         LavStofpost(K{.klasse = 10, .laengde = 5, .gruppeNr = 3, .startforlaengelse = 2},
                     {{1, 1, Kode::Ethyl}}),
         "propansyrebutylester",
         {},
         {},
         {},
         {},
         5,
         7},
        {"isobutyl and sec-butyl on carbon 4, numbered from carbon 1",
         LavStofpost(K{.laengde = 8, .startforlaengelse = 0},
                     {{4, 1, Kode::Isobutyl}, {4, 2, Kode::SecButyl}}),
         "2-methyl-4-propyl-4-sec-butyloctan",
         {},
         {},
         {},
         {},
         {},
         8},
        {"isobutyl and sec-butyl on carbon 4, numbered from the other end",
         LavStofpost(K{.laengde = 8, .startforlaengelse = 0},
                     {{4, 1, Kode::Isobutyl}, {4, 2, Kode::SecButyl}, {8, 1, 1}}),
         "1-brom-5-isobutyl-6-methyl-5-propyloctan",
         {},
         {},
         {},
         {},
         {},
         8},
    };
    // The last two rows show that the branch taken depends on the numbering. From carbon 1, taking
    // isobutyl leaves methyl on 2, where sec-butyl would leave it on 3. With bromine on carbon 8
    // the count runs from there, and taking sec-butyl leaves methyl on 6, where isobutyl would
    // leave it on 7. The lower number wins both times.
    for (const auto& t : tilfaelde)
        tjek(t);
}

// Records on which the rules as first written named another molecule or no
// molecule at all.
TEST(LavNavn, NamesDenoteTheDrawnMolecule) {
    // The row with three butyl isomers traces to eight carbons: butyl gives 4, the branch carbon 1
    // and isobutyl 3. The two displaced carbons remain as ethyl, isobutyl leaves a methyl on 2,
    // and sec-butyl stays a group.
    const std::vector<Tilfaelde> tilfaelde = {
        {"eleven groups of one kind",
         LavStofpost(K{.klasse = 2, .laengde = 6}, {{1, 1, M},
                                                    {1, 2, M},
                                                    {2, 1, M},
                                                    {2, 2, M},
                                                    {3, 1, M},
                                                    {3, 2, M},
                                                    {4, 1, M},
                                                    {4, 2, M},
                                                    {5, 1, M},
                                                    {5, 2, M},
                                                    {6, 1, M}}),
         "1,1,2,2,3,3,4,4,5,5,6-undecamethylcyclohexan"},
        {"sixteen groups of one kind",
         LavStofpost(K{.klasse = 2, .laengde = 8}, {{1, 1, M},
                                                    {1, 2, M},
                                                    {2, 1, M},
                                                    {2, 2, M},
                                                    {3, 1, M},
                                                    {3, 2, M},
                                                    {4, 1, M},
                                                    {4, 2, M},
                                                    {5, 1, M},
                                                    {5, 2, M},
                                                    {6, 1, M},
                                                    {6, 2, M},
                                                    {7, 1, M},
                                                    {7, 2, M},
                                                    {8, 1, M},
                                                    {8, 2, M}}),
         "1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8-hexadecamethylcyclooctan"},
        {"eleven groups and a kind after them",
         LavStofpost(K{.laengde = 8}, {{2, 1, M},
                                       {2, 2, M},
                                       {3, 1, M},
                                       {3, 2, M},
                                       {4, 1, M},
                                       {4, 2, M},
                                       {5, 1, M},
                                       {5, 2, M},
                                       {6, 1, M},
                                       {6, 2, M},
                                       {7, 1, M},
                                       {7, 2, Kode::Nitro}}),
         "2,2,3,3,4,4,5,5,6,6,7-undecamethyl-7-nitrooctan"},
        {"butyl taken from a carbon that also carries isobutyl and sec-butyl",
         LavStofpost(K{.laengde = 3, .startforlaengelse = 2, .slutforlaengelse = 3},
                     {{3, 1, Kode::Butyl}, {3, 2, Kode::SecButyl}, {3, 3, Kode::Isobutyl}}),
         "4-ethyl-2-methyl-4-sec-butyloctan"},
        {"two sec-butyl groups beside the isobutyl taken into the chain",
         LavStofpost(K{.klasse = 5, .laengde = 5, .slutforlaengelse = 3},
                     {{5, 1, Kode::SecButyl}, {5, 2, Kode::SecButyl}, {5, 3, Kode::Isobutyl}}),
         "5-isobutyl-6-methyl-5-sec-butyloctanal"},
    };
    for (const auto& t : tilfaelde)
        tjek(t);
}

// Looks at the record itself, not just the name. Taking isobutyl into the chain gives locants
// 5,5,7 and taking a sec-butyl gives 5,5,6, so the choice is revised. Isobutyl then becomes a side
// group in place of one sec-butyl; changing both would keep the atom count but give another
// molecule.
TEST(LavNavn, RevisionTurnsExactlyOneSecButylIntoIsobutyl) {
    Stofpost stof =
        LavStofpost(K{.klasse = 5, .laengde = 5, .slutforlaengelse = 3},
                    {{5, 1, Kode::SecButyl}, {5, 2, Kode::SecButyl}, {5, 3, Kode::Isobutyl}});
    Navnedele navn;
    LavNavn(stof, navn);
    // The five drawn carbons plus three from the branch. Both isobutyl and sec-butyl offer a path
    // of three, so the revision leaves the length alone.
    EXPECT_EQ(stof.Kaedelaengde, 8);
    // Place 1 held a sec-butyl in the drawing; place 2 held the other and must keep it.
    EXPECT_EQ(stof.Pladser[5][1], Kode::Isobutyl);
    EXPECT_EQ(stof.Pladser[5][2], Kode::SecButyl);
    // The methyl that branches off the new chain end moves from carbon 7 to carbon 6 with the
    // revision.
    EXPECT_EQ(stof.Pladser[6][1], Kode::Methyl);
    // The old place must be emptied as well, or the record would hold one methyl too many.
    EXPECT_EQ(stof.Pladser[7][1], Kode::Fri);
}

TEST(LavNavn, NamesLongerThanAHundredCharactersAreKeptWhole) {
    // Fifteen groups spread over both halves of an ester: carbons 1 to 4 form the butyl part and 5
    // to 8 the acid, so both prefixes grow long.
    const Stofpost stof =
        LavStofpost(K{.klasse = 10, .laengde = 8, .gruppeNr = 5}, {{1, 1, Kode::Isopropyl},
                                                                   {1, 2, Kode::Propyl},
                                                                   {2, 1, Kode::Nitro},
                                                                   {2, 2, Kode::Iod},
                                                                   {3, 1, Kode::Chlor},
                                                                   {3, 2, Kode::Amino},
                                                                   {4, 1, Kode::Brom},
                                                                   {4, 2, Kode::Nitro},
                                                                   {6, 1, Kode::Amino},
                                                                   {6, 2, Kode::Brom},
                                                                   {7, 1, Kode::Chlor},
                                                                   {7, 2, Kode::Iod},
                                                                   {8, 1, Kode::Nitro},
                                                                   {8, 2, Kode::Methyl},
                                                                   {8, 3, Kode::Ethyl}});
    // The constant original is kept for the comparison at the end, since LavNavn changes the
    // record it names.
    Stofpost kopi = stof;
    Navnedele navn;
    LavNavn(kopi, navn);
    const std::string samlet = tilUtf8(SamletNavn(navn, kopi.Stoftype));
    // Guards the test itself: with a shorter name the checks below would say nothing about long
    // ones.
    EXPECT_GT(samlet.size(), 100U);
    // The end of the name is what a length limit would cut off first. The groups in front are
    // covered by the comparison below.
    EXPECT_TRUE(samlet.ends_with("butylester")) << samlet;
    tjekSammeMolekyle(stof, navn);
}

TEST(LavNavn, EthersAndAminesKeepThePreviousOppositePrefix) {
    // The same name parts go through both calls on purpose, as the test is about what an earlier
    // call leaves behind.
    Navnedele navn;
    navn.ModsatForled = "3-methyl";
    Stofpost amin = LavStofpost(K{.klasse = 9, .laengde = 3, .gruppeNr = 1}, {});
    LavNavn(amin, navn);
    // LavNavn does not touch this field for an amine, so whoever reuses name parts must not take
    // it as belonging to the latest record.
    EXPECT_EQ(navn.ModsatForled, "3-methyl");
    Stofpost alkan = LavStofpost(K{.laengde = 4}, {});
    LavNavn(alkan, navn);
    // An alkane does write the field: butane has no groups, so the old text is replaced by an
    // empty one.
    EXPECT_EQ(navn.ModsatForled, "");
}

// Feeds hand-made parts straight to SamletNavn, so a failure here points at the joining and not at
// the numbering.
TEST(SamletNavn, JoinsThePartsByClass) {
    struct Raekke {
        Navnedele dele;
        std::uint8_t klasse;
        const char* navn;
    };
    // Takes the parts in a fixed order that is not the order in the finished name, where the class
    // decides the place of the locant.
    const auto dele = [](const char* f, const char* st, const char* s, const char* b,
                         const char* e) {
        Navnedele n;
        n.Forled = f;
        n.Stedtal = st;
        n.Stamme = s;
        n.Bindingsendelse = b;
        n.Endelse = e;
        return n;
    };
    // The same kind of locant lands in different places: before the ending for an alcohol
    // (butan-2-ol), before the bond ending for an alkene or aldehyde (but-1-en, prop-2-ynal). A
    // locant "2-" gets its leading hyphen on joining, while "-2-" is not given a second one. For
    // an ether the multiplier goes in front of the stem.
    const Raekke raekker[] = {
        {dele("", "2-", "but", "an", "ol"), 4, "butan-2-ol"},
        {dele("3-methyl", "-2-", "but", "an", "ol"), 4, "3-methylbutan-2-ol"},
        {dele("", "1-", "but", "en", ""), 1, "but-1-en"},
        {dele("", "", "benzen", "", ""), 3, "benzen"},
        {dele("", "", "cyclohex", "an", ""), 2, "cyclohexan"},
        {dele("", "2-", "prop", "yn", "al"), 5, "prop-2-ynal"},
        {dele("propansyre", "", "methyl", "", "ester"), 10, "propansyremethylester"},
        {dele("", "di", "methyl", "", "ether"), 8, "dimethylether"},
    };
    for (const auto& r : raekker)
        EXPECT_EQ(tilUtf8(SamletNavn(r.dele, r.klasse)), r.navn);
}

// The molecule comparison must itself tell molecules apart, or the tests above
// would prove nothing.
TEST(Molekyle, TellsIsomersApartAndSeesThroughNumbering) {
    // Goes straight from record to canonical form without any naming, so these checks do not
    // depend on LavNavn.
    const auto form = [](const Stofpost& s) { return KanoniskForm(FraStof(s)); };
    // Methyl on 2 and on 3 of butane are one molecule read from opposite ends, 5-2=3; the place on
    // the carbon must not count either.
    EXPECT_EQ(form(LavStofpost(K{.laengde = 4}, {{2, 1, M}})),
              form(LavStofpost(K{.laengde = 4}, {{3, 2, M}})));
    // The border between chain and group must vanish: propane with ethyl on its last carbon is
    // plain pentane, 3+2=5.
    EXPECT_EQ(form(LavStofpost(K{.laengde = 3}, {{3, 3, Kode::Ethyl}})),
              form(LavStofpost(K{.laengde = 5}, {})));
    // Equal atom counts are not enough: these are 2-methylpentane and 3-methylpentane.
    EXPECT_NE(form(LavStofpost(K{.laengde = 5}, {{2, 1, M}})),
              form(LavStofpost(K{.laengde = 5}, {{3, 1, M}})));
    // On the end of butane these give 2-methylheptane and 3-methylheptane. The re-routing tests
    // rely on this difference to notice a mix-up of the two groups.
    EXPECT_NE(form(LavStofpost(K{.laengde = 4}, {{1, 1, Kode::Isobutyl}})),
              form(LavStofpost(K{.laengde = 4}, {{1, 1, Kode::SecButyl}})));
    // The ring has no fixed start: methyl and bromine on 1 and 2 are the same neighbours as on 4
    // and 5.
    EXPECT_EQ(form(LavStofpost(K{.klasse = 2, .laengde = 6}, {{1, 1, M}, {2, 1, 1}})),
              form(LavStofpost(K{.klasse = 2, .laengde = 6}, {{5, 1, 1}, {4, 2, M}})));
    // Neighbouring positions against positions one carbon apart, so the distance around the ring
    // must show in the form.
    EXPECT_NE(form(LavStofpost(K{.klasse = 2, .laengde = 6}, {{1, 1, M}, {2, 1, 1}})),
              form(LavStofpost(K{.klasse = 2, .laengde = 6}, {{1, 1, M}, {3, 1, 1}})));

    std::string fejl;
    Navnedele forkert;
    // Two locants but no "di" in front of methyl, so the number of groups contradicts the number
    // of positions.
    forkert.Forled = "2,3-methyl";
    forkert.Stamme = "pent";
    forkert.Bindingsendelse = "an";
    FraNavn(forkert, fejl);
    // FraNavn has to report this rather than guess, because tjekSammeMolekyle relies on an empty
    // message to mean that the name could be read.
    EXPECT_NE(fejl, "");
}

} // namespace
} // namespace vexa::test
