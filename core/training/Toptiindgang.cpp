#include "Toptiindgang.h"
#include "Toptiregler.h"

#include "state/Windows1252.h"

#include <string>

namespace vexa {

namespace {

NavneTekst resultatlinje(std::int32_t total, std::int32_t mulig) {
    // The percentage is padded to five characters, so it stands one to three
    // blanks after "til".
    NavneTekst t("Du scorede i alt ");
    t += std::to_string(total);
    t += " point ud af ";
    t += std::to_string(mulig);
    t += " mulige. Det svarer til ";
    t += Procent(total, mulig);
    t += "%";
    return t;
}

/// The name as typed, without the blanks around it; the field holds at most
/// `MaksToptiNavn` characters.
Tekst<100> trimmetNavn(std::string_view navn) {
    navn = navn.substr(0, MaksToptiNavn);
    const auto foerste = navn.find_first_not_of(' ');
    if (foerste == std::string_view::npos)
        return {};
    return navn.substr(foerste, navn.find_last_not_of(' ') - foerste + 1);
}

} // namespace

bool Toptiindgang::kommerPaaListen() const {
    // Nothing posed, nothing to enter.
    return s_.MuligTotal > 0 && FindPlads(s_.Topti, s_.TotalScore).PaaListen;
}

void Toptiindgang::aabnTopti() {
    toptiAaben_ = true;
    vis_.visTopti();
}

void Toptiindgang::lukTopti(Toptivisning& topti) {
    toptiAaben_ = false;
    topti.luk();
}

void Toptiindgang::toptiAktiveret(Toptivisning& topti) {
    // Everything is worked out afresh, so coming back to the dialog empties a
    // half-typed name and shows the training as it now stands.
    topti.toemNavnefelt();
    paaListen_ = kommerPaaListen();
    if (s_.MuligTotal <= 0) {
        topti.visResultat("Du har intet scoret."_w);
        topti.visLedelinje(false);
        topti.visNavnefelt(false);
        topti.givFokus(Toptifokus::Luk);
    } else {
        topti.visResultat(resultatlinje(s_.TotalScore, s_.MuligTotal));
        plads_ = FindPlads(s_.Topti, s_.TotalScore).Plads;
        if (paaListen_) {
            topti.visLedetekst("Hvis du vil ind på topscorerlisten, så skriv dit navn her:"_w);
            topti.visNavnefelt(true);
        } else {
            topti.visLedetekst("Du er ikke på topscorerlisten"_w);
            topti.visNavnefelt(false);
            topti.givFokus(Toptifokus::Luk);
        }
        topti.visLedelinje(true);
    }
    // The list is shown in every case; the spare row 11 is not.
    for (int i = 1; i <= 10; ++i)
        topti.visRaekke(i, s_.Topti[i].Navn, s_.Topti[i].Point);
    if (paaListen_)
        topti.givFokus(Toptifokus::Navnefelt);
}

ToptiOK Toptiindgang::toptiOK(Toptivisning& topti, std::string_view navn) {
    if (!paaListen_)
        return ToptiOK::IkkePaaListen;
    const Tekst<100> trimmet = trimmetNavn(navn);
    if (trimmet.tom()) {
        topti.visLedetekst("Tryk på \"Luk\" hvis du ikke vil på topscorerlisten"_w);
        return ToptiOK::IngenNavn;
    }
    IndsaetIListen(s_.Topti, plads_, trimmet, s_.TotalScore);
    s_.ToptiAendret = true;
    return ToptiOK::Indsat;
}

NavneTekst Toptiindgang::pladsmeddelelse() const {
    NavneTekst plads("Du kom på plads "_w);
    plads += std::to_string(plads_);
    plads += " på topscorerlisten"_w;
    return plads;
}

} // namespace vexa
