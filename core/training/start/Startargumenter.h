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
#include "state/Opgaveart.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    /// What the tasks ask: the name, the drawing, or each in turn.
    std::optional<Opgaveart> opgave;
};

/// The values the options dialog can set, for readers that get them as
/// numbers (the tool's JSON events) rather than as text.
bool ErNiveau(long long v);
bool ErStofvalg(long long v);
bool ErSidegruppekode(long long v);
/// A training's length in seconds: 300, 600 or 900.
bool ErTidsgraense(long long sekunder);

/// Each value as written after its option (blanks around it allowed);
/// nothing when it is not one the option takes.
std::optional<std::uint8_t> LaesNiveau(std::string_view tekst);
std::optional<std::uint8_t> LaesStofvalg(std::string_view tekst);
/// Codes separated by commas; an empty list allows no side groups. When the
/// list is refused, `forkert` (if given) is set to the first piece between
/// commas that is no code, as written.
std::optional<IndeksTabel<bool, 1, 13>> LaesSidegrupper(std::string_view tekst,
                                                        std::string_view* forkert = nullptr);
/// Minutes 5, 10 or 15, as the options dialog offers them; in seconds.
std::optional<std::int32_t> LaesTidIMinutter(std::string_view tekst);
/// The same length written in seconds (300, 600 or 900), as the tool takes it.
std::optional<std::int32_t> LaesTidISekunder(std::string_view tekst);
/// "struktur", "streg" or "begge".
std::optional<Formelart> LaesFormel(std::string_view tekst);
/// "navn", "tegn" or "skiftevis".
std::optional<Opgaveart> LaesOpgaveart(std::string_view tekst);

/// One option or address parameter as the caller met it, in Windows-1252.
struct Startpar {
    /// The name as spelled, without dashes: "niveau", or "Niveau", which is
    /// not known (names are lower case).
    std::string_view navn;
    /// The value given with it, if any.
    std::optional<std::string_view> vaerdi;
    /// The option or parameter as the caller wrote it, for the messages:
    /// "--niveau", "-x", "niveau=3".
    std::string_view skrevet;
    /// A command-line argument that is no option at all; refused.
    bool loest = false;
};

enum class Afvisningsgrund : std::uint8_t {
    /// No option of that name (letter case counts).
    UkendtNavn,
    /// A known option without a value.
    ManglerVaerdi,
    /// A known option with a value it does not take.
    ForkertVaerdi,
    /// A command-line argument that is no option at all.
    LoestArgument,
    /// A start condition an address gives more than once.
    Gentaget,
};

/// One option or parameter refused, in the caller's own spelling
/// (Windows-1252).
struct Afvisning {
    Afvisningsgrund grund = Afvisningsgrund::UkendtNavn;
    std::string navn;
    std::string vaerdi;
    std::string skrevet;
    /// What the option takes ("1, 2 eller 4"); empty for an unknown name.
    std::string krav;
};

struct LaesteStartbetingelser {
    Startbetingelser betingelser;
    /// Every option refused, in the order given; empty when all were taken.
    std::vector<Afvisning> afvist;
};

/// Where the options or parameters come from.
enum class Startkilde : std::uint8_t {
    /// The program's command line: every unknown option is refused, and an
    /// option given twice takes the last value.
    Kommandolinje,
    /// A link's address: messengers and learning platforms add parameters
    /// of their own (fbclid, utm_source), which are passed over; only a name
    /// that differs from a start condition's in letter case alone is refused
    /// as unknown. A start condition given more than once is refused, and
    /// none of its values is used.
    Adresse,
};

/// Reads options or address parameters by name; every refusal is kept, so
/// all of them can be told at once.
LaesteStartbetingelser LaesStartbetingelser(std::span<const Startpar> par,
                                            Startkilde kilde = Startkilde::Kommandolinje);

/// A refusal told in the command line's words:
/// "--niveau skal være 1, 2 eller 4, ikke '3'".
std::string Tilvalgsfejl(const Afvisning& a);
/// A refusal told in the words of an address: "niveau=3: niveau skal være
/// 1, 2 eller 4".
std::string Adressefejl(const Afvisning& a);
/// The whole message for an address with refused parameters: each one on a
/// line of its own, and that the usual start conditions are used instead.
std::string Adressefejlbesked(std::span<const Afvisning> afvist);

struct LaesteStartargumenter {
    Startbetingelser betingelser;
    /// Why the arguments were refused (Danish, Windows-1252), one line for
    /// each refusal; empty when they were accepted.
    std::string fejl;
    std::vector<Afvisning> afvist;
    /// "--help" or "-h" was given: show `StartargumentHjaelp` and start nothing.
    bool hjaelp = false;
};

/// Reads the program's arguments (without the program's name and without
/// the window system's own). Options are written "--niveau 2" or
/// "--niveau=2" (one dash will do too); an option given twice takes the last
/// value. Any other option, and any argument that is no option, is refused.
LaesteStartargumenter LaesStartargumenter(std::span<const std::string_view> argumenter);

/// The usage text (Danish, Windows-1252).
std::string StartargumentHjaelp();

/// Puts the conditions given in force in `s`, after the start step.
void AnvendStartbetingelser(VexaAlment& s, const Startbetingelser& b);

} // namespace vexa
