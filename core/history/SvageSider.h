// "Øv mine svage sider": start conditions aimed at what the history shows
// the student names rightly at the first try least often, chosen through the
// options a student could set herself, so the generator's rules stay as they
// are.
#pragma once

#include "Udvikling.h"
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
    /// "Ketoner med Brom og Iod".
    NavneTekst emne;
};

/// Nothing when no class has `MindsteOpgaver` answered tasks yet.
std::optional<SvageSider> FindSvageSider(const Udvikling& u, const Traeningsbetingelser& nu);

} // namespace vexa::historik
