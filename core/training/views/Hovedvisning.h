// What the main window shows of a training, as the training model tells it.
// The model holds the rules; a front end (the Qt main window, the tool's
// replay, a browser page, a test) only shows what it is told here and hands
// the student's actions to the model. The verdict and prompt lines come from
// `Etiketter`, through which the answer check writes them too.
#pragma once

#include "evaluation/DitNavn.h"
#include "evaluation/Etiketter.h"
#include "molekyle/Bygger.h"
#include "state/Formelart.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "training/Traeningspost.h"

#include <cstdint>
#include <string_view>

namespace vexa {

/// The buttons whose state the training changes; "Nyt stof", "Vis top10"
/// and "Afslut" are always enabled. "Vis løsning", which gives the task up
/// as "Stop" does, is offered exactly while "Stop" is enabled.
enum class Knap : std::uint8_t { OK, Stop };

/// Where the main window's focus goes.
enum class Hovedfokus : std::uint8_t { NytStof, Svarfelt };

/// The status bar's panels, left to right.
enum class Statusfelt : std::uint8_t {
    /// `Panel4`: "Indsæt" or "Overskriv".
    Skrivemaade,
    /// `Panel5`: the seconds left.
    RestTid,
    /// `Label4`: "Mulig score: " and the task's points.
    MuligScore,
    /// `Label6`: "Total: " and the training's points.
    Total,
};

class Hovedvisning : public Etiketter {
  public:
    /// Clears the picture.
    virtual void rydBillede() = 0;
    /// Clears the picture and draws `stof`, the compound as the generator
    /// made it (before the name builder re-routes its chain), as the formula
    /// the student chose.
    virtual void tegnStof(const Stofpost& stof, Formelart formel) = 0;
    virtual void visSvarfelt(bool synlig) = 0;
    virtual void toemSvarfelt() = 0;
    /// Puts the answer field's caret before the character at `tegn`,
    /// counted from 0 in characters of the field's text.
    virtual void saetMarkoer(int tegn) = 0;
    virtual void aktiverKnap(Knap knap, bool aktiv) = 0;
    virtual void givFokus(Hovedfokus hvor) = 0;
    virtual void visStatus(Statusfelt felt, const Tekst100& tekst) = 0;
    /// Switches the countdown on or off. While it is on, the front end calls
    /// `Traening::tik` once a second.
    virtual void koerNedtaelling(bool koerer) = 0;
    /// Shows the top-ten dialog without blocking the main window. Whenever
    /// the dialog comes to the front, the front end calls
    /// `Traening::toptiAktiveret`.
    virtual void visTopti() = 0;
    /// Shows that a practise round ("Øv dem igen") is on and how many
    /// compounds it has left, or, with an empty text, that it is not. A front
    /// end that offers no practise round need not show it.
    virtual void visOevelse(const NavneTekst& /*tekst*/) {}
    /// At a training's end, right after `visTopti`: the training gave hints
    /// or left compounds not solved, and "Mine fejl" has something to show
    /// while the training is still fresh. A front end without that window
    /// need not show it.
    virtual void tilbydFejloversigt() {}
    /// A notice beside the message lines and the status bar, which it leaves
    /// as they are: that the time is up, or the place on the top-ten list a
    /// name just entered took. An empty text takes the notice away. Being
    /// back in the main window from another window leaves it standing.
    virtual void visMeddelelse(const NavneTekst& /*tekst*/) {}
    /// A training ended, its time run out or cut short by a new one: `post`
    /// is what the student's history keeps of it, once per training. The
    /// front end stamps it with the time of day and keeps it; one without a
    /// history need not.
    virtual void traeningSlut(const Traeningspost& /*post*/) {}
    /// "Sådan findes navnet" is offered for `stof`, the compound of the task
    /// just ended as it was drawn: after the third wrong answer and after
    /// "Vis løsning". Nothing takes the offer away (a new task, the picture
    /// cleared). A front end without the worked solution need not show it.
    virtual void tilbydLoesning(const Stofpost* /*stof*/) {}
    /// "Vis løsning" gave the task up: the worked solution of `stof` is
    /// shown at once.
    virtual void visLoesning(const Stofpost& /*stof*/) {}
    /// "Dit navn betegner ...": after every wrong answer, beside the
    /// verdict and the hint, what the student's name describes, compared
    /// with the task's compound (`ditNavn->tekst` says it). Where it is
    /// another compound, the picture shows it beside the task's formula,
    /// the differences marked on both. It stands until the picture is
    /// cleared or drawn anew (a drawing task's builder too), or a right
    /// answer takes it away (nothing: the
    /// picture is the task's alone again). A front end that shows no
    /// comparison need not.
    virtual void visDitNavn(const DitNavn* /*ditNavn*/) {}

    // "Tegn stoffet": the student is given the name and builds the compound.

    /// The front end shows the builder; only then are drawing tasks posed,
    /// and otherwise every task asks for the name.
    virtual bool kanTegne() const { return false; }
    /// A drawing task is open: `navn` stands where the formula stood, and the
    /// picture area holds the builder, drawn from `bygger` (empty at first).
    virtual void visTegneopgave(const NavneTekst& /*navn*/, const molekyle::Bygger& /*bygger*/) {}
    /// The builder's molecule changed, or a change was refused and it stays:
    /// `tekst` (Danish, Windows-1252) says what was done or why not, as a
    /// screen reader says it, at once.
    virtual void visBygger(const molekyle::Bygger& /*bygger*/, std::string_view /*tekst*/) {}
};

} // namespace vexa
