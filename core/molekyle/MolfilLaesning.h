// Reading a molecule from an MDL molfile (V2000), the plain text that
// chemistry programs exchange structures in: what a teacher's other programs
// write, and what the tool is handed for a drawn answer.
#pragma once

#include "Molekyle.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexa::molekyle {

/// The most atoms a molfile may hold; the program's compounds have far fewer.
inline constexpr int MaksMolfilatomer = 255;

struct Molfilfejl {
    int linje = 0;     ///< the line of the molfile at fault, counted from 1
    std::string grund; ///< why, in Danish (Windows-1252)
};

/// The heavy atoms and bonds of the molfile; explicit hydrogens are folded
/// into their atoms. Refused, with the line and the reason, where the text is
/// no V2000 molfile, holds an element the program's compounds do not, or a
/// bond the program cannot hold (a query or a bond to nothing).
std::optional<Molekyle> LaesMolfil(std::string_view tekst, Molfilfejl& fejl);

} // namespace vexa::molekyle
