// Danish texts for the errors the operating system reports, so that every
// error box of the program and every message of the tool reads in Danish
// whatever language the system's own texts are in. An error without a text
// of its own reads "systemfejl nr. N".
#pragma once

#include <string>
#include <system_error>

namespace vexa {

/// A short Danish phrase (Windows-1252, lower case, no full stop) for the
/// system error number `nr` (an errno value).
std::string systemfejlTekst(int nr);

/// The same for an error code; codes of other kinds than the system's
/// error numbers read "systemfejl nr. N" too.
std::string systemfejlTekst(std::error_code kode);

} // namespace vexa
