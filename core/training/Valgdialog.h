// The options dialog's part of a training: the controls show the options in
// force, the class choice takes effect at the click, the rest on OK, which
// may start a new training. The dialog and the state are handed in; it keeps
// nothing of its own.
#pragma once

#include "state/VexaAlment.h"
#include "training/views/Valgvisning.h"

namespace vexa {

class Valgdialog {
  public:
    explicit Valgdialog(VexaAlment& s) : s_(s) {}

    /// The dialog is shown: its controls get the options in force.
    void valgAktiveret(Valgvisning& valg);
    /// Class button `k` (0..11) or the class mode was clicked; `kunDenne`
    /// is the mode "only this class". The class choice takes effect at once.
    void klasseValgt(Valgvisning& valg, int k, bool kunDenne);
    /// OK: the level, the side groups, the formula, the kind of task and the
    /// time take effect. True when a new training is to start: no points are
    /// earned yet, or the time changed.
    [[nodiscard]] bool valgOK(const Startvalg& valgt);

  private:
    void saetfarve(Valgvisning& valg, int k, bool ogOvenfor);

    VexaAlment& s_;
};

} // namespace vexa
