// The output object of `generate` and `name`: the drawn and the named record,
// the six name parts, the tie flag, the joined name and the score.
#pragma once

#include "Jsonlinjer.h"
#include "Kommandolinje.h"

#include "state/VexaAlment.h"

namespace vexa::cli {

/// One line for the task in `s` (its record as named, its name parts and
/// `StofNavn`), drawn from `genereret`; with `molfil` also the molfile of
/// the drawn compound's skeletal formula.
void SkrivOpgave(Jsonlinjer& ud, const Stofpost& genereret, const VexaAlment& s, std::int32_t score,
                 bool molfil = false);

/// The option that asks for the molfile, shared by "generate" and "name".
Kommandolinje::Tilvalg MolfilTilvalg();

} // namespace vexa::cli
