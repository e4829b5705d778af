// The skeletal formula of a compound: its heavy atoms and bonds laid out in
// the plane at one bond length, the way a Danish textbook draws it.
//
// Conventions the layout keeps:
// - The main chain is a horizontal zigzag with 120 degree angles, read in the
//   direction of the condensed formula: the last chain position at the left,
//   position 1 at the right, the free end places continuing the zigzag.
//   Where a triple bond makes its two carbons linear, the two bonds beside it
//   continue on one straight, slanted line, and the zigzag goes on from there.
// - A side group stands on the free side of its carbon; two groups on one
//   carbon are splayed symmetrically about that side. Alkyl groups zigzag
//   themselves. Where groups would come too near each other or cross, a group
//   is turned about its carbon (a splayed pair widened or narrowed, or one of
//   the pair put on the other side of the chain), its zigzag swung to the
//   other side at any of its own carbons, or a tert-butyl drawn narrower; the
//   main chain never moves. Only where that leaves no room at all (bulky
//   groups crowded on neighbouring carbons) may a group turn by less than 15
//   degrees, or an isopropyl, sec-butyl or isobutyl close its two branches to
//   a right angle, so that no two atoms stand on top of each other.
// - Only an sp carbon has two bonds in a straight line: every other carbon
//   bends, also the CH2 beside a triple bond and a chain's end. A doubly
//   bonded oxygen stands at about 120 degrees to its carbon's other bonds. A
//   one-carbon compound's two or three groups stand at 120 degrees.
// - No atom of a substituent lies inside its ring.
// - Rings are regular polygons with position 1 at the top and the positions
//   numbered clockwise, as in the condensed formula; substituents point
//   outwards. Benzene is drawn in the Kekule form.
// - A double bond's second line lies inside the ring, on the chain side with
//   fewer substituents, or is centred when one of its atoms ends there (=O,
//   =CH2).
// - Carbons carry no label, except a carbon with no carbon neighbour (methane,
//   methanol, methanal, methanoic acid, a methyl on an ether's oxygen, an
//   amine's nitrogen or an ester's oxygen, a methanoate's carbon): without a
//   second carbon a bare line end could not be told from a hydrogen, and
//   textbooks write such a carbon out (CH4, H3C-OH, O-CH3). So are the two
//   carbons of ethane, ethene and ethyne, which would otherwise be a bare
//   line.
// - Hetero atoms carry their hydrogens in the label (OH, NH2, NH), the
//   hydrogens written on the side no bond leaves from.
// - A nitro group is drawn as the one label NO2 (O2N when its bond comes from
//   the right): the students name it as one group, and the charged N=O / N-O
//   form with its formal charges is not taught at this level. The layout still
//   holds its nitrogen and two oxygens (with their charges) so that the
//   molecule is complete for other programs.
//
// Coordinates are in bond lengths, x to the right and y upwards.
#pragma once

#include "state/Stofpost.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa::tegning {

/// Where a label's hydrogens stand beside the atom's symbol.
enum class Brintside { Hoejre, Venstre, Over, Under };

struct Stregatom {
    std::string_view grundstof = "C"; ///< "C", "O", "N", "Cl", "Br" or "I"
    int brint = 0;                    ///< hydrogens the atom carries
    int ladning = 0;                  ///< formal charge (only in the nitro group)
    bool etiket = false;              ///< drawn as a label rather than a line corner
    bool iGruppeetiket = false;       ///< written inside its neighbour's label (nitro's O)
    bool hovedkaede = false;          ///< part of the main chain or ring
    Brintside brintside = Brintside::Hoejre;
    double x = 0, y = 0;
};

struct Stregbinding {
    int a = 0, b = 0;
    int orden = 1; ///< 1, 2 or 3
    /// For a double bond: the side of the second line, seen from a towards
    /// b: +1 left, -1 right, 0 both lines centred on the bond.
    int side = 0;
    bool iRing = false;
};

struct Stregformel {
    std::vector<Stregatom> atomer;
    std::vector<Stregbinding> bindinger;
};

/// The layout of the compound as generated.
Stregformel LavStregformel(const Stofpost& stof);

/// The layout seen in an upright mirror, its labels' hydrogens and double
/// bonds' second lines set again by the layout's own rules.
void SpejlStregformel(Stregformel& f);

/// The label of an atom as written, hydrogens and their count included, in
/// reading order ("OH", "HO", "NH2", "H2N", "CH3", "NO2", "O2N", "Cl").
/// Empty for an unlabelled carbon or an atom inside another's label.
std::string Etikettekst(const Stregformel& f, int atom);

/// The text position of the atom's own symbol inside `Etikettekst`: the
/// number of characters before it (the label is placed so that the symbol
/// is centred on the atom).
int SymbolIndeks(const Stregformel& f, int atom);

} // namespace vexa::tegning
