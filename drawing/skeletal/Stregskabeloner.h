// The shapes of the groups a skeletal formula hangs on its chain or ring: each
// atom of a group with the atom it hangs on and the turn of its bond from the
// bond that leads into that atom. A turn of 0 continues straight on; the
// alkyl groups turn by 60 degrees alternately, so that they zigzag, and
// mirroring a group changes the sign of every turn.
#pragma once

#include <span>
#include <string_view>

namespace vexa::tegning {

struct Skabelonled {
    std::string_view grundstof;
    int paa = -1; ///< earlier atom of the group it is bonded to; -1: the chain atom
    int drej = 0; ///< turn in degrees from the bond into that atom (a multiple of 15)
    int orden = 1;
    int ladning = 0;
};

/// The code of a doubly bonded oxygen (ketone, aldehyde, acid and ester).
inline constexpr int OxoKode = 100;

/// The group of a place code 1..14, or `OxoKode`; empty for any other code.
/// `smal` asks for the group's narrow shape, for where the usual one has no
/// room: a tert-butyl with its outer methyls at 120 degrees to its bond
/// instead of at right angles, an isopropyl or sec-butyl with its branches at
/// 135 degrees to it. Groups without one have the usual shape.
std::span<const Skabelonled> Gruppeskabelon(int kode, bool smal = false);

/// Whether the group has a narrow shape besides its usual one.
bool HarSmalForm(int kode);

/// Whether the group has a narrow shape for the layout's last resort only:
/// an isopropyl, sec-butyl or isobutyl with its two branches at right angles.
bool HarNoedform(int kode);

} // namespace vexa::tegning
