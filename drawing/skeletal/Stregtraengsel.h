// How crowded a skeletal formula is: the close contacts of a group, in one of
// its arrangements, with the main chain or ring and with another group. Two
// atoms that are not bonded should stand at least `AtomAfstand` bond lengths
// apart, an atom at least `BindingsAfstand` from a bond it is not on (its
// label would touch the line), and no two bonds should cross. A contact costs
// more the nearer it is; a crossing, or two atoms nearer than `TaetAfstand`,
// costs `Haardt` on top, so that no number of slight contacts outweighs one
// that a reader would see as cramped. Asked with `FejlAfstand` instead, the
// cost reaches `Haardt` only for what a reader would take for a fault: a
// crossing, or two atoms so near that they could be one.
//
// The same cost holds what a reader sees at a group's atom on the chain: a
// carbon that is not sp with its only two bonds in a straight line cannot be
// seen, a C=O in line with another bond of its carbon reads as a chain, and
// an atom of a group inside its ring reads as a second ring. These cost
// `Haardt`, as faults do. A three-bonded atom with two bonds near a straight
// line (a T-junction), and a corner of about a right angle at an atom with
// two or three bonds, cost `TKrydsPris` and `HjoernePris`: more than a slight
// contact, less than a cramped one.
//
// The oxygens of a nitro group are written in its label, but the molfile
// holds them: where one would make a fault, that costs `SkjultPris`, a little
// less than a T-junction, so that the groups leave them room where that
// costs the picture nothing (`PlacerNitroilt` then finds their places, and a
// layout that left none is made again with their faults costing more).
#pragma once

#include "drawing/skeletal/Stregformel.h"

#include <array>
#include <vector>

namespace vexa::tegning {

inline constexpr double AtomAfstand = 0.9;
inline constexpr double TaetAfstand = 0.75;
inline constexpr double FejlAfstand = 0.7;
inline constexpr double BindingsAfstand = 0.45;
inline constexpr double Haardt = 1000.0;
inline constexpr double TKrydsPris = 8.0;
inline constexpr double HjoernePris = 2.0;
inline constexpr double SkjultPris = 3.0;

/// The largest group has four atoms (butyl, isobutyl, sec- and tert-butyl).
inline constexpr int MaksLed = 4;

struct Stregpunkt {
    double x = 0, y = 0;
};

struct Stregboks {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    void med(Stregpunkt p);
    bool moeder(const Stregboks& b) const {
        return x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2;
    }
};

/// One arrangement of a group hung on the atom `rod`: where its atoms stand.
struct Grenstilling {
    int rod = 0;
    Stregpunkt rodPunkt;
    int antal = 0;
    std::array<Stregpunkt, MaksLed> p{};
    /// The group's atom each atom is bonded to, -1 for the root.
    std::array<int, MaksLed> fra{};
    /// Bit j: atom j is drawn (the nitro group's oxygens are in its label).
    unsigned synlige = 0;
    /// Around the root and the drawn atoms, widened by `AtomAfstand`.
    Stregboks boks;
    /// The bonds of the root, and whether it is sp (has a triple bond).
    int rodGrad = 0;
    bool rodSp = false;
    /// The group is a doubly bonded oxygen.
    bool oxo = false;
    /// What a fault of an atom written in a label costs.
    double skjultPris = SkjultPris;
};

/// The group's atoms `foerste` .. `foerste + antal - 1` of the formula as
/// they stand now, hung on `rod`.
Grenstilling Stilling(const Stregformel& f, int rod, int foerste, int antal);

/// Reads the group's atoms, which begin at `foerste`, again after it has
/// been placed anew.
void GenlaesStilling(const Stregformel& f, int foerste, Grenstilling& g);

/// What the angle (degrees) at the root between the group's bond and another
/// bond of the root costs, the other bond leading to a doubly bonded oxygen
/// when `andenOxo`.
double Rodvinkelpris(const Grenstilling& g, double vinkel, bool andenOxo);

/// The cost of the contacts between two groups' arrangements, two atoms
/// nearer than `taet` counting as hard, and of the angle between them where
/// they hang on one atom.
double Mellem(const Grenstilling& a, const Grenstilling& b, double taet = TaetAfstand);

/// The main chain or ring, which stands still while the groups move.
class Kaedetraengsel {
  public:
    /// `iKaede[i]`: atom i belongs to the chain or ring.
    Kaedetraengsel(const Stregformel& f, const std::vector<bool>& iKaede);

    /// Whether an atom at `p` bonded to the chain's atom `rod` would stand
    /// nearer than `TaetAfstand` to another of the chain's atoms, or its
    /// bond cross one of the chain's.
    bool spaerret(int rod, Stregpunkt p) const;

    /// The cost of a group's contacts with the chain and with itself, two
    /// atoms nearer than `taet` counting as hard, of its angles with the
    /// chain's bonds at its root, and of an atom of it inside the ring.
    double mod(const Grenstilling& g, double taet = TaetAfstand) const;

  private:
    struct Led {
        int atom;
        Stregpunkt p;
    };
    struct Binding {
        int a, b;
        Stregpunkt pa, pb;
    };
    std::vector<Led> atomer_;
    std::vector<Binding> bindinger_;
    // Each atom's neighbours on the chain, and the ring's corners in order
    // (empty for a chain).
    std::vector<std::vector<Stregpunkt>> kaedenaboer_;
    std::vector<Stregpunkt> ring_;
};

} // namespace vexa::tegning
