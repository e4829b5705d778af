// Texts from files made by others, made safe to write to a terminal. A name
// in a top-ten file, or the name of the file itself, could hold control
// characters that a terminal takes as commands (escape sequences that move
// the cursor, change the window's title or clear the screen). In text output
// every control character is written as \xHH, and a backslash as \\, so what
// is shown is plain text that still tells every character apart.
#pragma once

#include <string>
#include <string_view>

namespace vexa::cli {

/// A Windows-1252 text (a student's name) as UTF-8 for the terminal.
std::string visNavn(std::string_view cp1252);

/// A file name as the system holds it (bytes, normally UTF-8) as UTF-8 for
/// the terminal; bytes that are not part of valid UTF-8 are shown as \xHH.
std::string visFilnavn(std::string_view bytes);

/// How many characters `utf8` shows as (one per code point).
int antalTegn(std::string_view utf8);

} // namespace vexa::cli
