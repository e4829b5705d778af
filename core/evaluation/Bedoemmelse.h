// The working record of one check of an answer, handed from the check driver
// to the fault analysis.
#pragma once

#include "Fejlkode.h"
#include "state/Tekst.h"

#include <cstddef>
#include <cstdint>

namespace vexa {

/// Room for the normalised answer. Far more than any name (at most 510
/// characters), so a cut answer can never turn into an accepted one.
inline constexpr std::size_t SvarKapacitet = 1024;
using SvarBuffer = Tekst<SvarKapacitet>;
/// The correct name: prefix and body of at most 255 characters each.
using FuldNavneTekst = Tekst<2 * NavneKapacitet>;

struct Bedoemmelse {
    /// The normalised answer: blanks trimmed, lower-cased.
    SvarBuffer SvarTekst;
    /// `Stedtal` with a leading "-" when it begins with a digit.
    NavneTekst Stedtekst;
    /// The correct name without `Forled` (intermediate texts before that).
    NavneTekst Navnekrop;
    /// `Forled` + `Navnekrop`: the correct name.
    FuldNavneTekst FuldtNavn;
    /// Characters compared at the end of the answer.
    int Halelaengde = 0;
    bool StartRigtig = false;
    bool SlutRigtig = false;
    /// `Forled` holds exactly one digit.
    bool EtCiffer = false;
    /// The answer is an accepted variant (trivial name and the like).
    bool Variant = false;
    /// The fault found so far.
    Fejlkode Kode = Fejlkode::IngenFejlFundet;
};

} // namespace vexa
