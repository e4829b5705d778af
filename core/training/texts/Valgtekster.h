// The options dialog's captions: each choice with the points it gives, as the
// score works them out, so that the program and the browser's page show the
// same figures and a change of the score changes both. Windows-1252.
#pragma once

#include "state/Tekst.h"

namespace vexa {

/// Class `k` (0..11) by the name the options dialog gives it, with its
/// capital: "Alkaner" … "Umættede aldehyder og syrer".
NavneTekst Klassenavn(int k);

/// Level choice `emne` (0: easiest, 1: middle, 2: hardest) with its factor.
/// The captions are shown in a proportional font; their dots are counted to
/// line the figures up there.
NavneTekst Niveautekst(int emne);
/// Class `k` with its points alone and with every class above it, in fives,
/// dotted out to a fixed width: "Alkaner......................2/2 p".
NavneTekst Klassetekst(int k);
/// The two class modes, "only this class" (0) and "this and all above" (1).
NavneTekst Klassetilstandstekst(int emne);
/// Side group `kode` (1..13) with its points: "Brom..............7 p".
NavneTekst Sidegruppetekst(int kode);

} // namespace vexa
