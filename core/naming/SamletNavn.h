// Joins the six name parts into the compound's name. The one place where this
// rule lives: the task flow, the evaluator and the tool all call it.
#pragma once

#include "state/Navnedele.h"
#include "state/Tekst.h"

#include <cstdint>

namespace vexa {

/// The compound's name from its name parts; `stoftype` is the compound's class.
NavneTekst SamletNavn(const Navnedele& navn, std::uint8_t stoftype);

} // namespace vexa
