/*
 * Words the exit question, maps its answer to the next step and, after a save, decides on
 * stopping; `ToptiAendret` steers the first and last.
 */
#include "Afslutning.h"

#include "state/Windows1252.h"

namespace vexa {

Afslutningsspoergsmaal AfslutSpoergsmaal(const VexaAlment& s) {
    Afslutningsspoergsmaal q;
    q.titel = "Vexanomi32";
    const std::string spoergsmaal = "Dette vil afbryde programmet. Vil du stoppe, tryk <Ja>, vil "
                                    "du fortsætte, tryk <Nej>"_w.str();
    q.tilbydGem = s.ToptiAendret;
    q.tekst = q.tilbydGem
                  ? "Topscorerlisten er ændret og ikke gemt, og ændringen går tabt, når "
                    "programmet stopper. Vil du gemme den først, tryk <Gem først>."_w.str() +
                        "\n\n" + spoergsmaal
                  : spoergsmaal;
    return q;
}

Afslutning EfterAfslutningssvar(Afslutningssvar svar) {
    switch (svar) {
    case Afslutningssvar::GemFoerst:
        return Afslutning::GemFoerst;
    case Afslutningssvar::Ja:
        return Afslutning::Stop;
    // Shares the return below the switch, so a value outside the enum also keeps the program
    // running.
    case Afslutningssvar::Nej:
        break;
    }
    return Afslutning::Fortsaet;
}

// Ask only after the save has reported back: `Filmenu::scorefilGemt` clears the flag.
bool StopEfterGem(const VexaAlment& s) {
    return !s.ToptiAendret;
}

} // namespace vexa
