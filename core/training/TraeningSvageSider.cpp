// "Øv mine svage sider": the student's history names the conditions aimed at
// her weak spots, and she chooses a training under them, with points and
// time, or a practise round without. The round draws its compounds from the
// generator as the exercise sheet does, each one different, and then plays
// like "Øv dem igen".
#include "StilArk.h"
#include "Traening.h"
#include "state/Stofvalg.h"
#include "state/Windows1252.h"
#include "training/views/Visningsposter.h"

#include <memory>

namespace vexa {

void Traening::oevSvageSider(const Traeningsbetingelser& betingelser, const NavneTekst& emne,
                             Opgaveart opgave) {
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
    if (stoffer.empty())
        return;
    forloeb_.afbrydOpgave();
    forloeb_.venterIkkePaaFejloversigt();
    oevelse_.begynd(stoffer, emne, opgave);
    stilOevelsesopgave();
    // What is practised stands as the notice while the round is on.
    NavneTekst t("Du øver: "_w);
    t += emne;
    forloeb_.visMeddelelse(t);
}

void Traening::traenSvageSider(const Traeningsbetingelser& betingelser, Opgaveart opgave) {
    // A round going on gives way to the training the student chose.
    if (oevelse_.igang()) {
        afslutOevelse();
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
