// "Dit navn betegner ...": after a wrong answer, what the student's name
// describes beside the task's compound, and the difference in a chemistry
// teacher's words, with the atoms to mark on both pictures. The verdict, the
// hint and the points are the judge's; this only explains.
#pragma once

#include "Forskelsart.h"
#include "naming/Loesning.h"
#include "naming/StofGraf.h"

#include "state/Stofpost.h"
#include "state/Tekst.h"

#include <string_view>
#include <vector>

namespace vexa {

struct DitNavn {
    enum class Udfald {
        /// The name cannot be read; `pos` is where.
        Ulaeseligt,
        /// The name describes the task's own compound, written otherwise.
        SammeStof,
        /// The name describes another compound.
        AndetStof,
    };
    Udfald udfald = Udfald::Ulaeseligt;
    /// The kind of difference, to be counted over trainings; `tekst` says
    /// it in full.
    Forskelsart art = Forskelsart::Ulaeseligt;
    /// One or two Danish sentences.
    NavneTekst tekst;
    int pos = 0;
    /// The compound the name describes, and the program's name for it.
    Stofpost elevstof;
    NavneTekst elevnavn;
    /// The molecules of the two chains as named, and the atoms of each to
    /// mark: the task's and the student's.
    Stofgraf opgavegraf, elevgraf;
    std::vector<int> opgaveatomer, elevatomer;
};

/// Compares the answer `svar` (Windows-1252, as typed) with the compound of
/// the task, `opgave` as generated (drawn).
DitNavn SammenlignSvar(const Stofpost& opgave, std::string_view svar);

} // namespace vexa
