/*
 * Keeps the record of a training's tasks and draws the student's summary from it. NoterOpgave
 * appends a task, and NoterSvar and NoterTegning attach each judged answer to the last one, so a
 * task has to be noted before its answers. LavFejloversigt then walks the record once, counting
 * hints by wording and using udfald to sort solved tasks from unsolved ones.
 */
#include "Traeningslog.h"

#include "evaluation/VexaEvaluer.h"

#include <algorithm>

namespace vexa {

// Only the last answer decides. A right answer is tested first, so one given at the third try
// counts as solved; a wrong one at try 1 or 2 leaves the outcome to `aaben`.
Opgaveudfald LoggetOpgave::udfald(bool aaben) const {
    if (!svar.empty() && svar.back().rigtigt)
        return Opgaveudfald::Loest;
    if (!svar.empty() && svar.back().forsoeg >= 3)
        return Opgaveudfald::TreForkerte;
    return aaben ? Opgaveudfald::Aaben : Opgaveudfald::Afbrudt;
}

void NoterOpgave(Traeningslog& log, const Stofpost& genereret, const VexaAlment& s) {
    // The options are stored by value, so a later change of level or side groups leaves this
    // task's record as it was.
    log.opgaver.push_back({genereret, s.Stof, s.Navn, s.StofNavn, {}, BetingelserI(s)});
}

void NoterSvar(Traeningslog& log, const VexaAlment& s, Fejlkode kode) {
    if (log.opgaver.empty())
        return;
    log.opgaver.back().svar.push_back(
        {s.Svar, s.Rigtigt ? Fejlkode::IngenFejlFundet : kode, s.Forsoeg, s.Rigtigt, {}});
}

void NoterTegning(Traeningslog& log, const VexaAlment& s, const NavneTekst& tegnetNavn,
                  const NavneTekst& hint) {
    if (log.opgaver.empty())
        return;
    log.opgaver.back().tegn = true;
    log.opgaver.back().svar.push_back({tegnetNavn, Fejlkode::IngenFejlFundet, s.Forsoeg, s.Rigtigt,
                                       s.Rigtigt ? NavneTekst() : hint});
}

namespace {

void taelFejl(std::vector<Fejlantal>& fejl, const LoggetOpgave& opgave) {
    for (const BedoemtSvar& svar : opgave.svar) {
        if (svar.rigtigt)
            continue;
        // Counted by the wording the student read: two faults worded alike
        // are one hint, and a hint that names the class counts per class.
        const NavneTekst tekst = opgave.tegn ? svar.hint : FejlTekst(opgave.navnedele, svar.kode);
        // Hints X, Y, X end as X with 2 and Y with 1; an entry keeps the code it was first added
        // with.
        const auto fundet = std::find_if(fejl.begin(), fejl.end(),
                                         [&](const Fejlantal& f) { return f.tekst == tekst; });
        if (fundet != fejl.end())
            ++fundet->antal;
        else
            fejl.push_back({tekst, svar.kode, 1});
    }
}

// The search starts at i + 1, so a task never matches itself, and for the last task the range is
// empty and the result false.
bool senereStillet(const Traeningslog& log, std::size_t i) {
    return std::any_of(log.opgaver.begin() + static_cast<std::ptrdiff_t>(i) + 1, log.opgaver.end(),
                       [&](const LoggetOpgave& o) { return o.navn == log.opgaver[i].navn; });
}

} // namespace

Fejloversigt LavFejloversigt(const Traeningslog& log, bool sidsteAaben) {
    Fejloversigt oversigt;
    oversigt.opgaver = static_cast<int>(log.opgaver.size());
    for (std::size_t i = 0; i < log.opgaver.size(); ++i) {
        const LoggetOpgave& opgave = log.opgaver[i];
        taelFejl(oversigt.fejl, opgave);
        if (!opgave.tegn)
            for (const BedoemtSvar& svar : opgave.svar)
                if (!svar.rigtigt)
                    oversigt.forkerte.push_back(
                        {opgave.genereret, svar.svar,
                         SammenlignSvar(opgave.genereret, svar.svar.bytes())});
        // Only the last task can be open: of three tasks, just index 2 may get `Aaben`, and it
        // then counts neither as solved nor as unsolved.
        const Opgaveudfald udfald = opgave.udfald(sidsteAaben && i + 1 == log.opgaver.size());
        if (udfald == Opgaveudfald::Loest)
            ++oversigt.loeste;
        // What the student last did with a compound is what tells whether
        // it still needs practise.
        if ((udfald == Opgaveudfald::TreForkerte || udfald == Opgaveudfald::Afbrudt) &&
            !senereStillet(log, i))
            oversigt.uloeste.push_back(
                {opgave.genereret, opgave.navngivet, opgave.navn, udfald, opgave.tegn});
    }
    // The sort must be stable: counts 1, 3, 1 become 3, 1, 1 with the two single hints still in
    // order of occurrence.
    std::stable_sort(oversigt.fejl.begin(), oversigt.fejl.end(),
                     [](const Fejlantal& a, const Fejlantal& b) { return a.antal > b.antal; });
    return oversigt;
}

} // namespace vexa
