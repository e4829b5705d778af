// The top-ten file: the eleven rows of the table as eleven records of 108
// bytes, 1188 bytes in all, little-endian, no header.
//
// One record:
//   offset   0, 1 byte    L, the length of the name, 0..100
//   offset   1, 100 bytes the name in Windows-1252; only the first L count
//   offset 101, 3 bytes   padding
//   offset 104, 4 bytes   the points, signed 32-bit
//
// This program writes zeros in every byte without meaning (the name field
// after the name, and the padding), so a table written, read and written
// again gives the same bytes. A reader ignores those bytes and anything after
// the eleventh record.
//
// Only regular files are read or replaced: a FIFO, a device or a folder is
// named as what it is (a FIFO would otherwise keep the reader waiting for a
// writer for ever). Reading is all or nothing: a file that is too short or
// names a length above 100 is refused and the table is left exactly as it
// was. Saving never destroys the old file: the records go to a temporary file
// in the same directory, made by the save alone (no file of that name may
// exist), synced to the disk and then renamed over the target, after which
// the folder is synced too. What a save killed midway left behind is removed
// by the next save of the same file. Every error ends the action at once and
// is reported; nothing is retried without end.
#pragma once

#include "state/ToptiRaekke.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace vexa::topti {

inline constexpr std::size_t PostStoerrelse = 108;
inline constexpr std::size_t AntalPoster = 11;
inline constexpr std::size_t FilStoerrelse = PostStoerrelse * AntalPoster; // 1188
inline constexpr std::size_t MaksNavnelaengde = 100;

using FilIndhold = std::array<unsigned char, FilStoerrelse>;

enum class Fejlart {
    Ingen,
    /// There is no file of that name.
    Mangler,
    /// The file exists but could not be opened, read or written (`kode` says why).
    IoFejl,
    /// The file holds fewer than 1188 bytes (`stoerrelse` says how many).
    ForKort,
    /// Record `post` gives the name length `laengde`, above 100.
    ForLangtNavn,
    /// The name is not a regular file but what `filart` says.
    IkkeAlmindeligFil,
    /// The new file is in place, but the system could not confirm that the
    /// folder's change reached the disk (`kode` says why).
    IkkeSikret,
};

/// What a name that is not a regular file is.
enum class Filart { Bibliotek, Fifo, Tegnenhed, Blokenhed, Sokkel, Anden };

struct Udfald {
    Fejlart art = Fejlart::Ingen;
    std::error_code kode;          // for IoFejl
    std::size_t stoerrelse = 0;    // for ForKort
    int post = 0;                  // for ForLangtNavn, 1..11
    int laengde = 0;               // for ForLangtNavn
    Filart filart = Filart::Anden; // for IkkeAlmindeligFil

    bool ok() const { return art == Fejlart::Ingen; }
};

/// The file's bytes for the table.
FilIndhold tilBytes(const ToptiTabel& tabel);

/// Decodes the first 1188 bytes of `bytes` into `tabel`; the rest is ignored.
/// On any fault `tabel` is left untouched.
Udfald fraBytes(std::span<const unsigned char> bytes, ToptiTabel& tabel);

/// Reads a top-ten file into `tabel`, all or nothing. Needs read access only.
/// A path through a file that is not a folder counts as missing.
Udfald laes(const std::filesystem::path& fil, ToptiTabel& tabel);

/// Writes `tabel` to `fil` through a temporary file in the same directory.
/// On failure the old file is untouched and the temporary file is gone.
Udfald gem(const std::filesystem::path& fil, const ToptiTabel& tabel);

/// Writes `bytes` to `fil` the same safe way: through a temporary file in
/// the same directory, synced and renamed over the target, so a crash or a
/// full disk leaves the old file whole. Every other file the program and
/// the tool write (the student's history, sheets, reports, pictures) is
/// saved with it. The temporary files that earlier saves of `fil` left when
/// they were killed are removed first.
Udfald gemBytes(const std::filesystem::path& fil, std::span<const unsigned char> bytes);

/// A Danish sentence (Windows-1252) saying what went wrong, for an error box
/// or a line on standard error; empty when nothing went wrong.
std::string beskrivelse(const Udfald& udfald);

} // namespace vexa::topti
