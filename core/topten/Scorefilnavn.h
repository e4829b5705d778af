// The names of top-ten files as the file menu checks them, and its texts.
//
// Paths come as the front end's file dialog or the browser names them, in
// UTF-8: a file name may hold characters Windows-1252 lacks, and such a
// character must not pass for a wildcard. Where a path enters the state or a
// message it becomes Windows-1252. Only files ending in ".org" are opened or
// saved, and saving and deleting are kept to the start folder.
#pragma once

#include "state/Tekst.h"

#include <string>
#include <string_view>

namespace vexa::topti {

/// The name proposed before any file was opened or saved.
inline constexpr std::string_view StandardFilnavn = "hi-score.org";

/// How a platform's file names behave.
struct Stiregler {
    /// Names that differ only in case are different files; otherwise names
    /// are compared, and an opened file's name is kept, in lower case.
    bool storeSmaaForskellige = true;
    /// Windows: drive letters, so a file on drive A: may always be saved or
    /// deleted, and '\' as well as '/' between folders.
    bool drev = false;
    /// '\' separates folders too, without drive letters (the browser, whose
    /// names come from students on every system).
    bool bagstreg = false;
};

/// The browser's file names: no folders of their own, case not told apart,
/// and either slash taken for a folder, as students type them on any system.
inline constexpr Stiregler Browsernavne{false, false, true};

/// Lower case as the system writes it: A..Z and the capitals of
/// Windows-1252 (Æ, Ø, Å, Š, Ž, Œ, Ÿ and the other accented letters).
std::string SmaaBogstaver(std::string_view cp1252);

/// The path as the state keeps it (Windows-1252), in lower case where the
/// platform does not tell cases apart.
std::string Gemtsti(std::string_view stiUtf8, const Stiregler& regler);

/// The extension check: the first ".org" in the path (in lower case where
/// case does not count) is its last four characters. "top.org" passes;
/// "top.txt", "top" and "a.org.txt" do not, nor does "a.org/top.org", whose
/// first ".org" is in a folder's name.
bool FiltypeOk(std::string_view stiUtf8, const Stiregler& regler);

/// The folder part of a path: everything before its last separator, empty
/// when it has none.
std::string_view Bibliotekdel(std::string_view sti, const Stiregler& regler);
/// The file part of a path: everything after its last separator.
std::string_view Filnavnsdel(std::string_view sti, const Stiregler& regler);

/// The folder check: the file lies directly in `startbibliotek`
/// (Windows-1252, compared without a closing separator, so a start in the
/// root folder works), or, with drive letters, on drive A:.
bool BibliotekOk(std::string_view stiUtf8, std::string_view startbibliotek,
                 const Stiregler& regler);

/// The path holds '*' or '?', so it may name more files than one.
bool HarJokertegn(std::string_view stiUtf8);

/// A name typed in the save dialog without any extension gets ".org", as
/// the dialog's default extension; a name with another extension keeps it
/// (and is then refused).
std::string MedStandardEndelse(std::string_view navn);

// The file menu's texts (Windows-1252).

/// The name does not end in ".org".
NavneTekst FiltypeForkert();
/// The file to be opened is not there (or could not be read at all).
NavneTekst IngenFil();
/// Saving outside the allowed folder.
NavneTekst UlovligtGemmested();
/// Deleting outside the allowed folder.
NavneTekst UlovligtSlettested();
/// Deleting with a wildcard in the name.
NavneTekst FlereFiler();
/// The file to be deleted could not be deleted.
NavneTekst IntetSlettet();
/// A file that was read but is no top-ten file: which file, and why
/// (`beskrivelse` of the read), with the assurance that nothing was read in.
std::string IkkeIndlaest(std::string_view filnavn, std::string_view hvorfor);
/// A save that failed, with the assurance that the old file is untouched.
std::string IkkeGemt(std::string_view filnavn, std::string_view hvorfor);
/// A save whose file is in place but not known to be on the disk.
std::string IkkeSikret(std::string_view filnavn, std::string_view hvorfor);

} // namespace vexa::topti
