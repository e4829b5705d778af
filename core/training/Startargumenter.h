// The start conditions a teacher hands a class on the command line:
// `vexanomi --niveau 2 --stofvalg 21 --sidegrupper 4,5 --tid 10`. Read before
// any window is shown, so that a mistyped value stops the program with a
// message instead of starting a training under conditions nobody asked for.
// The browser page reads its address with the same readers, and vexanomi-cli
// checks its class choice and level with them, so one set of conditions means
// the same everywhere.
#pragma once

#include "state/Formelart.h"
#include "state/IndeksTabel.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexa {

/// The conditions given; an option not given leaves the start setting.
struct Startbetingelser {
    /// 1, 2 or 4.
    std::optional<std::uint8_t> niveau;
    /// 0..11 or 17..28, as `StofValg`.
    std::optional<std::uint8_t> stofvalg;
    /// The side-group kinds allowed, codes 1..13.
    std::optional<IndeksTabel<bool, 1, 13>> sidegrupper;
    /// The training's length in seconds: 300, 600 or 900.
    std::optional<std::int32_t> tidsgraense;
    /// The formula the compounds are shown as.
    std::optional<Formelart> formel;
};

/// Each value as written after its option (blanks around it allowed);
/// nothing when it is not one the option takes.
std::optional<std::uint8_t> LaesNiveau(std::string_view tekst);
std::optional<std::uint8_t> LaesStofvalg(std::string_view tekst);
/// Codes separated by commas; an empty list allows no side groups.
std::optional<IndeksTabel<bool, 1, 13>> LaesSidegrupper(std::string_view tekst);
/// Minutes 5, 10 or 15, as the options dialog offers them; in seconds.
std::optional<std::int32_t> LaesTidIMinutter(std::string_view tekst);
/// "struktur", "streg" or "begge".
std::optional<Formelart> LaesFormel(std::string_view tekst);

struct LaesteStartargumenter {
    Startbetingelser betingelser;
    /// Why the arguments were refused (Danish, Windows-1252); empty when
    /// they were accepted.
    std::string fejl;
    /// "--help" was given: show `StartargumentHjaelp` and start nothing.
    bool hjaelp = false;
};

/// Reads the program's arguments (without the program's name). Options are
/// written "--niveau 2" or "--niveau=2" (one dash will do too); an option
/// given twice takes the last value. Any other option of two dashes is
/// refused; other arguments are the window system's ("-platform xcb") and
/// are left to it.
LaesteStartargumenter LaesStartargumenter(std::span<const std::string_view> argumenter);

/// The usage text (Danish, Windows-1252).
std::string StartargumentHjaelp();

/// Puts the conditions given in force in `s`, after the start step.
void AnvendStartbetingelser(VexaAlment& s, const Startbetingelser& b);

} // namespace vexa
