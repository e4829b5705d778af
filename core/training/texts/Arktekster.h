// The words an exercise sheet sets under its headings: the start conditions
// it was posed under, and why it holds fewer tasks than were asked for. The
// program, the tool and any other front end print the same. Windows-1252.
#pragma once

#include "state/Formelart.h"
#include "state/Opgaveart.h"
#include "state/VexaAlment.h"
#include "training/StilArk.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

/// Class `k` (0..11) by the name the options dialog gives it, inside a
/// sentence: "umættede aldehyder og syrer".
NavneTekst KlassenavnISaetning(int k);

/// The start conditions of `s` in two lines: level and classes; side groups,
/// the formula kind `formel` unless it is the condensed structural formula,
/// what the tasks ask (`opgave`) unless it is the name, and the sheet's
/// number when one was chosen.
std::string Startbetingelsestekst(const VexaAlment& s, Formelart formel, Opgaveart opgave,
                                  std::optional<std::uint32_t> arknummer);

/// What a "Tegn stoffet" task on the sheet asks, before the name: "Tegn
/// stregformlen for:", or the structural formula's for a sheet of those.
std::string Tegneopgavetekst(Formelart formel);

/// Why the sheet has fewer tasks than were asked for; empty when it has all.
std::string Mangeltekst(const StilletArk& ark);

} // namespace vexa
