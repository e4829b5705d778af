#include "Laering.h"

#include "StilArk.h"
#include "naming/Navngiv.h"
#include "state/Windows1252.h"

#include <memory>
#include <utility>

namespace vexa {

Fejloversigt Laering::fejloversigt() const {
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

void Laering::noterOpgave(const Stofpost& genereret, bool tegn) {
    NoterOpgave(log_, genereret, s_);
    log_.opgaver.back().tegn = tegn;
}

void Laering::begyndNytLog() {
    // A training's tasks stay with it: one still open was broken off before.
    forrigeLog_ = std::exchange(log_, Traeningslog{});
}

void Laering::begyndIgen(const Fejloversigt& oversigt) {
    oevelse_.begynd(oversigt.uloeste, s_);
}

std::vector<Stofpost> Laering::svageSiderStoffer(const Traeningsbetingelser& betingelser) {
    // The compounds are drawn in a copy of the state that has the weak
    // spots' options, so the student's own options, the training's points
    // and the task shown stay as they are; only the random source moves on,
    // so that a seed replays the round.
    auto kopi = std::make_unique<VexaAlment>(s_);
    kopi->StofValg = betingelser.StofValg;
    kopi->Niveau = betingelser.Niveau;
    kopi->TilladteSidegrupper = betingelser.TilladteSidegrupper;
    const StilletArk ark = StilArk(*kopi, SvageSiderStoffer, {}, forloeb_.kilde());
    s_.Tilfaeldighed = kopi->Tilfaeldighed;

    std::vector<Stofpost> stoffer;
    for (const Arkstof& a : ark.opgaver)
        stoffer.push_back(a.genereret);
    return stoffer;
}

void Laering::begyndSvageSider(const std::vector<Stofpost>& stoffer, const NavneTekst& emne,
                               Opgaveart opgave) {
    oevelse_.begynd(stoffer, emne, opgave);
}

void Laering::stilOpgave(bool aaben) {
    // A compound passed over by "Nyt stof" comes again after the others.
    if (aaben)
        oevelse_.senere();
    s_.Stof = oevelse_.foran();
    s_.StofNavn = Navngiv(s_);
    s_.Forsoeg = 0;
    s_.Rigtigt = false;
    s_.MuligScore = 0;
}

void Laering::bedoemt(Fejlkode kode) {
    if (!oevelse_.igang()) {
        NoterSvar(log_, s_, kode);
        return;
    }
    efterBedoemmelse();
}

void Laering::bedoemtTegning(const NavneTekst& tegnetNavn, const NavneTekst& hint) {
    if (!oevelse_.igang()) {
        NoterTegning(log_, s_, tegnetNavn, hint);
        return;
    }
    efterBedoemmelse();
}

void Laering::efterBedoemmelse() {
    if (s_.Rigtigt) {
        oevelse_.loest();
        // The praise stays; the prompt says the round is over.
        if (!oevelse_.igang()) {
            vis_.visLedetxt(oevelse_.slutTekst());
            glemEmne();
        }
    } else if (s_.Forsoeg >= 3) {
        // The name was shown; the compound is asked again after the others.
        oevelse_.senere();
    }
    visOevelse();
}

void Laering::afslutOevelse() {
    if (!oevelse_.igang())
        return;
    oevelse_.afbryd();
    visOevelse();
    glemEmne();
}

void Laering::glemEmne() {
    // Only the notice of a round of the weak spots is the round's own.
    if (!oevelse_.emne().tom())
        forloeb_.visMeddelelse(NavneTekst());
}

void Laering::visOevelse() {
    vis_.visOevelse(Oevelsesstatus(oevelse_.tilbage(), oevelse_.emne()));
}

} // namespace vexa
