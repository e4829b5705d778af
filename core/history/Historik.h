// The student's history: every training she ended, kept on her own device as
// plain text, so that she can see whether she gets better and a teacher can
// read a class's files without a server.
//
// The file is JSON Lines in UTF-8. Its first line names the format and its
// version; every further line is one training, oldest first:
//
//   {"format":"vexanomi-historik","version":1}
//   {"tidspunkt":"2026-12-15T20:01:02+01:00","stofvalg":2,"niveau":1,
//    "sidegrupper":[1,2,3,4],"tidsgraense":300,"point":56,"mulige_point":100,
//    "procent":56.0,"afbrudt":false,"opgaver":[{"navn":"octan","klasse":0,
//    "stof":{"Stoftype":0,"Binding":0,"GruppeNr":0,"Kaedelaengde":8,
//            "AntalTilladte":4,"AntalSidegrupper":0,"Startforlaengelse":0,
//            "Slutforlaengelse":0,"Pladser":"0000...(64 hex digits)"},
//    "tips":[{"kode":12,"tekst":"Stavefejl i stamnavn ...",
//             "forskel":"kaede_for_lang"}],
//    "forsoeg":3,"udfald":"tre_forkerte","opgave":"tegn"}]}
//
// (one line each; wrapped here). "tidspunkt" is the local time the training
// ended; "stofvalg", "niveau", "sidegrupper" (codes 1..13) and "tidsgraense"
// (seconds) are the options it started under; "afbrudt" is true when a new
// training cut it short while time was left. Per task: the right name, the
// class (`Stoftype` 0..10), the compound as the picture showed it with its
// 16 x 4 place codes as 64 hexadecimal digits (position 1 places 1..4 first),
// the hints earned in order (fault code, the words the student read, and
// what kind of difference the wrong answer made, "forskel", in the words of
// evaluation/Forskelsart.h), the answers given and how the task ended
// ("loest", "tre_forkerte", "afbrudt"). "opgave" is "tegn" for a task that
// gave the name and asked for a drawing. "forskel" and "opgave" are left out
// where unknown or a naming task: a line written before they were kept reads
// as naming tasks of unknown kinds, and is written again byte for byte.
// "procent" is there for scripts; a reader works it out again.
//
// This is the form a history is saved, imported and handed on in (a teacher
// reads a class's files with `vexanomi-cli klasse`); the student's own
// history is kept in a store (Historiklager.h), a line of this form per
// training. A reader skips a line it cannot read and names it; a store keeps
// such lines untouched. A file of a newer version is not read.
#pragma once

#include "training/Traeningspost.h"

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::historik {

inline constexpr int Version = 1;

/// The first line of every history (without its line break).
std::string Hovedlinje();
/// One training as a line of the file (UTF-8, without its line break).
std::string TilLinje(const Traeningspost& post);

/// A line that could not be read.
struct Skade {
    /// Counted from 1, the header line included.
    int linje = 0;
    /// Why, in Danish (Windows-1252).
    std::string grund;
};

enum class Filstatus {
    /// Read (also an empty or missing file: no trainings yet).
    Ok,
    /// Not a history: the first line does not name the format.
    Fremmed,
    /// A history of a later version than this program knows.
    NyereVersion,
    /// The spreadsheet "Gem min historik..." writes: a row per training,
    /// without the tasks, from which no history can be rebuilt.
    Regneark,
};

struct Laest {
    Filstatus status = Filstatus::Ok;
    /// The version the file names (for `NyereVersion`).
    long long version = 0;
    std::vector<Traeningspost> traeninger;
    std::vector<Skade> skader;
};

/// Reads a history's text.
Laest Laes(std::string_view indhold);

/// One line of a training, read on its own.
struct Linjelaesning {
    std::optional<Traeningspost> traening;
    /// Why it could not be read, in Danish (Windows-1252).
    std::string grund;
};
Linjelaesning LaesTraening(std::string_view linje);

/// A history file of `traeninger`, all of them.
std::string SomTekst(const std::vector<Traeningspost>& traeninger);

/// `t` as the history writes the time of day: local time with its offset
/// from UTC, "2026-12-15T20:01:02+01:00".
std::string Tidspunkt(std::time_t t);

/// A Danish sentence (Windows-1252) for a file that is not read.
std::string Beskrivelse(const Laest& laest);

} // namespace vexa::historik
