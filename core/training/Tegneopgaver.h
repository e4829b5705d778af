// The "Tegn stoffet" part of a training: which tasks ask for a drawing, the
// builder in which the student builds the compound named, and the drawing
// judged as a molecule with the tries, halving and points of a naming task.
// The task itself (open or not, its compound, its points) is the task
// flow's; the front end shows what `Hovedvisning::visBygger` tells it.
#pragma once

#include "Opgaveforloeb.h"
#include "molekyle/Bygger.h"
#include "molekyle/Molekyle.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"
#include "training/views/Hovedvisning.h"

#include <optional>

namespace vexa {

/// A drawing judged, as the training's record keeps it: the program's name
/// for what was drawn, and the hint (empty when it was right).
struct BedoemtTegning {
    NavneTekst navn;
    NavneTekst hint;
};

class Tegneopgaver {
  public:
    Tegneopgaver(VexaAlment& s, Hovedvisning& vis, Opgaveforloeb& forloeb)
        : s_(s), vis_(vis), forloeb_(forloeb) {}

    /// Whether the next task posed asks for a drawing, by the options'
    /// kind of task and whether the window can take one.
    bool naesteErTegning();
    /// A task is posed, asking for a drawing (`tegn`) or a name: the
    /// builder starts empty.
    void nyOpgave(bool tegn);
    /// The task open (or last posed) asks for a drawing.
    bool tegneopgave() const { return tegn_; }
    const molekyle::Bygger& bygger() const { return bygger_; }

    /// Opens the drawing task of `billede` posed in the state: its name,
    /// the empty builder, OK and "Stop".
    void aabnOpgave(const Stofpost& billede);
    /// Back in the main window: the name and the drawing so far come back.
    void visIgen();

    /// The builder's changes; each is refused (and the molecule stays) unless
    /// a drawing task is open. Every answer is shown through `visBygger`.
    molekyle::Byggesvar byggerStart(molekyle::Byggestart hvad, int antal);
    molekyle::Byggesvar byggerSaetPaa(int atom, molekyle::Paasaetning hvad);
    molekyle::Byggesvar byggerBinding(int binding, molekyle::Bindingsvalg hvad);
    molekyle::Byggesvar byggerFjern(int atom);
    bool byggerFortryd();
    /// OK on the open drawing task with `tegnet`: counts the try, judges it
    /// and shows the verdict, as a naming task's answer. What cannot be a
    /// molecule is refused with its reason, costs no try and gives nothing.
    std::optional<BedoemtTegning> testTegning(const molekyle::Molekyle& tegnet);

  private:
    molekyle::Byggesvar vistByggesvar(molekyle::Byggesvar svar);

    VexaAlment& s_;
    Hovedvisning& vis_;
    Opgaveforloeb& forloeb_;
    /// The task open or last posed asks for a drawing, built in `bygger_`.
    bool tegn_ = false;
    /// A task has been posed since the model was made.
    bool stilletFoer_ = false;
    molekyle::Bygger bygger_;
};

} // namespace vexa
