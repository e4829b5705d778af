// Whether a compound record from outside the program (the tool's input) is one
// the name builder can name without leaving its tables.
#pragma once

#include "state/Stofpost.h"

#include <string>

namespace vexa {

/// Empty when `stof` can be named; otherwise what is wrong with it, in plain
/// English. Checks the value ranges of every field, the layout the generator
/// guarantees (nothing above the chain's last position, side groups only on
/// places where the generator puts them, class-specific positions and bonds)
/// and that the chain after re-routing stays within the table sizes.
std::string StofFejl(const Stofpost& stof);

} // namespace vexa
