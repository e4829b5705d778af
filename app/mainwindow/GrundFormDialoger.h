// The other windows of the program, as the main window holds them.
#pragma once

#include "dialogs/Hjlp1.h"
#include "dialogs/Hjlp2.h"
#include "dialogs/Loesningsvindue.h"
#include "dialogs/ScoreForm.h"
#include "dialogs/Valg1.h"
#include "help/Hjaelpevindue.h"

#include <functional>
#include <memory>
#include <utility>

namespace vexa::app {

/// A window made the first time it is asked for, and kept from then on: the
/// start builds only what the first paint needs. Every window held so reads
/// the training state afresh each time it is shown, so when it is made makes
/// no difference to what it shows.
template <class Vindue> class Udsat {
  public:
    explicit Udsat(std::function<std::unique_ptr<Vindue>()> lav) : lav_(std::move(lav)) {}

    Vindue& operator*() {
        if (!vindue_)
            vindue_ = lav_();
        return *vindue_;
    }
    Vindue* operator->() { return &**this; }

  private:
    std::function<std::unique_ptr<Vindue>()> lav_;
    std::unique_ptr<Vindue> vindue_;
};

struct GrundFormDialoger {
    // Made when first asked for; all live until the program ends.
    Udsat<Valg1> valg1;
    Udsat<ScoreForm> scoreForm;
    Udsat<HjlpForm1> hjlpForm1;
    Udsat<HjlpForm2> hjlpForm2;
    Udsat<Loesningsvindue> loesning;
    std::unique_ptr<Hjaelpevindue> hjaelp;
};

} // namespace vexa::app
