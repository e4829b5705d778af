// Whether a compound record from outside the program (the tool's input) is one
// the name builder can name without leaving its tables.
#pragma once

#include "state/Stofpost.h"

#include <string>

namespace vexa {

/// Empty when `stof` can be named; otherwise what is wrong with it, in plain
/// English. Checks the value ranges of every field, the layout the generator
/// guarantees (nothing above the chain's last position, side groups only on
/// places where the generator puts them, class-specific positions and bonds,
/// no atom with more bonds than it has) and that the chain after re-routing
/// stays within the table sizes. Every reader of a record from outside the
/// running program uses it: the tool's input and the history file.
std::string StofFejl(const Stofpost& stof);

} // namespace vexa
