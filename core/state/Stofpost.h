// The compound record: everything that describes the current compound.
#pragma once

#include "IndeksTabel.h"

#include <cstdint>

namespace vexa {

/// Classes of compound (`Stoftype`).
namespace Klasse {
inline constexpr std::uint8_t Alkan = 0;
inline constexpr std::uint8_t AlkenAlkyn = 1;
inline constexpr std::uint8_t Cycloalkan = 2;
inline constexpr std::uint8_t Benzen = 3;
inline constexpr std::uint8_t Alkohol = 4;
inline constexpr std::uint8_t Aldehyd = 5;
inline constexpr std::uint8_t Keton = 6;
inline constexpr std::uint8_t Carboxylsyre = 7;
inline constexpr std::uint8_t Ether = 8;
inline constexpr std::uint8_t Amin = 9;
inline constexpr std::uint8_t Ester = 10;
/// The option "unsaturated aldehydes and acids"; never stored in `Stoftype`.
inline constexpr std::uint8_t UmaettetAldehydSyre = 11;
} // namespace Klasse

/// Place codes of `Pladser`.
namespace Kode {
inline constexpr std::uint8_t Fri = 0;
inline constexpr std::uint8_t Brom = 1;
inline constexpr std::uint8_t Chlor = 2;
inline constexpr std::uint8_t Iod = 3;
inline constexpr std::uint8_t Methyl = 4;
inline constexpr std::uint8_t Ethyl = 5;
inline constexpr std::uint8_t Propyl = 6;
inline constexpr std::uint8_t Isopropyl = 7;
inline constexpr std::uint8_t Butyl = 8;
inline constexpr std::uint8_t Isobutyl = 9;
inline constexpr std::uint8_t SecButyl = 10;
inline constexpr std::uint8_t TertButyl = 11;
inline constexpr std::uint8_t Nitro = 12;
inline constexpr std::uint8_t Amino = 13;
inline constexpr std::uint8_t Hydroxy = 14;
inline constexpr std::uint8_t Optaget = 15;

constexpr bool erSidegruppe(int kode) {
    return kode >= Brom && kode <= Amino;
}
constexpr bool erAlkyl(int kode) {
    return kode >= Methyl && kode <= TertButyl;
}
/// Methyl, ethyl, propyl, butyl: the alkyl kinds without a branch.
constexpr bool erLigekaedet(int kode) {
    return kode == Methyl || kode == Ethyl || kode == Propyl || kode == Butyl;
}
} // namespace Kode

/// Places of one chain position: 1 above, 2 below, 3 the free end beyond the
/// last position, 4 the free end before position 1.
using Pladsraekke = IndeksTabel<std::uint8_t, 1, 4>;
/// `Pladser[k][p]`, positions 1..16, places 1..4.
using Pladsmatrix = IndeksTabel<Pladsraekke, 1, 16>;

inline constexpr int MaksPositioner = 16;
inline constexpr int MaksKaedelaengde = 12;

struct Stofpost {
    std::uint8_t Stoftype = 0;
    std::uint8_t Binding = 0;
    std::uint8_t GruppeNr = 0;
    std::uint8_t Kaedelaengde = 0;
    std::uint8_t AntalTilladte = 0;
    std::uint8_t AntalSidegrupper = 0;
    std::int32_t Startforlaengelse = 0;
    std::int32_t Slutforlaengelse = 0;
    Pladsmatrix Pladser{};

    friend bool operator==(const Stofpost&, const Stofpost&) = default;
};

/// Carbons in the longest chain of an alkyl group, counted from the carbon that
/// bonds to the chain; -1 for every code that is not an alkyl group.
constexpr int Sidekaede(int kode) {
    switch (kode) {
    case Kode::Methyl:
        return 1;
    case Kode::Ethyl:
        return 2;
    case Kode::Propyl:
        return 3;
    case Kode::Isopropyl:
        return 2;
    case Kode::Butyl:
        return 4;
    case Kode::Isobutyl:
        return 3;
    case Kode::SecButyl:
        return 3;
    case Kode::TertButyl:
        return 2;
    default:
        return -1;
    }
}

} // namespace vexa
