// The history on the disk: a history file read and written whole, and the
// store, where nothing written before is lost when the writer is killed in
// the middle or the disk is full.
#include "history/Historikfil.h"
#include "history/Historikmodel.h"
#include "history/sqlite/SqliteLager.h"

#include "state/Windows1252.h"
#include "topten/Midlertidigtbibliotek.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace vexa::test {
namespace {

using namespace historik;
using testhjaelp::MidlertidigtBibliotek;
namespace fs = std::filesystem;

/// A training of `opgaver` octan tasks, each solved at once.
Traeningspost traening(std::int32_t point, int opgaver = 1) {
    Traeningspost p;
    // The timestamp is the same for every training, so the tests recognise one by its points and
    // its place in the order, not by its time.
    p.tidspunkt = "2026-12-15T20:01:02+01:00";
    p.point = point;
    // The points tell the trainings apart; never more than were possible.
    p.muligePoint = std::max(28 * opgaver, point);
    for (int i = 0; i < opgaver; ++i) {
        Opgavepost o;
        o.stof.Kaedelaengde = 8;
        o.stof.Startforlaengelse = o.stof.Slutforlaengelse = -1;
        o.navn = "octan";
        o.forsoeg = 1;
        o.udfald = Opgaveudfald::Loest;
        p.opgaver.push_back(o);
    }
    return p;
}

// Reads raw bytes, so that a comparison also catches a changed line ending or a stray byte.
std::string laesTekst(const fs::path& fil) {
    const auto bytes = MidlertidigtBibliotek::laesAlt(fil);
    return {bytes.begin(), bytes.end()};
}

void skriv(const fs::path& fil, const std::string& tekst) {
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before the caller opens the file again. Earlier content is replaced.
    std::ofstream(fil, std::ios::binary) << tekst;
}

// Counts the entries directly in the folder, subfolders included, by walking the iterator to its
// end.
int filerI(const fs::path& mappe) {
    return static_cast<int>(std::distance(fs::directory_iterator(mappe), fs::directory_iterator()));
}

/// The training as the store keeps it.
Lagerlinje linje(const Traeningspost& t) {
    return {t.tidspunkt, TilLinje(t)};
}

TEST(Historikfil, AMissingFileIsAnEmptyHistoryAndAWrittenOneReadsBack) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.jsonl";
    EXPECT_TRUE(LaesFil(fil).ok()) << "no file yet is an empty history";
    EXPECT_TRUE(LaesFil(fil).laest.traeninger.empty());

    ASSERT_TRUE(SkrivFil(fil, SomTekst({traening(10), traening(20)})).ok());
    // The form on disk is exact: the header line, then one line per training in the order given,
    // each ended by a newline, the last one too.
    EXPECT_EQ(laesTekst(fil),
              Hovedlinje() + "\n" + TilLinje(traening(10)) + "\n" + TilLinje(traening(20)) + "\n");
    const Filresultat r = LaesFil(fil);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.laest.traeninger.size(), 2u);
    EXPECT_EQ(r.laest.traeninger[1], traening(20));
    EXPECT_EQ(filerI(mappe.sti()), 1) << "no temporary file is left behind";
}

TEST(Historikfil, AForeignOrNewerFileWhereTheStoreShouldBeIsLeftExactlyAsItWas) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.sqlite";
    for (const std::string& tekst : {std::string(R"({"format":"vexanomi-historik","version":7})"
                                                 "\n{\"ny\":1}\n"),
                                     std::string("Navn;Point\nIda;259\n")}) {
        skriv(fil, tekst);
        SqliteLager lager(fil);
        EXPECT_NE(lager.fejl(), "");
        EXPECT_NE(Historikmodel(lager).optegn(traening(10)), "");
        // Compared while the store object is still open, after both the opening and the refused
        // recording had their chance to touch the file.
        EXPECT_EQ(laesTekst(fil), tekst);
    }
    // The loop leaves its last text in the file, so this reads the semicolon list, not the header
    // with version 7.
    EXPECT_EQ(tilUtf8(Beskrivelse(LaesFil(fil))), "filen er ikke en historik fra Vexanomi");
    EXPECT_EQ(tilUtf8(Beskrivelse(LaesFil(mappe.sti()))), "navnet er et bibliotek, ikke en fil");
}

TEST(Historiklager, KillingTheWriterMidwayLosesNothingWrittenBefore) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.sqlite";
    {
        // The inner scope closes the store before the fork below, since an SQLite connection must
        // not be carried over into a child process.
        SqliteLager lager(fil);
        std::vector<Lagerlinje> foer;
        for (int i = 1; i <= 200; ++i)
            foer.push_back(linje(traening(i, 10)));
        ASSERT_EQ(lager.tilfoej(foer), "");
    }
    // The delays stop the writer at different stages. The same file is used throughout, so what
    // one round's writer managed to add is still there in the next.
    for (const int ms : {5, 20, 60}) {
        const pid_t barn = ::fork();
        ASSERT_GE(barn, 0);
        if (barn == 0) {
            SqliteLager lager(fil);
            // The loop has no exit, so the child never returns into the test framework; only the
            // signal ends it. Each training is a separate call to the store, giving many points at
            // which the kill can fall.
            for (std::int32_t p = 10000;; ++p) {
                const Lagerlinje l = linje(traening(p, 10));
                lager.tilfoej(std::span(&l, 1));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(barn, SIGKILL);
        // Waiting here makes sure the child is gone, and its file locks with it, before the store
        // is opened again.
        int status = 0;
        ::waitpid(barn, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqliteLager lager(fil);
        ASSERT_EQ(lager.fejl(), "") << ms;
        Gennemgang g;
        const std::vector<Traeningspost> t = Historikmodel(lager).alle(&g);
        ASSERT_EQ(g.fejl, "") << ms;
        EXPECT_TRUE(g.skader.empty()) << ms << " ms: a line was half-written";
        // Every training written before is there, in order, and after them
        // only whole trainings the writer added.
        ASSERT_GE(t.size(), 200u);
        for (std::size_t i = 0; i < 200; ++i)
            ASSERT_EQ(t[i].point, static_cast<std::int32_t>(i) + 1);
        // Each round's writer starts again at 10000, so the added points may repeat; only the
        // lower bound holds for all of them.
        for (std::size_t i = 200; i < t.size(); ++i)
            ASSERT_GE(t[i].point, 10000);
    }
}

TEST(Historiklager, AFullDiskIsToldAndLeavesTheHistoryWhole) {
    MidlertidigtBibliotek mappe;
    const fs::path fil = mappe / "historik.sqlite";
    {
        SqliteLager lager(fil);
        std::vector<Lagerlinje> foer;
        for (int i = 1; i <= 20; ++i)
            foer.push_back(linje(traening(i, 3)));
        ASSERT_EQ(lager.tilfoej(foer), "");
    }
    // A child whose files may grow to 8 KiB only: a training of 60 tasks
    // runs into the limit as into a full disk.
    const pid_t barn = ::fork();
    ASSERT_GE(barn, 0);
    if (barn == 0) {
        // By default this signal kills a process that exceeds its file size limit. Ignored, it
        // lets the write fail with an error the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is set after the fork and so binds the child alone; the parent can still open
        // and read the history normally.
        const rlimit graense{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &graense);
        SqliteLager lager(fil);
        // The child cannot report through the test framework, so it turns the message into an exit
        // code: 0 when the text begins as expected, otherwise 1. Leaving by _exit skips the
        // cleanup inherited from the parent.
        const std::string fejl = Historikmodel(lager).optegn(traening(99, 60));
        ::_exit(tilUtf8(fejl).starts_with("Træningen kunne ikke gemmes i din historik: ") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(barn, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not told";
    SqliteLager lager(fil);
    const std::vector<Traeningspost> t = Historikmodel(lager).alle();
    // Exactly the 20 trainings with points 1 to 20 remain; a trace of the failed one with 99
    // points would make it 21.
    ASSERT_EQ(t.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(t[i].point, static_cast<std::int32_t>(i) + 1);
}

} // namespace
} // namespace vexa::test
