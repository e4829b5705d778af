// What a training leaves behind for the student to learn from: every task
// posed with every answer judged, and the summary drawn from it, the faults
// made and the compounds not solved. Plain data, so that a window of the
// program, the browser page and the tool show the same.
#pragma once

#include "Traeningsbetingelser.h"
#include "evaluation/DitNavn.h"
#include "evaluation/Fejlkode.h"
#include "state/Navnedele.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// One answer as the check judged it.
struct BedoemtSvar {
    /// The answer field's text as typed (kept to 100 characters, as `Svar`).
    NavneTekst svar;
    /// `IngenFejlFundet` for an accepted answer, and for a rejected one whose
    /// fault the check could not identify.
    Fejlkode kode = Fejlkode::IngenFejlFundet;
    /// 1, 2 or 3.
    int forsoeg = 0;
    bool rigtigt = false;
    /// For a drawing judged wrong, the hint the student read; a drawing's
    /// `svar` is the program's name of what she drew (empty where it has
    /// none).
    NavneTekst hint;
};

/// How a task ended.
enum class Opgaveudfald : std::uint8_t {
    /// Still open: it can still be answered.
    Aaben,
    /// Answered rightly at one of the tries.
    Loest,
    /// Answered wrongly three times.
    TreForkerte,
    /// Left without a right answer while tries were left: "Stop", "Vis
    /// top10", "Nyt stof" during the task, the end of the training, or a
    /// practise round begun.
    Afbrudt,
};

/// One task of a training.
struct LoggetOpgave {
    /// The compound as the generator made it: what the picture showed.
    Stofpost genereret;
    /// The compound as the name builder left it (its chain re-routed).
    Stofpost navngivet;
    Navnedele navnedele;
    /// The right name.
    NavneTekst navn;
    std::vector<BedoemtSvar> svar;
    /// The options in force when it was posed.
    Traeningsbetingelser betingelser;
    /// The task asked for a drawing of the compound named, not for its name.
    bool tegn = false;

    /// How the task ended; `aaben` says the training still has it open.
    Opgaveudfald udfald(bool aaben) const;
};

/// The tasks of one training in the order they were posed.
struct Traeningslog {
    std::vector<LoggetOpgave> opgaver;
};

/// The task just posed in `s` (its compound, name parts and name), drawn as
/// `genereret`.
void NoterOpgave(Traeningslog& log, const Stofpost& genereret, const VexaAlment& s);
/// The answer just judged in `s` (`Svar`, `Forsoeg`, `Rigtigt`) with the
/// fault the check found, to the last task posed.
void NoterSvar(Traeningslog& log, const VexaAlment& s, Fejlkode kode);
/// The drawing just judged in `s` (`Forsoeg`, `Rigtigt`): the name of what
/// was drawn and the hint it got.
void NoterTegning(Traeningslog& log, const VexaAlment& s, const NavneTekst& tegnetNavn,
                  const NavneTekst& hint);

/// One hint of the summary and how often it was earned.
struct Fejlantal {
    /// The hint as the check words it for the compound at hand.
    NavneTekst tekst;
    /// The fault of its first occurrence (two faults may share a wording).
    Fejlkode kode = Fejlkode::IngenFejlFundet;
    int antal = 0;
};

/// A compound the student did not name rightly.
struct UloestStof {
    /// For the picture: the compound as it was drawn.
    Stofpost genereret;
    Stofpost navngivet;
    /// The right name.
    NavneTekst navn;
    /// `TreForkerte` or `Afbrudt`.
    Opgaveudfald udfald = Opgaveudfald::Afbrudt;
    /// The task that left it unsolved asked for a drawing, not for a name.
    bool tegn = false;
};

/// A wrong answer to a naming task, with what its name describes.
struct ForkertSvar {
    /// The task's compound as it was drawn.
    Stofpost genereret;
    /// The answer as typed.
    NavneTekst svar;
    DitNavn ditNavn;
};

/// "Mine fejl": what went wrong in a training.
struct Fejloversigt {
    /// Every hint earned by a wrong answer, the third one included (where
    /// the name is shown instead of the hint), with its count: the most
    /// frequent first, equal counts in the order they first occurred.
    std::vector<Fejlantal> fejl;
    /// The compounds not solved: each compound (told by its name) whose
    /// latest task ended without a right answer, in the order of those tasks.
    /// A compound named rightly at a later task is solved; a task still open
    /// is not decided yet and is left out.
    std::vector<UloestStof> uloeste;
    /// Every wrong answer to a naming task, in the order given, each
    /// compared with its task's compound as the main window compared it.
    std::vector<ForkertSvar> forkerte;
    /// Tasks posed, and of them answered rightly.
    int opgaver = 0;
    int loeste = 0;
    /// The summary is of the training before the current one, which has not
    /// posed a task yet.
    bool forrigeTraening = false;
};

/// The summary of `log`; `sidsteAaben` says its last task is still open.
Fejloversigt LavFejloversigt(const Traeningslog& log, bool sidsteAaben);

} // namespace vexa
