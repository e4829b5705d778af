// A training: the timed run of tasks, each task a compound whose name the
// student types (or, in "Tegn stoffet", builds from its name), with three
// tries, halving points, a countdown, the top-ten entry at its end and the
// options that start the next one. This is what the front ends call: the
// windows show what the model tells them through `Hovedvisning`,
// `Toptivisning` and `Valgvisning` and hand it the student's actions. The
// rules live in its parts, each with its own state: the task flow
// (`Opgaveforloeb`), the drawing tasks (`Tegneopgaver`), the record and the
// practise rounds (`Laering`), the top-ten entry (`Toptiindgang`), the file
// menu (`Filmenu`), the options dialog (`Valgdialog`) and the history hook
// (`Historikkrog`); where an action touches more than one, it is joined here.
// Time enters only as ticks and chance only through the state's one random
// source, so a training replays exactly from a seed.
#pragma once

#include "Filbesked.h"
#include "Filmenu.h"
#include "Historikkrog.h"
#include "Laering.h"
#include "Oevelse.h"
#include "Opgaveforloeb.h"
#include "StilOpgave.h"
#include "Tegneopgaver.h"
#include "Toptiindgang.h"
#include "Traeningslog.h"
#include "Traeningspost.h"
#include "Valgdialog.h"
#include "molekyle/Bygger.h"
#include "state/VexaAlment.h"
#include "topten/Scorefilnavn.h"
#include "topten/ToptiFil.h"
#include "training/views/Hovedvisning.h"
#include "training/views/Toptivisning.h"
#include "training/views/Valgvisning.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class Traening {
  public:
    /// A model of the training in `s`, shown in the main window `vis`. Shows
    /// nothing until `start`.
    Traening(VexaAlment& s, Hovedvisning& vis);
    /// The same with the compounds of the tasks drawn by `kilde`.
    Traening(VexaAlment& s, Hovedvisning& vis, Stofkilde kilde);
    Traening(const Traening&) = delete;
    Traening& operator=(const Traening&) = delete;

    /// The main window is made: OK and "Stop" disabled, the status bar
    /// filled, and the countdown running from here.
    void start();
    /// The main window became the active window again, back from another
    /// window of the program: the picture and the message lines are cleared
    /// and the answer field hidden, while the task stays as it was; a task
    /// still open says so in the notice. A practise round's compound is
    /// drawn again.
    void hovedvindueAktiveret();

    // The main window's buttons, keys and timer.

    /// "Nyt stof": poses a task, or ends the training when the time is up; in
    /// a practise round, poses the round's next compound.
    void nytStof();
    /// OK or Enter with the answer field's text (Windows-1252). Does nothing
    /// and returns false unless a task is open.
    bool testSvar(std::string_view svar);
    /// "Stop" or Esc: breaks the task off and stops the countdown; in a
    /// practise round it also ends the round. Does nothing and returns false
    /// unless a task is open.
    bool stop();
    /// "Vis løsning": gives the task up for no points as "Stop" does (in a
    /// practise round it ends the round), shows the compound's name and
    /// opens its worked solution, which stays offered until the next task.
    /// Does nothing and returns false unless a task is open.
    bool visLoesning();
    /// "Vis top10": breaks the task off as "Stop" does, ends a practise
    /// round, and shows the top-ten dialog.
    void visTop10();
    /// One second of the countdown; nothing while it is stopped or waits.
    void tik() { forloeb_.tik(); }
    /// A window in which the countdown waits was opened (true) or closed
    /// (false): the "Øv mine svage sider" question, "Min udvikling", the
    /// exercise sheet's dialogs. Reading or choosing there costs no time;
    /// the countdown goes on where it stood when the last is closed. Only
    /// the clock waits: a training started meanwhile starts as usual.
    void ventendeVindue(bool aabent) { forloeb_.ventendeVindue(aabent); }
    /// The Insert key in the answer field switches between inserting and
    /// overwriting.
    void skiftSkrivemaade() { forloeb_.skiftSkrivemaade(); }

    // "Tegn stoffet": a task that gives the name and asks for the compound,
    // built in the builder, as `Tegneopgaver` says; the front end hands over
    // her changes and shows what `Hovedvisning::visBygger` tells it.

    /// The window can pose drawing tasks (it has the builder).
    bool kanTegne() const { return vis_.kanTegne(); }
    bool tegneopgave() const { return tegning_.tegneopgave(); }
    const molekyle::Bygger& bygger() const { return tegning_.bygger(); }
    molekyle::Byggesvar byggerStart(molekyle::Byggestart hvad, int antal) {
        return tegning_.byggerStart(hvad, antal);
    }
    molekyle::Byggesvar byggerSaetPaa(int atom, molekyle::Paasaetning hvad) {
        return tegning_.byggerSaetPaa(atom, hvad);
    }
    molekyle::Byggesvar byggerBinding(int binding, molekyle::Bindingsvalg hvad) {
        return tegning_.byggerBinding(binding, hvad);
    }
    molekyle::Byggesvar byggerFjern(int atom) { return tegning_.byggerFjern(atom); }
    bool byggerFortryd() { return tegning_.byggerFortryd(); }
    /// OK or Enter in a drawing task: judges the builder's molecule. Does
    /// nothing and returns false unless a drawing task is open.
    bool testTegning() { return testTegning(tegning_.bygger().molekyle()); }
    /// The same with a molecule from elsewhere (a molfile the tool is given).
    /// What cannot be a molecule is refused with its reason, and costs no try.
    bool testTegning(const molekyle::Molekyle& tegnet);

    // The top-ten dialog.

    /// The dialog came to the front, as `Toptiindgang` says.
    void toptiAktiveret(Toptivisning& topti) { topti_.toptiAktiveret(topti); }
    /// OK with the name field's text (Windows-1252): enters the list, which
    /// ends the training, or asks for a name, or closes.
    void toptiOK(Toptivisning& topti, std::string_view navn);
    /// "Luk" or Esc: closes without entering.
    void toptiLuk(Toptivisning& topti);

    // The options dialog, as `Valgdialog` says; OK may start a new training.

    void valgAktiveret(Valgvisning& valg) { valg_.valgAktiveret(valg); }
    void klasseValgt(Valgvisning& valg, int k, bool kunDenne) {
        valg_.klasseValgt(valg, k, kunDenne);
    }
    /// OK: the choices take effect, and the dialog closes after a new
    /// training started when `Valgdialog::valgOK` says so.
    void valgOK(Valgvisning& valg, const Startvalg& valgt);
    /// "Luk": closes; only a class choice already made stands.
    void valgLuk(Valgvisning& valg) { valg.luk(); }

    // The file menu: the top-ten files and the exercise sheet, as `Filmenu`
    // says.

    void saetStartbibliotek(std::string_view bibliotek) { filer_.saetStartbibliotek(bibliotek); }
    Filsvar scorefilValgt(std::string_view sti, const topti::Stiregler& regler) {
        return filer_.scorefilValgt(sti, regler);
    }
    Filsvar scorefilLaest(std::string_view vist, const topti::Udfald& udfald,
                          const ToptiTabel& tabel) {
        return filer_.scorefilLaest(vist, udfald, tabel);
    }
    Filsvar gemmestedValgt(std::string_view sti, const topti::Stiregler& regler) const {
        return filer_.gemmestedValgt(sti, regler);
    }
    Filsvar scorefilGemt(std::string_view sti, std::string_view vist, const topti::Udfald& udfald) {
        return filer_.scorefilGemt(sti, vist, udfald);
    }
    std::string foreslaaetFilnavn(const topti::Stiregler& regler) const {
        return filer_.foreslaaetFilnavn(regler);
    }
    Filsvar sletningValgt(std::string_view sti, const topti::Stiregler& regler) const {
        return filer_.sletningValgt(sti, regler);
    }
    using Hentning = Filmenu::Hentning;
    Hentning gemSomHentning(std::string_view navn) { return filer_.gemSomHentning(navn); }
    using Upload = Filmenu::Upload;
    Upload scorefilUploadet(std::string_view navn, const std::vector<unsigned char>* bytes,
                            bool erstat) {
        return filer_.scorefilUploadet(navn, bytes, erstat);
    }
    void listeHentet(const ToptiTabel& tabel) { filer_.listeHentet(tabel); }
    std::uint32_t nytArknummer() { return filer_.nytArknummer(); }

    // Learning from the faults.

    /// "Mine fejl": the faults and the compounds not solved of the current
    /// training, or, while it has posed no task yet, of the one before it.
    Fejloversigt fejloversigt() const { return laering_.fejloversigt(); }
    /// "Øv dem igen": breaks off the task as "Stop" does and poses the
    /// compounds not solved (those of `fejloversigt`) in random order, without
    /// points, until each is named rightly once; then normal training goes on
    /// where it stood. Returns false and changes nothing when there are none.
    bool oevIgen();
    /// "Mine fejl", offered by `tilbydFejloversigt` at a training's end, was
    /// closed. A new training that waited for it starts its countdown from
    /// the full time. Harmless at any other time.
    void fejloversigtLukket();
    /// "Øv mine svage sider" as a practise round: breaks off the task as
    /// "Stop" does and poses `SvageSiderStoffer` different compounds drawn,
    /// by the training's random source and without touching the student's
    /// options, under the class choice, level and side groups of
    /// `betingelser`, with the hints and three tries of a training but no
    /// points and no time, as "Øv dem igen" does; `emne` (Windows-1252),
    /// what the round practises, stands as the notice ("Du øver: Ketoner med
    /// Brom") while it is on; every task is of the kind `opgave` ("Navngiv
    /// formlen" or "Tegn stoffet", as the student chose). Then the training
    /// goes on where it stood.
    void oevSvageSider(const Traeningsbetingelser& betingelser, const NavneTekst& emne,
                       Opgaveart opgave);
    /// "Øv mine svage sider" as a training: the class choice and side groups
    /// of `betingelser` take effect through the options dialog's rules, as
    /// if the student had set them, and a new training starts under them,
    /// also when the one going on has earned points. Its tasks are of the
    /// kind `opgave`, set as the options dialog's "Opgaven er:" sets it.
    void traenSvageSider(const Traeningsbetingelser& betingelser, Opgaveart opgave);

    const VexaAlment& tilstand() const { return s_; }
    Opgavetilstand opgave() const { return forloeb_.opgave(); }
    bool toptiAaben() const { return topti_.toptiAaben(); }
    bool kommerPaaListen() const { return topti_.kommerPaaListen(); }

  private:
    /// Starts a new training's count: the full time, no points, and a fresh
    /// record of its tasks. The countdown runs at once, unless a practise
    /// round is on or "Mine fejl", offered at the end of the training before,
    /// is still open: then it waits.
    void nulstilTraening();
    /// Shows `billede` and opens the task posed in the state.
    void aabnOpgave(const Stofpost& billede);
    /// Poses the practise round's next compound.
    void stilOevelsesopgave();

    VexaAlment& s_;
    Hovedvisning& vis_;
    Opgaveforloeb forloeb_;
    Tegneopgaver tegning_{s_, vis_, forloeb_};
    Laering laering_{s_, vis_, forloeb_};
    Filmenu filer_{s_};
    Historikkrog historik_{s_, vis_};
    Valgdialog valg_{s_};
    Toptiindgang topti_{s_, vis_};
};

} // namespace vexa
