/*
 * Condenses a training's log and final state into the post handed to the history. LavTraeningspost
 * copies points and starting options, then turns each logged task into an entry with its outcome
 * and a tip per wrong answer. The post's own methods derive the main level and the percentage from
 * those stored values.
 */
#include "Traeningspost.h"

#include "evaluation/DitNavn.h"
#include "evaluation/VexaEvaluer.h"

namespace vexa {

Traeningsbetingelser BetingelserI(const VexaAlment& s) {
    // The values are matched to the fields by position, so their order must follow the struct's
    // declaration.
    return {s.StofValg, s.Niveau, s.TilladteSidegrupper, s.Tidsgraense};
}

// Finds the level most tasks were posed under, starting from the training's own, which is also the
// answer when there are no tasks. On a tie the level that reached the count last wins: 1, 1, 2, 2
// gives 2.
int Traeningspost::hovedniveau() const {
    int antal[5] = {};
    int niveau = betingelser.Niveau;
    for (const Opgavepost& o : opgaver) {
        const int n = o.betingelser.Niveau;
        if (n < 1 || n > 4)
            continue;
        ++antal[n];
        if (antal[n] >= antal[niveau])
            niveau = n;
    }
    return niveau;
}

bool AndreBetingelser(const Traeningsbetingelser& opgave, const Traeningsbetingelser& start) {
    // The time cannot change without a new training.
    return opgave.StofValg != start.StofValg || opgave.Niveau != start.Niveau ||
           opgave.TilladteSidegrupper != start.TilladteSidegrupper;
}

double Traeningspost::procent() const {
    // 30 of 40 points gives 75.0; with no possible points the result is 0 rather than a division
    // by zero.
    return muligePoint > 0 ? point * 100.0 / muligePoint : 0.0;
}

namespace {

/// What a wrong answer described beside the compound drawn: the name typed,
/// or for a drawing the program's name of what was drawn, compared as the
/// feedback compares it.
Forskelsart forskelI(const LoggetOpgave& opgave, const BedoemtSvar& svar) {
    if (opgave.tegn && svar.svar.tom())
        return Forskelsart::Ingen; // a drawing the program cannot name
    const Forskelsart art = SammenlignSvar(opgave.genereret, svar.svar.bytes()).art;
    return opgave.tegn && art == Forskelsart::Ulaeseligt ? Forskelsart::Ingen : art;
}

} // namespace

Traeningspost LavTraeningspost(const Traeningslog& log, const VexaAlment& s,
                               const Traeningsbetingelser& betingelser, bool afbrudt) {
    Traeningspost post;
    post.betingelser = betingelser;
    post.point = s.TotalScore;
    post.muligePoint = s.MuligTotal;
    post.afbrudt = afbrudt;
    for (const LoggetOpgave& opgave : log.opgaver) {
        Opgavepost o;
        o.stof = opgave.genereret;
        o.navn = opgave.navn;
        for (const BedoemtSvar& svar : opgave.svar)
            if (!svar.rigtigt)
                o.tips.push_back({svar.kode,
                                  opgave.tegn ? svar.hint : FejlTekst(opgave.navnedele, svar.kode),
                                  forskelI(opgave, svar)});
        o.tegn = opgave.tegn;
        o.forsoeg = static_cast<int>(opgave.svar.size());
        // The post treats no task as open, so one without a right answer or a third try becomes
        // `Afbrudt`.
        o.udfald = opgave.udfald(false);
        o.betingelser = opgave.betingelser;
        // Once one task differs from the starting options, the mark stays set.
        post.betingelserSkiftet |= AndreBetingelser(o.betingelser, betingelser);
        post.opgaver.push_back(std::move(o));
    }
    return post;
}

} // namespace vexa
