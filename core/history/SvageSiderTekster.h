// What "Øv mine svage sider" asks and answers, the same in the program and in
// the browser's page (Windows-1252).
#pragma once

#include "SvageSider.h"

#include "state/Tekst.h"

#include <cstdint>
#include <optional>

namespace vexa::historik {

/// The student's answers, in the order the buttons stand.
enum class SvageSiderSvar : std::uint8_t { Traening, Oevelse, Annuller };
inline constexpr int SvageSiderSvarAntal = 3;

/// The first question, of the way the tasks are to ask, and its answers in
/// the order the buttons stand: "Navngiv formlen", "Tegn stoffet",
/// "Annuller". Asked where tasks can be drawn.
inline constexpr int SvageSiderMaadeSvarAntal = Maader + 1;
NavneTekst SvageSiderMaadeSpoergsmaal();
/// The caption of answer `svar`, 0..Maader (the last cancels).
NavneTekst SvageSiderMaadeKnap(int svar);
/// The way answer `svar` chose; nothing for "Annuller" (or what is none).
std::optional<Maade> SvageSiderMaade(int svar);

/// The title of the question and of the boxes: "Øv mine svage sider".
NavneTekst SvageSiderTitel();
/// The history holds too few answered tasks to show weak spots.
NavneTekst ForFaaOpgaver();
/// What is practised and the choice between a training and a round without
/// points, e.g. "Du øver: Ketoner (0 % rigtigt første gang) med Brom.\n…".
Tekst<400> SvageSiderSpoergsmaal(const SvageSider& svage);
/// The caption of the button for `svar`: "Træning med point", "Øvelse uden
/// point", "Annuller".
NavneTekst SvageSiderKnap(SvageSiderSvar svar);

} // namespace vexa::historik
