/*
 * Words the summary of a training's mistakes in Danish. Sentences that depend on counts, an
 * outcome or a formula kind are put together from literals and the caller's data; the fixed ones
 * are returned whole. The title above the unsolved compounds and the tip for practising them both
 * rest on one private pass over `uloeste`, so the two agree on naming, drawing or both. No state
 * is kept between calls.
 */
#include "training/texts/Fejloversigtstekster.h"

#include "state/Windows1252.h"

#include <string>

namespace vexa {

NavneTekst Oversigtsoverskrift(const Fejloversigt& oversigt) {
    // Tested before `forrigeTraening` is read, so an earlier training without tasks gets this same
    // sentence.
    if (oversigt.opgaver == 0)
        return "Træningen har ikke stillet nogen opgaver endnu."_w;
    NavneTekst t = oversigt.forrigeTraening ? "Forrige træning: "_w : "Denne træning: "_w;
    t += std::to_string(oversigt.opgaver);
    // Just the count 1 takes the singular: 1 gives "1 opgave, ", 3 gives "3 opgaver, ".
    t += oversigt.opgaver == 1 ? " opgave, " : " opgaver, ";
    t += std::to_string(oversigt.loeste);
    t += " løst."_w;
    return t;
}

NavneTekst Udfaldstekst(Opgaveudfald udfald) {
    return udfald == Opgaveudfald::TreForkerte ? "(tre forkerte svar)"_w
                                               : "(ikke besvaret rigtigt)"_w;
}

Tekst<NavneKapacitet + 40> Billedbeskrivelse(Formelart formel, const NavneTekst& navn) {
    // The longest prefix below has 34 characters, within the 40 added to a name's capacity.
    Tekst<NavneKapacitet + 40> t;
    switch (formel) {
    case Formelart::Struktur:
        t = "Strukturformel for ";
        break;
    case Formelart::Streg:
        t = "Stregformel for ";
        break;
    case Formelart::Begge:
        t = "Strukturformel og stregformel for ";
        break;
    }
    t += navn.bytes();
    return t;
}

NavneTekst DuSkrev(const NavneTekst& svar) {
    NavneTekst t = "Du skrev \""_w;
    t += svar;
    t += "\"";
    return t;
}

NavneTekst IngenFejl() {
    return "Ingen fejl."_w;
}

namespace {

/// What the tasks of the compounds not solved asked: a name (`navn`), a
/// drawing (`tegn`), or both. With none, the words of a naming training.
struct Spurgt {
    bool navn = false, tegn = false;
};

Spurgt spurgt(const Fejloversigt& oversigt) {
    Spurgt s;
    for (const UloestStof& u : oversigt.uloeste)
        (u.tegn ? s.tegn : s.navn) = true;
    // Covers an empty list too, so at least one flag is set on return; the callers rely on that
    // when they read a false `tegn` as naming.
    if (!s.tegn)
        s.navn = true;
    return s;
}

} // namespace

NavneTekst Stoftitel(const Fejloversigt& oversigt) {
    const Spurgt s = spurgt(oversigt);
    // Tested first: past this point exactly one flag is set, so `tegn` alone decides.
    if (s.navn && s.tegn)
        return "Stoffer, du ikke fik navngivet eller tegnet rigtigt:";
    return s.tegn ? "Stoffer, du ikke fik tegnet rigtigt:"
                  : "Stoffer, du ikke fik navngivet rigtigt:";
}

NavneTekst OevIgenTip(const Fejloversigt& oversigt) {
    const Spurgt s = spurgt(oversigt);
    if (s.navn && s.tegn)
        return "Navngiv og tegn stofferne igen, uden point og uden tid";
    return s.tegn ? "Tegn stofferne igen, uden point og uden tid"
                  : "Navngiv stofferne igen, uden point og uden tid";
}

Fejlvinduetekster Fejlvinduet() {
    return {
        .titel = "Mine fejl",
        .fejlTitel = "Fejl, du har lavet (flest først):"_w,
        .antalKolonne = "Antal",
        .fejlKolonne = "Fejl",
        .vaelgStof = "Vælg et stof for at se det stort."_w,
        .svarTitel = "Dine forkerte svar, og hvad de betegner:",
        .oevIgen = "Øv dem igen"_w,
        .luk = "Luk",
    };
}

NavneTekst AlleLoest() {
    return "Ingen - alle stoffer er løst."_w;
}

} // namespace vexa
