// The compound record in JSON: the one writer and the one reader of every
// file and line that holds a record (the history, the tool's input and
// output, and whatever reads or writes records next), with the one check.
//
// A record is an object with the record's own field names:
//   {"Stoftype":0,"Binding":0,"GruppeNr":0,"Kaedelaengde":8,"AntalTilladte":4,
//    "AntalSidegrupper":0,"Startforlaengelse":-1,"Slutforlaengelse":-1,
//    "Pladser":[[0,0,0,0],...16 positions of 4 place codes]}
// `Pladser` is written in one of two forms: 16 arrays of 4 place codes, the
// form of everything new, which a script can index as the record is
// indexed; or the 64 hexadecimal digits the history file has always held
// (position 1 places 1..4 first), kept because students' files and the
// exchange format rely on it. The reader takes both, anywhere.
#pragma once

#include "state/Stofpost.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace vexa::stofjson {

enum class Pladsform : std::uint8_t {
    /// 16 arrays of 4 place codes.
    Lister,
    /// 64 hexadecimal digits, as the history file holds them.
    Hex,
};

/// The record with its members in the record's order.
nlohmann::ordered_json TilJson(const Stofpost& stof, Pladsform form = Pladsform::Lister);

/// Why a record was refused: enough to word it for the tool (in English,
/// for scripts) and for the history (in Danish, for the student).
struct Fejl {
    enum class Art : std::uint8_t {
        Ingen,
        /// The record is not a JSON object.
        IkkeObjekt,
        /// `felt` is missing.
        Mangler,
        /// `felt` is not a number.
        IkkeTal,
        /// `felt` is a number with a fraction.
        IkkeHeltal,
        /// `felt` is the whole number `vaerdi`, outside `lav`..`hoej`.
        UdenforOmraade,
        /// `Binding` 1, which no class has.
        BindingEt,
        /// `Pladser` is neither an array of 16 arrays nor a text.
        Pladsliste,
        /// `Pladser` position `position` is not an array of 4 codes.
        Pladsraekke,
        /// `Pladser` is a text, but not 64 hexadecimal digits.
        Hexcifre,
        /// The values are each in range, but together no compound the
        /// program can name and draw; `grund` says why (`StofFejl`).
        Umuligt,
    };
    Art art = Art::Ingen;
    /// The field: "Kaedelaengde", or for a place code "Pladser position 3 place 2".
    std::string felt;
    int position = 0;
    double vaerdi = 0;
    long long lav = 0;
    long long hoej = 0;
    std::string grund;

    bool ok() const { return art == Art::Ingen; }
};

/// Reads `v` as a whole number within `lav`..`hoej` into `ud`, as the
/// record's fields are read (3 and 3.0 alike); for the other numbers of the
/// same lines. `felt` names it in the fault.
Fejl LaesHeltal(const nlohmann::json& v, std::string felt, long long lav, long long hoej,
                long long& ud);

/// Reads a record in either form into `ud`. Every field must be there and
/// in its range (numbers count by the double they denote, so 3 and 3.0 are
/// the same), `Binding` must not be 1, and `StofFejl` must find the record
/// one the program can name and draw.
Fejl Laes(const nlohmann::json& vaerdi, Stofpost& ud);

/// The fault as the tool words it: "Kaedelaengde 13 is outside its range 1..12".
std::string PaaEngelsk(const Fejl& fejl);
/// The fault as the history words a damaged line (Windows-1252):
/// "\"Kaedelaengde\" skal være et helt tal fra 1 til 12".
std::string PaaDansk(const Fejl& fejl);

} // namespace vexa::stofjson
