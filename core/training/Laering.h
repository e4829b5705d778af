// Learning from a training's faults: the record of its tasks, "Mine fejl",
// and the practise rounds "Øv dem igen" and "Øv mine svage sider". A round
// poses only compounds the student did not solve, or compounds aimed at her
// weak spots, with the same check, hints and three tries as a training, but
// it plays for no points and no time: the countdown waits and "Mulig score"
// stays 0, so the training goes on afterwards where it stood. Posing and
// judging a round's task is the task flow's; `Traening` joins them.
#pragma once

#include "Oevelse.h"
#include "Opgaveforloeb.h"
#include "Traeningsbetingelser.h"
#include "Traeningslog.h"
#include "evaluation/Fejlkode.h"
#include "state/Opgaveart.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"
#include "training/views/Hovedvisning.h"

#include <vector>

namespace vexa {

class Laering {
  public:
    Laering(VexaAlment& s, Hovedvisning& vis, Opgaveforloeb& forloeb)
        : s_(s), vis_(vis), forloeb_(forloeb) {}

    /// The tasks of the current training with every answer judged.
    const Traeningslog& log() const { return log_; }
    /// The training before the current one, for "Mine fejl" at its end.
    const Traeningslog& forrigeLog() const { return forrigeLog_; }
    /// A task of the training was posed: `genereret` as drawn, asking for a
    /// drawing (`tegn`) or a name.
    void noterOpgave(const Stofpost& genereret, bool tegn);
    /// A new training starts with no task recorded; the tasks of the one
    /// before stay with it.
    void begyndNytLog();
    /// "Mine fejl": the faults and the compounds not solved of the current
    /// training, or, while it has posed no task yet, of the one before it.
    Fejloversigt fejloversigt() const;

    /// Starts "Øv dem igen" over the compounds not solved of `oversigt`.
    void begyndIgen(const Fejloversigt& oversigt);
    /// `SvageSiderStoffer` different compounds drawn under the class choice,
    /// level and side groups of `betingelser`, by the training's random
    /// source, without touching the student's options.
    std::vector<Stofpost> svageSiderStoffer(const Traeningsbetingelser& betingelser);
    /// Starts a round of the weak spots over `stoffer`, practising `emne`
    /// (Windows-1252) in tasks of the kind `opgave`.
    void begyndSvageSider(const std::vector<Stofpost>& stoffer, const NavneTekst& emne,
                          Opgaveart opgave);
    /// The round's next compound is posed in the state, for no points; one
    /// passed over by "Nyt stof" (`aaben`) comes again after the others.
    void stilOpgave(bool aaben);

    /// Records the answer just judged, or moves the practise round on.
    void bedoemt(Fejlkode kode);
    /// The same for a drawing: the name of what was drawn and its hint.
    void bedoemtTegning(const NavneTekst& tegnetNavn, const NavneTekst& hint);
    /// Ends a round going on.
    void afslutOevelse();
    /// Shows whether a round is on and how many compounds it has left.
    void visOevelse();

    bool igang() const { return oevelse_.igang(); }
    /// The compound the round poses now.
    const Stofpost& foran() const { return oevelse_.foran(); }
    /// The round's compound is to be drawn from its name, not named.
    bool foranTegnes() const { return oevelse_.foranTegnes(); }

  private:
    void efterBedoemmelse();
    /// Takes away the notice of what an ended round practised.
    void glemEmne();

    VexaAlment& s_;
    Hovedvisning& vis_;
    Opgaveforloeb& forloeb_;
    Traeningslog log_;
    Traeningslog forrigeLog_;
    Oevelse oevelse_;
};

} // namespace vexa
