/*
 * Ties each kind of slip to its three wordings in a single table and answers every lookup from it.
 * Kind to text goes through `ord`; a history word is matched back to its kind by a search of the
 * same rows.
 */
#include "Forskelsart.h"

#include "state/Windows1252.h"

namespace vexa {

namespace {

struct Ord {
    Forskelsart art;
    // Matched byte for byte when a history is read, so a changed word makes entries kept under the
    // old one unrecognisable.
    std::string_view historik;
    /// UTF-8, as written here.
    std::string_view beskrivelse;
    std::string_view etiket;
};

// Rows are found by comparing `art`, so their order is free, except that `Ingen` must stay first
// as the fallback of `ord`.
constexpr Ord ordene[] = {
    {Forskelsart::Ingen, "", "", ""},
    {Forskelsart::Ulaeseligt, "ulaeseligt", "et navn, der ikke kan læses", "Kan ikke læses"},
    {Forskelsart::RigtigtStof, "rigtigt_stof", "det rigtige stof, skrevet forkert",
     "Rigtigt stof, skrevet forkert"},
    {Forskelsart::AndenKlasse, "anden_klasse", "en anden stofklasse (funktionel gruppe)",
     "Anden stofklasse"},
    {Forskelsart::KaedeForLang, "kaede_for_lang", "en kæde med for mange C", "Kæden for lang"},
    {Forskelsart::KaedeForKort, "kaede_for_kort", "en kæde med for få C", "Kæden for kort"},
    {Forskelsart::BindingFlyttet, "binding_flyttet",
     "en dobbelt- eller tripelbinding på et andet C", "Bindingen flyttet"},
    {Forskelsart::GruppeFlyttet, "gruppe_flyttet", "den funktionelle gruppe på et andet C",
     "Funktionel gruppe flyttet"},
    {Forskelsart::SidegruppeMangler, "sidegruppe_mangler", "et stof, der mangler en sidegruppe",
     "Sidegruppe mangler"},
    {Forskelsart::SidegruppeForMeget, "sidegruppe_for_meget", "et stof med en sidegruppe for meget",
     "Sidegruppe for meget"},
    {Forskelsart::SidegruppeFlyttet, "sidegruppe_flyttet", "en sidegruppe på et andet C",
     "Sidegruppe flyttet"},
    {Forskelsart::AndetStof, "andet_stof", "et helt andet stof", "Andet stof"},
};
// Compares the number of rows only; a kind listed twice in place of another still compiles.
static_assert(std::size(ordene) == Forskelsarter);

const Ord& ord(Forskelsart art) {
    for (const Ord& o : ordene)
        if (o.art == art)
            return o;
    return ordene[0];
}

} // namespace

std::string_view ForskelsartIHistorikken(Forskelsart art) {
    return ord(art).historik;
}

std::optional<Forskelsart> ForskelsartFraHistorikken(std::string_view tekst) {
    // The empty word of `Ingen` is skipped, so an empty text yields nothing rather than `Ingen`.
    for (const Ord& o : ordene)
        if (!o.historik.empty() && o.historik == tekst)
            return o.art;
    return std::nullopt;
}

NavneTekst Forskelsbeskrivelse(Forskelsart art) {
    return NavneTekst(fraUtf8(ord(art).beskrivelse));
}

NavneTekst Forskelsetiket(Forskelsart art) {
    return NavneTekst(fraUtf8(ord(art).etiket));
}

} // namespace vexa
