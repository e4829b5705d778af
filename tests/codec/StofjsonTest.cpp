// The compound record's one JSON form: written in both forms of "Pladser"
// and read back from either, every posed compound alike, and each fault
// worded for the tool and for the history.
#include "codec/Stofjson.h"
#include "codec/Udfaldsord.h"

#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vexa::test {
namespace {

using namespace stofjson;
using Json = nlohmann::json;

/// 2-methylpropan: the chain of three with a methyl group above position 2.
Stofpost methylpropan() {
    // Pladser is indexed from 1 in both directions: [2][1] is position 2, place 1, which the JSON
    // lists below show as the first number of the second list.
    Stofpost s;
    s.Kaedelaengde = 3;
    s.AntalTilladte = 2;
    s.AntalSidegrupper = 1;
    s.Startforlaengelse = -1;
    s.Slutforlaengelse = -1;
    s.Pladser[2][1] = Kode::Methyl;
    return s;
}

// The text stops right after "Pladser":, so that either form of the places and a closing brace
// complete the record. The tests compare it with dumped text character by character, so the order
// of the fields and the lack of spaces matter.
const std::string Felter = R"({"Stoftype":0,"Binding":0,"GruppeNr":0,"Kaedelaengde":3,)"
                           R"("AntalTilladte":2,"AntalSidegrupper":1,"Startforlaengelse":-1,)"
                           R"("Slutforlaengelse":-1,"Pladser":)";
const std::string Lister = R"([[0,0,0,0],[4,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
                           R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
                           R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]])";
// Four digits for each of the 16 positions, 64 in all. Digits 1 to 4 are position 1, and the 4
// that follows is position 2, place 1: the same methyl group as in Lister.
const std::string Hexcifre = "\"0000400000000000000000000000000000000000000000000000000000000000\"";

TEST(Stofjson, BothFormsAreWrittenAsDocumentedAndReadToTheSameRecord) {
    EXPECT_EQ(TilJson(methylpropan()).dump(), Felter + Lister + "}");
    EXPECT_EQ(TilJson(methylpropan(), Pladsform::Hex).dump(), Felter + Hexcifre + "}");
    for (const std::string& pladser : {Lister, Hexcifre}) {
        // A fresh record for each form, so that nothing read from the first can make the second
        // pass.
        Stofpost laest;
        const Fejl f = Laes(Json::parse(Felter + pladser + "}"), laest);
        EXPECT_TRUE(f.ok()) << PaaEngelsk(f);
        EXPECT_EQ(laest, methylpropan());
    }
    // A number counts by the value it denotes.
    Stofpost laest;
    // 0.0 and 3e0 are parsed as floating-point numbers, yet must be taken as 0 and 3, since they
    // are whole. The fault table below has the opposite case, 2.5, which is refused.
    EXPECT_TRUE(Laes(Json::parse(R"({"Stoftype":0.0,"Binding":0,"GruppeNr":0,"Kaedelaengde":3e0,)"
                                 R"("AntalTilladte":2,"AntalSidegrupper":1,)"
                                 R"("Startforlaengelse":-1,"Slutforlaengelse":-1,"Pladser":)" +
                                 Hexcifre + "}"),
                     laest)
                    .ok());
    EXPECT_EQ(laest, methylpropan());
}

TEST(Stofjson, EveryPosedCompoundReadsBackFromBothForms) {
    auto s = std::make_unique<VexaAlment>();
    StartTrin(*s, 2027, "");
    s->StofValg = 11;
    s->Niveau = 4;
    // Allows every side group code from 1 to 13, so that the posed compounds can draw on all of
    // them.
    for (int kode = 1; kode <= 13; ++kode)
        s->TilladteSidegrupper[kode] = true;
    for (int i = 0; i < 3000; ++i) {
        const StilletOpgave opgave = StilOpgave(*s);
        for (const Pladsform form : {Pladsform::Lister, Pladsform::Hex}) {
            Stofpost laest;
            // Dumps to text and parses again, so that the round trip covers the written characters
            // and not just the JSON value in memory.
            const Fejl f = Laes(Json::parse(TilJson(opgave.genereret, form).dump()), laest);
            // ASSERT ends the test at the first compound that fails, where EXPECT could repeat one
            // fault for up to 6000 readings. The record is printed in list form whichever form
            // failed.
            ASSERT_TRUE(f.ok()) << PaaEngelsk(f) << " " << TilJson(opgave.genereret).dump();
            ASSERT_EQ(laest, opgave.genereret);
        }
    }
}

/// `Felter + Lister` with the text `fra` replaced by `til`.
Json aendret(const std::string& fra, const std::string& til, const std::string& pladser = Lister) {
    // Only the first match is replaced, so fra must be long enough to hit the intended spot. A
    // text that is not found is named by the EXPECT, after which replace throws on npos. The
    // altered text must still be valid JSON, or parse throws: the faults tested are in the record,
    // not in the syntax.
    std::string t = Felter + pladser + "}";
    const auto i = t.find(fra);
    EXPECT_NE(i, std::string::npos) << fra;
    return Json::parse(t.replace(i, fra.size(), til));
}

// Each row holds one faulty record and its two wordings. The English tells the faults apart, while
// the Danish states the rule, so "3" as a string, 2.5 and 13 share one Danish sentence for
// Kaedelaengde. In the hexadecimal rows, 40g0 keeps 64 characters but has a bad digit, and 400
// leaves 63. In the last row the seven empty lists first match at position 3, as position 2 holds
// the 4; the second of them, position 4, gets the methyl group, one beyond a chain of 3.
TEST(Stofjson, EachFaultIsToldInTheToolsAndTheHistorysWords) {
    const struct {
        Json post;
        const char* engelsk;
        const char* dansk;
    } tilfaelde[] = {
        {Json::array(), "the record must be a JSON object", "\"stof\" skal være et objekt"},
        {aendret("\"GruppeNr\":0,", ""), "field \"GruppeNr\" is missing", "\"GruppeNr\" mangler"},
        {aendret("\"Kaedelaengde\":3", "\"Kaedelaengde\":\"3\""), "Kaedelaengde must be a number",
         "\"Kaedelaengde\" skal være et helt tal fra 1 til 12"},
        {aendret("\"Kaedelaengde\":3", "\"Kaedelaengde\":2.5"),
         "Kaedelaengde must be a whole number",
         "\"Kaedelaengde\" skal være et helt tal fra 1 til 12"},
        {aendret("\"Kaedelaengde\":3", "\"Kaedelaengde\":13"),
         "Kaedelaengde 13 is outside its range 1..12",
         "\"Kaedelaengde\" skal være et helt tal fra 1 til 12"},
        {aendret("\"Startforlaengelse\":-1", "\"Startforlaengelse\":-1e300"),
         "Startforlaengelse -1.0000000000000001e+300 is outside its range -1..11",
         "\"Startforlaengelse\" skal være et helt tal fra -1 til 11"},
        // No class has a single bond as its Binding; the history read it
        // until the reader was one.
        {aendret("\"Binding\":0", "\"Binding\":1"), "Binding 1 is not allowed (0, 2 or 3)",
         "\"Binding\" skal være 0, 2 eller 3"},
        {aendret("\"Pladser\":", "\"Pladsr\":"), "field \"Pladser\" is missing",
         "\"Pladser\" mangler"},
        {aendret(",[0,0,0,0]]", "]"), "Pladser must be an array of 16 arrays",
         "\"Pladser\" skal være 16 lister med 4 pladskoder fra 0 til 15"},
        {aendret("[4,0,0,0]", "[4,0,0]"), "Pladser position 2 must be an array of 4 place codes",
         "\"Pladser\" skal være 16 lister med 4 pladskoder fra 0 til 15"},
        {aendret("[4,0,0,0]", "[4,0,16,0]"),
         "Pladser position 2 place 3 16 is outside its range 0..15",
         "\"Pladser\" skal være 16 lister med 4 pladskoder fra 0 til 15"},
        {aendret("\"Pladser\":", "\"Pladser\":null,\"x\":"),
         "Pladser must be an array of 16 arrays",
         "\"Pladser\" skal være 16 lister med 4 pladskoder fra 0 til 15"},
        {aendret("4000", "40g0", Hexcifre), "Pladser must be 64 hexadecimal digits",
         "\"Pladser\" skal være 64 hexadecimale cifre"},
        {aendret("4000", "400", Hexcifre), "Pladser must be 64 hexadecimal digits",
         "\"Pladser\" skal være 64 hexadecimale cifre"},
        // Each value in its range, but a methyl group beyond the chain's end.
        {aendret("[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]",
                 "[0,0,0,0],[4,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]"),
         "Pladser position 4 place 1: lies beyond the chain (Kaedelaengde 3) but is not 0",
         "\"stof\" er ikke et stof, programmet kan have stillet"},
    };
    for (const auto& t : tilfaelde) {
        // Names the record in a failure, as the rows share the same checks.
        SCOPED_TRACE(t.post.dump());
        Stofpost laest;
        const Fejl f = Laes(t.post, laest);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(PaaEngelsk(f), t.engelsk);
        // The Danish text is converted to UTF-8 first, to match the literals in the table, which
        // hold letters such as æ.
        EXPECT_EQ(tilUtf8(PaaDansk(f)), t.dansk);
    }
}

// Checks both directions of the history's words, but only the writing direction of the tool's.
TEST(Udfaldsord, TheHistorysAndTheToolsWordsComeFromOneTable) {
    const struct {
        Opgaveudfald udfald;
        const char* historik;
        const char* vaerktoej;
    } ord[] = {
        {Opgaveudfald::Aaben, "afbrudt", "open"},
        {Opgaveudfald::Loest, "loest", "solved"},
        {Opgaveudfald::TreForkerte, "tre_forkerte", "three wrong"},
        {Opgaveudfald::Afbrudt, "afbrudt", "broken off"},
    };
    for (const auto& o : ord) {
        EXPECT_EQ(UdfaldIHistorikken(o.udfald), o.historik);
        EXPECT_EQ(UdfaldIVaerktoejet(o.udfald), o.vaerktoej);
        // Open and broken off are both written as "afbrudt", so the way back is not unique: the
        // word reads as Afbrudt, and an open task does not survive the round trip.
        if (o.udfald != Opgaveudfald::Aaben) {
            EXPECT_EQ(UdfaldFraHistorikken(o.historik), o.udfald);
        }
    }
    // The tool's words, and an open task, are no words of the file.
    for (const char* fremmed : {"solved", "broken off", "", "aaben", "Loest"})
        EXPECT_FALSE(UdfaldFraHistorikken(fremmed).has_value()) << fremmed;
    // Three words for four outcomes: the shared "afbrudt" is listed once.
    EXPECT_EQ(UdfaldsordIHistorikken(), "\"loest\", \"tre_forkerte\" eller \"afbrudt\"");
}

} // namespace
} // namespace vexa::test
