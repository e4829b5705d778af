// The faults the check can name in a rejected answer. Each has a fixed number:
// the tool's JSON shows it, and the hint table is indexed by it. Numbers 21 and
// 32 belong to no fault; their hint is the one for an unidentified fault.
#pragma once

#include <cstdint>

namespace vexa {

enum class Fejlkode : std::uint8_t {
    /// The answer was accepted, or its fault could not be identified.
    IngenFejlFundet = 0,
    BindestregFoerStamme = 1,
    NummereretFraForkertEnde = 2,
    OversetSubstituent = 3,
    IkkeAlfabetisk = 4,
    StavefejlEllerManglendeNummerering = 5,
    GlemtSubstituentEllerStavefejl = 6,
    KommaMellemTallene = 7,
    BindestregMellemTalOgBogstaver = 8,
    ForMangeSubstituenter = 9,
    GlemtTalord = 10,
    Stavefejl = 11,
    OverfloedigBindestreg = 12,
    GlemtEllerGaltTal = 13,
    FejlIStamnavnEllerKaede = 14,
    StavefejlEllerGlemtNummer = 15,
    ForkertFunktionelGruppe = 16,
    BindestregMellemAlkylgrupper = 17,
    FejlIFoersteGruppe = 18,
    OversetDobbeltbinding = 19,
    OversetTrippelbinding = 20,
    FejlIAlkoholdelensKaede = 22,
    ForkertSecTertButyl = 23,
    FejlISidsteGruppe = 24,
    GruppensNummerForHoejt = 25,
    FejlIMidtersteGruppe = 26,
    /// Nothing, blanks only, or far too short to be an attempt.
    IngenPjat = 27,
    BindestregFoerEndelse = 28,
    OversetEster = 29,
    GalNummerering = 30,
    GlemtGruppensNummer = 31,
    OversetCycloalkan = 33,
    CycloMedK = 34,
    BenzenIkkeSidst = 35,
    OversetAromatisk = 36,
    NummereretForkertVejRundt = 37,
    FoersteIAlfabetetIkkeNr1 = 38,
    OctanMedK = 39,
    OctenMedK = 40,
    OctynMedK = 41,
    DecanMedK = 42,
    DecenMedS = 43,
    DecynMedS = 44,
    /// The old way of writing the group's locant in front of the stem (2-propanol).
    NummerFoerStammen = 45,
    SecButylMedK = 46,
    GruppensNummerForLavt = 47,
    UlovligeTegn = 48,
    ForMegetMed = 49,
};

/// The number the tool shows and the hint table is indexed by.
constexpr int Nummer(Fejlkode kode) {
    return static_cast<int>(kode);
}

} // namespace vexa
