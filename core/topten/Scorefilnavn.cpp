#include "Scorefilnavn.h"

#include "state/Windows1252.h"

namespace vexa::topti {

namespace {

constexpr std::string_view Endelse = ".org";

std::size_t sidsteSkilletegn(std::string_view sti) {
    return sti.find_last_of("/\\");
}

unsigned char smaa(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

std::string SmaaBogstaver(std::string_view cp1252) {
    std::string ud(cp1252);
    for (char& c : ud)
        c = static_cast<char>(smaa(static_cast<unsigned char>(c)));
    return ud;
}

bool FiltypeOk(std::string_view cp1252) {
    const std::string navn = SmaaBogstaver(cp1252);
    const std::size_t foerste = navn.find(Endelse);
    return foerste != std::string::npos && foerste + Endelse.size() == navn.size();
}

std::string_view Bibliotekdel(std::string_view sti) {
    const std::size_t i = sidsteSkilletegn(sti);
    return i == std::string_view::npos ? std::string_view() : sti.substr(0, i);
}

std::string_view Filnavnsdel(std::string_view sti) {
    const std::size_t i = sidsteSkilletegn(sti);
    return i == std::string_view::npos ? sti : sti.substr(i + 1);
}

std::string MedStandardEndelse(std::string_view cp1252) {
    std::string navn(cp1252);
    const std::string_view fil = Filnavnsdel(navn);
    if (!fil.empty() && fil.find('.') == std::string_view::npos)
        navn += Endelse;
    return navn;
}

NavneTekst FiltypeForkert() {
    return "Du har ændret filtypen - den går ikke. Om igen"_w;
}

NavneTekst IngenFil() {
    return "Der findes ingen fil af det navn - intet er indlæst"_w;
}

NavneTekst UlovligtGemmested() {
    return "Du forsøger at gemme i et ulovligt bibliotek - om igen"_w;
}

std::string IkkeIndlaest(std::string_view filnavn, std::string_view hvorfor) {
    std::string t = "Filen ";
    t += filnavn;
    t += " kunne ikke indlæses: "_w.str();
    t += hvorfor;
    t += ". Intet er indlæst."_w.str();
    return t;
}

} // namespace vexa::topti
