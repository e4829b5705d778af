// Posing a task, as the button "Nyt stof" does: generate, name, and draw again
// while the name repeats the previous task's, then score and open the task.
#pragma once

#include "state/Stofpost.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <functional>

namespace vexa {

/// How many compounds are drawn at most while looking for a name that differs
/// from the previous task's. Some option sets allow only one name at all.
inline constexpr int MaksForsoegPaaNytNavn = 100;

/// Draws a compound into `s.Stof`: the generator `LavStof` in the program; a
/// test may pose compounds of its own choosing.
using Stofkilde = std::function<void(VexaAlment&)>;

struct StilletOpgave {
    /// The compound as the generator left it: what the picture shows.
    Stofpost genereret;
    /// The compound's score value.
    std::int32_t score = 0;
};

/// Poses a new task in `s`: afterwards `s.Stof` is the compound as the name
/// builder left it, `s.Navn` its name parts, `s.StofNavn` its name, `Forsoeg`
/// 0, `Rigtigt` false, `MuligScore` the score value and `MuligTotal` raised by
/// it. Does not look at the time left; ending a training is the caller's.
StilletOpgave StilOpgave(VexaAlment& s);
/// The same with the compounds drawn by `kilde`.
StilletOpgave StilOpgave(VexaAlment& s, const Stofkilde& kilde);

} // namespace vexa
