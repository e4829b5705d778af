// How the groups of a skeletal formula are placed about their atoms, and how
// groups that would come too near each other or cross are moved apart: each
// group may be mirrored about its bond and turned a little about its atom,
// and the choice with the least crowding wins, one group at a time.
#pragma once

#include "Stregformel.h"

#include <vector>

namespace vexa::tegning {

/// A group hung on an atom of the chain or ring: its atoms are
/// `foerste` .. `foerste + antal - 1` of the formula.
struct Gren {
    int rod = 0;        ///< the atom it hangs on
    double retning = 0; ///< direction of its bond, degrees
    int kode = 0;       ///< place code (or the doubly bonded oxygen)
    int foerste = 0;
    int antal = 0;
    int spejl = 1;   ///< +1, or -1 for the mirror image
    double drej = 0; ///< extra turn about the atom, degrees
};

/// The unit vector in the direction (degrees), rounded to 12 decimals: the
/// mathematical libraries of the native and the browser build may differ in
/// the last bit of a sine, and the choice between two layouts must not.
void Enhedsvektor(double grader, double& x, double& y);

/// Sets the coordinates of the group's atoms from its shape, direction,
/// mirroring and turn.
void PlacerGren(Stregformel& f, const Gren& gren);

/// Mirrors and turns groups until nothing is crowded, or no single change of
/// one group makes it better.
void UdretGrene(Stregformel& f, std::vector<Gren>& grene);

} // namespace vexa::tegning
