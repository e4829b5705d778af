// Judging a typed answer: the check driver, the praise of a right answer and
// the hint for a wrong one. What the main window calls.
#pragma once

#include "Bedoemmelse.h"
#include "Etiketter.h"
#include "Fejlkode.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"
#include "state/Vokabular.h"

#include <cstdint>
#include <string_view>

namespace vexa {

/// Judges `svar` (the edit field's text as typed, Windows-1252) against the
/// name parts `s.Navn` of the compound `s.Stof`. Sets `s.Rigtigt`, and
/// `s.FejlPos` (1-based, in the answer without its leading blanks; unchanged
/// for an empty answer). For an accepted answer it shows the verdict in
/// `Ros_Ris`, clears `Ledetxt` and returns `IngenFejlFundet`; for a rejected
/// one it shows nothing and returns the fault for `VisFejl` (`IngenFejlFundet`
/// when it could not be identified). Reads `s.Forsoeg` (the praise depends on
/// it) and draws one random number for a praise.
Fejlkode EvaluerSvar(VexaAlment& s, Etiketter& etiketter, std::string_view svar);

/// Shows the hint text of the fault `kode` in `Ros_Ris`; changes nothing else.
void VisFejl(const VexaAlment& s, Etiketter& etiketter, Fejlkode kode);

/// The hint text of the fault `kode` for the compound's name parts.
NavneTekst FejlTekst(const Navnedele& navn, Fejlkode kode);

/// Shows a praise chosen at random (one draw of `Tilfaeldig`(10)), worded by
/// whether this is the first try.
void VisRos(VexaAlment& s, Etiketter& etiketter);

/// Shows the verdict `tekst` of an accepted answer: `Rigtigt` := true, the
/// verdict label gets `tekst`, the prompt label is cleared.
void VisRosRis(VexaAlment& s, Etiketter& etiketter, const Tekst100& tekst);

/// Removes leading and trailing blanks (only ' ') in place.
template <std::size_t N> void TrimSvar(Tekst<N>& t) {
    const std::string_view b = t.bytes();
    const auto foerste = b.find_first_not_of(' ');
    if (foerste == std::string_view::npos) {
        t.ryd();
        return;
    }
    const auto sidste = b.find_last_not_of(' ');
    t = t.kopi(static_cast<int>(foerste) + 1, static_cast<int>(sidste - foerste) + 1);
}

/// Lower-cases in place ('A'..'Z', 'Ä', 'Å', 'Æ', 'Ö', 'Ø', 'Ü'); all other
/// characters stay.
template <std::size_t N> void SmaaBogstaver(Tekst<N>& t) {
    for (int i = 1; i <= t.laengde(); ++i)
        t.saetTegn(i, SmaaBogstav(t.tegn(i)));
}

/// The chain is so short that the locant of the functional group or multiple
/// bond may be left out.
bool TalKanUdelades(const Stofpost& stof);

/// `forled` is not longer than `svar` and equals `ciffer` + "-" + the first
/// (length of `forled` - 2) characters of `svar`: the answer begins with the
/// prefix whose single locant `ciffer` and its hyphen were left out.
bool ForledUdenTal(std::string_view svar, std::string_view forled, char ciffer);

} // namespace vexa
