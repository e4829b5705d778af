#include "Opgaveforloeb.h"

#include "evaluation/DitNavn.h"
#include "evaluation/VexaEvaluer.h"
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

Opgaveforloeb::Opgaveforloeb(VexaAlment& s, Hovedvisning& vis, Stofkilde kilde)
    : s_(s), vis_(vis), kilde_(std::move(kilde)) {}

void Opgaveforloeb::start() {
    vis_.aktiverKnap(Knap::OK, false);
    vis_.aktiverKnap(Knap::Stop, false);
    visSkrivemaade();
    visRestTid();
    visMuligScore();
    visTotal();
    // The countdown runs from the moment the program starts.
    koerNedtaelling(true);
}

void Opgaveforloeb::hovedvindueAktiveret() {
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
}

void Opgaveforloeb::formlenSkjult() {
    visMeddelelse("Formlen blev skjult, da du skiftede vindue – tryk Nyt stof"_w);
}

Stofpost Opgaveforloeb::stilOpgave() {
    // The student goes on at once; the notice has been read.
    venterPaaFejloversigt_ = false;
    visMeddelelse(NavneTekst());
    // A countdown stopped by "Stop" goes on from where it stood.
    if (!nedtaelling_)
        koerNedtaelling(true);
    return StilOpgave(s_, kilde_).genereret;
}

void Opgaveforloeb::aabnet(const Stofpost& billede) {
    opgave_ = Opgavetilstand::Aaben;
    billede_ = billede;
    tilbydLoesning(false);
    visMuligScore();
}

void Opgaveforloeb::aabnOpgave(const Stofpost& billede) {
    // The picture shows the compound as drawn; naming it may re-route its
    // chain, which the student is to find.
    vis_.tegnStof(billede, s_.Formel);
    aabnet(billede);
    vis_.aktiverKnap(Knap::OK, true);
    vis_.toemSvarfelt();
    vis_.visSvarfelt(true);
    vis_.givFokus(Hovedfokus::Svarfelt);
    vis_.aktiverKnap(Knap::Stop, true);
    vis_.visLedetxt("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w);
    vis_.visRosRis(NavneTekst());
}

Fejlkode Opgaveforloeb::testSvar(std::string_view svar) {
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
    // Beside the verdict and the hint, what the wrong name describes.
    if (!s_.Rigtigt) {
        const DitNavn ditNavn = SammenlignSvar(billede_, svar);
        vis_.visDitNavn(&ditNavn);
    } else {
        vis_.visDitNavn(nullptr);
    }
    return kode;
}

void Opgaveforloeb::afslutOpgave() {
    opgave_ = Opgavetilstand::Faerdig;
    vis_.aktiverKnap(Knap::OK, false);
    vis_.givFokus(Hovedfokus::NytStof);
    vis_.aktiverKnap(Knap::Stop, false);
}

void Opgaveforloeb::saetMarkoerVedFejl(std::string_view svar) {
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

void Opgaveforloeb::visLoesning() {
    // Given up, the task ends as after the third wrong answer: its name is
    // shown, and how it is found.
    vis_.visRosRis("Stoffet er"_w);
    Tekst<140> linje(s_.StofNavn);
    linje += "  -  tryk <RETUR> for at få en ny opgave"_w;
    vis_.visLedetxt(NavneTekst(linje));
    tilbydLoesning(true);
    vis_.visLoesning(billede_);
}

void Opgaveforloeb::tilbydLoesning(bool tilbudt) {
    if (!tilbudt && !loesningTilbudt_)
        return;
    loesningTilbudt_ = tilbudt;
    vis_.tilbydLoesning(tilbudt ? &billede_ : nullptr);
}

void Opgaveforloeb::afbrydOpgave() {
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

void Opgaveforloeb::tik() {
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

void Opgaveforloeb::skiftSkrivemaade() {
    s_.Indsaet = !s_.Indsaet;
    visSkrivemaade();
}

void Opgaveforloeb::afbrydForNyTraening() {
    afbrydOpgave();
    vis_.rydBillede();
    tilbydLoesning(false);
    vis_.visRosRis(NavneTekst());
    vis_.visLedetxt("Tryk <RETUR> for at få en ny opgave"_w);
}

void Opgaveforloeb::nyTid(bool venter) {
    s_.RestTid = s_.Tidsgraense;
    // A practise round goes on; the new training's countdown waits for it
    // to end, as it waits after "Stop", and for "Mine fejl" to be read.
    koerNedtaelling(!venter && !venterPaaFejloversigt_);
    visMeddelelse(NavneTekst());
}

void Opgaveforloeb::nyePoint() {
    s_.TotalScore = 0;
    s_.MuligTotal = 0;
    // An open task of a practise round plays for no points anyway.
    s_.MuligScore = 0;
    visRestTid();
    visMuligScore();
    visTotal();
}

void Opgaveforloeb::fejloversigtLukket(bool andetVenter) {
    if (!venterPaaFejloversigt_)
        return;
    venterPaaFejloversigt_ = false;
    // Closed before the top-ten dialog: the next training has not begun,
    // and starts as usual when that dialog closes.
    if (andetVenter || nedtaelling_)
        return;
    s_.RestTid = s_.Tidsgraense;
    visRestTid();
    koerNedtaelling(true);
}

void Opgaveforloeb::visMeddelelse(const NavneTekst& tekst) {
    // Only a notice that stands is taken away, so a front end that speaks
    // its notices says nothing new when there is nothing to say.
    if (tekst.tom() && !meddelelse_)
        return;
    meddelelse_ = !tekst.tom();
    vis_.visMeddelelse(tekst);
}

void Opgaveforloeb::koerNedtaelling(bool koerer) {
    nedtaelling_ = koerer;
    vis_.koerNedtaelling(koerer && ventendeVinduer_ == 0);
}

void Opgaveforloeb::ventendeVindue(bool aabent) {
    // Counted, as one such window may open another (the sheet's options,
    // then the print dialog); a close too many is no reason to run early.
    ventendeVinduer_ = aabent ? ventendeVinduer_ + 1 : std::max(ventendeVinduer_ - 1, 0);
    vis_.koerNedtaelling(nedtaelling_ && ventendeVinduer_ == 0);
}

void Opgaveforloeb::visSkrivemaade() {
    vis_.visStatus(Statusfelt::Skrivemaade,
                   s_.Indsaet ? Tekst100("Indsæt"_w) : Tekst100("Overskriv"));
}

void Opgaveforloeb::visRestTid() {
    vis_.visStatus(Statusfelt::RestTid, medTal("", s_.RestTid));
}

void Opgaveforloeb::visMuligScore() {
    vis_.visStatus(Statusfelt::MuligScore, medTal("Mulig score: ", s_.MuligScore));
}

void Opgaveforloeb::visTotal() {
    vis_.visStatus(Statusfelt::Total, medTal("Total: ", s_.TotalScore));
}

} // namespace vexa
