#include "Inddata.h"

#include "JsonLaesning.h"
#include "Tilvalg.h"
#include "codec/Stofjson.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace vexa::cli {

namespace {

using Json = nlohmann::json;

bool blank(const std::string& linje) {
    return linje.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace

std::string LaesHeltal(const Json& objekt, const char* navn, std::int64_t lav, std::int64_t hoej,
                       std::int64_t& ud) {
    const Json* v = Felt(objekt, navn);
    if (v == nullptr)
        return std::string("field \"") + navn + "\" is missing";
    long long tal = 0;
    const stofjson::Fejl fejl = stofjson::LaesHeltal(*v, navn, lav, hoej, tal);
    if (fejl.ok())
        ud = tal;
    return stofjson::PaaEngelsk(fejl);
}

std::string LaesStof(const Json& o, Stofpost& ud) {
    return stofjson::PaaEngelsk(stofjson::Laes(o, ud));
}

int BehandlLinjer(const std::function<std::string(const Json&)>& behandl) {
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
    if (auto fejl = LaesStof(*post, ud); !fejl.empty())
        return "record: " + fejl;
    return {};
}

} // namespace vexa::cli
