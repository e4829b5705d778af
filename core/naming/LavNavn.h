// The name builder: re-routes the parent chain where a branch is longer,
// chooses the numbering and fills the six name parts and `Uafgjort`.
#pragma once

#include "Navnelog.h"
#include "state/Navnedele.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

namespace vexa {

/// Names `s.Stof` into `s.Navn`. May rewrite `Pladser`, `Kaedelaengde` and
/// `GruppeNr` of `s.Stof`. `ModsatForled` keeps its previous value for ethers
/// and amines.
void LavNavn(VexaAlment& s);

/// The same on a record and name parts of the caller's own; with `log`, also
/// what it decided, for the worked solution (the name is the same either way).
void LavNavn(Stofpost& stof, Navnedele& navn, Navnelog* log = nullptr);

/// Exchanges the contents of two name parts.
void Byt(NavneTekst& a, NavneTekst& b);

} // namespace vexa
