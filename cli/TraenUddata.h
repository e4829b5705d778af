// The output line of `traen`: what the windows show after one event.
#pragma once

#include "JsonSkriver.h"

#include "training/Traening.h"
#include "training/Visningsposter.h"

#include <string_view>

namespace vexa::cli {

struct Traeningsvinduer {
    const Traening& traening;
    const Hovedpost& hoved;
    const Toptipost& topti;
};

/// One line for the event `begivenhed`: the main window, the top-ten dialog
/// while it is open, the top-ten table when `medTabel`, and the options in
/// force when `medValg`.
void SkrivTraening(JsonSkriver& ud, std::string_view begivenhed, const Traeningsvinduer& v,
                   bool medTabel, bool medValg);

} // namespace vexa::cli
