// The name reader: a name as a student writes it, read into the compound it
// describes. It reads the program's own names, the variants the judge accepts,
// older and neighbouring forms whose meaning is plain (the locant in front,
// English endings, trivial names) and sound names that are not the program's,
// whose molecule it names afresh: "2-ethylpentan" describes 3-methylhexan.
// What it cannot read, or what the compound record cannot hold, it refuses
// with the character to point at and a Danish reason; it never guesses, so a
// name whose missing locants leave more than one compound is refused too.
#pragma once

#include "state/Stofpost.h"
#include "state/Tekst.h"

#include <string_view>

namespace vexa {

struct Navnelaesning {
    bool ok = false;
    /// The compound, its chain already the parent chain (nothing left for the
    /// name builder to re-route).
    Stofpost stof;
    /// On a refusal: the 1-based character of the text as given, and why.
    int pos = 0;
    NavneTekst grund;
};

/// Reads `navn` (Windows-1252, as typed: blanks around it and capitals are
/// taken as the judge takes them).
Navnelaesning LaesNavn(std::string_view navn);

} // namespace vexa
