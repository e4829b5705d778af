// The main window's part of a training: tasks, tries, Stop and the countdown.
#include "Traening.h"

#include "evaluation/VexaEvaluer.h"
#include "generator/LavStof.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace vexa {

namespace {

Tekst100 medTal(std::string_view foran, std::int32_t tal) {
    Tekst100 t(foran);
    t += std::to_string(tal);
    return t;
}

} // namespace

Traening::Traening(VexaAlment& s, Hovedvisning& vis) : Traening(s, vis, LavStof) {}

Traening::Traening(VexaAlment& s, Hovedvisning& vis, Stofkilde kilde)
    : s_(s), vis_(vis), kilde_(std::move(kilde)) {}

void Traening::start() {
    vis_.aktiverKnap(Knap::OK, false);
    vis_.aktiverKnap(Knap::Stop, false);
    visSkrivemaade();
    visRestTid();
    visMuligScore();
    visTotal();
    historik_.start();
    // The countdown runs from the moment the program starts.
    koerNedtaelling(true);
}

void Traening::hovedvindueAktiveret() {
    visSkrivemaade();
    visTotal();
    visMuligScore();
    visRestTid();
    // A half-typed answer and the picture go; an open task stays open, so
    // that Enter then checks an empty answer.
    vis_.toemSvarfelt();
    vis_.visSvarfelt(false);
    vis_.givFokus(Hovedfokus::NytStof);
    vis_.rydBillede();
    vis_.visRosRis(NavneTekst());
    vis_.visLedetxt(NavneTekst());
    tilbydLoesning(false);
    visOevelse();
    // A practise round is posed from another window, which may still be in
    // front or come back before the main window is active again; the
    // round's compound must stand whichever window that was.
    if (oevelse_.igang() && opgave_ == Opgavetilstand::Aaben) {
        aabnOpgave(oevelse_.foran());
    } else if (opgave_ == Opgavetilstand::Aaben && tegn_) {
        // Nothing of a drawing task is a secret: its name and the drawing
        // so far come back.
        vis_.visTegneopgave(s_.StofNavn, bygger_);
        vis_.visSvarfelt(false);
    } else if (opgave_ == Opgavetilstand::Aaben && s_.RestTid > 0) {
        // The task is still open, and OK still judges it, but its formula is
        // gone: without a word the blank window looks like a fault. When the
        // time is up, that notice stands instead.
        visMeddelelse("Formlen blev skjult, da du skiftede vindue – tryk Nyt stof"_w);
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
        visMeddelelse(NavneTekst());
        afbrydOpgave();
        historik_.optegnTraening(log_, false);
        topti_.aabnTopti();
        if (const Fejloversigt o = fejloversigt(); !o.fejl.empty() || !o.uloeste.empty()) {
            // Read while the next training waits, so that it costs no time.
            venterPaaFejloversigt_ = true;
            vis_.tilbydFejloversigt();
        }
        return;
    }
    // The student goes on at once; the notice has been read.
    venterPaaFejloversigt_ = false;
    visMeddelelse(NavneTekst());
    // A countdown stopped by "Stop" goes on from where it stood.
    if (!nedtaelling_)
        koerNedtaelling(true);

    const StilletOpgave opgave = StilOpgave(s_, kilde_);
    NoterOpgave(log_, opgave.genereret, s_);
    tegn_ = naesteErTegning();
    log_.opgaver.back().tegn = tegn_;
    bygger_ = molekyle::Bygger();
    aabnOpgave(opgave.genereret);
}

void Traening::aabnOpgave(const Stofpost& billede) {
    if (tegn_) {
        opgave_ = Opgavetilstand::Aaben;
        billede_ = billede;
        tilbydLoesning(false);
        visMuligScore();
        vis_.visTegneopgave(s_.StofNavn, bygger_);
        vis_.visSvarfelt(false);
        vis_.aktiverKnap(Knap::OK, true);
        vis_.aktiverKnap(Knap::Stop, true);
        vis_.visLedetxt("Byg stoffet - tryk <RETUR> for at teste tegningen"_w);
        vis_.visRosRis(NavneTekst());
        return;
    }
    // The picture shows the compound as drawn; naming it may re-route its
    // chain, which the student is to find.
    vis_.tegnStof(billede, s_.Formel);
    opgave_ = Opgavetilstand::Aaben;
    billede_ = billede;
    tilbydLoesning(false);

    visMuligScore();
    vis_.aktiverKnap(Knap::OK, true);
    vis_.toemSvarfelt();
    vis_.visSvarfelt(true);
    vis_.givFokus(Hovedfokus::Svarfelt);
    vis_.aktiverKnap(Knap::Stop, true);
    vis_.visLedetxt("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w);
    vis_.visRosRis(NavneTekst());
}

bool Traening::testSvar(std::string_view svar) {
    if (opgave_ != Opgavetilstand::Aaben || tegn_)
        return false;
    s_.Forsoeg = static_cast<std::uint8_t>(s_.Forsoeg + 1);
    s_.Svar = Tekst100(svar);
    const Fejlkode kode = EvaluerSvar(s_, vis_, svar);

    if (s_.Rigtigt) {
        // The check has shown its praise; the points left are won.
        s_.TotalScore += s_.MuligScore;
        s_.MuligScore = 0;
        visTotal();
        afslutOpgave();
        vis_.visLedetxt("Tryk <RETUR> for at få en ny opgave"_w);
    } else if (s_.Forsoeg < 3) {
        // A wrong first or second try: a hint, half the points, and the
        // caret where the answer went wrong.
        VisFejl(s_, vis_, kode);
        // An exact half goes to the even neighbour: 25 -> 12, 35 -> 18.
        s_.MuligScore = static_cast<std::int32_t>(std::nearbyint(s_.MuligScore * 0.5));
        saetMarkoerVedFejl(svar);
    } else {
        // The third wrong try: the points are lost and the name is shown.
        s_.MuligScore = 0;
        vis_.visRosRis("Stoffet er"_w);
        Tekst<140> linje(s_.StofNavn);
        linje += "  -  tryk <RETUR> for at få en ny opgave"_w;
        vis_.visLedetxt(NavneTekst(linje));
        afslutOpgave();
        tilbydLoesning(true);
    }
    visMuligScore();
    bedoemt(kode);
    return true;
}

void Traening::afslutOpgave() {
    opgave_ = Opgavetilstand::Faerdig;
    vis_.aktiverKnap(Knap::OK, false);
    vis_.givFokus(Hovedfokus::NytStof);
    vis_.aktiverKnap(Knap::Stop, false);
}

void Traening::saetMarkoerVedFejl(std::string_view svar) {
    // The check counts the fault position in the answer without its leading
    // blanks, and the field holds them. The blanks are counted over the
    // answer as kept (100 characters), at most 74 of them; an answer of
    // blanks only sends the caret to the start.
    int i = 1;
    while (i < 75 && s_.Svar.tegn(i) == ' ')
        ++i;
    if (i == 75 && s_.Svar.tegn(75) == ' ')
        s_.FejlPos = 1;
    else
        s_.FejlPos += i - 1;
    const int markoer = std::clamp(s_.FejlPos - 1, 0, static_cast<int>(svar.size()));
    vis_.givFokus(Hovedfokus::Svarfelt);
    vis_.saetMarkoer(markoer);
}

bool Traening::stop() {
    if (opgave_ != Opgavetilstand::Aaben)
        return false;
    afbrydOpgave();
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
    // Given up, the task ends as after the third wrong answer: its name is
    // shown, and how it is found.
    vis_.visRosRis("Stoffet er"_w);
    Tekst<140> linje(s_.StofNavn);
    linje += "  -  tryk <RETUR> for at få en ny opgave"_w;
    vis_.visLedetxt(NavneTekst(linje));
    tilbydLoesning(true);
    vis_.visLoesning(billede_);
    return true;
}

void Traening::tilbydLoesning(bool tilbudt) {
    if (!tilbudt && !loesningTilbudt_)
        return;
    loesningTilbudt_ = tilbudt;
    vis_.tilbydLoesning(tilbudt ? &billede_ : nullptr);
}

void Traening::afbrydOpgave() {
    // The task's points are forfeit; the training's time, total and possible
    // total stay, so the next "Nyt stof" goes on with the same training.
    koerNedtaelling(false);
    opgave_ = Opgavetilstand::Ingen;
    vis_.aktiverKnap(Knap::Stop, false);
    vis_.aktiverKnap(Knap::OK, false);
    s_.MuligScore = 0;
    visMuligScore();
    vis_.givFokus(Hovedfokus::NytStof);
    vis_.visSvarfelt(false);
}

void Traening::visTop10() {
    afslutOevelse();
    afbrydOpgave();
    topti_.aabnTopti();
}

void Traening::tik() {
    if (!nedtaelling_ || ventendeVinduer_ > 0)
        return;
    s_.RestTid -= 1;
    visRestTid();
    // A task posed in time can still be answered; the training ends at the
    // next "Nyt stof".
    if (s_.RestTid <= 0) {
        koerNedtaelling(false);
        visMeddelelse("Tiden er gået – tryk Nyt stof"_w);
    }
}

void Traening::skiftSkrivemaade() {
    s_.Indsaet = !s_.Indsaet;
    visSkrivemaade();
}

void Traening::nulstilTraening() {
    const bool tidTilbage = s_.RestTid > 0;
    // A task still open belongs to the training that posed it: it is broken
    // off there and recorded with it, and its formula goes, so that nothing
    // of it is answered in the new training, which starts with no task.
    if (opgave_ == Opgavetilstand::Aaben && !oevelse_.igang()) {
        afbrydOpgave();
        vis_.rydBillede();
        tilbydLoesning(false);
        vis_.visRosRis(NavneTekst());
        vis_.visLedetxt("Tryk <RETUR> for at få en ny opgave"_w);
    }
    s_.RestTid = s_.Tidsgraense;
    // A practise round goes on; the new training's countdown waits for it
    // to end, as it waits after "Stop", and for "Mine fejl" to be read.
    koerNedtaelling(!oevelse_.igang() && !venterPaaFejloversigt_);
    visMeddelelse(NavneTekst());
    begyndNytLog();
    historik_.optegnTraening(forrigeLog_, tidTilbage);
    historik_.nyTraening();
    s_.TotalScore = 0;
    s_.MuligTotal = 0;
    // An open task of a practise round plays for no points anyway.
    s_.MuligScore = 0;
    visRestTid();
    visMuligScore();
    visTotal();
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
            venterPaaFejloversigt_ = true;
        nulstilTraening();
        visMeddelelse(topti_.pladsmeddelelse());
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

void Traening::fejloversigtLukket() {
    if (!venterPaaFejloversigt_)
        return;
    venterPaaFejloversigt_ = false;
    // Closed before the top-ten dialog: the next training has not begun,
    // and starts as usual when that dialog closes.
    if (topti_.toptiAaben() || oevelse_.igang() || nedtaelling_)
        return;
    s_.RestTid = s_.Tidsgraense;
    visRestTid();
    koerNedtaelling(true);
}

void Traening::visMeddelelse(const NavneTekst& tekst) {
    // Only a notice that stands is taken away, so a front end that speaks
    // its notices says nothing new when there is nothing to say.
    if (tekst.tom() && !meddelelse_)
        return;
    meddelelse_ = !tekst.tom();
    vis_.visMeddelelse(tekst);
}

void Traening::koerNedtaelling(bool koerer) {
    nedtaelling_ = koerer;
    vis_.koerNedtaelling(koerer && ventendeVinduer_ == 0);
}

void Traening::ventendeVindue(bool aabent) {
    // Counted, as one such window may open another (the sheet's options,
    // then the print dialog); a close too many is no reason to run early.
    ventendeVinduer_ = aabent ? ventendeVinduer_ + 1 : std::max(ventendeVinduer_ - 1, 0);
    vis_.koerNedtaelling(nedtaelling_ && ventendeVinduer_ == 0);
}

void Traening::visSkrivemaade() {
    vis_.visStatus(Statusfelt::Skrivemaade,
                   s_.Indsaet ? Tekst100("Indsæt"_w) : Tekst100("Overskriv"));
}

void Traening::visRestTid() {
    vis_.visStatus(Statusfelt::RestTid, medTal("", s_.RestTid));
}

void Traening::visMuligScore() {
    vis_.visStatus(Statusfelt::MuligScore, medTal("Mulig score: ", s_.MuligScore));
}

void Traening::visTotal() {
    vis_.visStatus(Statusfelt::Total, medTal("Total: ", s_.TotalScore));
}

} // namespace vexa
