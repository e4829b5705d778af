// Reading the tool's input: JSON Lines on standard input, each refused line
// reported on standard error with its line number, the others processed.
#pragma once

#include "state/Stofpost.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace vexa::cli {

/// Reads standard input line by line. Each line that is not blank must be one
/// JSON object; it is handed to `behandl`, which returns an empty text when it
/// processed the line and otherwise the fault that refuses it. A refused line
/// gets "line N: fault" on standard error. Returns the exit status: 0 when
/// every line was processed, 2 when some line was refused.
int BehandlLinjer(const std::function<std::string(const nlohmann::json&)>& behandl);

/// Reads member `navn` of `objekt` as a whole number in `lav`..`hoej` into
/// `ud`. Returns the fault, or an empty text.
std::string LaesHeltal(const nlohmann::json& objekt, const char* navn, std::int64_t lav,
                       std::int64_t hoej, std::int64_t& ud);

/// Reads a compound record with the core's one reader and check
/// (`stofjson::Laes`). Returns the fault in the tool's words, or an empty
/// text.
std::string LaesStof(const nlohmann::json& vaerdi, Stofpost& ud);

/// Reads the field "record" of an input line with `LaesStof`. Returns the
/// fault as the line's message, or an empty text.
std::string LaesPostFelt(const nlohmann::json& linje, Stofpost& ud);

} // namespace vexa::cli
