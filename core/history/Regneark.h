// The history as a spreadsheet: one row per training, in the form Danish
// spreadsheet programs open with a double click. UTF-8 with a byte-order
// mark (without it the common spreadsheet programs take the file for the
// system's 8-bit code page and spoil æ, ø and å), semicolons between the
// fields (the Danish list separator, since the comma is the decimal sign),
// decimal commas, and CRLF line ends.
#pragma once

#include "training/Traeningspost.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa::historik {

/// The header row, after the byte-order mark; each training's row after it,
/// so that a long history is written a training at a time.
std::string RegnearkHoved();
std::string RegnearkRaekke(const Traeningspost& t);
/// The whole file, header row included.
std::string SomRegneark(const std::vector<Traeningspost>& traeninger);
/// `indhold` begins as a file `SomRegneark` wrote, with or without its
/// byte-order mark.
bool ErRegneark(std::string_view indhold);

/// `ny` added to `gamle` where not already there (the same training read
/// twice, moved back and forth between the program and the page), the
/// result in the order the trainings ended.
std::vector<Traeningspost> Flettet(std::vector<Traeningspost> gamle,
                                   const std::vector<Traeningspost>& ny);

} // namespace vexa::historik
