// Reading one line of the tool's input as JSON, with the rules the tool has
// always applied: standard JSON, numbers as the double they denote (a number
// too large or too small for a double is refused rather than rounded to
// infinity or zero), the last of repeated keys counts, and at most 1024
// nested levels, so that a hostile line cannot make the tool build a
// structure deeper than any record.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vexa::cli {

/// Parses `linje` as one JSON value into `ud`. Returns the fault as the
/// line's message ("not valid JSON (...)"), or an empty text.
std::string LaesJson(std::string_view linje, nlohmann::json& ud);

/// Member `navn` of the object `objekt`, or nullptr when it has none.
const nlohmann::json* Felt(const nlohmann::json& objekt, const char* navn);

} // namespace vexa::cli
