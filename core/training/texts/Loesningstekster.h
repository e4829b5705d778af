// The texts of the window "Sådan findes navnet", the same in the program and
// in the browser; the steps' own sentences come from the worked solution.
#pragma once

#include "state/Tekst.h"

namespace vexa {

struct Loesningsvinduetekster {
    NavneTekst titel;
    NavneTekst forrige, naeste, luk;
    /// The button that opens the window for the compound of a task, of "Mine
    /// fejl" or after the third wrong answer.
    NavneTekst aabn;
    /// The main window's button that gives the task up and shows the
    /// solution, and its tip.
    NavneTekst visLoesning, visLoesningTip;
};
Loesningsvinduetekster Loesningsvinduet();

/// Where the student is: "Trin 2 af 6".
NavneTekst Trintaeller(int trin, int antal);

} // namespace vexa
