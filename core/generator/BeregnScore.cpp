/*
 * Adds up points for the class choice, the allowed side-group kinds, the compound's own class and
 * the groups on its chain, then has the sum scaled by time limit and level. The compound must be
 * fully placed first, since its places and `AntalTilladte` are read.
 */
#include "BeregnScore.h"

#include "UdvidetPraecision.h"

#include "state/Stofvalg.h"

#include <cassert>

namespace vexa {

int Klassepoint(int stofValg) {
    if (stofValg == 0)
        return 10;
    // Five points more per class: choice 1 gives 20, choice 11 gives 70.
    if (stofValg >= 1 && stofValg < stofvalg::Klasser)
        return (stofValg + 3) * 5;
    // Only-this mode, classes 0..11.
    static constexpr IndeksTabel<std::uint8_t, stofvalg::KunDenne,
                                 stofvalg::KunKlassen(stofvalg::Klasser - 1)>
        kunDenne{10, 15, 10, 10, 15, 10, 15, 10, 5, 10, 20, 20};
    assert(kunDenne.indenfor(stofValg));
    return kunDenne.indenfor(stofValg) ? kunDenne[stofValg] : 0;
}

namespace {

int stoftypepoint(const Stofpost& stof) {
    static constexpr IndeksTabel<std::uint8_t, 0, 10> vaerdi{15, 15, 10, 10, 15, 10,
                                                             15, 10, 5,  10, 35};
    // The record keeps an unsaturated aldehyde or acid under its ordinary class; only a nonzero
    // `Binding` tells it apart.
    const bool umaettet =
        (stof.Stoftype == Klasse::Aldehyd || stof.Stoftype == Klasse::Carboxylsyre) &&
        stof.Binding != 0;
    return umaettet ? 20 : vaerdi[stof.Stoftype];
}

/// Value of one place: side groups by how hard they are to name.
constexpr IndeksTabel<std::uint8_t, 0, 15> Pladsvaerdi{0,  7,  7,  7,  7, 10, 10, 15,
                                                       15, 15, 18, 18, 7, 10, 0,  0};

int niveaufaktor(const VexaAlment& s) {
    // Ethers and amines alone carry their groups on the heteroatom whatever
    // the level, so they keep the easiest level's factor.
    if (s.StofValg == 25 || s.StofValg == 26)
        return Niveaufaktor(1);
    // Comes after the ether and amine test, so those two choices keep factor 5 even with no kinds
    // allowed.
    if (s.Stof.AntalTilladte == 0)
        return 1;
    return Niveaufaktor(s.Niveau);
}

} // namespace

int Sidegruppepoint(int kode) {
    return Pladsvaerdi.indenfor(kode) ? Pladsvaerdi[kode] : 0;
}

int Niveaufaktor(int niveau) {
    switch (niveau) {
    case 1:
        return 5;
    case 2:
        return 7;
    default:
        return 10;
    }
}

std::int32_t BeregnScore(const VexaAlment& s) {
    const Stofpost& stof = s.Stof;
    int a = Klassepoint(s.StofValg) + 4 * stof.AntalTilladte;
    // Halves the class choice points alone, rounding down: choice 2 gives 25, then 12.
    if (stof.AntalTilladte == 0)
        a /= 2;
    a += stoftypepoint(stof);
    // Reads the places rather than `AntalSidegrupper`, which leaves out the alkyl groups of ethers
    // and amines. A kind 1 group adds 14.
    for (int k = 1; k <= stof.Kaedelaengde; ++k)
        for (int p = 1; p <= 4; ++p)
            a += 2 * Pladsvaerdi[stof.Pladser[k][p]];
    assert(s.Tidsgraense > 0);
    return static_cast<std::int32_t>(UdvidetSkaleret(30, s.Tidsgraense, a, niveaufaktor(s)));
}

} // namespace vexa
