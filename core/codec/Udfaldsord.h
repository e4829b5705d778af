// How a task ended, in the words of the files and lines that tell it: the
// history file's words, which students' files hold and scripts read, and the
// tool's words in the lines "traen" prints. One table for both, so that an
// outcome added or renamed is added or renamed everywhere.
#pragma once

#include "training/Traeningslog.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// "loest", "tre_forkerte" or "afbrudt". A task still open counts as broken
/// off: a history holds only trainings that ended.
std::string_view UdfaldIHistorikken(Opgaveudfald udfald);
/// The outcome of a history's word; nothing for any other text.
std::optional<Opgaveudfald> UdfaldFraHistorikken(std::string_view ord);
/// The history's words as its reader lists them in a message:
/// "\"loest\", \"tre_forkerte\" eller \"afbrudt\"".
std::string UdfaldsordIHistorikken();
/// "open", "solved", "three wrong" or "broken off".
std::string_view UdfaldIVaerktoejet(Opgaveudfald udfald);

} // namespace vexa
