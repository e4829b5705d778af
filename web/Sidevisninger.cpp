/*
 * Turns the training model's calls on its three windows into method calls on JavaScript objects,
 * with the texts converted to UTF-8. The main window also keeps the compound, formula kind,
 * described name and solution compound, which Traeningsside reads when the page asks for a
 * drawing. This state is changed before the page is told, so a page that draws from within the
 * call gets the new picture. Fixed words are wrapped in std::string because val takes no raw
 * pointers as arguments.
 */
#include "Sidevisninger.h"

#include "history/Historik.h"
#include "state/Windows1252.h"

#include <ctime>
#include <string>

namespace vexa::web {

void JsHovedvisning::visRosRis(const NavneTekst& tekst) {
    side_.call<void>("visRosRis", tilUtf8(tekst));
}

void JsHovedvisning::visLedetxt(const NavneTekst& tekst) {
    side_.call<void>("visLedetxt", tilUtf8(tekst));
}

// Drops the described name with the compound, since it belongs to the picture now gone. `formel_`
// keeps its last value, and "tom" stands where tegnStof would give the formula kind.
void JsHovedvisning::rydBillede() {
    billede_.reset();
    ditNavn_.reset();
    side_.call<void>("billedeAendret", std::string("tom"));
}

void JsHovedvisning::tegnStof(const Stofpost& stof, Formelart formel) {
    billede_ = stof;
    formel_ = formel;
    ditNavn_.reset();
    // Indexed by the number of the Formelart, so the order here has to follow the enum's, counted
    // from 0: the value 1 gives "Streg".
    const char* const navne[] = {"Struktur", "Streg", "Begge"};
    side_.call<void>("billedeAendret", std::string(navne[static_cast<int>(formel)]));
}

void JsHovedvisning::visSvarfelt(bool synlig) {
    side_.call<void>("visSvarfelt", synlig);
}

void JsHovedvisning::toemSvarfelt() {
    side_.call<void>("toemSvarfelt");
}

void JsHovedvisning::saetMarkoer(int tegn) {
    side_.call<void>("saetMarkoer", tegn);
}

void JsHovedvisning::aktiverKnap(Knap knap, bool aktiv) {
    side_.call<void>("aktiverKnap", std::string(knap == Knap::OK ? "OK" : "Stop"), aktiv);
}

void JsHovedvisning::givFokus(Hovedfokus hvor) {
    side_.call<void>("givFokus", std::string(hvor == Hovedfokus::NytStof ? "NytStof" : "Svarfelt"));
}

void JsHovedvisning::visOevelse(const NavneTekst& tekst) {
    side_.call<void>("visOevelse", tilUtf8(tekst));
}

void JsHovedvisning::visMeddelelse(const NavneTekst& tekst) {
    side_.call<void>("visMeddelelse", tilUtf8(tekst));
}

// A field without a case of its own would go out as "Skrivemaade", the starting value; a new
// Statusfelt needs its case here and its word in the page.
void JsHovedvisning::visStatus(Statusfelt felt, const Tekst100& tekst) {
    const char* navn = "Skrivemaade";
    switch (felt) {
    case Statusfelt::Skrivemaade:
        break;
    case Statusfelt::RestTid:
        navn = "RestTid";
        break;
    case Statusfelt::MuligScore:
        navn = "MuligScore";
        break;
    case Statusfelt::Total:
        navn = "Total";
        break;
    }
    side_.call<void>("visStatus", std::string(navn), tilUtf8(tekst));
}

void JsHovedvisning::koerNedtaelling(bool koerer) {
    side_.call<void>("koerNedtaelling", koerer);
}

void JsHovedvisning::visTopti() {
    side_.call<void>("visTopti");
}

// Null withdraws the offer but leaves the last compound in place, so that
// `Traeningsside::loesning` with a negative index can still answer for it.
void JsHovedvisning::tilbydLoesning(const Stofpost* stof) {
    if (stof != nullptr)
        loesningsstof_ = *stof;
    side_.call<void>("tilbydLoesning", stof != nullptr);
}

void JsHovedvisning::visLoesning(const Stofpost& stof) {
    loesningsstof_ = stof;
    side_.call<void>("visLoesning");
}

// The compound and name are cleared without a `billedeAendret`; the page learns of the change from
// `visTegneopgave` itself. Until the next `tegnStof`, `billede()` is therefore empty.
void JsHovedvisning::visTegneopgave(const NavneTekst& navn, const molekyle::Bygger& /*bygger*/) {
    // The picture area holds the builder, drawn from the training's own.
    billede_.reset();
    ditNavn_.reset();
    side_.call<void>("visTegneopgave", tilUtf8(navn));
}

void JsHovedvisning::visBygger(const molekyle::Bygger& /*bygger*/, std::string_view tekst) {
    side_.call<void>("visBygger", tilUtf8(tekst));
}

void JsHovedvisning::visDitNavn(const DitNavn* ditNavn) {
    // With nothing shown and nothing to show the page is not called. A null while a name stands
    // does go on, as the text "" and false.
    if (ditNavn == nullptr && !ditNavn_)
        return;
    if (ditNavn != nullptr)
        ditNavn_ = *ditNavn;
    else
        ditNavn_.reset();
    side_.call<void>("visDitNavn", ditNavn_ ? tilUtf8(ditNavn_->tekst) : std::string(),
                     ditNavn_ && ditNavn_->udfald == DitNavn::Udfald::AndetStof);
}

void JsHovedvisning::tilbydFejloversigt() {
    side_.call<void>("tilbydFejloversigt");
}

// Records nothing until `brugHistorik` has been called. `optegn` answers with a sentence on
// failure and "" on success, so only a non-empty answer reaches the page.
void JsHovedvisning::traeningSlut(const Traeningspost& post) {
    if (historik_ == nullptr)
        return;
    if (const std::string fejl = historik_->optegn(post); !fejl.empty())
        side_.call<void>("historikFejl", tilUtf8(fejl));
}

void JsToptivisning::visResultat(const NavneTekst& tekst) {
    side_.call<void>("visResultat", tilUtf8(tekst));
}

void JsToptivisning::visLedetekst(const NavneTekst& tekst) {
    side_.call<void>("visLedetekst", tilUtf8(tekst));
}

void JsToptivisning::visLedelinje(bool synlig) {
    side_.call<void>("visLedelinje", synlig);
}

void JsToptivisning::visNavnefelt(bool synlig) {
    side_.call<void>("visNavnefelt", synlig);
}

void JsToptivisning::toemNavnefelt() {
    side_.call<void>("toemNavnefelt");
}

void JsToptivisning::visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) {
    // The points in plain decimal, as the list shows them.
    side_.call<void>("visRaekke", raekke, tilUtf8(navn), std::to_string(point));
}

void JsToptivisning::givFokus(Toptifokus hvor) {
    side_.call<void>("givFokus", std::string(hvor == Toptifokus::Luk ? "Luk" : "Navnefelt"));
}

void JsToptivisning::luk() {
    side_.call<void>("luk");
}

void JsValgvisning::visNiveau(int emne) {
    side_.call<void>("visNiveau", emne);
}

void JsValgvisning::visKlasse(int k) {
    side_.call<void>("visKlasse", k);
}

void JsValgvisning::visKlassetilstand(int emne) {
    side_.call<void>("visKlassetilstand", emne);
}

void JsValgvisning::visSidegruppe(int n, bool valgt) {
    side_.call<void>("visSidegruppe", n, valgt);
}

void JsValgvisning::visTid(int emne) {
    side_.call<void>("visTid", emne);
}

void JsValgvisning::visFormel(int emne) {
    side_.call<void>("visFormel", emne);
}

void JsValgvisning::visOpgave(int emne) {
    side_.call<void>("visOpgave", emne);
}

void JsValgvisning::farvKlasse(int k, bool sort) {
    side_.call<void>("farvKlasse", k, sort);
}

void JsValgvisning::aktiverSidegruppe(int n, bool aktiv) {
    side_.call<void>("aktiverSidegruppe", n, aktiv);
}

void JsValgvisning::luk() {
    side_.call<void>("luk");
}

} // namespace vexa::web
