// A practise round without points: "Øv dem igen" over the compounds a
// training left unsolved, or "Øv mine svage sider" over compounds drawn for
// the weak spots of the student's history. It poses them in random order
// until each has been named rightly once; a compound answered wrongly three
// times, or passed over, comes again after the others.
#pragma once

#include "Traeningslog.h"
#include "state/Opgaveart.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

#include <deque>
#include <vector>

namespace vexa {

/// How many different compounds a round of "Øv mine svage sider" poses: a
/// round the student can see the end of, done in a few minutes, after which
/// the training goes on (she may stop it sooner, or start another).
inline constexpr int SvageSiderStoffer = 10;

class Oevelse {
  public:
    /// Starts "Øv dem igen" over `stoffer`, shuffled by the random source of
    /// `s`.
    void begynd(const std::vector<UloestStof>& stoffer, VexaAlment& s);
    /// Starts a round over `stoffer` in their order, practising `emne`
    /// (Windows-1252, "Ketoner med Brom") in tasks of the kind `opgave`
    /// (to name each formula, or to draw each compound named).
    void begynd(const std::vector<Stofpost>& stoffer, const NavneTekst& emne, Opgaveart opgave);
    /// A round is on while compounds are left in it.
    bool igang() const { return !koe_.empty(); }
    /// Compounds not yet named rightly in this round.
    int tilbage() const { return static_cast<int>(koe_.size()); }
    /// The compound posed, or to be posed next, as it was drawn.
    const Stofpost& foran() const { return koe_.front().stof; }
    /// The compound in front is to be drawn from its name, not named: in
    /// "Øv dem igen" as the task that left it unsolved asked, in a round of
    /// the weak spots as the student chose.
    bool foranTegnes() const { return koe_.front().tegn; }
    /// The compound in front was named rightly: it leaves the round.
    void loest() { koe_.pop_front(); }
    /// The compound in front comes again after the others.
    void senere();
    /// The round ends with compounds left.
    void afbryd() { koe_.clear(); }
    /// What a round of "Øv mine svage sider" practises; empty in "Øv dem
    /// igen".
    const NavneTekst& emne() const { return emne_; }
    /// What the prompt says when the last compound is done, for what the
    /// round asked: "Du har nu navngivet alle stofferne rigtigt - …", or
    /// "tegnet", or "navngivet og tegnet".
    NavneTekst slutTekst() const;

  private:
    struct Stof {
        Stofpost stof;
        bool tegn = false;
    };
    std::deque<Stof> koe_;
    NavneTekst emne_;
    // Whether the round asked for names, drawings or both.
    bool navngivning_ = false, tegning_ = false;
};

/// What the main window shows while a round is on: "Øv dem igen: 3 stoffer
/// tilbage", or in a round of the weak spots (`emne` not empty) "Svage
/// sider: 7 stoffer tilbage"; empty when none is. Short, so that it fits
/// beside the status bar's other fields on the smallest screen.
NavneTekst Oevelsesstatus(int tilbage, const NavneTekst& emne = {});

} // namespace vexa
