#include "StilOpgave.h"

#include "generator/BeregnScore.h"
#include "generator/LavStof.h"
#include "naming/Navngiv.h"

namespace vexa {

StilletOpgave StilOpgave(VexaAlment& s) {
    return StilOpgave(s, LavStof);
}

StilletOpgave StilOpgave(VexaAlment& s, const Stofkilde& kilde) {
    StilletOpgave opgave;
    NavneTekst navn;
    // With some option sets every compound has the same name (only benzene
    // compounds and no side-group kind allowed); then the last draw is kept.
    for (int forsoeg = 0; forsoeg < MaksForsoegPaaNytNavn; ++forsoeg) {
        kilde(s);
        opgave.genereret = s.Stof;
        navn = Navngiv(s);
        if (navn != s.StofNavn)
            break;
    }
    s.Forsoeg = 0;
    s.Rigtigt = false;
    opgave.score = BeregnScore(s);
    s.MuligScore = opgave.score;
    s.MuligTotal += opgave.score;
    s.StofNavn = navn;
    return opgave;
}

} // namespace vexa
