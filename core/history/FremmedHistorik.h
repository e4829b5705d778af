// Something that is not a history where the history should be: a file of
// another program, a note, or the spreadsheet "Gem min historik..." writes.
// Nothing can be added to it, so no training could be kept; the student is
// told which file it is and offered to move it aside, which loses nothing,
// and to begin a new history in its place.
#pragma once

#include <string>
#include <string_view>

namespace vexa::historik {

enum class Anledning {
    /// A training has just ended and could not be kept.
    TraeningSlut,
    /// "Slet min historik": there are no trainings to delete.
    Slet,
    /// The first start of this version, which takes over the history an
    /// earlier one kept: what it found is none.
    Overtagelse,
};

/// `tekst`, kept where an earlier version kept the history, is none (another
/// program's text, a note, the spreadsheet), so that none of it may be taken
/// over as the student's trainings. A history of a later version is one.
bool ErIkkeEnHistorik(std::string_view tekst);

/// The question (Windows-1252): `hvor` names the file as the student knows
/// it, `tilSide` where it would go.
std::string FlytSpoergsmaal(Anledning anledning, std::string_view hvor, std::string_view tilSide);

/// The buttons of the question: move it and begin anew, or leave it.
std::string FlytKnap();
std::string LadVaereKnap();

} // namespace vexa::historik
