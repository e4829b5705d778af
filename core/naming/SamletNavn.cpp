#include "SamletNavn.h"

#include "state/Stofpost.h"
#include "state/Vokabular.h"

namespace vexa {

NavneTekst Stedtekst(const NavneTekst& stedtal) {
    NavneTekst ud;
    if (Cifre.indeholder(stedtal.tegn(1)))
        ud += '-';
    ud += stedtal;
    return ud;
}

NavneTekst Navnekrop(const Navnedele& navn, std::uint8_t stoftype) {
    const NavneTekst stedtekst = Stedtekst(navn.Stedtal);
    NavneTekst ud;
    if (stoftype > Klasse::Carboxylsyre) {
        // Ethers, amines and esters: the alkyl texts in front of the class
        // ending (ethylmethylether, propansyremethylester).
        ud += stedtekst;
        ud += navn.Stamme;
    } else if (navn.Bindingsendelse == "an") {
        // A saturated chain: the locant of the group follows the "an"
        // (butan-2-ol).
        ud += navn.Stamme;
        ud += "an";
        ud += stedtekst;
    } else {
        // A multiple bond: its locant stands before its ending (but-2-en).
        ud += navn.Stamme;
        ud += stedtekst;
        ud += navn.Bindingsendelse;
    }
    ud += navn.Endelse;
    return ud;
}

NavneTekst SamletNavn(const Navnedele& navn, std::uint8_t stoftype) {
    NavneTekst ud = navn.Forled;
    ud += Navnekrop(navn, stoftype);
    return ud;
}

} // namespace vexa
