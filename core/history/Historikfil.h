// History files (the exchange form, see Historik.h) on the disk: read whole
// (the tool's `historik` and `klasse`), imported into a store a line at a
// time, and written the safe way the top-ten files are written (a temporary
// file, synced, renamed over the old one), so that a crash, a killed program
// or a full disk leaves an older file as it was.
#pragma once

#include "Historik.h"
#include "Historikmodel.h"
#include "topten/ToptiFil.h"

#include <filesystem>
#include <string>

namespace vexa::historik {

struct Filresultat {
    /// The file could not be read or written; a missing file reads as an
    /// empty history.
    topti::Udfald io;
    /// What was read.
    Laest laest;

    bool ok() const { return io.ok() && laest.status == Filstatus::Ok; }
};

/// Reads the history in `fil`.
Filresultat LaesFil(const std::filesystem::path& fil);

/// Writes `indhold` (an export) to `fil`, the safe way.
topti::Udfald SkrivFil(const std::filesystem::path& fil, std::string_view indhold);

/// "Indlæs historik…" from `fil`, read a line at a time into `lager`.
Indlaesning::Udfald IndlaesFil(Historiklager& lager, const std::filesystem::path& fil);

/// Where a file that is not a history is moved aside to: beside it, with
/// ".fremmed" added to its name, or ".fremmed-2" and on where that is taken.
std::filesystem::path SidenAf(const std::filesystem::path& fil);

/// Moves `fil` to `til`, replacing nothing there.
topti::Udfald FlytTilSide(const std::filesystem::path& fil, const std::filesystem::path& til);

/// A Danish sentence (Windows-1252) saying why the file was not read or
/// written; empty when it was.
std::string Beskrivelse(const Filresultat& r);

} // namespace vexa::historik
