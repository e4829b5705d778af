// What the file menu tells the student when a file action is refused or
// fails: a warning or an error box, its title and its text.
#pragma once

#include "state/Tekst.h"

#include <optional>
#include <string>

namespace vexa {

struct Filbesked {
    enum class Art {
        /// The action was refused before any file was touched.
        Advarsel,
        /// The file itself could not be read or written.
        Fejl,
    };
    Art art = Art::Advarsel;
    /// Windows-1252.
    std::string tekst;

    /// "Advarsel" or "Fejl".
    NavneTekst titel() const;
};

/// No box: the action goes on, or went well.
using Filsvar = std::optional<Filbesked>;

} // namespace vexa
