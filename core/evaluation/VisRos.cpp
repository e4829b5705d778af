/*
 * Picks the praise for a right answer with one random draw that indexes one of two tables of ten
 * texts; the number of tries decides which table. The text then goes to `VisRosRis`, which shows
 * it and records the answer as right.
 */
#include "VexaEvaluer.h"
#include "state/IndeksTabel.h"
#include "state/Windows1252.h"

namespace vexa {

namespace {

// Varied so that the student does not see the same words every time; a right
// answer after a wrong one is acknowledged differently.
const IndeksTabel<NavneTekst, 0, 9> RosFoersteForsoeg{"Ja, det er rigtigt"_w,
                                                      "Nemlig!"_w,
                                                      "Ja, det er bare sagen"_w,
                                                      "OK"_w,
                                                      "Godt"_w,
                                                      "Fint"_w,
                                                      "Ja, lige i plet"_w,
                                                      "Den er god nok"_w,
                                                      "Godt gået"_w,
                                                      "Ikke så ringe endda"_w};

const IndeksTabel<NavneTekst, 0, 9> RosSenereForsoeg{
    "Endelig, færdigt arbejde"_w, "Ja, så fandt du da ud af det"_w,
    "Godt nok - til sidst"_w,     "Ja, så er det rigtigt"_w,
    "Den er god nok - nu"_w,      "Jah - helt ringe er det da ikke"_w,
    "Ja, så er de klaret"_w,      "OK - med lidt lykke og lidt held"_w,
    "Så lykkedes det"_w,          "Så blev det helt rigtigt"_w};

} // namespace

void VisRos(VexaAlment& s, Etiketter& etiketter) {
    // Both tables run from 0 to 9 to match the ten outcomes of this draw, so a change in their
    // size must change the argument too.
    const int r = s.Tilfaeldig(10);
    // Exactly 1 selects the first table; every other count takes the second. A draw of 1 gives
    // "Nemlig!" on the first try, but "Ja, så fandt du da ud af det" later.
    VisRosRis(s, etiketter, s.Forsoeg == 1 ? RosFoersteForsoeg[r] : RosSenereForsoeg[r]);
}

} // namespace vexa
