// Numbering of chains and rings and the substituent prefix of a numbering.
#pragma once

#include "Navnekoersel.h"
#include "state/Tekst.h"

namespace vexa {

/// The numbering start of an open chain (1 or `Kaedelaengde`) by the first
/// point of difference of the side-group locants; sets `Uafgjort` on a tie.
int VaelgRetning(Navnekoersel& k);

/// The substituent prefix for the numbering that gives locant 1 to carbon
/// `start` and walks by `step`; `ring` wraps the walk around.
NavneTekst Forstavelser(Navnekoersel& k, int start, int step, bool ring);

/// Chooses carbon 1 and the direction of a ring and renumbers `Pladser` to them.
void Ringstart(Navnekoersel& k);

/// -1 or +1: the direction from ring carbon `p` that meets side groups sooner.
int Ringretning(Navnekoersel& k, int p);

/// New ring position i receives the places of old position start + (i-1)*step.
void Omnummerer(Stofpost& stof, int start, int step);

/// The ring's prefix as numbered from `start` in direction `step`, leaving
/// `Pladser` as it was.
NavneTekst Ringforstavelser(Navnekoersel& k, int start, int step);

} // namespace vexa
