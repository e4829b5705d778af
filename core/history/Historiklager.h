// Where a student's history is kept: a port with one adapter per device, so
// that recording, reading, importing, exporting and deleting are written once
// (`Historikmodel`) whatever keeps the trainings. The program and the tool
// keep them in an SQLite database in the user's data folder, the page in the
// browser's IndexedDB.
//
// What is kept is each training's line of the exchange format (see
// Historik.h), as the program wrote it, so that export writes the lines back
// unchanged and a line this version cannot read is kept for the version that
// can. A store adds a training in one step and never rewrites what it holds,
// so two writers at once lose nothing.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vexa::historik {

/// One kept training.
struct Lagerlinje {
    /// When it ended, as the line says; the trainings are read in its order
    /// (then in the order they were added).
    std::string tidspunkt;
    /// Its line of the exchange format (UTF-8, without the line break).
    std::string linje;
};

class Historiklager {
  public:
    virtual ~Historiklager() = default;

    /// Adds `linjer` in one step: all of them or, on a failure, none. Empty
    /// when done, otherwise why not, in Danish (Windows-1252).
    virtual std::string tilfoej(std::span<const Lagerlinje> linjer) = 0;
    /// Calls `hver` with every kept line, oldest first. Empty when done,
    /// otherwise why not (lines already handed on stand).
    virtual std::string gennemgaa(const std::function<void(std::string_view)>& hver) = 0;
    /// Removes the trainings the last `gennemgaa` read (every training if
    /// none was read), so that a training another program or tab ended
    /// after the student was asked is kept. Empty when done, otherwise why
    /// not.
    virtual std::string slet() = 0;
};

} // namespace vexa::historik
