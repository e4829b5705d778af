// Typing into the answer field while it overwrites (the Insert key switches,
// the status bar says "Overskriv"): a typed character takes the place of the
// one after the caret, and Backspace takes that one with the one before it.
// A selection is replaced by what is typed in either mode, as in every
// editor. The front ends tell which key came and where the caret stands, and
// let the field do the rest.
#pragma once

#include "state/VexaAlment.h"

#include <cstdint>
#include <optional>

namespace vexa {

enum class Svarfelttast : std::uint8_t {
    /// A printable character typed.
    Tegn,
    /// Backspace.
    Tilbage,
};

/// Characters `fra` up to `til` of the field, counted from 0.
struct Tegnomraade {
    int fra = 0;
    int til = 0;
    friend bool operator==(const Tegnomraade&, const Tegnomraade&) = default;
};

/// What gives way in a field of `laengde` characters with the caret before
/// character `markoer` and nothing selected (`markering` false), before `tast`
/// reaches it: the front end selects that range and lets the key replace it.
/// Nothing while the field inserts, or when text is selected.
std::optional<Tegnomraade> Overskrivning(const VexaAlment& s, Svarfelttast tast, int markoer,
                                         int laengde, bool markering);

} // namespace vexa
