// "Øv dem igen": a practise round over the compounds a training left
// unsolved. It poses them in random order until each has been named rightly
// once; a compound answered wrongly three times, or passed over, comes again
// after the others.
#pragma once

#include "Traeningslog.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

#include <deque>
#include <vector>

namespace vexa {

class Oevelse {
  public:
    /// Starts a round over `stoffer`, shuffled by the random source of `s`.
    void begynd(const std::vector<UloestStof>& stoffer, VexaAlment& s);
    /// A round is on while compounds are left in it.
    bool igang() const { return !koe_.empty(); }
    /// Compounds not yet named rightly in this round.
    int tilbage() const { return static_cast<int>(koe_.size()); }
    /// The compound posed, or to be posed next, as it was drawn.
    const Stofpost& foran() const { return koe_.front(); }
    /// The compound in front was named rightly: it leaves the round.
    void loest() { koe_.pop_front(); }
    /// The compound in front comes again after the others.
    void senere();
    /// The round ends with compounds left.
    void afbryd() { koe_.clear(); }

  private:
    std::deque<Stofpost> koe_;
};

/// What the main window shows while a round is on ("Øv dem igen: 3 stoffer
/// tilbage"); empty when none is.
NavneTekst Oevelsesstatus(int tilbage);

} // namespace vexa
