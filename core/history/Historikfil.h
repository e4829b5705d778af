// The history on the disk: read whole, and a training added by writing the
// file anew the safe way the top-ten files are written (a temporary file,
// synced, renamed over the old one), so that a crash, a killed program or a
// full disk leaves the history as it was before.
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
    /// What was read (for `LaesFil`), or what stopped the writing (a
    /// foreign file, a newer version).
    Laest laest;

    bool ok() const { return io.ok() && laest.status == Filstatus::Ok; }
};

/// Reads the history in `fil`.
Filresultat LaesFil(const std::filesystem::path& fil);

/// Adds `post` to the history in `fil` (made when missing). A file that is
/// foreign or of a newer version is left untouched and the writing refused.
Filresultat TilfoejTilFil(const std::filesystem::path& fil, const Traeningspost& post);

/// Replaces the history in `fil` by `indhold` (an import), the safe way.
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
