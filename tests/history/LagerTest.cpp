// The history over its store: a training kept as it ends, the file of
// earlier versions taken over once and left in place, an import that adds
// only what is new, keeps the student's own lines and names the damaged
// lines of the file, the export, and deleting.
#include "history/Historikfil.h"
#include "history/Historikmodel.h"
#include "history/Regneark.h"
#include "history/sqlite/SqliteLager.h"

#include "state/Windows1252.h"
#include "topten/Midlertidigtbibliotek.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace vexa::test {
namespace {

using namespace historik;
using testhjaelp::MidlertidigtBibliotek;
namespace fs = std::filesystem;

// Builds a training with a single solved octan task. At most 28 points are possible, so callers
// must pass a point from 0 to 28, because the reader rejects a line with more points than
// possible.
Traeningspost traening(const char* tidspunkt, std::int32_t point) {
    Traeningspost p;
    p.tidspunkt = tidspunkt;
    p.point = point;
    p.muligePoint = 28;
    Opgavepost o;
    o.stof.Kaedelaengde = 8;
    o.stof.Startforlaengelse = o.stof.Slutforlaengelse = -1;
    o.navn = "octan";
    o.forsoeg = 1;
    o.udfald = Opgaveudfald::Loest;
    p.opgaver.push_back(o);
    return p;
}

// The three lie a day apart in the order A, B, C, and have different points. A test can therefore
// put them in out of order and still tell which one came back where.
const Traeningspost A = traening("2026-12-01T10:00:00+01:00", 28);
const Traeningspost B = traening("2026-12-02T10:00:00+01:00", 14);
const Traeningspost C = traening("2026-12-03T10:00:00+01:00", 0);

/// A line a later version may write and this one cannot read.
const std::string Ukendt = R"({"tidspunkt":"2026-12-04T10:00:00+01:00","noget nyt":true})";

// Returns the file's bytes unchanged, so that comparing two results shows whether a single byte
// was touched.
std::string laesTekst(const fs::path& fil) {
    const auto bytes = MidlertidigtBibliotek::laesAlt(fil);
    return {bytes.begin(), bytes.end()};
}

// Replaces whatever the file held. Binary mode keeps each "\n" as one byte, and the temporary
// stream is closed at the end of the statement, so the next line may already open the file.
void skriv(const fs::path& fil, const std::string& tekst) {
    std::ofstream(fil, std::ios::binary) << tekst;
}

/// The kept lines, in order.
std::vector<std::string> linjer(Historiklager& lager) {
    std::vector<std::string> ud;
    // The walk lends each line as a view, so it is copied before the callback returns. An empty
    // text from the store means that no error occurred.
    EXPECT_EQ(lager.gennemgaa([&](std::string_view l) { ud.emplace_back(l); }), "");
    return ud;
}

// Feeds a whole file text to the import as a front end would, one line at a time without its line
// break. It stops early when the import wants no more lines, and the outcome comes from afslut in
// either case.
Indlaesning::Udfald indlaes(Historiklager& lager, const std::string& fil) {
    Indlaesning ind(lager);
    std::size_t fra = 0;
    while (fra < fil.size()) {
        const std::size_t slut = fil.find('\n', fra);
        // For a last line without a line break slut is npos. The length is then far too large, and
        // substr cuts it down to the rest of the text.
        if (!ind.linje(std::string_view(fil).substr(fra, slut - fra)))
            break;
        // Stepping past the line break means that a text ending in "\n" gives no extra empty line:
        // "\n \n" is fed as two lines, "" and " ".
        fra = slut == std::string::npos ? fil.size() : slut + 1;
    }
    return ind.afslut();
}

TEST(Historiklager, KeepsEachTrainingAsItEndsInTheOrderTheyEndedAcrossReopening) {
    MidlertidigtBibliotek mappe;
    // Nothing here creates "sub", so the store has to make the missing folder itself.
    const fs::path fil = mappe / "sub" / "historik.sqlite";
    {
        SqliteLager lager(fil);
        ASSERT_EQ(lager.fejl(), "");
        Historikmodel model(lager);
        EXPECT_EQ(tilUtf8(model.udvikling().status), "0 træninger");
        // C goes in before A although A is the earlier one. The expected order A, C below
        // therefore shows that the lines come out by their time and not by when they were added.
        const Lagerlinje senere{C.tidspunkt, TilLinje(C)};
        const Lagerlinje tidligere{A.tidspunkt, TilLinje(A)};
        ASSERT_EQ(lager.tilfoej(std::span(&senere, 1)), "");
        ASSERT_EQ(lager.tilfoej(std::span(&tidligere, 1)), "");
        EXPECT_EQ(model.optegn(B), "");
    }
    // The first store went out of scope with its block, so what is read now can only come from the
    // file.
    SqliteLager lager(fil);
    Historikmodel model(lager);
    const std::vector<Traeningspost> alle = model.alle();
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[0], A);
    EXPECT_EQ(alle[1], C);
    // Recording stamps the training with the time it is kept: now, after
    // the other two.
    EXPECT_EQ(alle[2].point, 14);
    EXPECT_NE(alle[2].tidspunkt, B.tidspunkt);
    EXPECT_EQ(tilUtf8(model.udvikling().status), "3 træninger");
}

TEST(Historiklager, ADeleteRemovesWhatItsQuestionCountedNotATrainingAnotherProgramEndedMeanwhile) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.sqlite";
    // Two stores open on the same file at once stand for two running programs.
    SqliteLager foerste(fil), anden(fil);
    ASSERT_EQ(foerste.fejl(), "");
    ASSERT_EQ(anden.fejl(), "");
    Historikmodel model(foerste);
    const Lagerlinje a{A.tidspunkt, TilLinje(A)}, c{C.tidspunkt, TilLinje(C)};
    ASSERT_EQ(foerste.tilfoej(std::span(&a, 1)), "");
    // The question counts one training; while it is open, the other program
    // ends one.
    ASSERT_EQ(model.antal(), 1u);
    ASSERT_EQ(anden.tilfoej(std::span(&c, 1)), "");
    // The file now holds A and C, but the model's last count saw only A. The delete is bound to
    // that count, so the call to antal before it matters: C stays.
    ASSERT_EQ(model.slet(), "");
    EXPECT_EQ(linjer(anden), std::vector<std::string>{TilLinje(C)});
    // Asked again, it counts and deletes that one too.
    ASSERT_EQ(model.antal(), 1u);
    ASSERT_EQ(model.slet(), "");
    EXPECT_TRUE(linjer(anden).empty());
}

TEST(Historiklager, TakesTheEarlierFileOverOnceWithItsUnreadableLinesAndLeavesItInPlace) {
    MidlertidigtBibliotek mappe;
    const fs::path gammel = mappe / "historik.jsonl";
    const fs::path fil = mappe / "historik.sqlite";
    // The third line cannot be read and the fourth is blank. The first of these must be carried
    // over as it stands, the second dropped.
    const std::string tekst =
        Hovedlinje() + "\n" + TilLinje(A) + "\n" + Ukendt + "\n\n" + TilLinje(B) + "\n";
    skriv(gammel, tekst);
    {
        SqliteLager lager(fil, gammel);
        ASSERT_EQ(lager.fejl(), "");
        // Ukendt keeps its place between A and B although the time written in it, 4 December, is
        // later than B's. An unreadable line follows its neighbours in the old file, not its own
        // text.
        EXPECT_EQ(linjer(lager), (std::vector<std::string>{TilLinje(A), Ukendt, TilLinje(B)}));
        Historikmodel model(lager);
        EXPECT_EQ(tilUtf8(model.udvikling().status),
                  "2 træninger (1 beskadiget linje er sprunget over)");
        // The delete empties the whole store here, the unreadable line included.
        EXPECT_EQ(model.slet(), "");
    }
    EXPECT_EQ(laesTekst(gammel), tekst);
    // Deleted stays deleted: the old file is not taken over again.
    SqliteLager lager(fil, gammel);
    // An empty store must not count as one that has yet to take the old file over, or A, Ukendt
    // and B would be back after every delete.
    EXPECT_TRUE(linjer(lager).empty());
}

TEST(Historiklager, AFileOfTheExchangeFormatIsNotTakenForTheStoreNorOverwritten) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.jsonl";
    const std::string tekst = Hovedlinje() + "\n" + TilLinje(A) + "\n";
    skriv(fil, tekst);
    // Opening does not throw on a file it refuses. The object stays usable, keeps the reason in
    // fejl, and each later write has to report failure instead of touching the file.
    SqliteLager lager(fil);
    EXPECT_NE(tilUtf8(lager.fejl()).find("historik til udveksling"), std::string::npos);
    Historikmodel model(lager);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the message and leaves the reason after it open.
    EXPECT_EQ(tilUtf8(model.optegn(B)).rfind("Træningen kunne ikke gemmes i din historik: ", 0),
              0u);
    EXPECT_EQ(laesTekst(fil), tekst);

    skriv(fil, "Navn;Point\nIda;259\n");
    EXPECT_EQ(tilUtf8(SqliteLager(fil).fejl()),
              "filen er ikke en historik fra Vexanomi (" + fil.string() + ")");
}

TEST(Historiklager, AnotherProgramsDatabaseIsNamedAsForeignAndLeftAsItWas) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fil.c_str(), &db), SQLITE_OK);
    // This is a genuine SQLite file, so being a database is not enough to be accepted; the store
    // has to look at what is in it.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE noter (id INTEGER PRIMARY KEY, tekst TEXT);"
                           "INSERT INTO noter (tekst) VALUES ('Husk lektier');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Read only after the connection is closed, so that the bytes are the finished file.
    const std::string foer = laesTekst(fil);

    {
        SqliteLager lager(fil, mappe / "historik.jsonl");
        EXPECT_EQ(tilUtf8(lager.fejl()),
                  "filen er ikke en historik fra Vexanomi (" + fil.string() + ")");
        EXPECT_TRUE(lager.fremmed());
        Historikmodel model(lager);
        EXPECT_NE(model.optegn(A), "");
        EXPECT_EQ(model.antal(), 0u);
    }
    // Not a table added, nor its journal switched to the log.
    EXPECT_EQ(laesTekst(fil), foer);
    // SQLite records the log mode in the database header, so the byte comparison would show a
    // switch even after the log file itself had been removed on closing.
    EXPECT_FALSE(fs::exists(mappe / "historik.sqlite-wal"));

    // A store of ours is no stranger when opened again.
    const fs::path egen = mappe / "egen.sqlite";
    // The temporary store is created, filled and closed within this one statement, so the next one
    // opens a finished file.
    ASSERT_EQ(SqliteLager(egen).tilfoej(std::vector<Lagerlinje>{{A.tidspunkt, TilLinje(A)}}), "");
    SqliteLager igen(egen);
    EXPECT_EQ(igen.fejl(), "");
    EXPECT_FALSE(igen.fremmed());
    EXPECT_EQ(linjer(igen).size(), 1u);
}

TEST(Historikindlaesning, AddsOnlyWhatIsNewKeepsTheOwnLinesAndNamesTheDamagedOnes) {
    MidlertidigtBibliotek mappe;
    SqliteLager lager(mappe / "historik.sqlite");
    // The unreadable line is kept with an empty time, which sorts before every date. That is why
    // it comes first in the expected lines below.
    const Lagerlinje egne[] = {{A.tidspunkt, TilLinje(A)}, {"", Ukendt}};
    ASSERT_EQ(lager.tilfoej(egne), "");

    // A again, C, a line cut off, B, C again, a line with a wrong value.
    const std::string fil = Hovedlinje() + "\n" + TilLinje(A) + "\n" + TilLinje(C) + "\n" +
                            TilLinje(B).substr(0, 40) + "\n" + TilLinje(B) + "\n" + TilLinje(C) +
                            "\n" + R"({"tidspunkt":"2026-12-15T20:01:02"})" + "\n";
    const Indlaesning::Udfald u = indlaes(lager, fil);
    EXPECT_TRUE(u.ok);
    // Of the six lines after the header, A is already in the store, C counts once although it
    // comes twice, and two are damaged. That leaves C and B.
    EXPECT_EQ(u.tilfoejet, 2u);
    EXPECT_EQ(tilUtf8(u.besked), "2 træninger er lagt til din historik. 2 beskadigede linjer i "
                                 "filen er sprunget over: linje 4 (linjen er ikke gyldig JSON) og "
                                 "linje 7 (\"stofvalg\" mangler).");
    EXPECT_EQ(linjer(lager),
              (std::vector<std::string>{Ukendt, TilLinje(A), TilLinje(B), TilLinje(C)}));

    // A second import of the same file finds every readable training already kept, so importing
    // can be repeated without making duplicates.
    const Indlaesning::Udfald igen = indlaes(lager, fil);
    EXPECT_EQ(igen.tilfoejet, 0u);
    EXPECT_EQ(linjer(lager).size(), 4u);
}

TEST(Historikindlaesning, AFileThatIsNoHistoryAddsNothing) {
    MidlertidigtBibliotek mappe;
    SqliteLager lager(mappe / "historik.sqlite");
    // The first two texts carry a perfectly readable training after a wrong header. The header
    // alone decides, so that training must not be added either.
    const struct {
        std::string fil;
        const char* besked;
    } tilfaelde[] = {
        {"Navn;Point\nIda;259\n" + TilLinje(A) + "\n",
         "Intet er indlæst: filen er ikke en historik fra Vexanomi"},
        {R"({"format":"vexanomi-historik","version":2})"
         "\n" +
             TilLinje(A) + "\n",
         "Intet er indlæst: historikken er skrevet af en nyere udgave af Vexanomi (version 2), "
         "som denne udgave ikke kan læse"},
        {"\n \n", "Intet er indlæst: filen er tom"},
    };
    for (const auto& t : tilfaelde) {
        const Indlaesning::Udfald u = indlaes(lager, t.fil);
        // A refused file is told apart from an accepted one with nothing new by ok, since both add
        // 0 trainings.
        EXPECT_FALSE(u.ok);
        EXPECT_EQ(tilUtf8(u.besked), t.besked);
    }
    EXPECT_TRUE(linjer(lager).empty());
}

TEST(Historikeksport, WritesTheHeaderAndEveryKeptLineAsTheExchangeFileHoldsIt) {
    MidlertidigtBibliotek mappe;
    SqliteLager lager(mappe / "historik.sqlite");
    // Ukendt shares A's time and is added after it. Lines with equal times keep the order they
    // were added in, which gives A, Ukendt, B.
    const Lagerlinje egne[] = {
        {B.tidspunkt, TilLinje(B)}, {A.tidspunkt, TilLinje(A)}, {A.tidspunkt, Ukendt}};
    ASSERT_EQ(lager.tilfoej(egne), "");
    Historikmodel model(lager);
    std::string ud;
    EXPECT_EQ(model.eksporter([&](std::string_view s) { ud += s; }), "");
    EXPECT_EQ(ud, Hovedlinje() + "\n" + TilLinje(A) + "\n" + Ukendt + "\n" + TilLinje(B) + "\n");
    const Laest laest = Laes(ud);
    EXPECT_EQ(laest.traeninger, (std::vector<Traeningspost>{A, B}));
    ASSERT_EQ(laest.skader.size(), 1u);
    EXPECT_EQ(laest.skader[0].linje, 3);

    std::string regneark;
    EXPECT_EQ(model.eksporterRegneark([&](std::string_view s) { regneark += s; }), "");
    EXPECT_TRUE(ErRegneark(regneark));
    EXPECT_EQ(std::count(regneark.begin(), regneark.end(), '\n'), 3);

    // Counts kept lines, including the unreadable one, because a delete removes that too. The
    // question to the student therefore names 3, though only two trainings can be read.
    EXPECT_EQ(model.antal(), 3u);
    EXPECT_EQ(tilUtf8(Historikmodel::SletSpoergsmaal(3)),
              "Vil du slette din historik med 3 træninger? Den kan ikke fås tilbage, medmindre du "
              "har gemt den som fil.");
    EXPECT_EQ(model.slet(), "");
    EXPECT_EQ(model.antal(), 0u);
}

TEST(Historiklager, TheToolReadsAStoreAsItReadsAnExchangeFile) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.sqlite";
    {
        SqliteLager lager(fil);
        const Lagerlinje egne[] = {{A.tidspunkt, TilLinje(A)}, {A.tidspunkt, Ukendt}};
        ASSERT_EQ(lager.tilfoej(egne), "");
    }
    ASSERT_TRUE(ErDatabase(fil));
    const Historiklaesning h = LaesHistorikfil(fil);
    EXPECT_EQ(h.fejl, "");
    EXPECT_EQ(h.traeninger, (std::vector<Traeningspost>{A}));
    ASSERT_EQ(h.skader.size(), 1u);
    EXPECT_EQ(h.skader[0].linje, 3);
}

} // namespace
} // namespace vexa::test
