// The end of a training as the student's history sees it. A training ends
// when its time has run out and the student asks for the next task, or when
// a new training cuts it short; either way it is handed over once, with the
// options it started under, and a training that posed no task leaves
// nothing to remember. The front end keeps what it is handed
// (`Hovedvisning::traeningSlut`).
#pragma once

#include "Traeningsbetingelser.h"
#include "Traeningslog.h"
#include "state/VexaAlment.h"
#include "training/views/Hovedvisning.h"

namespace vexa {

class Historikkrog {
  public:
    Historikkrog(const VexaAlment& s, Hovedvisning& vis) : s_(s), vis_(vis) {}

    /// The first training starts under the options in force.
    void start() { betingelser_ = BetingelserI(s_); }
    /// Hands the ended training of `log` to the history, once.
    void optegnTraening(const Traeningslog& log, bool afbrudt);
    /// A new training starts under the options in force, its end not yet
    /// handed over.
    void nyTraening() {
        optegnet_ = false;
        betingelser_ = BetingelserI(s_);
    }

  private:
    const VexaAlment& s_;
    Hovedvisning& vis_;
    /// The options the current training started under, and whether its
    /// end has been handed to the history.
    Traeningsbetingelser betingelser_;
    bool optegnet_ = false;
};

} // namespace vexa
