// Naming the compound of a task: build its name parts, then join them. Posing
// a task, the tool's `check` and its `name` all name a record this way.
#pragma once

#include "state/Tekst.h"
#include "state/VexaAlment.h"

namespace vexa {

/// Names `s.Stof` into `s.Navn` (which may re-route its parent chain) and
/// returns the joined name. `StofNavn` is left alone: a new task compares the
/// name with the previous task's before it keeps it.
NavneTekst Navngiv(VexaAlment& s);

} // namespace vexa
