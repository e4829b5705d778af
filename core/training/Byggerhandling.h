// A choice of the builder's palette carried out through the training model
// on what is selected, and what is selected after it: the carbon or bond she
// worked on stays selected, and after a group is removed the carbon it hung
// on is. Both front ends hand the palette's buttons and keys over here.
#pragma once

#include "Traening.h"
#include "molekyle/Palet.h"

namespace vexa {

struct Byggerudfald {
    molekyle::Byggesvar svar;
    molekyle::Markering markering;
};

Byggerudfald UdfoerPaletvalg(Traening& traening, const molekyle::Paletvalg& valg,
                             molekyle::Markering markering);

} // namespace vexa
