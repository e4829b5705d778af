// Where a nitro group's two oxygens stand. The picture writes the group as
// one label, NO2, so the oxygens are never drawn; but the molfile holds them,
// and another chemistry program draws them where they stand. They are placed
// last, round their nitrogen at one bond length, where they come nearest to
// the usual shape (120 degrees each way) without standing within 0.7 bond
// lengths of another atom, crossing a bond or lying inside a ring.
#pragma once

#include "drawing/skeletal/Stregformel.h"

namespace vexa::tegning {

/// Places the oxygens of every nitro group of `f`, all else standing. False
/// when the layout leaves some oxygen no place without a fault.
bool PlacerNitroilt(Stregformel& f);

/// Whether any two atoms of `f` that are not bonded stand nearer than 0.7
/// bond lengths, any two bonds cross, or a carbon that is not sp has its
/// only two bonds, or a C=O another bond, in line; the atoms written in
/// labels (the nitro groups' oxygens) included only when `medEtiketatomer`.
bool HarFejl(const Stregformel& f, bool medEtiketatomer = true);

} // namespace vexa::tegning
