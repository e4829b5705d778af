// What the options dialog shows, as the training model tells it. The dialog
// keeps no options of its own: its controls show the options in force, and
// the model reads back only what the student chose (`Startvalg`).
#pragma once

#include "state/IndeksTabel.h"

#include <cstdint>
#include <optional>

namespace vexa {

/// The level group's item for `niveau`: the levels are 1, 2 and 4, the
/// hardest allowing the most side groups.
int NiveauEmne(int niveau);
std::uint8_t NiveauFraEmne(int emne);
/// The time group's item for a training of `sekunder` (300, 600 or 900).
int TidEmne(std::int32_t sekunder);
std::int32_t TidFraEmne(int emne);

/// A class choice as the dialog shows it: the checked class button `k`
/// (0..11) and whether only that class is meant or every class above it too.
struct Klassevalg {
    int k = 0;
    bool kunDenne = false;
};
/// The class choice that `stofValg` stands for: 0..11 a class with every
/// class above it, 17..28 the class `stofValg` - 17 alone. A value the dialog
/// never writes shows as the last class alone.
Klassevalg KlassevalgFra(int stofValg);
/// The `StofValg` that a click on a class button writes.
std::uint8_t StofValgFra(const Klassevalg& valg);

/// The options dialog's choices as its controls hold them, handed to the
/// model on OK.
struct Startvalg {
    /// The checked item of the level group: 0 easiest, 1 middle, 2 hardest.
    int niveauEmne = 0;
    /// The check marks of the side-group boxes 1..13, enabled or not.
    IndeksTabel<bool, 1, 13> sidegrupper{};
    /// The checked item of the time group: 0 five, 1 ten, 2 fifteen minutes.
    int tidEmne = 0;
    /// The checked item of the formula group: 0 structural, 1 skeletal,
    /// 2 both; nothing from a dialog without that group (the formula stays).
    std::optional<int> formelEmne;
    /// The checked item of the task group "Opgaven er:": 0 "Navngiv
    /// formlen", 1 "Tegn stoffet", 2 "Skiftevis"; nothing from a dialog
    /// without that group (the kind of task stays).
    std::optional<int> opgaveEmne;
};

class Valgvisning {
  public:
    virtual ~Valgvisning() = default;
    /// Checks item `emne` of the level group.
    virtual void visNiveau(int emne) = 0;
    /// Checks class button `k`, 0 for the first ("Alkaner") to 11, without
    /// that counting as the student's click.
    virtual void visKlasse(int k) = 0;
    /// Checks item `emne` of the class mode group: 0 only the chosen class,
    /// 1 the chosen class and every class above it.
    virtual void visKlassetilstand(int emne) = 0;
    /// Sets the check mark of side-group box `n` (1..13).
    virtual void visSidegruppe(int n, bool valgt) = 0;
    /// Checks item `emne` of the time group.
    virtual void visTid(int emne) = 0;
    /// Checks item `emne` of the formula group.
    virtual void visFormel(int emne) = 0;
    /// Checks item `emne` of the task group; a dialog without it need not.
    virtual void visOpgave(int /*emne*/) {}
    /// Shows class button `k`'s caption black (`sort`) or grey.
    virtual void farvKlasse(int k, bool sort) = 0;
    virtual void aktiverSidegruppe(int n, bool aktiv) = 0;
    /// The dialog closes.
    virtual void luk() = 0;
};

} // namespace vexa
