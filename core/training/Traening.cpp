// A training as its collaborators make it up: what one of the main window's
// buttons, keys or dialogs does where it touches more than one of them,
// the task flow, the drawing tasks, the practise rounds, the top-ten entry
// and the history, in the order the student sees it happen.
#include "Traening.h"

#include "generator/LavStof.h"
#include "state/Windows1252.h"

#include <utility>

namespace vexa {

Traening::Traening(VexaAlment& s, Hovedvisning& vis) : Traening(s, vis, LavStof) {}

Traening::Traening(VexaAlment& s, Hovedvisning& vis, Stofkilde kilde)
    : s_(s), vis_(vis), forloeb_(s, vis, std::move(kilde)) {}

void Traening::start() {
    forloeb_.start();
    historik_.start();
}

void Traening::hovedvindueAktiveret() {
    forloeb_.hovedvindueAktiveret();
    visOevelse();
    const bool aaben = forloeb_.opgave() == Opgavetilstand::Aaben;
    // A practise round is posed from another window, which may still be in
    // front or come back before the main window is active again; the
    // round's compound must stand whichever window that was.
    if (oevelse_.igang() && aaben) {
        aabnOpgave(oevelse_.foran());
    } else if (aaben && tegning_.tegneopgave()) {
        // Nothing of a drawing task is a secret: its name and the drawing
        // so far come back.
        tegning_.visIgen();
    } else if (aaben && s_.RestTid > 0) {
        // The task is still open, and OK still judges it, but its formula is
        // gone: without a word the blank window looks like a fault. When the
        // time is up, that notice stands instead.
        forloeb_.formlenSkjult();
    }
}

void Traening::nytStof() {
    if (oevelse_.igang()) {
        stilOevelsesopgave();
        return;
    }
    if (s_.RestTid <= 0) {
        // The time is up: the training ends, and its result is shown, with
        // what went wrong in it when anything did.
        forloeb_.visMeddelelse(NavneTekst());
        forloeb_.afbrydOpgave();
        historik_.optegnTraening(log_, false);
        topti_.aabnTopti();
        if (const Fejloversigt o = fejloversigt(); !o.fejl.empty() || !o.uloeste.empty()) {
            // Read while the next training waits, so that it costs no time.
            forloeb_.ventPaaFejloversigt();
            vis_.tilbydFejloversigt();
        }
        return;
    }
    const Stofpost genereret = forloeb_.stilOpgave();
    NoterOpgave(log_, genereret, s_);
    const bool tegn = tegning_.naesteErTegning();
    log_.opgaver.back().tegn = tegn;
    tegning_.nyOpgave(tegn);
    aabnOpgave(genereret);
}

void Traening::aabnOpgave(const Stofpost& billede) {
    if (tegning_.tegneopgave())
        tegning_.aabnOpgave(billede);
    else
        forloeb_.aabnOpgave(billede);
}

bool Traening::testSvar(std::string_view svar) {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || tegning_.tegneopgave())
        return false;
    bedoemt(forloeb_.testSvar(svar));
    return true;
}

bool Traening::testTegning(const molekyle::Molekyle& tegnet) {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegning_.tegneopgave())
        return false;
    if (const std::optional<BedoemtTegning> dom = tegning_.testTegning(tegnet))
        bedoemtTegning(dom->navn, dom->hint);
    return true;
}

bool Traening::stop() {
    if (forloeb_.opgave() != Opgavetilstand::Aaben)
        return false;
    forloeb_.afbrydOpgave();
    if (oevelse_.igang()) {
        // "Stop" in a practise round ends the round.
        afslutOevelse();
        vis_.visRosRis(NavneTekst());
        vis_.visLedetxt("Øvelsen er afbrudt - tryk <RETUR> for at fortsætte træningen"_w);
    }
    return true;
}

bool Traening::visLoesning() {
    if (!stop())
        return false;
    forloeb_.visLoesning();
    return true;
}

void Traening::visTop10() {
    afslutOevelse();
    forloeb_.afbrydOpgave();
    topti_.aabnTopti();
}

void Traening::nulstilTraening() {
    const bool tidTilbage = s_.RestTid > 0;
    // A task still open belongs to the training that posed it: it is broken
    // off there and recorded with it, and its formula goes, so that nothing
    // of it is answered in the new training, which starts with no task.
    if (forloeb_.opgave() == Opgavetilstand::Aaben && !oevelse_.igang())
        forloeb_.afbrydForNyTraening();
    forloeb_.nyTid(oevelse_.igang());
    begyndNytLog();
    historik_.optegnTraening(forrigeLog_, tidTilbage);
    historik_.nyTraening();
    forloeb_.nyePoint();
}

void Traening::fejloversigtLukket() {
    forloeb_.fejloversigtLukket(topti_.toptiAaben() || oevelse_.igang());
}

void Traening::valgOK(Valgvisning& valg, const Startvalg& valgt) {
    if (valg_.valgOK(valgt))
        nulstilTraening();
    valg.luk();
}

void Traening::toptiOK(Toptivisning& topti, std::string_view navn) {
    switch (topti_.toptiOK(topti, navn)) {
    case ToptiOK::IngenNavn:
        return;
    case ToptiOK::Indsat: {
        // A name entered ends the training, also when time was left. Cut
        // short so, what went wrong in it is offered as at time up (where it
        // was offered already), and the next training waits for it.
        const bool afkortet = s_.RestTid > 0;
        const Fejloversigt o = afkortet ? fejloversigt() : Fejloversigt{};
        const bool tilbyd = !o.fejl.empty() || !o.uloeste.empty();
        if (tilbyd)
            forloeb_.ventPaaFejloversigt();
        nulstilTraening();
        forloeb_.visMeddelelse(topti_.pladsmeddelelse());
        if (tilbyd)
            vis_.tilbydFejloversigt();
        break;
    }
    case ToptiOK::IkkePaaListen:
        if (s_.RestTid <= 0)
            nulstilTraening();
        break;
    }
    topti_.lukTopti(topti);
}

void Traening::toptiLuk(Toptivisning& topti) {
    // Closing after the time ran out starts the next training; closing a
    // list looked at in the middle of a training leaves it as it was.
    if (s_.RestTid <= 0)
        nulstilTraening();
    topti_.lukTopti(topti);
}

} // namespace vexa
