// The name builder: re-routes the parent chain where a branch is longer,
// chooses the numbering and fills the six name parts and `Uafgjort`.
#pragma once

#include "state/Navnedele.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

namespace vexa {

/// Names `s.Stof` into `s.Navn`. May rewrite `Pladser`, `Kaedelaengde` and
/// `GruppeNr` of `s.Stof`. `ModsatForled` keeps its previous value for ethers
/// and amines.
void LavNavn(VexaAlment& s);

/// The same on a record and name parts of the caller's own.
void LavNavn(Stofpost& stof, Navnedele& navn);

/// Exchanges the contents of two name parts.
void Byt(NavneTekst& a, NavneTekst& b);

} // namespace vexa
