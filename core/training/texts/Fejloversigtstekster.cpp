#include "training/texts/Fejloversigtstekster.h"

#include "state/Windows1252.h"

#include <string>

namespace vexa {

NavneTekst Oversigtsoverskrift(const Fejloversigt& oversigt) {
    if (oversigt.opgaver == 0)
        return "Træningen har ikke stillet nogen opgaver endnu."_w;
    NavneTekst t = oversigt.forrigeTraening ? "Forrige træning: "_w : "Denne træning: "_w;
    t += std::to_string(oversigt.opgaver);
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

Fejlvinduetekster Fejlvinduet() {
    return {
        .titel = "Mine fejl",
        .fejlTitel = "Fejl, du har lavet (flest først):"_w,
        .antalKolonne = "Antal",
        .fejlKolonne = "Fejl",
        .stofTitel = "Stoffer, du ikke fik navngivet rigtigt:",
        .vaelgStof = "Vælg et stof for at se det stort."_w,
        .svarTitel = "Dine forkerte svar, og hvad de betegner:",
        .oevIgen = "Øv dem igen"_w,
        .oevIgenTip = "Navngiv stofferne igen, uden point og uden tid",
        .luk = "Luk",
    };
}

NavneTekst AlleLoest() {
    return "Ingen - alle stoffer er løst."_w;
}

} // namespace vexa
