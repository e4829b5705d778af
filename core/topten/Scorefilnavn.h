// The names of top-ten files as the file menu checks them, and its refusals,
// for front ends whose file names are Windows-1252 texts without folders of
// their own (the browser's downloads and uploads). A file name is kept in
// lower case, and only files ending in ".org" are opened or saved.
#pragma once

#include "state/Tekst.h"

#include <string>
#include <string_view>

namespace vexa::topti {

/// The name proposed before any file was opened or saved.
inline constexpr std::string_view StandardFilnavn = "hi-score.org";

/// Lower case as the system writes it: A..Z and the capitals of
/// Windows-1252 (Æ, Ø, Å, Š, Ž, Œ, Ÿ and the other accented letters).
std::string SmaaBogstaver(std::string_view cp1252);

/// The first ".org" in the name, compared without regard to case, is its
/// last four characters: "top.org" passes; "top.txt", "top" and
/// "a.org.txt" do not, nor does "a.org/top.org", whose first ".org" is in a
/// folder's name.
bool FiltypeOk(std::string_view cp1252);

/// The folder part of a path: everything before its last '/' or '\', empty
/// when it has none.
std::string_view Bibliotekdel(std::string_view sti);
/// The file part of a path: everything after its last '/' or '\'.
std::string_view Filnavnsdel(std::string_view sti);

/// A name typed in the save dialog without any extension gets ".org", as
/// the dialog's default extension; a name with another extension keeps it
/// (and is then refused).
std::string MedStandardEndelse(std::string_view cp1252);

// The file menu's refusals (Windows-1252).

/// The name does not end in ".org".
NavneTekst FiltypeForkert();
/// The file to be opened is not there (or could not be read at all).
NavneTekst IngenFil();
/// Saving outside the allowed folder.
NavneTekst UlovligtGemmested();
/// A file that was read but is no top-ten file: which file, and why
/// (`beskrivelse` of the read), with the assurance that nothing was read in.
std::string IkkeIndlaest(std::string_view filnavn, std::string_view hvorfor);

} // namespace vexa::topti
