/*
 * Tells text that is no history from one that is, and words the question put to the student about
 * it. ErIkkeEnHistorik leaves the judgement to Laes; the other functions only build strings, in
 * Windows-1252.
 */
#include "FremmedHistorik.h"

#include "Historik.h"
#include "state/Windows1252.h"

namespace vexa::historik {

bool ErIkkeEnHistorik(std::string_view tekst) {
    const Filstatus s = Laes(tekst).status;
    // Empty text comes back from Laes as Ok, and damaged training lines do not change the status,
    // so neither counts as foreign.
    return s == Filstatus::Fremmed || s == Filstatus::Regneark;
}

std::string FlytSpoergsmaal(Anledning anledning, std::string_view hvor, std::string_view tilSide) {
    std::string t;
    switch (anledning) {
    case Anledning::TraeningSlut:
        t = "Træningen kunne ikke gemmes i din historik: "_w.str();
        break;
    case Anledning::Slet:
        t = "Der er ingen træninger at slette: "_w.str();
        break;
    case Anledning::Overtagelse:
        t = "Din tidligere historik kunne ikke overtages: "_w.str();
        break;
    }
    // Both names are appended unconverted, so the caller must pass them in Windows-1252.
    t += hvor;
    t += " er ikke en historik fra Vexanomi.";
    t += "\nSkal det flyttes til ";
    t += tilSide;
    t += anledning == Anledning::TraeningSlut
             ? ", så en ny historik kan begynde med denne træning? Intet bliver slettet."_w.str()
             : ", så en ny historik kan begynde? Intet bliver slettet."_w.str();
    return t;
}

std::string FlytKnap() {
    return "Flyt og begynd en ny historik";
}

std::string LadVaereKnap() {
    return "Lad være"_w.str();
}

} // namespace vexa::historik
