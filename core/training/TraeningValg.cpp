// The options dialog's part of a training: the controls show the options in
// force, the class choice takes effect at the click, the rest on OK, which
// may start a new training.
#include "Traening.h"

#include "state/Stofpost.h"

#include <algorithm>

namespace vexa {

namespace {

/// `StofValg` 0..11 means a class with every class above it in the list,
/// 17..28 the class `StofValg` - 17 alone.
constexpr int KunDenneForskydning = 17;
constexpr int Klasseknapper = 12;
/// Each item of the time group adds five minutes.
constexpr std::int32_t SekunderPerTidsemne = 300;

/// The class button that `StofValg` checks; a value the dialog never writes
/// checks the last button.
int klasseknap(int stofValg) {
    if (stofValg < Klasseknapper)
        return stofValg;
    if (stofValg >= KunDenneForskydning && stofValg < KunDenneForskydning + Klasseknapper)
        return stofValg - KunDenneForskydning;
    return Klasseknapper - 1;
}

/// The levels are 1, 2 and 4: the hardest level allows the most side groups.
int niveauEmne(int niveau) {
    return niveau == 4 ? 2 : niveau - 1;
}
std::uint8_t niveauFraEmne(int emne) {
    return static_cast<std::uint8_t>(emne == 2 ? 4 : emne + 1);
}

} // namespace

void Traening::valgAktiveret(Valgvisning& valg) {
    valg.visNiveau(niveauEmne(s_.Niveau));
    const int k = klasseknap(s_.StofValg);
    valg.visKlasse(k);
    const bool ogOvenfor = s_.StofValg < Klasseknapper;
    valg.visKlassetilstand(ogOvenfor ? 1 : 0);
    saetfarve(valg, k, ogOvenfor);
    for (int n = 1; n <= 13; ++n)
        valg.visSidegruppe(n, s_.TilladteSidegrupper[n]);
    valg.visTid(s_.Tidsgraense / SekunderPerTidsemne - 1);
}

void Traening::klasseValgt(Valgvisning& valg, int k, bool kunDenne) {
    k = std::clamp(k, 0, Klasseknapper - 1);
    s_.StofValg = static_cast<std::uint8_t>(kunDenne ? KunDenneForskydning + k : k);
    saetfarve(valg, k, !kunDenne);
}

void Traening::saetfarve(Valgvisning& valg, int k, bool ogOvenfor) {
    // The classes that may occur are black: the chosen one, and with it every
    // class above it when those are allowed too.
    for (int i = 0; i < Klasseknapper; ++i)
        valg.farvKlasse(i, i == k || (ogOvenfor && i < k));

    // Side groups that no chosen class can carry are disabled; a disabled box
    // keeps its check mark, and the mark counts on OK.
    for (int n : {Kode::Brom, Kode::Chlor, Kode::Iod, Kode::SecButyl, Kode::TertButyl, Kode::Nitro})
        valg.aktiverSidegruppe(n, true);
    const int v = s_.StofValg;
    if (v >= Klasseknapper && v < KunDenneForskydning)
        return; // never written by the dialog; the amino box is left as it was
    const int kunKlasse = v - KunDenneForskydning;
    if (kunKlasse == Klasse::Cycloalkan || kunKlasse == Klasse::Benzen) {
        // A ring carries no sec- or tert-butyl.
        valg.aktiverSidegruppe(Kode::SecButyl, false);
        valg.aktiverSidegruppe(Kode::TertButyl, false);
    }
    if (kunKlasse == Klasse::Ether || kunKlasse == Klasse::Amin)
        for (int n : {Kode::Brom, Kode::Chlor, Kode::Iod, Kode::Nitro})
            valg.aktiverSidegruppe(n, false);
    // Amino only with a class from the alcohols on, other than ethers and
    // amines alone.
    const bool amino = (v >= Klasse::Alkohol && v < Klasseknapper) ||
                       (kunKlasse >= Klasse::Alkohol && kunKlasse <= Klasse::Carboxylsyre) ||
                       kunKlasse == Klasse::Ester || kunKlasse == Klasseknapper - 1;
    valg.aktiverSidegruppe(Kode::Amino, amino);
}

void Traening::valgOK(Valgvisning& valg, const Startvalg& valgt) {
    s_.Niveau = niveauFraEmne(std::clamp(valgt.niveauEmne, 0, 2));
    for (int n = 1; n <= 13; ++n)
        s_.TilladteSidegrupper[n] = valgt.sidegrupper[n];
    const std::int32_t tid = (std::clamp(valgt.tidEmne, 0, 2) + 1) * SekunderPerTidsemne;
    // With points earned and the same time the training goes on under the
    // new level and side groups; otherwise a new one starts.
    if (s_.TotalScore == 0 || tid != s_.Tidsgraense) {
        s_.Tidsgraense = tid;
        nulstilTraening();
    }
    valg.luk();
}

void Traening::valgLuk(Valgvisning& valg) {
    valg.luk();
}

} // namespace vexa
