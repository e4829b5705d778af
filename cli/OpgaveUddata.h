// The output object of `generate` and `name`: the drawn and the named record,
// the six name parts, the tie flag, the joined name and the score.
#pragma once

#include "JsonSkriver.h"

#include "state/VexaAlment.h"

namespace vexa::cli {

/// One line for the task in `s` (its record as named, its name parts and
/// `StofNavn`), drawn from `genereret`.
void SkrivOpgave(JsonSkriver& ud, const Stofpost& genereret, const VexaAlment& s,
                 std::int32_t score);

} // namespace vexa::cli
