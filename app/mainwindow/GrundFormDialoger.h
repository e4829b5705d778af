// The other windows of the program, as the main window holds them.
#pragma once

#include "dialogs/Hjlp1.h"
#include "dialogs/Hjlp2.h"
#include "dialogs/ScoreForm.h"
#include "dialogs/Valg1.h"
#include "help/Hjaelpevindue.h"

#include <memory>

namespace vexa::app {

struct GrundFormDialoger {
    // Created in this order at start; all live until the program ends.
    std::unique_ptr<Valg1> valg1;
    std::unique_ptr<ScoreForm> scoreForm;
    std::unique_ptr<HjlpForm1> hjlpForm1;
    std::unique_ptr<HjlpForm2> hjlpForm2;
    std::unique_ptr<Hjaelpevindue> hjaelp;
};

} // namespace vexa::app
