// The builder's molecule as the program's condensed formula: which text is
// which of her atoms, scaled to fill the builder's box, and drawn with her
// carbons' numbers above or below their texts and the selection on its text
// or along its bond. Used by Byggertegning.
#pragma once

#include "drawing/builder/Byggertegning.h"

namespace vexa::tegning {

/// For each atom of her molecule, its atom in the name reader's graph of it
/// (`molekyle::SomNavnegraf`); a nitro group's oxygens -1.
std::vector<int> Navnegrafatomer(const molekyle::Molekyle& m);

/// Lays out the condensed formula of the record that holds her molecule
/// into `billede` (its `struktur`, `tegnet`, `tegnetBinding` and bond
/// length); false, leaving it as it was, when no record holds it.
bool PlacerStruktur(Canvas& tekstmaal, const Geometri& g, const molekyle::Bygger& bygger,
                    Byggerbillede& billede);

/// Draws the condensed picture with the selection and the numbers.
void TegnStruktur(Canvas& canvas, const molekyle::Bygger& bygger, const Byggerbillede& billede,
                  molekyle::Markering markering, Farve markeringsfarve);

} // namespace vexa::tegning
