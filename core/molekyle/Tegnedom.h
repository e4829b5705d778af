// Judging a drawn molecule against the compound a task names: the same
// compound however it was drawn, and otherwise a hint that names the first
// difference a student would look for, and the program's name for what she
// drew.
#pragma once

#include "Molekyle.h"
#include "state/Stofpost.h"

#include <string>

namespace vexa::molekyle {

struct Tegnedom {
    /// The drawing is the task's compound.
    bool rigtigt = false;
    /// Why the drawing cannot be a molecule and is not judged (Danish,
    /// Windows-1252); empty when it was judged.
    std::string afvist;
    /// For a wrong drawing, the difference from the compound named:
    /// "Der mangler en methylgruppe".
    std::string hint;
    /// For a wrong drawing, "Det, du har tegnet, hedder 2-methylpropan", or
    /// the sentence that the program cannot name it and why.
    std::string tegnetNavn;
    /// The program's name of what was drawn; empty where it has none.
    std::string navn;
};

/// Judges `tegnet` against the compound of `opgave`, the task's record as
/// the generator left it.
Tegnedom BedoemTegning(const Stofpost& opgave, const Molekyle& tegnet);

/// The difference between the compound named (`navnet`) and the one drawn
/// (`tegnet`), both records as the name reader's last step makes them, their
/// chains the parent chains; empty when no difference is found in what the
/// records say.
std::string Forskel(const Stofpost& navnet, const Stofpost& tegnet);

} // namespace vexa::molekyle
