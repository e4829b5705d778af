// The two labels of the main window that the check writes: the verdict label
// `Ros_Ris` and the prompt label `Ledetxt`. The evaluator is part of the Qt-free
// core, so it reaches them through this interface; the main window implements
// it with its labels, the tests and the command-line tool with plain texts.
#pragma once

#include "state/Tekst.h"

namespace vexa {

class Etiketter {
  public:
    virtual ~Etiketter() = default;
    /// Sets the caption of the verdict label `Ros_Ris`.
    virtual void visRosRis(const NavneTekst& tekst) = 0;
    /// Sets the caption of the prompt label `Ledetxt`.
    virtual void visLedetxt(const NavneTekst& tekst) = 0;
};

/// Labels that only remember their captions (tests, the command-line tool).
class TekstEtiketter final : public Etiketter {
  public:
    void visRosRis(const NavneTekst& tekst) override { RosRis = tekst; }
    void visLedetxt(const NavneTekst& tekst) override { Ledetxt = tekst; }

    NavneTekst RosRis;
    NavneTekst Ledetxt;
};

} // namespace vexa
