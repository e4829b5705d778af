// Front ends that only remember what they were told to show: the tool's
// replay of a training and the tests read the windows' state from them.
#pragma once

#include "state/IndeksTabel.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/ToptiRaekke.h"
#include "training/views/Hovedvisning.h"
#include "training/views/Toptivisning.h"
#include "training/views/Valgvisning.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vexa {

struct Hovedpost final : public Hovedvisning {
    void visRosRis(const NavneTekst& tekst) override { RosRis = tekst; }
    void visLedetxt(const NavneTekst& tekst) override { Ledetxt = tekst; }
    void rydBillede() override {
        Billede.reset();
        DitNavnVist.reset();
    }
    void tegnStof(const Stofpost& stof, Formelart formel) override {
        Billede = stof;
        Formel = formel;
        DitNavnVist.reset();
    }
    void visSvarfelt(bool synlig) override { SvarfeltVist = synlig; }
    void toemSvarfelt() override { Markoer.reset(); }
    void saetMarkoer(int tegn) override { Markoer = tegn; }
    void aktiverKnap(Knap knap, bool aktiv) override {
        (knap == Knap::OK ? OKAktiv : StopAktiv) = aktiv;
    }
    void givFokus(Hovedfokus hvor) override { Fokus = hvor; }
    void visStatus(Statusfelt felt, const Tekst100& tekst) override {
        Status[static_cast<std::size_t>(felt)] = tekst;
    }
    void koerNedtaelling(bool koerer) override { Nedtaelling = koerer; }
    void visTopti() override { ToptiBedt = true; }
    void visOevelse(const NavneTekst& tekst) override { Oevelse = tekst; }
    void tilbydFejloversigt() override { FejloversigtTilbudt = true; }
    void visMeddelelse(const NavneTekst& tekst) override { Meddelelse = tekst; }
    void traeningSlut(const Traeningspost& post) override { Traeninger.push_back(post); }
    void tilbydLoesning(const Stofpost* stof) override {
        if (stof != nullptr)
            LoesningTilbudt = *stof;
        else
            LoesningTilbudt.reset();
    }
    void visLoesning(const Stofpost& stof) override { LoesningVist = stof; }
    void visDitNavn(const DitNavn* ditNavn) override {
        if (ditNavn != nullptr)
            DitNavnVist = *ditNavn;
        else
            DitNavnVist.reset();
    }
    bool kanTegne() const override { return true; }
    void visTegneopgave(const NavneTekst& navn, const molekyle::Bygger& bygger) override {
        Billede.reset();
        DitNavnVist.reset();
        Tegneopgave = navn;
        Byggeatomer = bygger.molekyle().antal();
    }
    void visBygger(const molekyle::Bygger& bygger, std::string_view tekst) override {
        Byggeatomer = bygger.molekyle().antal();
        Byggertekst = NavneTekst(tekst);
    }

    const Tekst100& status(Statusfelt felt) const { return Status[static_cast<std::size_t>(felt)]; }

    NavneTekst RosRis;
    NavneTekst Ledetxt;
    /// The compound drawn; nothing while the picture is blank.
    std::optional<Stofpost> Billede;
    Formelart Formel = Formelart::Struktur;
    bool SvarfeltVist = false;
    /// Where the caret was put since the field was last emptied.
    std::optional<int> Markoer;
    bool OKAktiv = false;
    bool StopAktiv = false;
    Hovedfokus Fokus = Hovedfokus::NytStof;
    std::array<Tekst100, 4> Status{};
    bool Nedtaelling = false;
    /// The top-ten dialog was asked for; whoever shows it clears this.
    bool ToptiBedt = false;
    /// "Øv dem igen" and what is left of the round; empty when none is on.
    NavneTekst Oevelse;
    /// "Mine fejl" was offered at the training's end; whoever shows it
    /// clears this.
    bool FejloversigtTilbudt = false;
    /// The notice beside the message lines; empty when none stands.
    NavneTekst Meddelelse;
    /// The trainings that ended, as handed to the history.
    std::vector<Traeningspost> Traeninger;
    /// The compound whose worked solution is offered; nothing while none is.
    std::optional<Stofpost> LoesningTilbudt;
    /// The compound whose worked solution was shown last; whoever shows it
    /// clears this.
    std::optional<Stofpost> LoesningVist;
    /// What the last wrong answer's name describes, while it stands.
    std::optional<DitNavn> DitNavnVist;
    /// The name of the last drawing task shown, the atoms of the builder's
    /// molecule and what it last said.
    NavneTekst Tegneopgave;
    int Byggeatomer = 0;
    NavneTekst Byggertekst;
};

struct Toptipost final : public Toptivisning {
    void visResultat(const NavneTekst& tekst) override { Resultat = tekst; }
    void visLedetekst(const NavneTekst& tekst) override { Ledetekst = tekst; }
    void visLedelinje(bool synlig) override { LedelinjeVist = synlig; }
    void visNavnefelt(bool synlig) override { NavnefeltVist = synlig; }
    void toemNavnefelt() override {}
    void visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) override {
        Liste[raekke] = ToptiRaekke{navn, point};
    }
    void givFokus(Toptifokus hvor) override { Fokus = hvor; }
    void luk() override { Lukket = true; }

    NavneTekst Resultat;
    NavneTekst Ledetekst;
    bool LedelinjeVist = false;
    bool NavnefeltVist = false;
    IndeksTabel<ToptiRaekke, 1, 10> Liste{};
    Toptifokus Fokus = Toptifokus::Luk;
    bool Lukket = false;
};

struct Valgpost final : public Valgvisning {
    /// Controls are enabled until told otherwise.
    Valgpost() { Aktiv.fyld(true); }
    void visNiveau(int emne) override { Valgt.niveauEmne = emne; }
    void visKlasse(int k) override { Klasse = k; }
    void visKlassetilstand(int emne) override { Klassetilstand = emne; }
    void visSidegruppe(int n, bool valgt) override { Valgt.sidegrupper[n] = valgt; }
    void visTid(int emne) override { Valgt.tidEmne = emne; }
    void visFormel(int emne) override { Valgt.formelEmne = emne; }
    void visOpgave(int emne) override { Valgt.opgaveEmne = emne; }
    void farvKlasse(int k, bool sort) override { Sort[static_cast<std::size_t>(k)] = sort; }
    void aktiverSidegruppe(int n, bool aktiv) override { Aktiv[n] = aktiv; }
    void luk() override { Lukket = true; }

    /// The level, side-group and time controls, as OK reads them.
    Startvalg Valgt;
    int Klasse = 0;
    int Klassetilstand = 0;
    std::array<bool, 12> Sort{};
    IndeksTabel<bool, 1, 13> Aktiv{};
    bool Lukket = false;
};

} // namespace vexa
