// The other windows of the program, as the main window holds them.
#pragma once

#include "dialogs/ScoreForm.h"
#include "help/Hjaelpevindue.h"

#include <memory>

namespace vexa::app {

struct GrundFormDialoger {
    // Created in this order at start; all live until the program ends.
    std::unique_ptr<ScoreForm> scoreForm;
    std::unique_ptr<Hjaelpevindue> hjaelp;
};

} // namespace vexa::app
