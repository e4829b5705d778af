/*
 * Reads compounds from JSON Lines on standard input and checks them before they are used.
 * BehandlLinjer parses each line and hands the object to its callback, which can use LaesPostFelt
 * to take out the record; LaesStof then checks the single fields and at last the compound as a
 * whole. Errors travel back as strings, where empty means success, and are given more context on
 * the way until the loop prints them with the line number. A refused line does not stop the
 * reading but decides the exit status. Results are to be used only after an empty string, since a
 * failed read may leave them partly filled.
 */
#include "Inddata.h"

#include "JsonLaesning.h"
#include "Tilvalg.h"
#include "naming/StofKontrol.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace vexa::cli {

namespace {

using Json = nlohmann::json;

std::string tal(std::int64_t v) {
    return std::to_string(v);
}

// A number as a message shows it: up to 17 significant digits, so that any
// double is told apart, and zero without a sign.
std::string decimaltal(double d) {
    char tekst[32];
    // Adding 0.0 turns a negative zero into a plain one. The longest result has 24 characters,
    // such as a sign, 17 digits, a point and "e-308", so the buffer is large enough.
    std::snprintf(tekst, sizeof tekst, "%.17g", d + 0.0);
    return tekst;
}

bool blank(const std::string& linje) {
    // The carriage return counts as blank, so an empty line with a Windows line ending is skipped
    // too.
    return linje.find_first_not_of(" \t\r") == std::string::npos;
}

// A JSON number that is a whole number within `lav`..`hoej`. Every number
// counts by the double it denotes, so 3, 3.0 and 30e-1 are the same.
std::string heltal(const Json& v, const std::string& hvad, std::int64_t lav, std::int64_t hoej,
                   std::int64_t& ud) {
    if (!v.is_number())
        return hvad + " must be a number";
    const double d = v.get<double>();
    if (d != std::floor(d))
        return hvad + " must be a whole number";
    // Compared as doubles before the cast, because converting a double that does not fit the
    // integer type is undefined: 1e300 is a whole number and must be stopped here.
    if (d < static_cast<double>(lav) || d > static_cast<double>(hoej))
        return hvad + " " + decimaltal(d) + " is outside its range " + tal(lav) + ".." + tal(hoej);
    ud = static_cast<std::int64_t>(d);
    return {};
}

} // namespace

std::string LaesHeltal(const Json& objekt, const char* navn, std::int64_t lav, std::int64_t hoej,
                       std::int64_t& ud) {
    const Json* v = Felt(objekt, navn);
    if (v == nullptr)
        return std::string("field \"") + navn + "\" is missing";
    return heltal(*v, navn, lav, hoej, ud);
}

std::string LaesStof(const Json& o, Stofpost& ud) {
    if (!o.is_object())
        return "the record must be a JSON object";
    // Clears whatever the caller's compound held, so that nothing of an earlier record is left in
    // the places not filled below.
    ud = Stofpost{};
    std::int64_t v = 0;

    struct Heltalsfelt {
        const char* navn;
        std::int64_t lav, hoej;
    };
    // Binding is checked for 0, 2 or 3 below.
    static constexpr Heltalsfelt felter[] = {
        {"Stoftype", 0, 10},           {"Binding", 0, 3},
        {"GruppeNr", 0, 12},           {"Kaedelaengde", 1, MaksKaedelaengde},
        {"AntalTilladte", 0, 13},      {"AntalSidegrupper", 0, MaksPositioner * 4},
        {"Startforlaengelse", -1, 11}, {"Slutforlaengelse", -1, 11},
    };
    // Filled in the order of the table above, and the indexes below rely on that order: a field
    // inserted in the middle would shift all those after it.
    std::int64_t vaerdier[std::size(felter)] = {};
    for (std::size_t i = 0; i < std::size(felter); ++i)
        if (auto fejl = LaesHeltal(o, felter[i].navn, felter[i].lav, felter[i].hoej, v);
            !fejl.empty())
            return fejl;
        else
            vaerdier[i] = v;
    // The table can only give a range, so the gap at 1 is checked apart.
    if (vaerdier[1] == 1)
        return "Binding 1 is not allowed (0, 2 or 3)";
    // The casts lose nothing as long as the limits in the table fit the narrower types; a raised
    // limit has to stay within 255 for the first six.
    ud.Stoftype = static_cast<std::uint8_t>(vaerdier[0]);
    ud.Binding = static_cast<std::uint8_t>(vaerdier[1]);
    ud.GruppeNr = static_cast<std::uint8_t>(vaerdier[2]);
    ud.Kaedelaengde = static_cast<std::uint8_t>(vaerdier[3]);
    ud.AntalTilladte = static_cast<std::uint8_t>(vaerdier[4]);
    ud.AntalSidegrupper = static_cast<std::uint8_t>(vaerdier[5]);
    ud.Startforlaengelse = static_cast<std::int32_t>(vaerdier[6]);
    ud.Slutforlaengelse = static_cast<std::int32_t>(vaerdier[7]);

    const Json* pladser = Felt(o, "Pladser");
    if (pladser == nullptr)
        return "field \"Pladser\" is missing";
    // The length must match exactly: a shorter array is refused and not filled up with empty
    // positions.
    if (!pladser->is_array() || pladser->size() != MaksPositioner)
        return "Pladser must be an array of " + tal(MaksPositioner) + " arrays";
    // The compound counts positions and places from 1 and JSON arrays from 0, so Pladser[2][1]
    // comes from element [1][0]. The messages use the compound's counting.
    for (int k = 1; k <= MaksPositioner; ++k) {
        const Json& raekke = (*pladser)[static_cast<std::size_t>(k - 1)];
        const std::string hvor = "Pladser position " + tal(k);
        if (!raekke.is_array() || raekke.size() != 4)
            return hvor + " must be an array of 4 place codes";
        for (int p = 1; p <= 4; ++p) {
            if (auto fejl = heltal(raekke[static_cast<std::size_t>(p - 1)],
                                   hvor + " place " + tal(p), 0, Kode::Optaget, v);
                !fejl.empty())
                return fejl;
            ud.Pladser[k][p] = static_cast<std::uint8_t>(v);
        }
    }
    // Comes last because it judges the fields together and needs the compound complete; until here
    // each number has been checked only by itself.
    if (auto fejl = StofFejl(ud); !fejl.empty())
        return fejl;
    return {};
}

int BehandlLinjer(const std::function<std::string(const Json&)>& behandl) {
    // Has to come before the first read from std::cin; the input is then no longer tied to the C
    // streams, which makes reading many lines faster.
    std::ios::sync_with_stdio(false);
    std::string linje;
    long nummer = 0;
    bool afvist = false;
    Json dok;
    while (std::getline(std::cin, linje)) {
        ++nummer;
        if (blank(linje))
            continue;
        std::string fejl = LaesJson(linje, dok);
        // The callback runs only for a line that parsed and holds an object, so it can look up
        // fields without testing for that.
        if (fejl.empty() && !dok.is_object())
            fejl = "the line must hold one JSON object";
        else if (fejl.empty())
            fejl = behandl(dok);
        if (!fejl.empty()) {
            afvist = true;
            std::fprintf(stderr, "line %ld: %s\n", nummer, fejl.c_str());
        }
    }
    return afvist ? UdfaldLinjeAfvist : UdfaldOK;
}

std::string LaesPostFelt(const Json& linje, Stofpost& ud) {
    const Json* post = Felt(linje, "record");
    if (post == nullptr)
        return "field \"record\" is missing";
    // The prefix tells a fault inside the record from one in the line around it, as in "record:
    // Binding 1 is not allowed (0, 2 or 3)".
    if (auto fejl = LaesStof(*post, ud); !fejl.empty())
        return "record: " + fejl;
    return {};
}

} // namespace vexa::cli
