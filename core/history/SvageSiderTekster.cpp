/*
 * Supplies the Danish texts for practising weak spots and maps a button's number to the way of
 * asking. The question is put together from the SvageSider it describes, the rest are fixed
 * phrases.
 */
#include "SvageSiderTekster.h"

#include "state/Windows1252.h"
#include "training/Oevelse.h"

#include <string>

namespace vexa::historik {

NavneTekst SvageSiderTitel() {
    return "Øv mine svage sider"_w;
}

NavneTekst ForFaaOpgaver() {
    return "Din historik har endnu for få besvarede opgaver til at vise dine svage sider. "
           "Træn lidt mere først."_w;
}

NavneTekst SvageSiderMaadeSpoergsmaal() {
    return "Hvordan vil du øve dine svage sider: ved at navngive formler eller ved at tegne "
           "stoffer ud fra deres navne?"_w;
}

NavneTekst SvageSiderMaadeKnap(int svar) {
    switch (svar) {
    case 0:
        return "Navngiv formlen"_w;
    case 1:
        return "Tegn stoffet"_w;
    default:
        return "Annuller"_w;
    }
}

std::optional<Maade> SvageSiderMaade(int svar) {
    // The range is tested before the cast, so the result is a valid Maade: with two ways, 0 and 1
    // are converted, while 2, the cancel button, and negative numbers give nothing.
    if (svar < 0 || svar >= Maader)
        return std::nullopt;
    return static_cast<Maade>(svar);
}

Tekst<400> SvageSiderSpoergsmaal(const SvageSider& svage) {
    Tekst<400> t;
    t += "Du øver: "_w;
    t += svage.beskrivelse;
    // The added sentence follows the kind of task chosen, and the full stop after it comes from
    // the next piece.
    if (svage.opgave == Opgaveart::Tegn)
        t += ". Du får navnet og tegner stoffet"_w;
    t += ".\nNiveauet er som før. En træning med point begynder forfra med din tid; "
         "en øvelse uden point stiller "_w;
    t += std::to_string(SvageSiderStoffer);
    t += " stoffer uden tid, og din træning venter imens."_w;
    return t;
}

NavneTekst SvageSiderKnap(SvageSiderSvar svar) {
    switch (svar) {
    case SvageSiderSvar::Traening:
        return "Træning med point"_w;
    case SvageSiderSvar::Oevelse:
        return "Øvelse uden point"_w;
    case SvageSiderSvar::Annuller:
        break;
    }
    return "Annuller"_w;
}

} // namespace vexa::historik
