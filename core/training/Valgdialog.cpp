#include "Valgdialog.h"

#include "generator/Baerbarhed.h"
#include "state/Stofpost.h"
#include "state/Stofvalg.h"

#include <algorithm>

namespace vexa {

namespace {

constexpr int Klasseknapper = stofvalg::Klasser;
/// Each item of the time group adds five minutes.
constexpr std::int32_t SekunderPerTidsemne = 300;

} // namespace

int NiveauEmne(int niveau) {
    return niveau == 4 ? 2 : niveau - 1;
}

std::uint8_t NiveauFraEmne(int emne) {
    return static_cast<std::uint8_t>(emne == 2 ? 4 : emne + 1);
}

int TidEmne(std::int32_t sekunder) {
    return sekunder / SekunderPerTidsemne - 1;
}

std::int32_t TidFraEmne(int emne) {
    return (emne + 1) * SekunderPerTidsemne;
}

Klassevalg KlassevalgFra(int stofValg) {
    if (stofValg < Klasseknapper)
        return {stofValg, false};
    if (stofvalg::Gyldig(stofValg))
        return {stofvalg::KlassenAlene(stofValg), true};
    return {Klasseknapper - 1, true};
}

std::uint8_t StofValgFra(const Klassevalg& valg) {
    return static_cast<std::uint8_t>(valg.kunDenne ? stofvalg::KunKlassen(valg.k) : valg.k);
}

void Valgdialog::valgAktiveret(Valgvisning& valg) {
    valg.visNiveau(NiveauEmne(s_.Niveau));
    // Showing the class choice is not a click: `StofValg` stays as it was,
    // also a value the dialog itself would never write.
    const Klassevalg klasse = KlassevalgFra(s_.StofValg);
    valg.visKlasse(klasse.k);
    valg.visKlassetilstand(klasse.kunDenne ? 0 : 1);
    saetfarve(valg, klasse.k, !klasse.kunDenne);
    for (int n = 1; n <= 13; ++n)
        valg.visSidegruppe(n, s_.TilladteSidegrupper[n]);
    valg.visTid(TidEmne(s_.Tidsgraense));
    valg.visFormel(static_cast<int>(s_.Formel));
    valg.visOpgave(static_cast<int>(s_.Opgave));
}

void Valgdialog::klasseValgt(Valgvisning& valg, int k, bool kunDenne) {
    k = std::clamp(k, 0, Klasseknapper - 1);
    s_.StofValg = StofValgFra({k, kunDenne});
    saetfarve(valg, k, !kunDenne);
}

void Valgdialog::saetfarve(Valgvisning& valg, int k, bool ogOvenfor) {
    // The classes that may occur are black: the chosen one, and with it every
    // class above it when those are allowed too.
    for (int i = 0; i < Klasseknapper; ++i)
        valg.farvKlasse(i, i == k || (ogOvenfor && i < k));

    // Side groups that no class of the choice can carry are disabled, as the
    // generator places them; a disabled box keeps its check mark, and the
    // mark counts on OK.
    const int v = s_.StofValg;
    if (v >= Klasseknapper && v < stofvalg::KunDenne) {
        // Never written by the dialog: the boxes that a choice may disable
        // are enabled, the amino box is left as it was.
        for (int n :
             {Kode::Brom, Kode::Chlor, Kode::Iod, Kode::SecButyl, Kode::TertButyl, Kode::Nitro})
            valg.aktiverSidegruppe(n, true);
        return;
    }
    for (int n = Kode::Brom; n <= Kode::Amino; ++n)
        valg.aktiverSidegruppe(n, ValgKanBaere(v, n));
}

bool Valgdialog::valgOK(const Startvalg& valgt) {
    s_.Niveau = NiveauFraEmne(std::clamp(valgt.niveauEmne, 0, 2));
    for (int n = 1; n <= 13; ++n)
        s_.TilladteSidegrupper[n] = valgt.sidegrupper[n];
    // The formula only changes how the compounds are drawn, from the next.
    if (valgt.formelEmne)
        s_.Formel = static_cast<Formelart>(std::clamp(*valgt.formelEmne, 0, 2));
    // So does the kind of task: the open task stays as it was posed.
    if (valgt.opgaveEmne)
        s_.Opgave = static_cast<Opgaveart>(std::clamp(*valgt.opgaveEmne, 0, 2));
    const std::int32_t tid = TidFraEmne(std::clamp(valgt.tidEmne, 0, 2));
    // With points earned and the same time the training goes on under the
    // new level and side groups; otherwise a new one starts.
    if (s_.TotalScore == 0 || tid != s_.Tidsgraense) {
        s_.Tidsgraense = tid;
        return true;
    }
    return false;
}

} // namespace vexa
