/*
 * Supplies the fixed wording of the weak-spots dialog and builds its question around the
 * description that `FindSvageSider` made.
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

Tekst<400> SvageSiderSpoergsmaal(const SvageSider& svage) {
    Tekst<400> t;
    t += "Du øver: "_w;
    t += svage.beskrivelse;
    t += ".\nNiveauet er som før. En træning med point begynder forfra med din tid; "
         "en øvelse uden point stiller "_w;
    // Inserted from the constant, so the sentence follows when that number changes.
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
        // Leaves the switch for the shared return, which also answers a value outside the enum.
        break;
    }
    return "Annuller"_w;
}

} // namespace vexa::historik
