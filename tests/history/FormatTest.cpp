// The history's text: one training written as a line and read back, damaged
// lines skipped and named, a foreign or newer file refused, the bound of
// 1,000 trainings, and the time of day as it is written.
#include "history/Historik.h"
#include "history/Regneark.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

namespace vexa::test {
namespace {

using namespace historik;

/// 2-methylpropan as a small record: the chain of three with a methyl
/// group above position 2.
Traeningspost lilleTraening(std::int32_t point) {
    Traeningspost p;
    p.tidspunkt = "2026-12-15T20:01:02+01:00";
    p.betingelser.StofValg = 21;
    p.betingelser.Niveau = 2;
    p.betingelser.TilladteSidegrupper[4] = true;
    p.betingelser.TilladteSidegrupper[5] = true;
    p.betingelser.Tidsgraense = 600;
    p.point = point;
    // The points tell the trainings apart; never more than were possible.
    p.muligePoint = std::max(35, point);
    Opgavepost o;
    o.stof.Stoftype = 0;
    o.stof.Kaedelaengde = 3;
    o.stof.AntalTilladte = 2;
    o.stof.AntalSidegrupper = 1;
    o.stof.Startforlaengelse = -1;
    o.stof.Slutforlaengelse = -1;
    o.stof.Pladser[2][1] = Kode::Methyl;
    o.navn = "2-methylpropan";
    o.tips = {{Fejlkode::GlemtEllerGaltTal, "Glemt tal eller galt tal?"_w}};
    o.forsoeg = 2;
    o.udfald = Opgaveudfald::Loest;
    o.betingelser = p.betingelser;
    p.opgaver.push_back(o);
    return p;
}

const std::string Linje =
    R"({"tidspunkt":"2026-12-15T20:01:02+01:00","stofvalg":21,"niveau":2,"sidegrupper":[4,5],)"
    R"("tidsgraense":600,"point":17,"mulige_point":35,"procent":48.6,"afbrudt":false,)"
    R"("betingelser_skiftet":false,"opgaver":[{"navn":"2-methylpropan","klasse":0,)"
    R"("stofvalg":21,"niveau":2,"sidegrupper":[4,5],"stof":{"Stoftype":0,"Binding":0,"GruppeNr":0,)"
    R"("Kaedelaengde":3,"AntalTilladte":2,"AntalSidegrupper":1,"Startforlaengelse":-1,)"
    R"("Slutforlaengelse":-1,"Pladser":"0000400000000000000000000000000000000000000000000000000000000000"},)"
    R"("tips":[{"kode":13,"tekst":"Glemt tal eller galt tal?"}],"forsoeg":2,"udfald":"loest"}]})";

TEST(Historikformat, ATrainingIsOneDocumentedLineAndReadsBackTheSame) {
    EXPECT_EQ(Hovedlinje(), R"({"format":"vexanomi-historik","version":1})");
    EXPECT_EQ(TilLinje(lilleTraening(17)), Linje);

    const Laest laest = Laes(Hovedlinje() + "\n" + Linje + "\n");
    EXPECT_EQ(laest.status, Filstatus::Ok);
    EXPECT_TRUE(laest.skader.empty());
    ASSERT_EQ(laest.traeninger.size(), 1u);
    EXPECT_EQ(laest.traeninger[0], lilleTraening(17));

    // Danish letters go out as UTF-8 and come back as the program's bytes.
    Traeningspost dansk = lilleTraening(17);
    dansk.opgaver[0].tips[0].tekst = "Fejl i valg af længste kæde"_w;
    const std::string linje = TilLinje(dansk);
    EXPECT_NE(linje.find("længste kæde"), std::string::npos);
    EXPECT_EQ(Laes(Hovedlinje() + "\n" + linje).traeninger.at(0), dansk);

    // A line written before the tasks kept their options: each task has its
    // training's, and nothing changed.
    const std::string gammel =
        R"({"tidspunkt":"2026-12-15T20:01:02+01:00","stofvalg":21,"niveau":2,"sidegrupper":[4,5],)"
        R"("tidsgraense":600,"point":17,"mulige_point":35,"procent":48.6,"afbrudt":false,"opgaver":)"
        R"([{"navn":"2-methylpropan","klasse":0,"stof":{"Stoftype":0,"Binding":0,"GruppeNr":0,)"
        R"("Kaedelaengde":3,"AntalTilladte":2,"AntalSidegrupper":1,"Startforlaengelse":-1,)"
        R"("Slutforlaengelse":-1,"Pladser":"0000400000000000000000000000000000000000000000000000000000000000"},)"
        R"("tips":[{"kode":13,"tekst":"Glemt tal eller galt tal?"}],"forsoeg":2,"udfald":"loest"}]})";
    EXPECT_EQ(Laes(Hovedlinje() + "\n" + gammel).traeninger.at(0), lilleTraening(17));

    // A task posed at another level and with iodo allowed: kept per task,
    // and the training marked, also when a script left the mark out.
    Traeningspost skiftet = lilleTraening(17);
    skiftet.opgaver[0].betingelser.Niveau = 4;
    skiftet.opgaver[0].betingelser.TilladteSidegrupper[6] = true;
    skiftet.betingelserSkiftet = true;
    std::string skiftetLinje = TilLinje(skiftet);
    EXPECT_NE(skiftetLinje.find(R"("betingelser_skiftet":true,)"), std::string::npos);
    EXPECT_NE(skiftetLinje.find(R"("klasse":0,"stofvalg":21,"niveau":4,"sidegrupper":[4,5,6],)"),
              std::string::npos);
    EXPECT_EQ(Laes(Hovedlinje() + "\n" + skiftetLinje).traeninger.at(0), skiftet);
    skiftetLinje.replace(skiftetLinje.find(R"("betingelser_skiftet":true,)"), 27, "");
    EXPECT_EQ(Laes(Hovedlinje() + "\n" + skiftetLinje).traeninger.at(0), skiftet);
}

TEST(Historikformat, DamagedLinesAreSkippedAndNamed) {
    const auto aendret = [](std::string_view fra, std::string_view til) {
        std::string l = Linje;
        return l.replace(l.find(fra), fra.size(), til);
    };
    const std::string linjer[] = {
        Linje,
        Linje.substr(0, 80), // cut off
        aendret("\"niveau\":2", "\"niveau\":3"),
        aendret("\"Pladser\":\"0", "\"Pladser\":\"x"),
        "[1,2]",
        aendret("\"loest\"", "\"vundet\""),
        // Past the signed range: read as signed it would be -100.
        aendret("\"point\":17", "\"point\":18446744073709551516"),
        aendret("\"point\":17", "\"point\":36"), // of 35 possible
        // A reader prints the time back: nothing may follow it.
        aendret("+01:00\"", "<svg onload=alert(1)>\""),
        aendret("2026-12-15T20:01:02+01:00", "2026-13-15T20:01:02+01:00"),
        Linje,
    };
    const std::size_t n = std::size(linjer);
    // A blank line after the second is skipped without a word, and the last
    // line has no line break.
    std::string tekst = Hovedlinje() + "\n" + linjer[0] + "\n" + linjer[1] + "\n\n";
    for (std::size_t i = 2; i + 1 < n; ++i)
        tekst += linjer[i] + "\n";
    tekst += linjer[n - 1];

    const Laest laest = Laes(tekst);
    EXPECT_EQ(laest.status, Filstatus::Ok);
    EXPECT_EQ(laest.traeninger.size(), 2u);
    ASSERT_EQ(laest.skader.size(), 9u);
    const std::pair<int, const char*> forventet[] = {
        {3, "linjen er ikke gyldig JSON"},
        {5, "\"niveau\" skal være 1, 2 eller 4"},
        {6, "\"Pladser\" skal være 64 hexadecimale cifre"},
        {7, "linjen er ikke et JSON-objekt"},
        {8, "\"udfald\" skal være \"loest\", \"tre_forkerte\" eller \"afbrudt\""},
        {9, "\"point\" skal være et helt tal fra 0 til 2147483647"},
        {10, "\"point\" er flere end \"mulige_point\""},
        {11, "\"tidspunkt\" er ikke et tidspunkt som 2026-12-15T20:01:02+01:00"},
        {12, "\"tidspunkt\" er ikke et tidspunkt som 2026-12-15T20:01:02+01:00"},
    };
    for (std::size_t i = 0; i < laest.skader.size(); ++i) {
        EXPECT_EQ(laest.skader[i].linje, forventet[i].first);
        EXPECT_EQ(tilUtf8(laest.skader[i].grund), forventet[i].second);
    }
}

TEST(Historikformat, ACompoundNoCarbonCanHoldIsADamagedLine) {
    // Methanoic acid with three bromine atoms on its one carbon has five
    // bonds there; with one it is a compound the program can pose.
    const auto medPladser = [](std::string_view pladser) {
        std::string l = Linje;
        l.replace(l.find("\"klasse\":0"), 10, "\"klasse\":7");
        l.replace(l.find("\"Stoftype\":0"), 12, "\"Stoftype\":7");
        l.replace(l.find("\"Kaedelaengde\":3"), 16, "\"Kaedelaengde\":1");
        const std::size_t p = l.find("\"Pladser\":\"") + 11;
        return l.replace(p, pladser.size(), pladser);
    };
    const Laest laest =
        Laes(Hovedlinje() + "\n" + medPladser("11100000") + "\n" + medPladser("10000000"));
    EXPECT_EQ(laest.status, Filstatus::Ok);
    ASSERT_EQ(laest.skader.size(), 1u);
    EXPECT_EQ(laest.skader[0].linje, 2);
    EXPECT_EQ(tilUtf8(laest.skader[0].grund),
              "\"stof\" er ikke et stof, programmet kan have stillet");
    ASSERT_EQ(laest.traeninger.size(), 1u);
    EXPECT_EQ(laest.traeninger[0].opgaver.at(0).stof.Pladser[1][1], Kode::Brom);
}

TEST(Historikformat, AForeignOrNewerFileIsNeitherReadNorOverwritten) {
    const struct {
        std::string tekst;
        Filstatus status;
        const char* beskrivelse;
    } tilfaelde[] = {
        {"hej\n" + Linje, Filstatus::Fremmed, "filen er ikke en historik fra Vexanomi"},
        {R"({"format":"noget andet","version":1})", Filstatus::Fremmed,
         "filen er ikke en historik fra Vexanomi"},
        {R"({"format":"vexanomi-historik","version":2})"
         "\n" +
             Linje,
         Filstatus::NyereVersion,
         "historikken er skrevet af en nyere udgave af Vexanomi (version 2), som denne udgave "
         "ikke kan læse"},
        // The spreadsheet export has no tasks to rebuild the trainings from.
        {SomRegneark({lilleTraening(35)}), Filstatus::Regneark,
         "filen er det regneark, \"Gem min historik…\" gemmer. Det har kun én linje pr. "
         "træning og ikke dens opgaver, så historikken kan ikke bygges op af det. Gem og indlæs "
         "historikfilen (.jsonl) i stedet"},
        // The same as a browser reads it, its byte-order mark taken away.
        {SomRegneark({lilleTraening(35)}).substr(3), Filstatus::Regneark,
         "filen er det regneark, \"Gem min historik…\" gemmer. Det har kun én linje pr. "
         "træning og ikke dens opgaver, så historikken kan ikke bygges op af det. Gem og indlæs "
         "historikfilen (.jsonl) i stedet"},
    };
    for (const auto& c : tilfaelde) {
        SCOPED_TRACE(c.tekst);
        const Laest laest = Laes(c.tekst);
        EXPECT_EQ(laest.status, c.status);
        EXPECT_TRUE(laest.traeninger.empty());
        EXPECT_EQ(tilUtf8(Beskrivelse(laest)), c.beskrivelse);
    }
    // An empty text is a history without trainings.
    EXPECT_EQ(Laes("").status, Filstatus::Ok);
    EXPECT_TRUE(Laes("").traeninger.empty());
}

TEST(Historikformat, NoTrainingIsDroppedHoweverManyThereAre) {
    // Earlier versions kept only the last 1,000 and dropped the oldest
    // without a word.
    std::vector<Traeningspost> mange;
    for (int i = 1; i <= 1002; ++i)
        mange.push_back(lilleTraening(i));
    const Laest laest = Laes(SomTekst(mange));
    ASSERT_EQ(laest.traeninger.size(), 1002u);
    EXPECT_EQ(laest.traeninger.front().point, 1);
    EXPECT_EQ(laest.traeninger.back().point, 1002);
}

TEST(Historikformat, TheTimeOfDayIsLocalTimeWithItsOffset) {
    const char* const gammel = std::getenv("TZ");
    const std::string gem = gammel ? gammel : "";
    const struct {
        const char* tz;
        std::time_t t;
        const char* forventet;
    } tilfaelde[] = {
        {"UTC0", 365 * 86400, "1971-01-01T00:00:00+00:00"},
        {"<+0530>-5:30", 0, "1970-01-01T05:30:00+05:30"},
        {"<-03>3", 86399, "1970-01-01T20:59:59-03:00"},
    };
    for (const auto& c : tilfaelde) {
        ::setenv("TZ", c.tz, 1);
        ::tzset();
        EXPECT_EQ(Tidspunkt(c.t), c.forventet) << c.tz;
    }
    if (gammel)
        ::setenv("TZ", gem.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace vexa::test
