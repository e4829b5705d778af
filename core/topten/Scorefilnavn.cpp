/*
 * Normalises and checks file paths under the platform's `Stiregler` and puts together the file
 * menu's messages. The extension and folder checks convert the UTF-8 path to Windows-1252 before
 * comparing. The wildcard check searches the raw UTF-8 instead, since conversion turns a character
 * without a Windows-1252 byte into '?'.
 */
#include "Scorefilnavn.h"

#include "state/Windows1252.h"

#include <algorithm>

namespace vexa::topti {

namespace {

constexpr std::string_view Endelse = ".org";

bool erSkilletegn(char c, const Stiregler& regler) {
    return c == '/' || ((regler.drev || regler.bagstreg) && c == '\\');
}

std::size_t sidsteSkilletegn(std::string_view sti, const Stiregler& regler) {
    // Counting down from the size and reading at `i - 1` keeps the unsigned index from wrapping
    // below zero; an empty path skips the loop.
    for (std::size_t i = sti.size(); i > 0; --i)
        if (erSkilletegn(sti[i - 1], regler))
            return i - 1;
    return std::string_view::npos;
}

unsigned char smaa(unsigned char c) {
    // Capitals lie 0x20 below their small letters, as Æ 0xC6 and æ 0xE6. 0xD7 is the
    // multiplication sign, which the shift would turn into the division sign 0xF7.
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

/// A folder as it is compared: in lower case where case does not count,
/// and with one kind of separator where both name the same folder.
std::string somBibliotek(std::string_view cp1252, const Stiregler& regler) {
    std::string ud = regler.storeSmaaForskellige ? std::string(cp1252) : SmaaBogstaver(cp1252);
    if (regler.drev || regler.bagstreg)
        std::replace(ud.begin(), ud.end(), '/', '\\');
    return ud;
}

} // namespace

std::string SmaaBogstaver(std::string_view cp1252) {
    std::string ud(cp1252);
    for (char& c : ud)
        c = static_cast<char>(smaa(static_cast<unsigned char>(c)));
    return ud;
}

std::string Gemtsti(std::string_view stiUtf8, const Stiregler& regler) {
    const std::string sti = fraUtf8(stiUtf8);
    return regler.storeSmaaForskellige ? sti : SmaaBogstaver(sti);
}

bool FiltypeOk(std::string_view stiUtf8, const Stiregler& regler) {
    const std::string sti = Gemtsti(stiUtf8, regler);
    // Searching from the front lets an earlier ".org" decide: in "a.org.org" the hit at 1 ends at
    // 5, not at 9, so the name is refused.
    const std::size_t foerste = sti.find(Endelse);
    return foerste != std::string::npos && foerste + Endelse.size() == sti.size();
}

// The result is a view into `sti` and is valid only as long as the caller's string. A file in the
// root folder gives an empty part, just as a bare name does.
std::string_view Bibliotekdel(std::string_view sti, const Stiregler& regler) {
    const std::size_t i = sidsteSkilletegn(sti, regler);
    return i == std::string_view::npos ? std::string_view() : sti.substr(0, i);
}

std::string_view Filnavnsdel(std::string_view sti, const Stiregler& regler) {
    const std::size_t i = sidsteSkilletegn(sti, regler);
    return i == std::string_view::npos ? sti : sti.substr(i + 1);
}

bool BibliotekOk(std::string_view stiUtf8, std::string_view startbibliotek,
                 const Stiregler& regler) {
    // Drive A: passes before folders are compared, whatever folder on it the path names.
    if (regler.drev && stiUtf8.size() >= 2 && (stiUtf8[0] == 'A' || stiUtf8[0] == 'a') &&
        stiUtf8[1] == ':')
        return true;
    std::string_view start = startbibliotek;
    // `Bibliotekdel` leaves out the closing separator, so the start folder must lose its own to
    // compare equal; a start of "/" becomes empty and matches "/top.org".
    if (!start.empty() && erSkilletegn(start.back(), regler))
        start.remove_suffix(1);
    const std::string sti = fraUtf8(stiUtf8);
    return somBibliotek(Bibliotekdel(sti, regler), regler) == somBibliotek(start, regler);
}

bool HarJokertegn(std::string_view stiUtf8) {
    return stiUtf8.find_first_of("*?") != std::string_view::npos;
}

std::string MedStandardEndelse(std::string_view navn) {
    std::string ud(navn);
    // These rules count '\' as a separator on every platform, so a dot in a folder name is not
    // taken for an extension: "a.b\top" gets ".org". `fil` points into `ud`, so it must not be
    // used after the append.
    const std::string_view fil = Filnavnsdel(ud, Stiregler{true, false, true});
    if (!fil.empty() && fil.find('.') == std::string_view::npos)
        ud += Endelse;
    return ud;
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

NavneTekst UlovligtSlettested() {
    return "Du forsøger at slette i et andet bibliotek - den går ikke. Om igen"_w;
}

NavneTekst FlereFiler() {
    return "Du kan ikke slette flere filer på een gang. Brug et eentydigt filnavn"_w;
}

NavneTekst IntetSlettet() {
    return "Filen eksisterer ikke - intet er slettet"_w;
}

namespace {

// The pieces are joined byte for byte, so `filnavn` and `hvorfor` must already be in Windows-1252.
std::string filensBesked(std::string_view filnavn, std::string_view midte, std::string_view hvorfor,
                         std::string_view slut) {
    std::string t = "Filen ";
    t += filnavn;
    t += midte;
    t += hvorfor;
    t += slut;
    return t;
}

} // namespace

std::string IkkeIndlaest(std::string_view filnavn, std::string_view hvorfor) {
    return filensBesked(filnavn, " kunne ikke indlæses: "_w.str(), hvorfor,
                        ". Intet er indlæst."_w.str());
}

std::string IkkeGemt(std::string_view filnavn, std::string_view hvorfor) {
    // This middle piece is plain ASCII, the same bytes in both encodings, so it needs no `_w`; the
    // ending has "æ" and does.
    return filensBesked(filnavn, " kunne ikke gemmes: ", hvorfor,
                        ". Den gamle fil er uændret."_w.str());
}

std::string IkkeSikret(std::string_view filnavn, std::string_view hvorfor) {
    return filensBesked(filnavn, ": ", hvorfor, ".");
}

} // namespace vexa::topti
