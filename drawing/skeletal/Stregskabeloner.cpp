/*
 * Keeps the group shapes as constant tables and picks one by group code. Each row hangs on the
 * chain atom or on an earlier row, so the atoms can be placed in one pass from the chain outwards.
 * The tables have static storage, so a returned span stays valid for the whole run. Each code with
 * a narrow table is named by either HarSmalForm or HarNoedform, which tells the layout how readily
 * to ask for it.
 */
#include "drawing/skeletal/Stregskabeloner.h"

#include "state/Stofpost.h"

#include <array>

namespace vexa::tegning {

namespace {

using S = Skabelonled;

constexpr std::array<S, 1> brom{{{"Br"}}};
constexpr std::array<S, 1> chlor{{{"Cl"}}};
constexpr std::array<S, 1> iod{{{"I"}}};
constexpr std::array<S, 1> methyl{{{"C"}}};
constexpr std::array<S, 2> ethyl{{{"C"}, {"C", 0, -60}}};
constexpr std::array<S, 3> propyl{{{"C"}, {"C", 0, -60}, {"C", 1, 60}}};
constexpr std::array<S, 3> isopropyl{{{"C"}, {"C", 0, -60}, {"C", 0, 60}}};
constexpr std::array<S, 4> butyl{{{"C"}, {"C", 0, -60}, {"C", 1, 60}, {"C", 2, -60}}};
constexpr std::array<S, 4> isobutyl{{{"C"}, {"C", 0, -60}, {"C", 1, 60}, {"C", 1, -60}}};
constexpr std::array<S, 3> smalIsopropyl{{{"C"}, {"C", 0, -45}, {"C", 0, 45}}};
constexpr std::array<S, 4> smalIsobutyl{{{"C"}, {"C", 0, -60}, {"C", 1, 45}, {"C", 1, -45}}};
// Turns add up along the group: the last carbon hangs on row 2, whose bond already points 45
// degrees off, so it heads 45 - 60 = -15. In the usual shape it is 60 - 60 = 0, parallel to the
// bond from the chain.
constexpr std::array<S, 4> smalSecButyl{{{"C"}, {"C", 0, -45}, {"C", 0, 45}, {"C", 2, -60}}};
constexpr std::array<S, 4> secButyl{{{"C"}, {"C", 0, -60}, {"C", 0, 60}, {"C", 2, -60}}};
// The quaternary carbon's three methyls at right angles, as textbooks draw it.
constexpr std::array<S, 4> tertButyl{{{"C"}, {"C", 0, -90}, {"C", 0, 0}, {"C", 0, 90}}};
constexpr std::array<S, 4> smalTertButyl{{{"C"}, {"C", 0, -60}, {"C", 0, 0}, {"C", 0, 60}}};
// Nitrogen's bonds are 1 to the chain, 2 and 1 to the oxygens, four in all, hence its +1; the
// single-bonded oxygen's -1 balances it.
constexpr std::array<S, 3> nitro{{{"N", -1, 0, 1, 1}, {"O", 0, -60, 2}, {"O", 0, 60, 1, -1}}};
constexpr std::array<S, 1> amino{{{"N"}}};
constexpr std::array<S, 1> hydroxy{{{"O"}}};
constexpr std::array<S, 1> oxo{{{"O", -1, 0, 2}}};

} // namespace

bool HarSmalForm(int kode) {
    return kode == Kode::TertButyl;
}

bool HarNoedform(int kode) {
    return kode == Kode::Isopropyl || kode == Kode::SecButyl || kode == Kode::Isobutyl;
}

std::span<const Skabelonled> Gruppeskabelon(int kode, bool smal) {
    switch (kode) {
    case Kode::Brom:
        return brom;
    case Kode::Chlor:
        return chlor;
    case Kode::Iod:
        return iod;
    case Kode::Methyl:
        return methyl;
    case Kode::Ethyl:
        return ethyl;
    case Kode::Propyl:
        return propyl;
    case Kode::Isopropyl:
        if (smal)
            return smalIsopropyl;
        return isopropyl;
    case Kode::Butyl:
        return butyl;
    case Kode::Isobutyl:
        if (smal)
            return smalIsobutyl;
        return isobutyl;
    case Kode::SecButyl:
        if (smal)
            return smalSecButyl;
        return secButyl;
    case Kode::TertButyl:
        if (smal)
            return smalTertButyl;
        return tertButyl;
    case Kode::Nitro:
        return nitro;
    case Kode::Amino:
        return amino;
    case Kode::Hydroxy:
        return hydroxy;
    case OxoKode:
        return oxo;
    // An empty span, so a loop over its rows places nothing.
    default:
        return {};
    }
}

} // namespace vexa::tegning
