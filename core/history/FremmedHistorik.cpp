#include "FremmedHistorik.h"

#include "state/Windows1252.h"

namespace vexa::historik {

std::string FlytSpoergsmaal(Anledning anledning, std::string_view hvor, std::string_view tilSide) {
    std::string t = anledning == Anledning::TraeningSlut
                        ? "Træningen kunne ikke gemmes i din historik: "_w.str()
                        : "Der er ingen træninger at slette: "_w.str();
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
