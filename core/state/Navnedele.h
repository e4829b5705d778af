// The six name parts of the current compound and the tie flag.
#pragma once

#include "Tekst.h"

namespace vexa {

struct Navnedele {
    NavneTekst Forled;
    NavneTekst ModsatForled;
    NavneTekst Stedtal;
    NavneTekst Stamme;
    Tekst<2> Bindingsendelse;
    Tekst<7> Endelse;
    /// Both numbering directions give the same locants.
    bool Uafgjort = false;
};

} // namespace vexa
