// "Afslut": the question the program asks before it stops, and what follows
// the answer. A name entered in the top-ten list since it was last saved or
// opened would be lost, so then the question says so and offers to save the
// list first; the program stops only once the list is saved.
#pragma once

#include "state/Tekst.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <string>

namespace vexa {

struct Afslutningsspoergsmaal {
    NavneTekst titel;
    /// Windows-1252.
    std::string tekst;
    /// "Gem først" is offered beside "Ja" and "Nej".
    bool tilbydGem = false;
};

/// The question as the state `s` has it now.
Afslutningsspoergsmaal AfslutSpoergsmaal(const VexaAlment& s);

enum class Afslutningssvar : std::uint8_t { GemFoerst, Ja, Nej };

enum class Afslutning : std::uint8_t {
    /// The program stops.
    Stop,
    /// The program goes on.
    Fortsaet,
    /// The list is saved first, as "Gem Scorefil" saves it; then
    /// `StopEfterGem` says whether the program stops.
    GemFoerst,
};

Afslutning EfterAfslutningssvar(Afslutningssvar svar);

/// After "Gem først": the program stops only when the list was saved; a save
/// cancelled or refused keeps it open.
bool StopEfterGem(const VexaAlment& s);

} // namespace vexa
