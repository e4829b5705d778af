#include "SamletNavn.h"

#include "state/Stofpost.h"
#include "state/Vokabular.h"

namespace vexa {

NavneTekst SamletNavn(const Navnedele& navn, std::uint8_t stoftype) {
    NavneTekst ud = navn.Forled;
    if (stoftype > Klasse::Carboxylsyre) {
        ud += navn.Stedtal;
        ud += navn.Stamme;
        ud += navn.Endelse;
        return ud;
    }
    // A locant that stands right after the stem is joined to it by "-".
    NavneTekst stedtal;
    if (Cifre.indeholder(navn.Stedtal.tegn(1)))
        stedtal += '-';
    stedtal += navn.Stedtal;
    ud += navn.Stamme;
    if (navn.Bindingsendelse == "an") {
        ud += "an";
        ud += stedtal;
    } else {
        ud += stedtal;
        ud += navn.Bindingsendelse;
    }
    ud += navn.Endelse;
    return ud;
}

} // namespace vexa
