// Compounds as records, the way the generator leaves them under the start
// options, for the training tests that pose fixed compounds.
#pragma once

#include "evaluation/Stofbygger.h"

namespace vexa::test {

/// With the start options four side-group kinds are allowed, which the
/// generator notes in the record and the score reads.
inline Stofpost medFireTilladte(Stofpost p) {
    p.AntalTilladte = 4;
    return p;
}

inline const Stofpost DimethylButan =
    medFireTilladte(lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Methyl}, {3, Kode::Methyl}}));
inline const Stofpost MethylPropan =
    medFireTilladte(lavPost(Klasse::Alkan, 3, 0, 0, {{2, Kode::Methyl}}));

} // namespace vexa::test
