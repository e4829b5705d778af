#include "Filmenu.h"

#include "state/Windows1252.h"

#include <cstddef>

namespace vexa {

using topti::Stiregler;

namespace {

Filsvar advarsel(const NavneTekst& tekst) {
    return Filbesked{Filbesked::Art::Advarsel, tekst.str()};
}

Filsvar fejl(std::string tekst) {
    return Filbesked{Filbesked::Art::Fejl, std::move(tekst)};
}

/// The longest name a download is given: longer ones are cut or refused by
/// the browsers and the students' file systems, without a word.
constexpr std::size_t LaengsteHentningsnavn = 150;

} // namespace

NavneTekst Filbesked::titel() const {
    return art == Art::Advarsel ? NavneTekst("Advarsel") : NavneTekst("Fejl");
}

void Filmenu::saetStartbibliotek(std::string_view bibliotek) {
    s_.Startbibliotek = bibliotek;
}

Filsvar Filmenu::scorefilValgt(std::string_view sti, const Stiregler& regler) {
    s_.Scorefilnavn = topti::Gemtsti(sti, regler);
    if (!topti::FiltypeOk(sti, regler))
        return advarsel(topti::FiltypeForkert());
    return std::nullopt;
}

Filsvar Filmenu::scorefilLaest(std::string_view vist, const topti::Udfald& udfald,
                               const ToptiTabel& tabel) {
    if (udfald.ok()) {
        s_.Topti = tabel;
        s_.ToptiAendret = false;
        return std::nullopt;
    }
    s_.Scorefilnavn = topti::StandardFilnavn;
    if (udfald.art == topti::Fejlart::Mangler)
        return advarsel(topti::IngenFil());
    return fejl(topti::IkkeIndlaest(fraUtf8(vist), topti::beskrivelse(udfald)));
}

Filsvar Filmenu::gemmestedValgt(std::string_view sti, const Stiregler& regler) const {
    if (fraUtf8(sti) == s_.Scorefilnavn.bytes())
        return std::nullopt;
    if (!topti::FiltypeOk(sti, regler))
        return advarsel(topti::FiltypeForkert());
    if (!topti::BibliotekOk(sti, s_.Startbibliotek.bytes(), regler))
        return advarsel(topti::UlovligtGemmested());
    return std::nullopt;
}

Filsvar Filmenu::scorefilGemt(std::string_view sti, std::string_view vist,
                              const topti::Udfald& udfald) {
    if (!udfald.ok() && udfald.art != topti::Fejlart::IkkeSikret)
        return fejl(topti::IkkeGemt(fraUtf8(vist), topti::beskrivelse(udfald)));
    s_.Scorefilnavn = fraUtf8(sti);
    s_.ToptiAendret = false;
    if (udfald.art == topti::Fejlart::IkkeSikret)
        return fejl(topti::IkkeSikret(fraUtf8(vist), topti::beskrivelse(udfald)));
    return std::nullopt;
}

std::string Filmenu::foreslaaetFilnavn(const Stiregler& regler) const {
    return std::string(topti::Filnavnsdel(s_.Scorefilnavn.bytes(), regler));
}

Filsvar Filmenu::sletningValgt(std::string_view sti, const Stiregler& regler) const {
    if (!topti::FiltypeOk(sti, regler))
        return advarsel(topti::FiltypeForkert());
    if (!topti::BibliotekOk(sti, s_.Startbibliotek.bytes(), regler))
        return advarsel(topti::UlovligtSlettested());
    if (topti::HarJokertegn(sti))
        return advarsel(topti::FlereFiler());
    return std::nullopt;
}

Filmenu::Hentning Filmenu::gemSomHentning(std::string_view navn) {
    // The name as typed is judged and downloaded; the state keeps only its
    // first hundred characters, which may have lost the ending.
    const std::string valgt = topti::MedStandardEndelse(navn);
    if (fraUtf8(valgt).size() > LaengsteHentningsnavn)
        return {advarsel("Navnet er for langt til en fil - højst 150 tegn. Om igen"_w), {}};
    if (Filsvar afvist = gemmestedValgt(valgt, topti::Browsernavne))
        return {std::move(afvist), {}};
    scorefilGemt(valgt, valgt, topti::Udfald{});
    return {std::nullopt, valgt};
}

Filmenu::Upload Filmenu::scorefilUploadet(std::string_view navn,
                                          const std::vector<unsigned char>* bytes, bool erstat) {
    const std::string iBrug = tilUtf8(s_.Scorefilnavn);
    // An upload offers every file, so the refusal of a name says what to choose.
    if (scorefilValgt(navn, topti::Browsernavne))
        return {advarsel("Kun top-ti-filer (.org), som programmet eller siden har gemt, kan "
                         "åbnes. Vælg en .org-fil."_w),
                false};
    // Read into a copy: the student's own list is replaced only by a good
    // file, and only when she says so.
    ToptiTabel laest = s_.Topti;
    topti::Udfald udfald;
    if (bytes == nullptr)
        udfald.art = topti::Fejlart::Mangler;
    else
        udfald = topti::fraBytes(*bytes, laest);
    bool harNavne = false;
    for (int i = 1; i <= 10; ++i)
        harNavne = harNavne || !s_.Topti[i].Navn.tom();
    if (udfald.ok() && !erstat && harNavne) {
        // Nothing is opened until she answers: the file in use stays.
        scorefilValgt(iBrug, topti::Browsernavne);
        return {std::nullopt, true};
    }
    return {scorefilLaest(navn, udfald, laest), false};
}

void Filmenu::listeHentet(const ToptiTabel& tabel) {
    s_.Topti = tabel;
}

std::uint32_t Filmenu::nytArknummer() {
    return static_cast<std::uint32_t>(s_.Arktilfaeldighed());
}

} // namespace vexa
