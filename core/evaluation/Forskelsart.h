// What kind of slip a wrong answer was, told from the molecule the student's
// name describes beside the task's: a chain one carbon too long, a group on
// another carbon, another functional group. A kind is counted over trainings
// ("Dine forkerte navne betegnede oftest en for lang kæde"), so it is kept
// with every hint in the history, in the words of the table here.
#pragma once

#include "state/Tekst.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa {

enum class Forskelsart : std::uint8_t {
    /// Not known: a right answer, or a hint kept before kinds were kept.
    Ingen,
    /// The name cannot be read.
    Ulaeseligt,
    /// The name describes the task's own compound, written otherwise.
    RigtigtStof,
    /// Another class: another functional group, a ring for a chain, a
    /// double bond for a triple one.
    AndenKlasse,
    /// The chain (or ring) has more carbons than the compound's, or fewer.
    KaedeForLang,
    KaedeForKort,
    /// The double or triple bond starts at another carbon.
    BindingFlyttet,
    /// The functional group (OH, C=O) sits on another carbon.
    GruppeFlyttet,
    /// A side group is missing, or one too many.
    SidegruppeMangler,
    SidegruppeForMeget,
    /// The side groups are all there, on other carbons.
    SidegruppeFlyttet,
    /// Another compound in a way none of the above says.
    AndetStof,
};
inline constexpr int Forskelsarter = 12;

/// The word the history keeps for a kind: "kaede_for_lang"; empty for
/// `Ingen`, which the history leaves out.
std::string_view ForskelsartIHistorikken(Forskelsart art);
/// The kind of a history's word; nothing for any other text.
std::optional<Forskelsart> ForskelsartFraHistorikken(std::string_view ord);

/// The kind as the end of "Dine forkerte navne betegnede oftest …" says it:
/// "en kæde med for mange C" (Windows-1252); empty for `Ingen`.
NavneTekst Forskelsbeskrivelse(Forskelsart art);
/// The same, short, for a bar of a chart: "Kæden for lang".
NavneTekst Forskelsetiket(Forskelsart art);

} // namespace vexa
