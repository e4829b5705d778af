/*
 * Saves finished output through the top-ten file's writer and turns the outcome into an exit
 * status, with the reason for a failure on standard error.
 */
#include "Uddatafil.h"

#include "Tilvalg.h"
#include "topten/ToptiFil.h"

#include <cstdio>
#include <span>

namespace vexa::cli {

namespace {

// In English, as the tool's other messages: the system's own words for what
// failed ("File too large", "Permission denied").
std::string grund(const topti::Udfald& u) {
    switch (u.art) {
    case topti::Fejlart::IkkeAlmindeligFil:
        return "it is not a regular file";
    case topti::Fejlart::IkkeSikret:
        return "the system could not confirm that it reached the disk: " + u.kode.message();
    default:
        // An error code can be empty, and its message would then speak of success; the fixed words
        // are used instead.
        return u.kode ? u.kode.message() : std::string("input/output error");
    }
}

} // namespace

int GemUddata(std::string_view kommando, const std::string& fil, std::string_view bytes) {
    const topti::Udfald u = topti::gemBytes(
        fil, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    if (u.ok())
        return UdfaldOK;
    // A string_view need not end in a null byte, so the command's name is printed with its length,
    // which printf wants as an int.
    std::fprintf(stderr, "vexanomi-cli %.*s: cannot write %s: %s\n",
                 static_cast<int>(kommando.size()), kommando.data(), fil.c_str(), grund(u).c_str());
    return UdfaldForkertTilvalg;
}

int KunneIkkeLave(std::string_view kommando, const std::string& fil) {
    std::fprintf(stderr, "vexanomi-cli %.*s: cannot write %s\n", static_cast<int>(kommando.size()),
                 kommando.data(), fil.c_str());
    return UdfaldForkertTilvalg;
}

} // namespace vexa::cli
