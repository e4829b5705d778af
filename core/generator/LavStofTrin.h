// The steps of the generator, exposed so that each can be tested on its own.
// `LavStof` runs them in the order VaelgStoftype, VaelgKaedelaengde,
// VaelgGruppeNr, PlacerSidegrupper.
#pragma once

#include "state/IndeksTabel.h"
#include "state/Stofpost.h"
#include "state/VexaAlment.h"

#include <cstdint>

namespace vexa {

/// Working values of one side-group placement.
struct Arbejdsvaerdier {
    /// The allowed side-group kinds, less those the class does not admit.
    IndeksTabel<bool, 1, 13> Tilladte{};
    /// Range of the random pick: AntalTilladte * 10 div Niveau.
    int Traekomraade = 0;
    /// Most side groups the random placement may put on: 3, 8 or 30 by level.
    int MaksSidegrupper = 0;
};

/// Draws the class from `s.StofValg` and sets `s.Stof.Binding`; returns the class.
std::uint8_t VaelgStoftype(VexaAlment& s);
/// Draws a chain length that `s.Stof.Stoftype` (and its `Binding`) accepts.
std::uint8_t VaelgKaedelaengde(VexaAlment& s);
/// Draws the position of the functional group or multiple bond for the class
/// and chain length in `s.Stof`; 0 where the class has none.
std::uint8_t VaelgGruppeNr(VexaAlment& s);
/// Places the side groups on the skeleton given by Stoftype, Binding,
/// Kaedelaengde and GruppeNr of `s.Stof`, and sets the remaining fields.
void PlacerSidegrupper(VexaAlment& s);

/// Removes the kinds the class does not admit from `a.Tilladte` and lays out
/// the class's skeleton in `s.Stof.Pladser` (all other places cleared).
void Forbered(VexaAlment& s, Arbejdsvaerdier& a);
/// A random code for one free place: a side-group kind 1..13 (counted in
/// `s.Stof.AntalSidegrupper`) or 0 for none.
std::uint8_t TraekSidegruppe(VexaAlment& s, const Arbejdsvaerdier& a);
/// Empties place `p` of position `k`, uncounting the side group it held.
void FjernSidegruppe(Stofpost& stof, int k, int p);
/// Checks an alkyl group at position `k` whose branch, carbon k included, has
/// `a` carbons against the chain part 1..k.
void TjekStart(Stofpost& stof, int a, int k);
/// Checks the alkyl group with side chain `m` on place `p` of position `k`
/// against the chain part beyond k.
void TjekSlut(Stofpost& stof, int m, int k, int p);
/// The end checks: `TjekSlut` for every alkyl group on the last four
/// positions beyond the functional group or multiple bond, from the end
/// inwards. Nothing for rings.
void Sluttjek(Stofpost& stof);

} // namespace vexa
