// "Øv mine svage sider": start conditions aimed at what the history shows
// the student names rightly at the first try least often, chosen through the
// options a student could set herself, so the generator's rules stay as they
// are.
#pragma once

#include "Udvikling.h"
#include "state/Opgaveart.h"
#include "training/Traeningspost.h"

#include <optional>
#include <vector>

namespace vexa::historik {

/// A class or side-group kind needs this many answered tasks before its
/// rate says anything.
inline constexpr int MindsteOpgaver = 3;
/// At most this many side-group kinds are practised at a time.
inline constexpr int HoejstSidegrupper = 3;

struct SvageSider {
    /// The conditions to train under: the weakest class alone, the weakest
    /// side-group kinds it can carry (or those of `nu` when none is weak),
    /// and the level and time of `nu`.
    Traeningsbetingelser betingelser;
    /// The class chosen (0..10) and the side-group kinds chosen (empty when
    /// those of `nu` were kept).
    int klasse = 0;
    std::vector<int> sidegrupper;
    /// What is practised, for the student (Windows-1252):
    /// "Ketoner (31 % rigtigt første gang) med Brom og Iod".
    NavneTekst beskrivelse;
    /// The same without the rate, for a practise round's status line:
    /// "Ketoner med Brom og Iod"; with "- tegn stoffet" after it in a round
    /// of drawing tasks.
    NavneTekst emne;
    /// The kind of task to pose.
    Opgaveart opgave = Opgaveart::Navngiv;
};

/// Nothing when no class has `MindsteOpgaver` answered tasks yet. The rates
/// are those of every task, whichever way it asked.
std::optional<SvageSider> FindSvageSider(const Udvikling& u, const Traeningsbetingelser& nu);
/// The same aimed at tasks that ask `maade`: the weak spots are found among
/// the tasks of that way where some class has `MindsteOpgaver` of them, and
/// otherwise among all tasks (a class weak in naming is the one to practise
/// drawing first too); the tasks posed are of that way.
std::optional<SvageSider> FindSvageSider(const Udvikling& u, const Traeningsbetingelser& nu,
                                         Maade maade);

} // namespace vexa::historik
