// How the groups of a skeletal formula are placed about their atoms, and how
// groups that would come too near each other or cross are moved apart. The
// main chain or ring stays as it is; a group may be turned about its atom
// (which widens or narrows a splayed pair), and each of its carbons may swing
// what hangs beyond it to the other side of the bond into it, as a rotation
// about that single bond does; the angles inside the group stay those of
// its shape, but for a few narrower shapes kept for where nothing else has
// room. The arrangement of all groups with the least cost wins, found by one
// ordered search within one amount of work (see `Stregudretning.cpp`).
#pragma once

#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Stregtraengsel.h"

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
    int spejl = 1; ///< +1, or -1 for the mirror image
    /// Bit j set: what hangs beyond the group's atom j is mirrored about the
    /// bond into that atom.
    unsigned vend = 0;
    int drej = 0;      ///< extra turn about the atom, degrees (a multiple of 5)
    bool smal = false; ///< in its narrow shape (see `Gruppeskabelon`)
    /// A nitro group's oxygens turned about its nitrogen, degrees (a
    /// multiple of 15), the bond into the nitrogen standing.
    int iltdrej = 0;
};

/// The unit vector in the direction (degrees), rounded to 12 decimals: the
/// mathematical libraries of the native and the browser build may differ in
/// the last bit of a sine, and the choice between two layouts must not.
void Enhedsvektor(double grader, double& x, double& y);

/// Sets the coordinates of the group's atoms from its shape, direction,
/// mirroring and turn.
void PlacerGren(Stregformel& f, const Gren& gren);

/// Moves crowded groups apart, when the layout as placed is crowded at all;
/// a fault of an atom written in a label (a nitro oxygen) costs
/// `skjultPris`.
void UdretGrene(Stregformel& f, std::vector<Gren>& grene, double skjultPris = SkjultPris);

} // namespace vexa::tegning
