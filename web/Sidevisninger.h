// The page's windows as the training model sees them: each call of the
// model goes on to a JavaScript object of the page, with its texts in UTF-8
// and its numbers already written as the model writes them. The page only
// shows what it is told; the picture's compound stays here, and the page
// asks for it to be drawn at the size it has.
#pragma once

#include "history/Historikmodel.h"
#include "training/views/Hovedvisning.h"
#include "training/views/Toptivisning.h"
#include "training/views/Valgvisning.h"

#include <emscripten/val.h>

#include <optional>

namespace vexa::web {

/// The main window. The page object has the methods visRosRis(tekst),
/// visLedetxt(tekst), billedeAendret(), visSvarfelt(synlig), toemSvarfelt(),
/// saetMarkoer(tegn), aktiverKnap("OK" | "Stop", aktiv), givFokus("NytStof" |
/// "Svarfelt"), visStatus("Skrivemaade" | "RestTid" | "MuligScore" | "Total",
/// tekst), koerNedtaelling(koerer), visTopti(), visOevelse(tekst),
/// tilbydFejloversigt(), visMeddelelse(tekst), tilbydLoesning(tilbudt),
/// visLoesning() (the worked solution of `loesningsstof`), for a "Tegn
/// stoffet" task visTegneopgave(navn) (the picture area holds the builder)
/// and visBygger(tekst) (what the builder did or refused),
/// visDitNavn(tekst, andetStof) ("" when it is taken away; `andetStof`: the
/// picture now shows the molecule the name describes too), and for the
/// student's history
/// hentHistorik() (the kept JSON Lines text, "" when none), gemHistorik(tekst)
/// and historikFejl(tekst) (the kept history is not one this page may add to).
class JsHovedvisning final : public Hovedvisning {
  public:
    explicit JsHovedvisning(emscripten::val side) : side_(std::move(side)) {}

    void visRosRis(const NavneTekst& tekst) override;
    void visLedetxt(const NavneTekst& tekst) override;
    void rydBillede() override;
    void tegnStof(const Stofpost& stof, Formelart formel) override;
    void visSvarfelt(bool synlig) override;
    void toemSvarfelt() override;
    void saetMarkoer(int tegn) override;
    void aktiverKnap(Knap knap, bool aktiv) override;
    void givFokus(Hovedfokus hvor) override;
    void visStatus(Statusfelt felt, const Tekst100& tekst) override;
    void koerNedtaelling(bool koerer) override;
    void visTopti() override;
    void visOevelse(const NavneTekst& tekst) override;
    void tilbydFejloversigt() override;
    void visMeddelelse(const NavneTekst& tekst) override;
    void tilbydLoesning(const Stofpost* stof) override;
    void visLoesning(const Stofpost& stof) override;
    bool kanTegne() const override { return true; }
    void visTegneopgave(const NavneTekst& navn, const molekyle::Bygger& bygger) override;
    void visBygger(const molekyle::Bygger& bygger, std::string_view tekst) override;
    void visDitNavn(const DitNavn* ditNavn) override;
    /// The history an ended training is recorded in.
    void brugHistorik(historik::Historikmodel& model) { historik_ = &model; }
    /// Records the training in the history; a failure is told by the page.
    void traeningSlut(const Traeningspost& post) override;

    /// The compound the picture shows; nothing while it is blank.
    const std::optional<Stofpost>& billede() const { return billede_; }
    Formelart formel() const { return formel_; }
    /// What the last wrong answer's name describes, while it stands.
    const std::optional<DitNavn>& ditNavn() const { return ditNavn_; }
    /// The compound whose worked solution is offered or shown last.
    const std::optional<Stofpost>& loesningsstof() const { return loesningsstof_; }

  private:
    emscripten::val side_;
    historik::Historikmodel* historik_ = nullptr;
    std::optional<Stofpost> billede_;
    std::optional<Stofpost> loesningsstof_;
    std::optional<DitNavn> ditNavn_;
    Formelart formel_ = Formelart::Struktur;
};

/// The top-ten dialog: visResultat(tekst), visLedetekst(tekst),
/// visLedelinje(synlig), visNavnefelt(synlig), toemNavnefelt(),
/// visRaekke(raekke, navn, point), givFokus("Luk" | "Navnefelt"), luk().
class JsToptivisning final : public Toptivisning {
  public:
    explicit JsToptivisning(emscripten::val side) : side_(std::move(side)) {}

    void visResultat(const NavneTekst& tekst) override;
    void visLedetekst(const NavneTekst& tekst) override;
    void visLedelinje(bool synlig) override;
    void visNavnefelt(bool synlig) override;
    void toemNavnefelt() override;
    void visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) override;
    void givFokus(Toptifokus hvor) override;
    void luk() override;

  private:
    emscripten::val side_;
};

/// The options dialog: visNiveau(emne), visKlasse(k), visKlassetilstand(emne),
/// visSidegruppe(n, valgt), visTid(emne), visFormel(emne), visOpgave(emne),
/// farvKlasse(k, sort), aktiverSidegruppe(n, aktiv), luk().
class JsValgvisning final : public Valgvisning {
  public:
    explicit JsValgvisning(emscripten::val side) : side_(std::move(side)) {}

    void visNiveau(int emne) override;
    void visKlasse(int k) override;
    void visKlassetilstand(int emne) override;
    void visSidegruppe(int n, bool valgt) override;
    void visTid(int emne) override;
    void visFormel(int emne) override;
    void visOpgave(int emne) override;
    void farvKlasse(int k, bool sort) override;
    void aktiverSidegruppe(int n, bool aktiv) override;
    void luk() override;

  private:
    emscripten::val side_;
};

} // namespace vexa::web
