// A training as its collaborators make it up: what one of the main window's
// buttons, keys or dialogs does where it touches more than one of them,
// the task flow, the drawing tasks, the practise rounds, the top-ten entry
// and the history, in the order the student sees it happen.
#include "Traening.h"

#include "generator/LavStof.h"
#include "state/Stofvalg.h"
#include "state/Windows1252.h"
#include "training/views/Visningsposter.h"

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
    laering_.visOevelse();
    const bool aaben = forloeb_.opgave() == Opgavetilstand::Aaben;
    // A practise round is posed from another window, which may still be in
    // front or come back before the main window is active again; the
    // round's compound must stand whichever window that was.
    if (laering_.igang() && aaben) {
        aabnOpgave(laering_.foran());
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
    if (laering_.igang()) {
        stilOevelsesopgave();
        return;
    }
    if (s_.RestTid <= 0) {
        // The time is up: the training ends, and its result is shown, with
        // what went wrong in it when anything did.
        forloeb_.visMeddelelse(NavneTekst());
        forloeb_.afbrydOpgave();
        historik_.optegnTraening(laering_.log(), false);
        topti_.aabnTopti();
        if (const Fejloversigt o = fejloversigt(); !o.fejl.empty() || !o.uloeste.empty()) {
            // Read while the next training waits, so that it costs no time.
            forloeb_.ventPaaFejloversigt();
            vis_.tilbydFejloversigt();
        }
        return;
    }
    const Stofpost genereret = forloeb_.stilOpgave();
    const bool tegn = tegning_.naesteErTegning();
    laering_.noterOpgave(genereret, tegn);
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
    laering_.bedoemt(forloeb_.testSvar(svar));
    return true;
}

bool Traening::testTegning(const molekyle::Molekyle& tegnet) {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegning_.tegneopgave())
        return false;
    if (const std::optional<BedoemtTegning> dom = tegning_.testTegning(tegnet))
        laering_.bedoemtTegning(dom->navn, dom->hint);
    return true;
}

bool Traening::stop() {
    if (forloeb_.opgave() != Opgavetilstand::Aaben)
        return false;
    forloeb_.afbrydOpgave();
    if (laering_.igang()) {
        // "Stop" in a practise round ends the round.
        laering_.afslutOevelse();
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
    laering_.afslutOevelse();
    forloeb_.afbrydOpgave();
    topti_.aabnTopti();
}

void Traening::nulstilTraening() {
    const bool tidTilbage = s_.RestTid > 0;
    // A task still open belongs to the training that posed it: it is broken
    // off there and recorded with it, and its formula goes, so that nothing
    // of it is answered in the new training, which starts with no task.
    if (forloeb_.opgave() == Opgavetilstand::Aaben && !laering_.igang())
        forloeb_.afbrydForNyTraening();
    forloeb_.nyTid(laering_.igang());
    laering_.begyndNytLog();
    historik_.optegnTraening(laering_.forrigeLog(), tidTilbage);
    historik_.nyTraening();
    forloeb_.nyePoint();
}

void Traening::fejloversigtLukket() {
    forloeb_.fejloversigtLukket(topti_.toptiAaben() || laering_.igang());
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

bool Traening::oevIgen() {
    // The compounds the student saw listed, and no other: a task open now is
    // not among them, and is broken off.
    const Fejloversigt oversigt = fejloversigt();
    if (oversigt.uloeste.empty())
        return false;
    forloeb_.afbrydOpgave();
    // The window it came from is closed; the next training's countdown now
    // waits for the round instead.
    forloeb_.venterIkkePaaFejloversigt();
    laering_.begyndIgen(oversigt);
    stilOevelsesopgave();
    return true;
}

void Traening::stilOevelsesopgave() {
    laering_.stilOpgave(forloeb_.opgave() == Opgavetilstand::Aaben);
    // Each compound of the round has its own kind of task, whatever the
    // options say: the way it was missed, or the way the student chose to
    // practise her weak spots.
    tegning_.nyOpgave(laering_.foranTegnes() && vis_.kanTegne());
    aabnOpgave(laering_.foran());
    laering_.visOevelse();
}

// "Øv mine svage sider": the student's history names the conditions aimed at
// her weak spots, and she chooses a training under them, with points and
// time, or a practise round without. The round draws its compounds from the
// generator as the exercise sheet does, each one different, and then plays
// like "Øv dem igen".

void Traening::oevSvageSider(const Traeningsbetingelser& betingelser, const NavneTekst& emne,
                             Opgaveart opgave) {
    const std::vector<Stofpost> stoffer = laering_.svageSiderStoffer(betingelser);
    if (stoffer.empty())
        return;
    forloeb_.afbrydOpgave();
    forloeb_.venterIkkePaaFejloversigt();
    laering_.begyndSvageSider(stoffer, emne, opgave);
    stilOevelsesopgave();
    // What is practised stands as the notice while the round is on.
    NavneTekst t("Du øver: "_w);
    t += emne;
    forloeb_.visMeddelelse(t);
}

void Traening::traenSvageSider(const Traeningsbetingelser& betingelser, Opgaveart opgave) {
    // A round going on gives way to the training the student chose.
    if (laering_.igang()) {
        laering_.afslutOevelse();
        forloeb_.afbrydOpgave();
    }
    Valgpost valg;
    valgAktiveret(valg);
    if (stofvalg::ErKunDenne(betingelser.StofValg))
        klasseValgt(valg, stofvalg::KlassenAlene(betingelser.StofValg), true);
    Startvalg valgt = valg.Valgt;
    valgt.sidegrupper = betingelser.TilladteSidegrupper;
    valgt.opgaveEmne = static_cast<int>(opgave);
    valgOK(valg, valgt);
    // With points earned and the same time the options dialog lets the
    // training go on; practising the weak spots is a training of its own.
    if (s_.TotalScore != 0)
        nulstilTraening();
}

} // namespace vexa
