// Learning from a training's faults: the record of its tasks, "Mine fejl",
// and the practise round "Øv dem igen". A round poses only compounds the
// student did not solve, with the same check, hints and three tries as a
// training, but it plays for no points and no time: the countdown waits and
// "Mulig score" stays 0, so the training goes on afterwards where it stood.
#include "Traening.h"

#include "evaluation/VexaEvaluer.h"
#include "naming/Navngiv.h"
#include "state/Windows1252.h"

#include <utility>

namespace vexa {

Fejloversigt Traening::fejloversigt() const {
    // At the end of a training the top-ten dialog starts the next one at
    // once; the summary of the ended one is what the student then wants.
    if (log_.opgaver.empty() && !forrigeLog_.opgaver.empty()) {
        Fejloversigt forrige = LavFejloversigt(forrigeLog_, false);
        forrige.forrigeTraening = true;
        return forrige;
    }
    // A practise round's tasks are not the training's: its last task was
    // broken off when the round began.
    return LavFejloversigt(log_, forloeb_.opgave() == Opgavetilstand::Aaben && !oevelse_.igang());
}

void Traening::begyndNytLog() {
    // A training's tasks stay with it: one still open was broken off before.
    forrigeLog_ = std::exchange(log_, Traeningslog{});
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
    oevelse_.begynd(oversigt.uloeste, s_);
    stilOevelsesopgave();
    return true;
}

void Traening::stilOevelsesopgave() {
    // A compound passed over by "Nyt stof" comes again after the others.
    if (forloeb_.opgave() == Opgavetilstand::Aaben)
        oevelse_.senere();
    s_.Stof = oevelse_.foran();
    s_.StofNavn = Navngiv(s_);
    s_.Forsoeg = 0;
    s_.Rigtigt = false;
    s_.MuligScore = 0;
    // A round of the weak spots poses the kind the student chose.
    const bool tegnes = tegning_.naesteErTegning();
    tegning_.nyOpgave(oevelse_.opgave() ? *oevelse_.opgave() == Opgaveart::Tegn && vis_.kanTegne()
                                        : tegnes);
    aabnOpgave(oevelse_.foran());
    visOevelse();
}

void Traening::bedoemt(Fejlkode kode) {
    if (!oevelse_.igang()) {
        NoterSvar(log_, s_, kode);
        return;
    }
    efterBedoemmelse();
}

void Traening::bedoemtTegning(const NavneTekst& tegnetNavn, const NavneTekst& hint) {
    if (!oevelse_.igang()) {
        NoterTegning(log_, s_, tegnetNavn, hint);
        return;
    }
    efterBedoemmelse();
}

void Traening::efterBedoemmelse() {
    if (s_.Rigtigt) {
        oevelse_.loest();
        // The praise stays; the prompt says the round is over.
        if (!oevelse_.igang()) {
            vis_.visLedetxt("Du har nu navngivet alle stofferne rigtigt - "
                            "tryk <RETUR> for at fortsætte træningen"_w);
            glemEmne();
        }
    } else if (s_.Forsoeg >= 3) {
        // The name was shown; the compound is asked again after the others.
        oevelse_.senere();
    }
    visOevelse();
}

void Traening::afslutOevelse() {
    if (!oevelse_.igang())
        return;
    oevelse_.afbryd();
    visOevelse();
    glemEmne();
}

void Traening::glemEmne() {
    // Only the notice of a round of the weak spots is the round's own.
    if (!oevelse_.emne().tom())
        forloeb_.visMeddelelse(NavneTekst());
}

void Traening::visOevelse() {
    vis_.visOevelse(Oevelsesstatus(oevelse_.tilbage(), oevelse_.emne()));
}

} // namespace vexa
