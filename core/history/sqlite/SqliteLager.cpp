/*
 * Keeps a student's trainings in an SQLite database, one text line per training with its time
 * beside it. Opening checks that the file is a history, makes the tables, compares the version and
 * takes over an older history file once, and the outcome is kept in fejl_. tilfoej, gennemgaa and
 * slet return that error without touching the database when opening failed. SQLite codes become
 * Danish messages in grund, which also records the code for the constructor's retries.
 * LaesHistorikfil reads either a database or an exchange file into the same result.
 */
#include "SqliteLager.h"

#include "history/Historikfil.h"
#include "history/Historikmodel.h"
#include "state/Windows1252.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

namespace vexa::historik {

namespace fs = std::filesystem;

namespace {

/// How long a writer waits for another to finish its transaction before
/// giving up: far longer than any one training takes to be written.
constexpr int VentMs = 30000;

// The length is given because the zero byte belongs to the header; without it the view would end
// after 15 characters.
constexpr std::string_view Databasehoved{"SQLite format 3\0", 16};

// IF NOT EXISTS lets this run at every opening. The index has the same columns as the ordering in
// gennemgaa, so lines can be read in order without a separate sort.
const char* const Skema = "CREATE TABLE IF NOT EXISTS traening ("
                          " id INTEGER PRIMARY KEY,"
                          " tidspunkt TEXT NOT NULL,"
                          " linje TEXT NOT NULL);"
                          "CREATE INDEX IF NOT EXISTS traening_orden ON traening (tidspunkt, id);"
                          "CREATE TABLE IF NOT EXISTS egenskab ("
                          " navn TEXT PRIMARY KEY,"
                          " vaerdi TEXT NOT NULL);";

/// A prepared statement, finalised when it goes.
class Saetning {
  public:
    Saetning(sqlite3* db, const char* sql) {
        // When preparing fails, s_ stays null and kode() tells why, so callers check it before
        // they bind. Finalising a null statement does nothing.
        kode_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr);
    }
    ~Saetning() { sqlite3_finalize(s_); }
    // A copy would finalise the same statement twice.
    Saetning(const Saetning&) = delete;
    Saetning& operator=(const Saetning&) = delete;

    int kode() const { return kode_; }
    sqlite3_stmt* operator*() const { return s_; }

  private:
    sqlite3_stmt* s_ = nullptr;
    int kode_ = SQLITE_OK;
};

/// A transaction that is rolled back unless it is committed.
class Transaktion {
  public:
    explicit Transaktion(sqlite3* db) : db_(db) {
        // IMMEDIATE takes the write lock at once, so two writers queue up
        // at the start instead of one failing at its end.
        kode_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~Transaktion() {
        // Nothing is rolled back when BEGIN itself failed, as no transaction was started here.
        if (kode_ == SQLITE_OK && !faerdig_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

    int kode() const { return kode_; }
    int bekraeft() {
        const int k = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        // A failed COMMIT leaves faerdig_ false, so the destructor still rolls back.
        faerdig_ = k == SQLITE_OK;
        return k;
    }

  private:
    sqlite3* db_;
    int kode_;
    bool faerdig_ = false;
};

// The texts are bound without being copied, which holds because l outlives the statement. A
// finished step reports SQLITE_DONE, turned into SQLITE_OK so that callers have one value to test.
int indsaet(sqlite3* db, const Lagerlinje& l) {
    Saetning s(db, "INSERT INTO traening (tidspunkt, linje) VALUES (?1, ?2)");
    if (s.kode() != SQLITE_OK)
        return s.kode();
    sqlite3_bind_text(*s, 1, l.tidspunkt.data(), static_cast<int>(l.tidspunkt.size()),
                      SQLITE_STATIC);
    sqlite3_bind_text(*s, 2, l.linje.data(), static_cast<int>(l.linje.size()), SQLITE_STATIC);
    const int k = sqlite3_step(*s);
    return k == SQLITE_DONE ? SQLITE_OK : k;
}

/// The value of `navn` in the table of properties, if there.
std::optional<std::string> egenskab(sqlite3* db, const char* navn, int& kode) {
    // An empty result has two meanings that kode tells apart: SQLITE_OK means that the property is
    // not there, anything else that the reading failed.
    Saetning s(db, "SELECT vaerdi FROM egenskab WHERE navn = ?1");
    if ((kode = s.kode()) != SQLITE_OK)
        return std::nullopt;
    sqlite3_bind_text(*s, 1, navn, -1, SQLITE_STATIC);
    const int k = sqlite3_step(*s);
    // The text is copied into the string before s is finalised, which would free it.
    if (k == SQLITE_ROW)
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)));
    kode = k == SQLITE_DONE ? SQLITE_OK : k;
    return std::nullopt;
}

int saetEgenskab(sqlite3* db, const char* navn, const std::string& vaerdi) {
    // navn is the primary key, so a second value for the same name replaces the first.
    Saetning s(db, "INSERT OR REPLACE INTO egenskab (navn, vaerdi) VALUES (?1, ?2)");
    if (s.kode() != SQLITE_OK)
        return s.kode();
    sqlite3_bind_text(*s, 1, navn, -1, SQLITE_STATIC);
    sqlite3_bind_text(*s, 2, vaerdi.data(), static_cast<int>(vaerdi.size()), SQLITE_STATIC);
    const int k = sqlite3_step(*s);
    return k == SQLITE_DONE ? SQLITE_OK : k;
}

/// SQLITE_NOTADB when `db` holds tables but no history's (another program's
/// database), SQLITE_OK when it is empty or a history.
int andenDatabase(sqlite3* db) {
    Saetning s(db, "SELECT count(*) FROM sqlite_master");
    if (s.kode() != SQLITE_OK)
        return s.kode();
    int k = sqlite3_step(*s);
    if (k != SQLITE_ROW)
        return k;
    // A newly created file has no tables yet and is accepted, so that aabn can fill it.
    if (sqlite3_column_int(*s, 0) == 0)
        return SQLITE_OK;
    // The format is written in the step that makes the tables, so a
    // history always has it.
    Saetning f(db, "SELECT vaerdi FROM egenskab WHERE navn = 'format'");
    // Preparing fails with SQLITE_ERROR when the table egenskab or its columns do not exist, which
    // here marks a database of another kind. Other codes, such as a lock, are passed on as they
    // are.
    if (f.kode() == SQLITE_ERROR)
        return SQLITE_NOTADB;
    if (f.kode() != SQLITE_OK)
        return f.kode();
    k = sqlite3_step(*f);
    if (k == SQLITE_ROW)
        return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(*f, 0))) ==
                       "vexanomi-historik"
                   ? SQLITE_OK
                   : SQLITE_NOTADB;
    return k == SQLITE_DONE ? SQLITE_NOTADB : k;
}

std::string foersteBytes(const fs::path& fil, std::size_t n) {
    std::ifstream ind(fil, std::ios::binary);
    std::string ud(n, '\0');
    ind.read(ud.data(), static_cast<std::streamsize>(n));
    // A file shorter than n gives only the bytes it had, so a short or unreadable one does not
    // match the database header.
    ud.resize(static_cast<std::size_t>(ind.gcount()));
    return ud;
}

} // namespace

bool ErDatabase(const fs::path& fil) {
    std::error_code ec;
    // The error code overload makes a missing file give false instead of an exception.
    return fs::is_regular_file(fil, ec) && foersteBytes(fil, Databasehoved.size()) == Databasehoved;
}

SqliteLager::SqliteLager(fs::path fil, std::optional<fs::path> gammel) : fil_(std::move(fil)) {
    // Two programs that make the database at the same moment may find it
    // locked where SQLite does not wait by itself (switching to the log, or
    // one of them recovering it): the other is done within moments.
    for (int forsoeg = 0;; ++forsoeg) {
        // Only grund sets this code, so it is cleared before each attempt; otherwise a success
        // after a lock would look like another lock.
        sidsteKode_ = SQLITE_OK;
        fejl_ = aabn(gammel);
        // The low byte is the primary code. SQLITE_BUSY_RECOVERY, 261, becomes 5, which is
        // SQLITE_BUSY, so extended codes are retried as well.
        const int k = sidsteKode_ & 0xFF;
        if ((k != SQLITE_BUSY && k != SQLITE_LOCKED) || forsoeg == 300)
            break;
        // SQLite can hand out a connection even when opening fails, so it is closed before the
        // next attempt opens another. The pauses run from 10 to 40 ms in steps of 5, and 300 of
        // them add up to about 7.5 seconds besides SQLite's own waiting.
        sqlite3_close(db_);
        db_ = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + forsoeg % 7 * 5));
    }
}

// Opens without creating the file, making tables or switching to the log, so reading someone's
// history does not set it up as a store. The format is not checked here, and a failed opening
// shows as an error in the first call.
SqliteLager::SqliteLager(fs::path fil, KunLaes) : fil_(std::move(fil)) {
    const int k = sqlite3_open_v2(fil_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    if (k != SQLITE_OK)
        fejl_ = grund(k);
    else
        sqlite3_busy_timeout(db_, VentMs);
}

std::unique_ptr<SqliteLager> SqliteLager::KunLaesning(fs::path fil) {
    return std::unique_ptr<SqliteLager>(new SqliteLager(std::move(fil), KunLaes{}));
}

SqliteLager::~SqliteLager() {
    sqlite3_close(db_);
}

// Besides wording the error it records the code and whether the file is foreign, so errors from
// SQLite should pass through here. The constructor decides from that code whether to try again.
std::string SqliteLager::grund(int kode) {
    sidsteKode_ = kode;
    fremmed_ = (kode & 0xFF) == SQLITE_NOTADB;
    std::string g;
    switch (kode & 0xFF) {
    case SQLITE_FULL:
        g = "disken er fuld"_w.str();
        break;
    case SQLITE_NOTADB:
        g = "filen er ikke en historik fra Vexanomi"_w.str();
        break;
    case SQLITE_CORRUPT:
        g = "filen er beskadiget"_w.str();
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        g = "et andet program har låst den for længe"_w.str();
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        g = "der må ikke skrives i den"_w.str();
        break;
    case SQLITE_CANTOPEN:
        g = "den kan ikke åbnes"_w.str();
        break;
    case SQLITE_NOMEM:
        g = "der er ikke hukommelse nok"_w.str();
        break;
    default:
        g = "den kan ikke læses eller skrives (SQLite: "_w.str() + fraUtf8(sqlite3_errstr(kode)) +
            ")";
    }
    return g + " (" + fraUtf8(fil_.string()) + ")";
}

// Returns an empty string on success. The checks that can reject a file stand before the steps
// that write to it.
std::string SqliteLager::aabn(const std::optional<fs::path>& gammel) {
    std::error_code ec;
    fs::create_directories(fil_.parent_path(), ec);
    // A history file of the exchange format where the store should be is
    // not to be overwritten.
    if (fs::is_regular_file(fil_, ec) && fs::file_size(fil_, ec) > 0 && !ErDatabase(fil_)) {
        const std::string start = foersteBytes(fil_, 4096);
        // The first line is enough to recognise the exchange format; without a line break the
        // whole block of up to 4096 bytes is tried.
        const Laest hoved = Laes(start.substr(0, start.find('\n')));
        if (hoved.status == Filstatus::Ok)
            return "filen er en historik til udveksling (JSON Lines), ikke et lager; giv et "
                   "andet filnavn, eller indlæs den (" +
                   fraUtf8(fil_.string()) + ")";
        return grund(SQLITE_NOTADB);
    }
    int k =
        sqlite3_open_v2(fil_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (k != SQLITE_OK)
        return grund(k);
    // Set before the first query, so that this one waits for a lock too.
    sqlite3_busy_timeout(db_, VentMs);
    // Another program's database is left as it was: no table added to it,
    // nor the log.
    if ((k = andenDatabase(db_)) != SQLITE_OK)
        return grund(k);
    // The log lets readers read while a writer writes; set once, it stays
    // with the file.
    if ((k = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return grund(k);
    // Tables, properties and takeover share one transaction. An error returned below rolls all of
    // it back through the destructor, so no other program meets tables without their format.
    Transaktion t(db_);
    if (t.kode() != SQLITE_OK)
        return grund(t.kode());
    if ((k = sqlite3_exec(db_, Skema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return grund(k);
    const std::optional<std::string> version = egenskab(db_, "version", k);
    if (k != SQLITE_OK)
        return grund(k);
    long long v = 0;
    // Text that does not start with a number leaves v at 0, and that value is then compared with
    // Version.
    if (version)
        std::from_chars(version->data(), version->data() + version->size(), v);
    if (version && v != Version) {
        Laest nyere;
        nyere.status = v > Version ? Filstatus::NyereVersion : Filstatus::Fremmed;
        nyere.version = v;
        return Beskrivelse(nyere) + " (" + fraUtf8(fil_.string()) + ")";
    }
    if (!version) {
        // andenDatabase looks for this format at the next opening and would reject the file
        // without it.
        if ((k = saetEgenskab(db_, "format", "vexanomi-historik")) != SQLITE_OK ||
            (k = saetEgenskab(db_, "version", std::to_string(Version))) != SQLITE_OK)
            return grund(k);
    }
    if (gammel) {
        // Only the presence of the property counts, not its value, so the takeover is not repeated
        // even if another path is given later.
        const std::optional<std::string> overtaget = egenskab(db_, "overtaget", k);
        if (k != SQLITE_OK)
            return grund(k);
        if (!overtaget) {
            const std::string fejl = overtag(*gammel);
            if (!fejl.empty())
                return fejl;
        }
    }
    if ((k = t.bekraeft()) != SQLITE_OK)
        return grund(k);
    return {};
}

// Runs inside the transaction of aabn, so the copied lines and the mark that they were taken over
// are committed together. If the old file does not exist, the mark is still set, and a file that
// turns up there later is not taken over.
std::string SqliteLager::overtag(const fs::path& gammel) {
    std::error_code ec;
    int k = SQLITE_OK;
    if (fs::exists(gammel, ec)) {
        const Filresultat r = LaesFil(gammel);
        // A history this version cannot read is left for one that can, and
        // asked again next time; what is no history is not the student's.
        gammelFremmed_ = r.io.ok() && (r.laest.status == Filstatus::Fremmed ||
                                       r.laest.status == Filstatus::Regneark);
        // Returns before the mark is set, so the next opening tries again. A foreign file goes on
        // to be marked without having its lines copied.
        if (!r.ok() && !gammelFremmed_)
            return {};
        if (!gammelFremmed_) {
            std::ifstream ind(gammel, std::ios::binary);
            std::string linje;
            std::string tidspunkt;
            bool hoved = true;
            // The raw lines are stored rather than the parsed trainings, so a damaged line is
            // carried over unchanged.
            while (std::getline(ind, linje)) {
                // getline leaves the carriage return of a Windows line ending, which would
                // otherwise be stored with the line.
                if (!linje.empty() && linje.back() == '\r')
                    linje.pop_back();
                if (linje.find_first_not_of(" \t") == std::string::npos)
                    continue;
                // The first line that is not blank is the file's header, not a training, and the
                // version is kept as a property instead.
                if (hoved) {
                    hoved = false;
                    continue;
                }
                // A line that cannot be read keeps its place after the one
                // before it.
                const Linjelaesning l = LaesTraening(linje);
                if (l.traening)
                    tidspunkt = l.traening->tidspunkt;
                // A damaged line after one from time T is stored with T and a higher id, so
                // ordering by time and id puts it right after. Before the first readable training
                // the time is empty, which sorts first.
                if ((k = indsaet(db_, {tidspunkt, linje})) != SQLITE_OK)
                    return grund(k);
            }
            if (ind.bad())
                return {};
        }
    }
    k = saetEgenskab(db_, "overtaget", gammel.string());
    return k == SQLITE_OK ? std::string() : grund(k);
}

std::string SqliteLager::tilfoej(std::span<const Lagerlinje> linjer) {
    if (!fejl_.empty())
        return fejl_;
    // All the lines are stored or none: an error halfway returns, and the transaction rolls back
    // those already inserted.
    Transaktion t(db_);
    if (t.kode() != SQLITE_OK)
        return grund(t.kode());
    for (const Lagerlinje& l : linjer)
        if (const int k = indsaet(db_, l); k != SQLITE_OK)
            return grund(k);
    const int k = t.bekraeft();
    return k == SQLITE_OK ? std::string() : grund(k);
}

std::string SqliteLager::gennemgaa(const std::function<void(std::string_view)>& hver) {
    if (!fejl_.empty())
        return fejl_;
    // Equal times are ordered by id, the order in which they were inserted.
    Saetning s(db_, "SELECT linje, id FROM traening ORDER BY tidspunkt, id");
    if (s.kode() != SQLITE_OK)
        return grund(s.kode());
    std::int64_t hoejest = 0;
    int k;
    while ((k = sqlite3_step(*s)) == SQLITE_ROW) {
        // The rows come by time, so the last one need not have the highest id: with ids 7 and then
        // 3 it must stay at 7.
        hoejest = std::max<std::int64_t>(hoejest, sqlite3_column_int64(*s, 1));
        // The view points into SQLite's current row and is gone at the next step, so hver must
        // copy what it wants to keep.
        hver(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(*s, 0))));
    }
    if (k != SQLITE_DONE)
        return grund(k);
    // Set only after a complete reading, so an interrupted one does not move the limit used by
    // slet. An empty history gives 0.
    sidstLaest_ = hoejest;
    return {};
}

std::string SqliteLager::slet() {
    if (!fejl_.empty())
        return fejl_;
    // Without a reading to go by (the question counts by reading), all.
    if (sidstLaest_ < 0) {
        const int k = sqlite3_exec(db_, "DELETE FROM traening", nullptr, nullptr, nullptr);
        return k == SQLITE_OK ? std::string() : grund(k);
    }
    // Removes no more than the last reading covered: if its highest id was 12, a training added
    // since as 13 stays.
    Saetning s(db_, "DELETE FROM traening WHERE id <= ?1");
    if (s.kode() != SQLITE_OK)
        return grund(s.kode());
    sqlite3_bind_int64(*s, 1, sidstLaest_);
    const int k = sqlite3_step(*s);
    return k == SQLITE_DONE ? std::string() : grund(k);
}

Historiklaesning LaesHistorikfil(const fs::path& fil) {
    Historiklaesning ud;
    if (!ErDatabase(fil)) {
        Filresultat r = LaesFil(fil);
        // The description is made before the trainings and damages are moved out of r, while the
        // result is still whole.
        ud.fejl = Beskrivelse(r);
        ud.traeninger = std::move(r.laest.traeninger);
        ud.skader = std::move(r.laest.skader);
        return ud;
    }
    const std::unique_ptr<SqliteLager> lager = SqliteLager::KunLaesning(fil);
    Historikmodel model(*lager);
    Gennemgang g;
    // Damaged lines and a reading error come back through g, so trainings can be returned together
    // with an error text.
    ud.traeninger = model.alle(&g);
    ud.skader = std::move(g.skader);
    ud.fejl = std::move(g.fejl);
    return ud;
}

} // namespace vexa::historik
