/*
 * Feeds standard input to a command one JSON object at a time and turns faults into messages and
 * an exit status. BehandlLinjer reads and parses each line and calls the command's function, which
 * can use LaesPostFelt and LaesHeltal to take the fields out. Faults travel as text, with an empty
 * text for success, until the loop prints them with the line number.
 */
#include "Inddata.h"

#include "JsonLaesning.h"
#include "Linjelaeser.h"
#include "Tilvalg.h"
#include "codec/Stofjson.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace vexa::cli {

namespace {

using Json = nlohmann::json;

// An empty line counts as blank too, and so does a lone \r, which is what remains of an empty line
// with Windows line ends.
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
    // ud is written only for an accepted value, so a caller's default survives a fault.
    if (fejl.ok())
        ud = tal;
    return stofjson::PaaEngelsk(fejl);
}

std::string LaesStof(const Json& o, Stofpost& ud) {
    return stofjson::PaaEngelsk(stofjson::Laes(o, ud));
}

int BehandlLinjer(const std::function<std::string(const Json&)>& behandl) {
    Linjelaeser laeser(0);
    Inputlinje linje;
    bool afvist = false;
    Json dok;
    while (laeser.naeste(linje)) {
        std::string fejl;
        // The reader's own faults come first, and parsing before the call, so behandl gets nothing
        // but JSON objects. LaesJson fills fejl inside a condition; when it reports a fault, the
        // remaining branches fail and the text is kept for the message below.
        if (linje.fejl == Inputlinje::Fejl::ForLang)
            fejl = "the line is longer than " + std::to_string(MaksLinjelaengde / (1024 * 1024)) +
                   " MiB";
        else if (linje.fejl == Inputlinje::Fejl::NulTegn)
            fejl = "the line holds a NUL byte";
        else if (blank(linje.tekst))
            continue;
        else if (fejl = LaesJson(linje.tekst, dok); fejl.empty() && !dok.is_object())
            fejl = "the line must hold one JSON object";
        else if (fejl.empty())
            fejl = behandl(dok);
        if (!fejl.empty()) {
            afvist = true;
            std::fprintf(stderr, "line %ld: %s\n", linje.nummer, fejl.c_str());
        }
    }
    // A read error ends the loop just as the end of input does, so it must be asked for
    // afterwards, or input cut short would pass as complete.
    if (const int nr = laeser.laesefejl()) {
        std::fprintf(stderr, "cannot read standard input: %s\n", std::strerror(nr));
        return UdfaldLinjeAfvist;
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
