// The output line of `traen`: what the windows show after one event.
#pragma once

#include "Jsonlinjer.h"

#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include <string_view>

namespace vexa::cli {

struct Traeningsvinduer {
    const Traening& traening;
    const Hovedpost& hoved;
    const Toptipost& topti;
};

/// What a line shows besides the windows.
struct Tillaeg {
    /// The top-ten table, when it changed.
    bool tabel = false;
    /// The options in force.
    bool valg = false;
    /// "Mine fejl": the training's faults and the compounds not solved.
    bool fejl = false;
};

/// One line for the event `begivenhed`: the main window, the top-ten dialog
/// while it is open, and what `tillaeg` asks for.
void SkrivTraening(Jsonlinjer& ud, std::string_view begivenhed, const Traeningsvinduer& v,
                   const Tillaeg& tillaeg);

} // namespace vexa::cli
