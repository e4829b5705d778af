// The fault analysis of a rejected answer: finds the most likely single fault
// by cutting the answer where the correct name has its seams and comparing the
// pieces with the name parts.
#pragma once

#include "Bedoemmelse.h"
#include "state/VexaAlment.h"

namespace vexa {

/// Which prefix `FejlIForled` examines: the compound's `Forled`, or the
/// `ModsatForled` that holds the prefix of an ester's alcohol part.
enum class Forleddel { Forled, ModsatForled };

/// The fault of the rejected answer in `b` (`IngenFejlFundet` when it cannot
/// be identified). Writes `b.Kode`; reads the name parts, the record and
/// `FejlPos` of `s`.
Fejlkode FindFejl(const VexaAlment& s, Bedoemmelse& b);

/// Examines the front part of the answer against the prefix `del`; starts from
/// the fault already in `b.Kode`, writes the result there and returns it.
Fejlkode FejlIForled(const VexaAlment& s, Bedoemmelse& b, Forleddel del);

/// Examines the back part of the answer (ending, multiple bond, locant of the
/// group, stem); hands over to `FejlIForled` when the back part is right.
Fejlkode FejlIHale(const VexaAlment& s, Bedoemmelse& b);

} // namespace vexa
