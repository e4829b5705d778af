// The skeletal formula as an MDL V2000 molfile, the plain text that other
// chemistry programs read: the heavy atoms with the layout's coordinates, the
// hydrogens left implicit, the bonds with their orders.
#pragma once

#include "drawing/skeletal/Stregformel.h"

#include <string>
#include <string_view>

namespace vexa::tegning {

/// Bond length of the molfile's coordinates, the usual one of drawing programs.
inline constexpr double MolfilBindingslaengde = 1.5;

/// The molfile of the layout, `navn` on its first line. A double bond between
/// two chain carbons has unspecified cis/trans (bond stereo 3): the names the
/// program poses say nothing of it.
std::string Molfil(const Stregformel& f, std::string_view navn);

} // namespace vexa::tegning
