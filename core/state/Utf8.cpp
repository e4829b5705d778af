/*
 * Repairs or trims UTF-8 text one character at a time, relying on Utf8Sekvens returning 0 where no
 * valid character starts.
 */
#include "Utf8.h"

namespace vexa {

std::string GyldigUtf8(std::string_view bytes) {
    std::string ud;
    ud.reserve(bytes.size());
    while (!bytes.empty()) {
        std::uint32_t kodepunkt = 0;
        const std::size_t laengde = Utf8Sekvens(bytes, kodepunkt);
        if (laengde == 0) {
            // One replacement per rejected byte: a cut E2 82 gives two, so the result can outgrow
            // the reserve.
            ud += "\xEF\xBF\xBD";
            bytes.remove_prefix(1);
        } else {
            ud.append(bytes.substr(0, laengde));
            bytes.remove_prefix(laengde);
        }
    }
    return ud;
}

namespace {

bool erBlanktegn(std::uint32_t k) {
    return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
           (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F ||
           k == 0x205F || k == 0x3000;
}

} // namespace

// The result views the caller's bytes and must not outlive them.
std::string_view UdenOmgivendeBlanktegn(std::string_view utf8) {
    // From the front, character by character.
    while (!utf8.empty()) {
        std::uint32_t k = 0;
        const std::size_t n = Utf8Sekvens(utf8, k);
        if (n == 0 || !erBlanktegn(k))
            break;
        utf8.remove_prefix(n);
    }
    // From the back: find where the last character starts.
    while (!utf8.empty()) {
        std::size_t start = utf8.size() - 1;
        // At most three continuation bytes are stepped over: for E2 80 83 (U+2003) start goes from
        // 2 to 0.
        while (start > 0 && utf8.size() - start < 4 &&
               (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
            --start;
        std::uint32_t k = 0;
        const std::size_t n = Utf8Sekvens(utf8.substr(start), k);
        // The character must end exactly at the text's end: for 20 80, n is 1 of 2 bytes, so
        // trimming stops.
        if (n != utf8.size() - start || !erBlanktegn(k))
            break;
        utf8.remove_suffix(n);
    }
    return utf8;
}

} // namespace vexa
