// What the history keeps of one training when it ends: when the front end
// saw it end, the conditions it started under, the points, and per task the
// compound, its class, the hints earned in order, the tries and how the task
// ended. The training model makes it, so that the program, the page and the
// tool record exactly the same; the front end only adds the time of day and
// keeps it.
#pragma once

#include "Traeningsbetingelser.h"
#include "Traeningslog.h"
#include "evaluation/Fejlkode.h"
#include "evaluation/Forskelsart.h"
#include "state/IndeksTabel.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

/// A hint earned by a wrong answer, as the student read it.
struct Tip {
    Fejlkode kode = Fejlkode::IngenFejlFundet;
    NavneTekst tekst;
    /// What the wrong answer described beside the task's compound (for a
    /// drawing: what was drawn); `Ingen` where it is not known.
    Forskelsart forskel = Forskelsart::Ingen;

    friend bool operator==(const Tip&, const Tip&) = default;
};

struct Opgavepost {
    /// The compound as the picture showed it.
    Stofpost stof;
    /// The right name.
    NavneTekst navn;
    /// The hints of the wrong answers in the order they came; the third
    /// wrong answer's hint counts although the name was shown instead.
    std::vector<Tip> tips;
    /// Answers given, 0..3.
    int forsoeg = 0;
    /// `Loest`, `TreForkerte` or `Afbrudt`.
    Opgaveudfald udfald = Opgaveudfald::Afbrudt;
    /// The class choice, level and side groups in force when it was posed
    /// (the time is the training's).
    Traeningsbetingelser betingelser;
    /// "Tegn stoffet": the task gave the name and asked for a drawing;
    /// otherwise it asked for the name of the formula shown.
    bool tegn = false;

    /// The class of the compound, `Stoftype` 0..10.
    int klasse() const { return stof.Stoftype; }
    friend bool operator==(const Opgavepost&, const Opgavepost&) = default;
};

struct Traeningspost {
    /// Local date and time the training ended, "2026-12-15T20:01:02+01:00";
    /// set by the front end, which has the clock.
    std::string tidspunkt;
    Traeningsbetingelser betingelser;
    std::int32_t point = 0;
    std::int32_t muligePoint = 0;
    /// Cut short by a new training (the options dialog, or a name entered in
    /// the top-ten list) while time was left; otherwise its time ran out.
    bool afbrudt = false;
    /// Level, side groups or class choice changed while it went on: some of
    /// its tasks were posed under other options than it started under.
    bool betingelserSkiftet = false;
    std::vector<Opgavepost> opgaver;

    /// The level most of its tasks were posed under (the later on a tie),
    /// which is what it practised; the start level without tasks.
    int hovedniveau() const;

    /// point * 100 / muligePoint, 0 when nothing was possible.
    double procent() const;
    friend bool operator==(const Traeningspost&, const Traeningspost&) = default;
};

/// The record of a training that ended with `log` (no task of it open), the
/// points in `s`, started under `betingelser`.
Traeningspost LavTraeningspost(const Traeningslog& log, const VexaAlment& s,
                               const Traeningsbetingelser& betingelser, bool afbrudt);

} // namespace vexa
