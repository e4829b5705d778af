/*
 * Writes a `Stofpost` as JSON, reads one back, and words the reason when the reading fails. `Laes`
 * resets the record, reads the eight number fields through `LaesHeltal`, then takes `Pladser` as
 * text or as arrays, and asks `StofFejl` last, when the record is filled. The first fault ends the
 * reading and is handed back as a `Fejl`, so after a failure the caller's record may be partly
 * filled. `PaaEngelsk` and `PaaDansk` later word that `Fejl` from its fields alone.
 */
#include "Stofjson.h"

#include "naming/StofKontrol.h"
#include "state/Windows1252.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace vexa::stofjson {

namespace {

using Json = nlohmann::json;
using Fejlart = Fejl::Art;

// A digit's index is its value, for writing and reading alike. The letters are lower case only, so
// a text with "A" in it is refused.
constexpr char Hex[] = "0123456789abcdef";

std::string tal(long long v) {
    return std::to_string(v);
}

// A number as a message shows it: up to 17 significant digits, so that any
// double is told apart, and zero without a sign.
std::string decimaltal(double d) {
    // The longest result, such as "-1.2345678901234567e-308", has 24 characters and fits with its
    // terminator.
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%.17g", d + 0.0);
    return tekst;
}

Fejl fejl(Fejlart art, std::string felt = {}) {
    Fejl f;
    f.art = art;
    f.felt = std::move(felt);
    return f;
}

} // namespace

// The fault is made first, with its name and bounds, so that each later exit sets just the kind.
// `ud` is written on success alone and keeps its old value otherwise.
Fejl LaesHeltal(const Json& v, std::string felt, long long lav, long long hoej, long long& ud) {
    Fejl f = fejl(Fejlart::IkkeTal, std::move(felt));
    f.lav = lav;
    f.hoej = hoej;
    if (!v.is_number())
        return f;
    // Read as a double, 3 and 3.0 give the same value, while 3.5 differs from its floor 3 and is
    // refused.
    f.vaerdi = v.get<double>();
    if (f.vaerdi != std::floor(f.vaerdi)) {
        f.art = Fejlart::IkkeHeltal;
        return f;
    }
    // The range is tested on the double, before the conversion below: converting a value such as
    // 1e30 to `long long` would be undefined.
    if (f.vaerdi < static_cast<double>(lav) || f.vaerdi > static_cast<double>(hoej)) {
        f.art = Fejlart::UdenforOmraade;
        return f;
    }
    ud = static_cast<long long>(f.vaerdi);
    return {};
}

namespace {

// JSON arrays count from 0 and the record from 1, so the code at [2][1] goes to `Pladser[3][2]`
// and is named "Pladser position 3 place 2".
Fejl lister(const Json& pladser, Stofpost& ud) {
    if (pladser.size() != MaksPositioner)
        return fejl(Fejlart::Pladsliste, "Pladser");
    for (int k = 1; k <= MaksPositioner; ++k) {
        const Json& raekke = pladser[static_cast<std::size_t>(k - 1)];
        if (!raekke.is_array() || raekke.size() != 4) {
            Fejl f = fejl(Fejlart::Pladsraekke, "Pladser");
            f.position = k;
            return f;
        }
        for (int p = 1; p <= 4; ++p) {
            long long kode = 0;
            Fejl f = LaesHeltal(raekke[static_cast<std::size_t>(p - 1)],
                                "Pladser position " + tal(k) + " place " + tal(p), 0, Kode::Optaget,
                                kode);
            if (!f.ok()) {
                // `PaaDansk` tells a place code's fault from a number field's by this position not
                // being 0.
                f.position = k;
                return f;
            }
            ud.Pladser[k][p] = static_cast<std::uint8_t>(kode);
        }
    }
    return {};
}

// Takes the digits in the order `TilJson` writes them, four to a position: index 9 is position 3,
// place 2. The length is checked first because the loops index the text without further tests.
Fejl hexcifre(std::string_view pladser, Stofpost& ud) {
    if (pladser.size() != MaksPositioner * 4)
        return fejl(Fejlart::Hexcifre, "Pladser");
    std::size_t i = 0;
    for (Pladsraekke& raekke : ud.Pladser)
        for (std::uint8_t& kode : raekke) {
            // The length 16 leaves out the terminator of `Hex`; with it, a zero character in the
            // text would be found and become the code 16.
            const char* fundet = std::char_traits<char>::find(Hex, 16, pladser[i++]);
            if (fundet == nullptr)
                return fejl(Fejlart::Hexcifre, "Pladser");
            kode = static_cast<std::uint8_t>(fundet - Hex);
        }
    return {};
}

} // namespace

nlohmann::ordered_json TilJson(const Stofpost& s, Pladsform form) {
    nlohmann::ordered_json pladser;
    if (form == Pladsform::Hex) {
        std::string hex;
        // Row by row, in the order `hexcifre` reads back. The mask keeps the index within the 16
        // digits of `Hex`.
        for (const Pladsraekke& raekke : s.Pladser)
            for (const std::uint8_t kode : raekke)
                hex += Hex[kode & 0xFu];
        pladser = std::move(hex);
    } else {
        pladser = nlohmann::ordered_json::array();
        for (const Pladsraekke& raekke : s.Pladser)
            pladser.push_back({raekke[1], raekke[2], raekke[3], raekke[4]});
    }
    return {{"Stoftype", s.Stoftype},
            {"Binding", s.Binding},
            {"GruppeNr", s.GruppeNr},
            {"Kaedelaengde", s.Kaedelaengde},
            {"AntalTilladte", s.AntalTilladte},
            {"AntalSidegrupper", s.AntalSidegrupper},
            {"Startforlaengelse", s.Startforlaengelse},
            {"Slutforlaengelse", s.Slutforlaengelse},
            {"Pladser", std::move(pladser)}};
}

Fejl Laes(const Json& o, Stofpost& ud) {
    if (!o.is_object())
        return fejl(Fejlart::IkkeObjekt);
    // Nothing of an earlier record may remain, but a value that is no object has returned above
    // and leaves `ud` as it was.
    ud = Stofpost{};
    struct Heltalsfelt {
        const char* navn;
        long long lav, hoej;
    };
    // The row number is also the index into `v`, which the lines below use by number (`v[1]` is
    // `Binding`), so a row moved or inserted must be followed there. The order also decides which
    // fault is reported when several fields are wrong.
    static constexpr Heltalsfelt felter[] = {
        {"Stoftype", 0, 10},           {"Binding", 0, 3},
        {"GruppeNr", 0, 12},           {"Kaedelaengde", 1, MaksKaedelaengde},
        {"AntalTilladte", 0, 13},      {"AntalSidegrupper", 0, MaksPositioner * 4},
        {"Startforlaengelse", -1, 11}, {"Slutforlaengelse", -1, 11},
    };
    long long v[std::size(felter)] = {};
    for (std::size_t i = 0; i < std::size(felter); ++i) {
        const auto it = o.find(felter[i].navn);
        if (it == o.end())
            return fejl(Fejlart::Mangler, felter[i].navn);
        if (Fejl f = LaesHeltal(*it, felter[i].navn, felter[i].lav, felter[i].hoej, v[i]); !f.ok())
            return f;
    }
    // 1 lies within the range 0..3 and so passes the table; it needs a fault of its own.
    if (v[1] == 1)
        return fejl(Fejlart::BindingEt, "Binding");
    // The ranges above make these narrowing casts lossless. The two extensions can be -1 and
    // therefore go to signed fields.
    ud.Stoftype = static_cast<std::uint8_t>(v[0]);
    ud.Binding = static_cast<std::uint8_t>(v[1]);
    ud.GruppeNr = static_cast<std::uint8_t>(v[2]);
    ud.Kaedelaengde = static_cast<std::uint8_t>(v[3]);
    ud.AntalTilladte = static_cast<std::uint8_t>(v[4]);
    ud.AntalSidegrupper = static_cast<std::uint8_t>(v[5]);
    ud.Startforlaengelse = static_cast<std::int32_t>(v[6]);
    ud.Slutforlaengelse = static_cast<std::int32_t>(v[7]);

    const auto pladser = o.find("Pladser");
    if (pladser == o.end())
        return fejl(Fejlart::Mangler, "Pladser");
    Fejl f = pladser->is_string()  ? hexcifre(pladser->get_ref<const std::string&>(), ud)
             : pladser->is_array() ? lister(*pladser, ud)
                                   : fejl(Fejlart::Pladsliste, "Pladser");
    if (!f.ok())
        return f;
    // Runs last because it judges the fields together. An empty text means no objection; any other
    // is kept in `grund`, which the English message repeats and the Danish one replaces with a
    // fixed sentence.
    if (std::string grund = StofFejl(ud); !grund.empty()) {
        f = fejl(Fejlart::Umuligt);
        f.grund = std::move(grund);
    }
    return f;
}

std::string PaaEngelsk(const Fejl& f) {
    switch (f.art) {
    case Fejlart::Ingen:
        return {};
    case Fejlart::IkkeObjekt:
        return "the record must be a JSON object";
    case Fejlart::Mangler:
        return "field \"" + f.felt + "\" is missing";
    case Fejlart::IkkeTal:
        return f.felt + " must be a number";
    case Fejlart::IkkeHeltal:
        return f.felt + " must be a whole number";
    case Fejlart::UdenforOmraade:
        return f.felt + " " + decimaltal(f.vaerdi) + " is outside its range " + tal(f.lav) + ".." +
               tal(f.hoej);
    case Fejlart::BindingEt:
        return "Binding 1 is not allowed (0, 2 or 3)";
    case Fejlart::Pladsliste:
        return "Pladser must be an array of " + tal(MaksPositioner) + " arrays";
    case Fejlart::Pladsraekke:
        return "Pladser position " + tal(f.position) + " must be an array of 4 place codes";
    case Fejlart::Hexcifre:
        return "Pladser must be " + tal(MaksPositioner * 4) + " hexadecimal digits";
    case Fejlart::Umuligt:
        return f.grund;
    }
    return {};
}

std::string PaaDansk(const Fejl& f) {
    switch (f.art) {
    case Fejlart::Ingen:
        return {};
    case Fejlart::IkkeObjekt:
        return "\"stof\" skal være et objekt"_w.str();
    case Fejlart::Mangler:
        return "\"" + f.felt + "\" mangler";
    case Fejlart::IkkeTal:
    case Fejlart::IkkeHeltal:
    case Fejlart::UdenforOmraade:
        // Position 0 means one of the number fields. A bad place code has its position set and
        // falls through to the sentence about the whole of `Pladser`: the code 16 at position 3 is
        // worded like a missing row.
        if (f.position == 0)
            return "\"" + f.felt + "\" skal være et helt tal fra "_w.str() + tal(f.lav) + " til " +
                   tal(f.hoej);
        [[fallthrough]];
    case Fejlart::Pladsliste:
    case Fejlart::Pladsraekke:
        return "\"Pladser\" skal være 16 lister med 4 pladskoder fra 0 til 15"_w.str();
    case Fejlart::Hexcifre:
        return "\"Pladser\" skal være 64 hexadecimale cifre"_w.str();
    case Fejlart::BindingEt:
        return "\"Binding\" skal være 0, 2 eller 3"_w.str();
    case Fejlart::Umuligt:
        return "\"stof\" er ikke et stof, programmet kan have stillet"_w.str();
    }
    return {};
}

} // namespace vexa::stofjson
