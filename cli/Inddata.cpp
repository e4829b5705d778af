#include "Inddata.h"

#include "Tilvalg.h"
#include "naming/StofKontrol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace vexa::cli {

namespace {

std::string tal(std::int64_t v) {
    return std::to_string(v);
}

bool blank(const std::string& linje) {
    return linje.find_first_not_of(" \t\r") == std::string::npos;
}

// A JSON number that is a whole number within `lav`..`hoej`.
std::string heltal(const QJsonValue& v, const std::string& hvad, std::int64_t lav,
                   std::int64_t hoej, std::int64_t& ud) {
    if (!v.isDouble())
        return hvad + " must be a number";
    const double d = v.toDouble();
    if (d != std::floor(d))
        return hvad + " must be a whole number";
    if (d < static_cast<double>(lav) || d > static_cast<double>(hoej))
        return hvad + " " + QString::number(d, 'g', 17).toStdString() + " is outside its range " +
               tal(lav) + ".." + tal(hoej);
    ud = static_cast<std::int64_t>(d);
    return {};
}

} // namespace

std::string LaesHeltal(const QJsonObject& objekt, const char* navn, std::int64_t lav,
                       std::int64_t hoej, std::int64_t& ud) {
    const auto it = objekt.constFind(QLatin1String(navn));
    if (it == objekt.constEnd())
        return std::string("field \"") + navn + "\" is missing";
    return heltal(*it, navn, lav, hoej, ud);
}

std::string LaesStof(const QJsonValue& vaerdi, Stofpost& ud) {
    if (!vaerdi.isObject())
        return "the record must be a JSON object";
    const QJsonObject o = vaerdi.toObject();
    ud = Stofpost{};
    std::int64_t v = 0;

    struct Felt {
        const char* navn;
        std::int64_t lav, hoej;
    };
    // Binding is checked for 0, 2 or 3 below.
    static constexpr Felt felter[] = {
        {"Stoftype", 0, 10},           {"Binding", 0, 3},
        {"GruppeNr", 0, 12},           {"Kaedelaengde", 1, MaksKaedelaengde},
        {"AntalTilladte", 0, 13},      {"AntalSidegrupper", 0, MaksPositioner * 4},
        {"Startforlaengelse", -1, 11}, {"Slutforlaengelse", -1, 11},
    };
    std::int64_t vaerdier[std::size(felter)] = {};
    for (std::size_t i = 0; i < std::size(felter); ++i)
        if (auto fejl = LaesHeltal(o, felter[i].navn, felter[i].lav, felter[i].hoej, v);
            !fejl.empty())
            return fejl;
        else
            vaerdier[i] = v;
    if (vaerdier[1] == 1)
        return "Binding 1 is not allowed (0, 2 or 3)";
    ud.Stoftype = static_cast<std::uint8_t>(vaerdier[0]);
    ud.Binding = static_cast<std::uint8_t>(vaerdier[1]);
    ud.GruppeNr = static_cast<std::uint8_t>(vaerdier[2]);
    ud.Kaedelaengde = static_cast<std::uint8_t>(vaerdier[3]);
    ud.AntalTilladte = static_cast<std::uint8_t>(vaerdier[4]);
    ud.AntalSidegrupper = static_cast<std::uint8_t>(vaerdier[5]);
    ud.Startforlaengelse = static_cast<std::int32_t>(vaerdier[6]);
    ud.Slutforlaengelse = static_cast<std::int32_t>(vaerdier[7]);

    const auto pladser = o.constFind(QLatin1String("Pladser"));
    if (pladser == o.constEnd())
        return "field \"Pladser\" is missing";
    if (!pladser->isArray() || pladser->toArray().size() != MaksPositioner)
        return "Pladser must be an array of " + tal(MaksPositioner) + " arrays";
    const QJsonArray raekker = pladser->toArray();
    for (int k = 1; k <= MaksPositioner; ++k) {
        const QJsonValue raekke = raekker.at(k - 1);
        const std::string hvor = "Pladser position " + tal(k);
        if (!raekke.isArray() || raekke.toArray().size() != 4)
            return hvor + " must be an array of 4 place codes";
        const QJsonArray koder = raekke.toArray();
        for (int p = 1; p <= 4; ++p) {
            if (auto fejl = heltal(koder.at(p - 1), hvor + " place " + tal(p), 0, Kode::Optaget, v);
                !fejl.empty())
                return fejl;
            ud.Pladser[k][p] = static_cast<std::uint8_t>(v);
        }
    }
    if (auto fejl = StofFejl(ud); !fejl.empty())
        return fejl;
    return {};
}

int BehandlLinjer(const std::function<std::string(const QJsonObject&)>& behandl) {
    std::ios::sync_with_stdio(false);
    std::string linje;
    long nummer = 0;
    bool afvist = false;
    while (std::getline(std::cin, linje)) {
        ++nummer;
        if (blank(linje))
            continue;
        QJsonParseError parseFejl;
        const QJsonDocument dok =
            QJsonDocument::fromJson(QByteArray::fromStdString(linje), &parseFejl);
        std::string fejl;
        if (parseFejl.error != QJsonParseError::NoError)
            fejl = "not valid JSON (" + parseFejl.errorString().toStdString() + " at character " +
                   tal(parseFejl.offset + 1) + ")";
        else if (!dok.isObject())
            fejl = "the line must hold one JSON object";
        else
            fejl = behandl(dok.object());
        if (!fejl.empty()) {
            afvist = true;
            std::fprintf(stderr, "line %ld: %s\n", nummer, fejl.c_str());
        }
    }
    return afvist ? UdfaldLinjeAfvist : UdfaldOK;
}

std::string LaesPostFelt(const QJsonObject& linje, Stofpost& ud) {
    const auto post = linje.constFind(QLatin1String("record"));
    if (post == linje.constEnd())
        return "field \"record\" is missing";
    if (auto fejl = LaesStof(*post, ud); !fejl.empty())
        return "record: " + fejl;
    return {};
}

} // namespace vexa::cli
