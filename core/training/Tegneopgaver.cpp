/*
 * Runs the tasks in which a compound is built from its name. Traening first asks naesteErTegning
 * for the kind of the next task, then nyOpgave records it and empties the builder, and aabnOpgave
 * shows the task. The builder's changes pass through one pair of checks to bygger_ and come back
 * to the window with a message. testTegning judges the molecule and moves the tries and points in
 * the state shared with the task flow, which it tells when the task has ended.
 */
#include "Tegneopgaver.h"

#include "evaluation/VexaEvaluer.h"
#include "molekyle/Tegnedom.h"
#include "state/Windows1252.h"

#include <cmath>
#include <utility>

namespace vexa {

bool Tegneopgaver::naesteErTegning() {
    // The call itself marks a task as posed, even when the answer is no, so it belongs once to
    // each task.
    const bool foerste = !std::exchange(stilletFoer_, true);
    // Turn about starts with a name: tegn_ is still false here, so the switch below would answer
    // with a drawing.
    if (foerste && s_.Opgave == Opgaveart::Skiftevis)
        return false;
    if (!vis_.kanTegne())
        return false;
    switch (s_.Opgave) {
    case Opgaveart::Navngiv:
        return false;
    case Opgaveart::Tegn:
        return true;
    case Opgaveart::Skiftevis:
        // Turn about: the other kind than the task posed last, the name first.
        return !tegn_;
    }
    return false;
}

void Tegneopgaver::nyOpgave(bool tegn) {
    // Overwrites what naesteErTegning reads as the last kind, so that question must come first.
    // Practise rounds pass here too and so shift the turn.
    tegn_ = tegn;
    bygger_ = molekyle::Bygger();
}

void Tegneopgaver::aabnOpgave(const Stofpost& billede) {
    forloeb_.aabnet(billede);
    vis_.visTegneopgave(s_.StofNavn, bygger_);
    vis_.visSvarfelt(false);
    vis_.aktiverKnap(Knap::OK, true);
    vis_.aktiverKnap(Knap::Stop, true);
    vis_.visLedetxt("Byg stoffet - tryk <RETUR> for at teste tegningen"_w);
    vis_.visRosRis(NavneTekst());
}

void Tegneopgaver::visIgen() {
    vis_.visTegneopgave(s_.StofNavn, bygger_);
    vis_.visSvarfelt(false);
}

molekyle::Byggesvar Tegneopgaver::vistByggesvar(molekyle::Byggesvar svar) {
    vis_.visBygger(bygger_, svar.tekst);
    return svar;
}

namespace {

molekyle::Byggesvar ingenTegneopgave() {
    return {false, fraUtf8("Der er ingen tegneopgave at bygge på - tryk Nyt stof")};
}

} // namespace

molekyle::Byggesvar Tegneopgaver::byggerStart(molekyle::Byggestart hvad, int antal) {
    // Both checks are needed: tegn_ stays true after a drawing task has ended, and an open task
    // may ask for a name.
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegn_)
        return ingenTegneopgave();
    return vistByggesvar(bygger_.start(hvad, antal));
}

molekyle::Byggesvar Tegneopgaver::byggerSaetPaa(int atom, molekyle::Paasaetning hvad) {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegn_)
        return ingenTegneopgave();
    return vistByggesvar(bygger_.saetPaa(atom, hvad));
}

molekyle::Byggesvar Tegneopgaver::byggerBinding(int binding, molekyle::Bindingsvalg hvad) {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegn_)
        return ingenTegneopgave();
    return vistByggesvar(bygger_.saetBinding(binding, hvad));
}

molekyle::Byggesvar Tegneopgaver::byggerFjern(int atom) {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegn_)
        return ingenTegneopgave();
    return vistByggesvar(bygger_.fjern(atom));
}

bool Tegneopgaver::byggerFortryd() {
    if (forloeb_.opgave() != Opgavetilstand::Aaben || !tegn_)
        return false;
    const bool fortrudt = bygger_.fortryd();
    vis_.visBygger(bygger_, fortrudt ? fraUtf8("Fortrudt") : fraUtf8("Der er intet at fortryde"));
    return fortrudt;
}

std::optional<BedoemtTegning> Tegneopgaver::testTegning(const molekyle::Molekyle& tegnet) {
    const Stofpost& opgave = forloeb_.billede();
    const molekyle::Tegnedom dom = molekyle::BedoemTegning(opgave, tegnet);
    if (!dom.afvist.empty()) {
        // Never judged: no try is spent on what cannot be a molecule.
        vis_.visRosRis(NavneTekst(dom.afvist));
        vis_.visBygger(bygger_, dom.afvist);
        // The empty result tells Traening to record nothing, and the task stays open with its
        // points untouched.
        return std::nullopt;
    }
    s_.Forsoeg = static_cast<std::uint8_t>(s_.Forsoeg + 1);
    s_.Rigtigt = dom.rigtigt;
    const NavneTekst hint(dom.hint);
    if (s_.Rigtigt) {
        VisRos(s_, vis_);
        // The points must be added before the next line clears them.
        s_.TotalScore += s_.MuligScore;
        s_.MuligScore = 0;
        forloeb_.visTotal();
        forloeb_.afslutOpgave();
        vis_.visLedetxt("Tryk <RETUR> for at få en ny opgave"_w);
    } else if (s_.Forsoeg < 3) {
        // A wrong first or second try: the difference, half the points, and
        // what she drew by its own name.
        vis_.visRosRis(hint);
        vis_.visLedetxt(NavneTekst(dom.tegnetNavn));
        // Halves go to the even number in the default rounding mode: 50 gives 25 after the first
        // wrong try, then 12.5 becomes 12.
        s_.MuligScore = static_cast<std::int32_t>(std::nearbyint(s_.MuligScore * 0.5));
    } else {
        // The third wrong try: the points are lost and the right molecule is
        // shown in the picture area, drawn as the formula choice says, with
        // how its name is found offered.
        s_.MuligScore = 0;
        vis_.tegnStof(opgave, s_.Formel);
        vis_.visRosRis("Stoffet ser sådan ud"_w);
        Tekst<140> linje(s_.StofNavn);
        linje += "  -  tryk <RETUR> for at få en ny opgave"_w;
        vis_.visLedetxt(NavneTekst(linje));
        forloeb_.afslutOpgave();
        forloeb_.tilbydLoesning(true);
    }
    forloeb_.visMuligScore();
    return BedoemtTegning{NavneTekst(dom.navn), s_.Rigtigt ? NavneTekst() : hint};
}

} // namespace vexa
