// The history of the program and the tool: an SQLite database in the user's
// data folder, in write-ahead-log mode, each training added in a transaction
// of its own, so that two program windows and the tool writing at once lose
// nothing, and a crash or a full disk leaves every training added before.
//
// The history file of earlier versions ("historik.jsonl" beside it) is taken
// over the first time the database is made, all its lines as they are, the
// unreadable ones included, and left in place; it is never read again, also
// after "Slet min historik". A file there that is no history is not taken
// over, and said to be once.
#pragma once

#include "history/Historik.h"
#include "history/Historiklager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace vexa::historik {

class SqliteLager final : public Historiklager {
  public:
    /// The database `fil`, made (with its folder) when missing; `gammel` is
    /// the earlier history file to take over then. A failure to open is
    /// told by `fejl()` and by every call.
    explicit SqliteLager(std::filesystem::path fil,
                         std::optional<std::filesystem::path> gammel = std::nullopt);
    /// The database `fil` opened only to be read; it is not made.
    static std::unique_ptr<SqliteLager> KunLaesning(std::filesystem::path fil);
    ~SqliteLager() override;
    SqliteLager(const SqliteLager&) = delete;
    SqliteLager& operator=(const SqliteLager&) = delete;

    /// Why the database could not be opened (Windows-1252); empty when it was.
    const std::string& fejl() const { return fejl_; }
    /// The file where the store should be is not one, nor any history: it
    /// may be moved aside for a new store to begin.
    bool fremmed() const { return fremmed_; }
    /// The earlier history file found as the database was made is none
    /// (another program's text, a note): nothing of it was taken over, and
    /// it is not asked again.
    bool gammelFremmed() const { return gammelFremmed_; }

    std::string tilfoej(std::span<const Lagerlinje> linjer) override;
    std::string gennemgaa(const std::function<void(std::string_view)>& hver) override;
    std::string slet() override;

  private:
    struct KunLaes {};
    SqliteLager(std::filesystem::path fil, KunLaes);
    std::string aabn(const std::optional<std::filesystem::path>& gammel);
    std::string overtag(const std::filesystem::path& gammel);
    /// The sentence for SQLite's result `kode`, naming the file; the code
    /// is kept for the constructor to try again.
    std::string grund(int kode);

    std::filesystem::path fil_;
    sqlite3* db_ = nullptr;
    std::string fejl_;
    int sidsteKode_ = 0;
    bool fremmed_ = false;
    bool gammelFremmed_ = false;
    // The highest training read last: "Slet min historik" deletes what its
    // question counted, not a training another program ended meanwhile.
    std::int64_t sidstLaest_ = -1;
};

/// `fil` begins as an SQLite database does (the tool then reads it as a
/// store, not as an exchange file).
bool ErDatabase(const std::filesystem::path& fil);

/// What a history file held, an exchange file or a store.
struct Historiklaesning {
    std::vector<Traeningspost> traeninger;
    /// The lines passed over; a store's lines are numbered as its export
    /// would number them.
    std::vector<Skade> skader;
    /// Why nothing could be read (Windows-1252); empty when it could.
    std::string fejl;
};
/// Reads `fil`, a store (an SQLite database, opened without writing) or an
/// exchange file.
Historiklaesning LaesHistorikfil(const std::filesystem::path& fil);

} // namespace vexa::historik
