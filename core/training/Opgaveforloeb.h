// The task flow of a training in the main window: a task posed and shown,
// the answer judged with three tries and halving points, "Stop" and "Vis
// løsning", the countdown and the windows it waits for, the status bar and
// the notice. What the practise rounds, the drawing tasks, the top-ten
// dialog and the history add to a task is theirs; `Traening` joins them.
#pragma once

#include "StilOpgave.h"
#include "evaluation/Fejlkode.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"
#include "training/views/Hovedvisning.h"

#include <cstdint>
#include <string_view>

namespace vexa {

/// Where the task stands.
enum class Opgavetilstand : std::uint8_t {
    /// None posed, or broken off by "Stop", "Vis top10" or the end of the
    /// training: OK and "Stop" are disabled, the answer field hidden.
    Ingen,
    /// Posed, or answered wrongly once or twice: OK and "Stop" enabled.
    Aaben,
    /// Answered rightly, or wrongly three times: OK and "Stop" disabled,
    /// the last answer still in the field.
    Faerdig,
};

class Opgaveforloeb {
  public:
    /// The tasks are posed in `s` with their compounds drawn by `kilde`, and
    /// shown in the main window `vis`.
    Opgaveforloeb(VexaAlment& s, Hovedvisning& vis, Stofkilde kilde);

    /// The main window is made: OK and "Stop" disabled, the status bar
    /// filled, and the countdown running from here.
    void start();
    /// Back in the main window from another window: the status bar again,
    /// the picture, the message lines and the answer field cleared, the
    /// worked solution no longer offered; the task stays as it was.
    void hovedvindueAktiveret();
    /// An open task's formula went with the picture: the notice says so.
    void formlenSkjult();

    /// "Nyt stof" with time left: poses a task in the state and gives the
    /// compound as drawn, which `aabnOpgave` then shows. The countdown goes
    /// on, and a notice goes.
    Stofpost stilOpgave();
    /// Shows `billede` and opens the naming task posed in the state.
    void aabnOpgave(const Stofpost& billede);
    /// The task of `billede` is open, the worked solution no longer offered
    /// and its points shown; what the task shows is the caller's.
    void aabnet(const Stofpost& billede);
    /// OK or Enter on the open naming task with the answer field's text
    /// (Windows-1252): counts the try, judges it and shows the verdict; a
    /// wrong first or second try halves the points, a third loses them.
    /// Returns the fault found.
    Fejlkode testSvar(std::string_view svar);
    /// The task is answered: OK and "Stop" disabled.
    void afslutOpgave();
    /// What "Stop" does, also where the button itself is disabled: the
    /// task's points are forfeit, the countdown stops.
    void afbrydOpgave();
    /// A new training breaks off the task still open: its formula and
    /// message lines go.
    void afbrydForNyTraening();
    /// "Vis løsning" after the task was given up: its name is shown and its
    /// worked solution opened, and offered until the next task.
    void visLoesning();
    /// Offers the worked solution of the task's compound, or, with false,
    /// takes the offer away.
    void tilbydLoesning(bool tilbudt);

    /// A new training's time: the countdown from the full time, running
    /// unless `venter` or "Mine fejl" is still open.
    void nyTid(bool venter);
    /// A new training's points: none, and the status bar shows so.
    void nyePoint();
    /// One second of the countdown; nothing while it is stopped or waits.
    void tik();
    void koerNedtaelling(bool koerer);
    /// A window in which the countdown waits was opened or closed.
    void ventendeVindue(bool aabent);
    /// "Mine fejl" was offered at a training's end: the next training's
    /// countdown waits until it is closed.
    void ventPaaFejloversigt() { venterPaaFejloversigt_ = true; }
    /// The student went on without it.
    void venterIkkePaaFejloversigt() { venterPaaFejloversigt_ = false; }
    /// "Mine fejl" offered at a training's end was closed: a new training
    /// that waited for it starts its countdown from the full time, unless
    /// `andetVenter`.
    void fejloversigtLukket(bool andetVenter);
    /// The Insert key in the answer field.
    void skiftSkrivemaade();

    /// A notice beside the message lines; an empty one takes it away.
    void visMeddelelse(const NavneTekst& tekst);
    void visRestTid();
    void visMuligScore();
    void visTotal();

    Opgavetilstand opgave() const { return opgave_; }
    /// The compound of the task posed last, as drawn.
    const Stofpost& billede() const { return billede_; }
    const Stofkilde& kilde() const { return kilde_; }

  private:
    void saetMarkoerVedFejl(std::string_view svar);
    void visSkrivemaade();

    VexaAlment& s_;
    Hovedvisning& vis_;
    Stofkilde kilde_;
    Opgavetilstand opgave_ = Opgavetilstand::Ingen;
    /// The compound of the task posed last, as drawn, whose worked solution
    /// is offered; and whether it is offered now.
    Stofpost billede_{};
    bool loesningTilbudt_ = false;
    bool nedtaelling_ = false;
    /// "Mine fejl" was offered at a training's end and is not closed yet.
    bool venterPaaFejloversigt_ = false;
    /// Windows open in which the countdown waits (`ventendeVindue`).
    int ventendeVinduer_ = 0;
    /// A notice stands in the main window.
    bool meddelelse_ = false;
};

} // namespace vexa
