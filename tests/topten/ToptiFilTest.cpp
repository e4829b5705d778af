/*
 * Saves and loads the eleven-row score table in temporary folders and checks the bytes, the
 * outcome and what is left on disk. tilBytes and fraBytes translate between a ToptiTabel and 1188
 * bytes; gem and laes do the same by way of a file. An outcome has a kind in art and a Danish text
 * from beskrivelse in Windows-1252, so one side is converted before texts are compared. Two rules
 * run through the failure cases: a refused read leaves the caller's table untouched, and a failed
 * save leaves the old file as it was with no temporary file beside it.
 */
#include "topten/ToptiFil.h"
#include "topten/Midlertidigtbibliotek.h"
#include "topten/Skrivebeskyttelse.h"
#include "topten/Vagthund.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vexa;
using testhjaelp::MidlertidigtBibliotek;
using testhjaelp::Skrivebeskyttelse;
using testhjaelp::Vagthund;

namespace {

using Bytes = std::vector<unsigned char>;

/// A table whose rows differ in every field, so a row read into the wrong
/// place or a field left out shows.
ToptiTabel blandetTabel() {
    // Row 1 stays empty, while rows 2 to 4 go to the edges of the format: a single character, the
    // full 100 characters, a negative number, and the largest and the smallest int.
    ToptiTabel t{};
    t[1].Navn = "";
    t[1].Point = 0;
    t[2].Navn = "Å"_w;
    t[2].Point = -1;
    // The whole name has 26 characters; the copy drops the last one and leaves 25.
    t[3].Navn = "Søren Ærø Bjørnsgård Ålbæk"_w.kopi(1, 25);
    t[3].Point = 2147483647;
    t[4].Navn = std::string(99, 'x') + "ø"_w.str();
    // Written as a difference because 2147483648 does not fit in an int, so its negation would not
    // be an int expression either.
    t[4].Point = -2147483647 - 1;
    for (int r = 5; r <= 11; ++r) {
        t[r].Navn = "Elev " + std::to_string(r);
        // Gives 815 for row 5 down to 593 for row 11, so two swapped rows show.
        t[r].Point = 1000 - 37 * r;
    }
    return t;
}

ToptiTabel startTabel() {
    return ToptiTabel{};
}

} // namespace

TEST(ToptiFil, StartTableIsElevenEmptyRecordsOfZeros) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "hi-score.org";
    ASSERT_TRUE(topti::gem(fil, startTabel()).ok());
    const Bytes b = MidlertidigtBibliotek::laesAlt(fil);
    // 11 records of 108 bytes: 1 for the name's length, 100 for its characters, 3 of padding and 4
    // for the points.
    ASSERT_EQ(b.size(), 1188u);
    for (std::size_t r = 0; r < 11; ++r) {
        EXPECT_EQ(b[r * 108], 0) << "length byte of record " << r + 1;
        EXPECT_TRUE(std::all_of(b.begin() + static_cast<long>(r * 108 + 104),
                                b.begin() + static_cast<long>(r * 108 + 108),
                                [](unsigned char c) { return c == 0; }))
            << "points of record " << r + 1;
    }
}

TEST(ToptiFil, RecordLayoutIsLittleEndianWithZeroedUnusedBytes) {
    ToptiTabel t{};
    t[2].Navn = "Bø"_w;
    t[2].Point = -2;
    // Four different bytes, so a wrong byte order cannot pass unseen.
    t[11].Point = 0x01020304;
    const auto b = topti::tilBytes(t);
    const std::size_t p = 108; // record 2
    EXPECT_EQ(b[p + 0], 2);
    EXPECT_EQ(b[p + 1], 'B');
    EXPECT_EQ(b[p + 2], 0xF8); // ø in Windows-1252
    // The two characters take bytes 1 and 2, so everything from 3 up to the points at 104 must be
    // zero, the padding at 101 to 103 included.
    for (std::size_t i = 3; i < 104; ++i)
        EXPECT_EQ(b[p + i], 0) << i;
    // -2 is 0xFFFFFFFE in two's complement, stored lowest byte first.
    EXPECT_EQ((Bytes{b[p + 104], b[p + 105], b[p + 106], b[p + 107]}),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    const std::size_t q = 10 * 108; // record 11, the spare row, is written too
    EXPECT_EQ((Bytes{b[q + 104], b[q + 105], b[q + 106], b[q + 107]}), (Bytes{4, 3, 2, 1}));
}

TEST(ToptiFil, RoundTripKeepsEveryRowAndGivesTheSameBytes) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "top.org";
    const ToptiTabel original = blandetTabel();
    // Guards the test data: with fewer than 100 characters, row 4 would no longer try the longest
    // name.
    ASSERT_EQ(original[4].Navn.laengde(), 100);
    ASSERT_TRUE(topti::gem(fil, original).ok());
    const Bytes foerste = MidlertidigtBibliotek::laesAlt(fil);

    ToptiTabel laest = startTabel();
    // Row 1 is empty in the file, so this name must be cleared by the read, not merely left alone.
    laest[1].Navn = "noget der skal overskrives";
    ASSERT_TRUE(topti::laes(fil, laest).ok());
    EXPECT_EQ(laest, original);

    ASSERT_TRUE(topti::gem(fil, laest).ok());
    EXPECT_EQ(MidlertidigtBibliotek::laesAlt(fil), foerste);
}

TEST(ToptiFil, DamagedFilesAreRefusedAndLeaveTheTableAlone) {
    const Bytes gode = [] {
        const auto a = topti::tilBytes(blandetTabel());
        return Bytes(a.begin(), a.end());
    }();
    struct Tilfaelde {
        const char* hvad;
        Bytes bytes;
        topti::Fejlart art;
    };
    // 1187 bytes: only the last byte of record 11's points is gone.
    Bytes kort(gode.begin(), gode.end() - 1);
    Bytes langtNavn = gode;
    langtNavn[10 * 108] = 101; // only the last record is bad: nothing may be taken
    const std::vector<Tilfaelde> tilfaelde = {
        {"empty", {}, topti::Fejlart::ForKort},
        {"one byte short", kort, topti::Fejlart::ForKort},
        {"length byte 101", langtNavn, topti::Fejlart::ForLangtNavn},
    };
    MidlertidigtBibliotek mappe;
    for (const auto& t : tilfaelde) {
        const auto fil = mappe / "skadet.org";
        MidlertidigtBibliotek::skrivAlt(fil, t.bytes);
        ToptiTabel tabel = startTabel();
        // Records 1 to 10 of the long-name file are good, so a reader that filled the table as it
        // went would overwrite this row before it met the error.
        tabel[1].Navn = "Uændret"_w;
        tabel[1].Point = 7;
        const ToptiTabel foer = tabel;
        const auto u = topti::laes(fil, tabel);
        EXPECT_EQ(u.art, t.art) << t.hvad;
        EXPECT_EQ(tabel, foer) << t.hvad;
        EXPECT_FALSE(topti::beskrivelse(u).empty()) << t.hvad;
    }
    // Decoded without a file, to look at the record number, which counts from 1, and the length
    // that the error carries.
    ToptiTabel tabel{};
    const auto u = topti::fraBytes(langtNavn, tabel);
    EXPECT_EQ(u.post, 11);
    EXPECT_EQ(u.laengde, 101);
    EXPECT_EQ(topti::beskrivelse(u),
              fraUtf8("række 11 angiver et navn på 101 tegn, men højst 100 er muligt"));
}

TEST(ToptiFil, BytesAfterTheEleventhRecordAreIgnored) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "lang.org";
    const auto a = topti::tilBytes(blandetTabel());
    Bytes b(a.begin(), a.end());
    // Read as the start of a twelfth record, 101 would be refused as a name length.
    b.insert(b.end(), {101, 'x', 'y', 0xFF});
    MidlertidigtBibliotek::skrivAlt(fil, b);
    ToptiTabel t{};
    ASSERT_TRUE(topti::laes(fil, t).ok());
    EXPECT_EQ(t, blandetTabel());
}

TEST(ToptiFil, UnusedBytesOfAForeignFileAreNotRead) {
    auto a = topti::tilBytes(blandetTabel());
    // Record 3 starts at byte 216 and its name ends at 241, so this is byte 247, in the unused
    // part of the name. The next line hits byte 318, just before the points at 320.
    a[2 * 108 + 1 + 30] = 'Z'; // after record 3's 25-character name
    a[2 * 108 + 102] = 0x55;   // padding
    ToptiTabel t{};
    ASSERT_TRUE(topti::fraBytes(a, t).ok());
    EXPECT_EQ(t, blandetTabel());
}

TEST(ToptiFil, MissingFileAndFolderAreReportedApart) {
    MidlertidigtBibliotek mappe;
    ToptiTabel t{};
    EXPECT_EQ(topti::laes(mappe / "findes-ikke.org", t).art, topti::Fejlart::Mangler);
    const auto u = topti::laes(mappe.sti(), t);
    EXPECT_EQ(u.art, topti::Fejlart::IkkeAlmindeligFil);
    EXPECT_EQ(topti::beskrivelse(u), fraUtf8("navnet er et bibliotek, ikke en fil"));
}

TEST(ToptiFil, OnlyRegularFilesAreReadOrReplaced) {
    // Reading a FIFO would wait for a writer for ever, and a device would give
    // whatever it holds; saving would put a file in their place.
    MidlertidigtBibliotek mappe;
    const auto fifo = mappe / "x.org";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const auto enhed = mappe / "nul.org";
    // The kind is judged by what the link leads to: the expected text speaks of the character
    // device, not of a link.
    std::filesystem::create_symlink("/dev/null", enhed);
    struct Tilfaelde {
        std::filesystem::path sti;
        const char* tekst;
    };
    const Tilfaelde tilfaelde[] = {
        {fifo, "navnet er en navngiven kanal (FIFO), ikke en almindelig fil"},
        {enhed, "navnet er en tegnenhed, ikke en almindelig fil"},
        {mappe.sti(), "navnet er et bibliotek, ikke en fil"},
    };
    for (const auto& t : tilfaelde) {
        // Filled with rows, so that a refused read that emptied the table would show.
        ToptiTabel tabel = blandetTabel();
        Vagthund vagt("reading " + t.sti.string());
        const auto laest = topti::laes(t.sti, tabel);
        EXPECT_EQ(laest.art, topti::Fejlart::IkkeAlmindeligFil) << t.sti;
        EXPECT_EQ(tilUtf8(topti::beskrivelse(laest)), t.tekst);
        EXPECT_EQ(tabel, blandetTabel());
        const auto gemt = topti::gem(t.sti, startTabel());
        EXPECT_EQ(gemt.art, topti::Fejlart::IkkeAlmindeligFil) << t.sti;
        EXPECT_EQ(tilUtf8(topti::beskrivelse(gemt)), t.tekst);
    }
    // Renaming a finished file into place would have replaced the FIFO or the link without ever
    // opening it, so the kind has to be checked before that.
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_symlink(enhed));
}

TEST(ToptiFil, LongFileNamesSaveAndTheTooLongAreRefused) {
    // A name that fills the file system's limit leaves no room to add to it
    // for the temporary file.
    MidlertidigtBibliotek mappe;
    // An ending like the one used further down, .tmp- and 16 hex digits, takes 21 bytes. After a
    // name of 200 bytes that makes 221, but after 235 it makes 256, one more than the usual limit
    // of 255. From there on the temporary name cannot be the full name with the ending added.
    for (const std::size_t laengde : {200u, 235u, 245u, 255u}) {
        const auto fil = mappe / (std::string(laengde - 4, 'n') + ".org");
        Vagthund vagt("saving under a name of " + std::to_string(laengde) + " bytes");
        const auto u = topti::gem(fil, blandetTabel());
        ASSERT_TRUE(u.ok()) << laengde << ": " << tilUtf8(topti::beskrivelse(u));
        ToptiTabel t{};
        ASSERT_TRUE(topti::laes(fil, t).ok());
        EXPECT_EQ(t, blandetTabel());
        // Empties the folder again, so the check at the end also shows a temporary file left by
        // one of these saves.
        std::filesystem::remove(fil);
    }
    Vagthund vagt("saving under a name of 256 bytes");
    const auto u = topti::gem(mappe / (std::string(252, 'n') + ".org"), blandetTabel());
    EXPECT_EQ(u.art, topti::Fejlart::IoFejl);
    EXPECT_EQ(tilUtf8(topti::beskrivelse(u)), "ind- eller udlæsningsfejl: filnavnet er for langt");
    EXPECT_TRUE(mappe.indhold().empty());
}

TEST(ToptiFil, SystemErrorsAreDescribedInDanish) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "fil";
    MidlertidigtBibliotek::skrivAlt(fil, {1, 2, 3});
    const auto sloejfe = mappe / "sloejfe.org";
    // The relative target names the link itself, which makes a loop.
    std::filesystem::create_symlink("sloejfe.org", sloejfe);
    struct Tilfaelde {
        std::filesystem::path sti;
        const char* tekst;
        topti::Fejlart vedLaesning;
    };
    const Tilfaelde tilfaelde[] = {
        // A path through a file names no file: reading finds none.
        {fil / "top.org", "ind- eller udlæsningsfejl: en del af stien er ikke et bibliotek",
         topti::Fejlart::Mangler},
        {sloejfe, "ind- eller udlæsningsfejl: for mange symbolske henvisninger efter hinanden",
         topti::Fejlart::IoFejl},
    };
    for (const auto& t : tilfaelde) {
        Vagthund vagt("saving " + t.sti.string());
        const auto gemt = topti::gem(t.sti, blandetTabel());
        EXPECT_EQ(gemt.art, topti::Fejlart::IoFejl) << t.sti;
        EXPECT_EQ(tilUtf8(topti::beskrivelse(gemt)), t.tekst) << t.sti;
        ToptiTabel tabel{};
        const auto laest = topti::laes(t.sti, tabel);
        EXPECT_EQ(laest.art, t.vedLaesning) << t.sti;
        // Reading through a file counts as a missing file, a kind of its own, so the text of the
        // failed save is expected only where reading gives IoFejl too.
        if (t.vedLaesning == topti::Fejlart::IoFejl) {
            EXPECT_EQ(tilUtf8(topti::beskrivelse(laest)), t.tekst) << t.sti;
        }
    }
    // The two are fil and sloejfe.org, made above.
    EXPECT_EQ(mappe.indhold().size(), 2u); // no temporary file left
}

TEST(ToptiFil, WriteProtectedFileLoads) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "laast.org";
    ASSERT_TRUE(topti::gem(fil, blandetTabel()).ok());
    // Declared after mappe and so destroyed before it: the protection must be lifted before the
    // folder can be cleared away. virker() is not asked, since loading has to succeed whether or
    // not the protection took hold.
    Skrivebeskyttelse laas(fil);
    ToptiTabel t{};
    EXPECT_TRUE(topti::laes(fil, t).ok());
    EXPECT_EQ(t, blandetTabel());
}

TEST(ToptiFil, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "top.org";
    ASSERT_TRUE(topti::gem(fil, blandetTabel()).ok());
    const Bytes foer = MidlertidigtBibliotek::laesAlt(fil);
    {
        // The folder is protected, not the file. New entries and renames need write access to the
        // folder, so a save by way of a temporary file cannot go through, even though top.org
        // itself is writable.
        Skrivebeskyttelse laas(mappe.sti());
        // Where the protection has no effect the save would succeed, and the expectations below
        // would fail for no fault of gem.
        if (!laas.virker())
            GTEST_SKIP() << "cannot write-protect a folder here";
        const auto u = topti::gem(fil, startTabel());
        EXPECT_EQ(u.art, topti::Fejlart::IoFejl);
        EXPECT_FALSE(topti::beskrivelse(u).empty());
    }
    EXPECT_EQ(MidlertidigtBibliotek::laesAlt(fil), foer);
    EXPECT_EQ(mappe.indhold(), std::vector<std::string>{"top.org"});
}

TEST(ToptiFil, WriteProtectedFileIsNotReplaced) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "top.org";
    ASSERT_TRUE(topti::gem(fil, blandetTabel()).ok());
    const Bytes foer = MidlertidigtBibliotek::laesAlt(fil);
    {
        // Here the folder stays writable, and a rename asks nothing of the permission bits of the
        // file it replaces. The save must therefore look at the file itself to refuse.
        Skrivebeskyttelse laas(fil);
        if (!laas.virker())
            GTEST_SKIP() << "cannot write-protect a file here";
        EXPECT_EQ(topti::gem(fil, startTabel()).art, topti::Fejlart::IoFejl);
    }
    EXPECT_EQ(MidlertidigtBibliotek::laesAlt(fil), foer);
    EXPECT_EQ(mappe.indhold(), std::vector<std::string>{"top.org"});
}

TEST(ToptiFil, SavingIntoAMissingFolderFails) {
    MidlertidigtBibliotek mappe;
    const auto u = topti::gem(mappe / "ingen" / "top.org", startTabel());
    EXPECT_EQ(u.art, topti::Fejlart::IoFejl);
    // The general wording for this error is "filen eller biblioteket findes ikke"; a save names
    // the folder alone, since the file need not exist beforehand.
    EXPECT_EQ(topti::beskrivelse(u), fraUtf8("ind- eller udlæsningsfejl: biblioteket findes ikke"));
}

TEST(ToptiFil, SavingThroughASymbolicLinkWritesTheFileItNames) {
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "rigtig.org";
    const auto link = mappe / "link.org";
    ASSERT_TRUE(topti::gem(fil, startTabel()).ok());
    std::filesystem::create_symlink(fil, link);
    ASSERT_TRUE(topti::gem(link, blandetTabel()).ok());
    // A rename onto the link's own path would turn it into a plain file and leave rigtig.org with
    // the empty table, so both the link and its target are checked.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ToptiTabel t{};
    ASSERT_TRUE(topti::laes(fil, t).ok());
    EXPECT_EQ(t, blandetTabel());
}

TEST(ToptiFil, WhatAKilledSaveLeftIsRemovedByTheNextSaveButNotARunningOnesFile) {
    // Files as a save of top.org makes them; the one another save holds
    // locked is still being written.
    MidlertidigtBibliotek mappe;
    const auto fil = mappe / "top.org";
    const char* efterladt[] = {"top.org.tmp-0123456789abcdef", "top.org.tmp-fedcba9876543210"};
    // Each misses the pattern of top.org.tmp- and 16 hex digits in one way: too few digits,
    // another file's name, a last character that is no hex digit.
    const char* fremmede[] = {"top.org.tmp-0123", "andet.org.tmp-0123456789abcdef",
                              "top.org.tmp-0123456789abcdeX"};
    const char* holdt = "top.org.tmp-00000000000000ff";
    for (const char* navn : efterladt)
        MidlertidigtBibliotek::skrivAlt(mappe / navn, Bytes(500, 'x'));
    for (const char* navn : fremmede)
        MidlertidigtBibliotek::skrivAlt(mappe / navn, Bytes(5, 'x'));
    MidlertidigtBibliotek::skrivAlt(mappe / holdt, Bytes(5, 'x'));
    const int fd = ::open((mappe / holdt).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, not to the process. A save in this same
    // process that opens the file anew meets the lock as if another program held it.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    const auto sorteret = [&mappe] {
        auto navne = mappe.indhold();
        // A folder is listed in no fixed order, so the names are sorted before they are compared.
        std::sort(navne.begin(), navne.end());
        return navne;
    };
    ASSERT_TRUE(topti::gem(fil, blandetTabel()).ok());
    EXPECT_EQ(sorteret(),
              (std::vector<std::string>{"andet.org.tmp-0123456789abcdef", "top.org",
                                        "top.org.tmp-00000000000000ff", "top.org.tmp-0123",
                                        "top.org.tmp-0123456789abcdeX"}));
    ::close(fd);
    // Closing the only descriptor released the lock, so the same file now counts as left behind
    // and goes with this save.
    ASSERT_TRUE(topti::gem(fil, blandetTabel()).ok());
    EXPECT_EQ(sorteret(),
              (std::vector<std::string>{"andet.org.tmp-0123456789abcdef", "top.org",
                                        "top.org.tmp-0123", "top.org.tmp-0123456789abcdeX"}));
}
