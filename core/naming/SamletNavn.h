// Joins the six name parts into the compound's name. The one place where this
// rule lives: the task flow, the evaluator and the tool all call it.
#pragma once

#include "state/Navnedele.h"
#include "state/Tekst.h"

#include <cstdint>

namespace vexa {

/// The locant part as it stands in the name: `stedtal` with a "-" in front
/// when it begins with a digit, since a locant right after the stem is joined
/// to it by a hyphen ("but-2-en").
NavneTekst Stedtekst(const NavneTekst& stedtal);

/// The name without its `Forled`: the stem with the locant part, the ending
/// of the multiple bond and the class ending, in the order the class needs.
NavneTekst Navnekrop(const Navnedele& navn, std::uint8_t stoftype);

/// The compound's name from its name parts: `Forled` + `Navnekrop`;
/// `stoftype` is the compound's class.
NavneTekst SamletNavn(const Navnedele& navn, std::uint8_t stoftype);

} // namespace vexa
