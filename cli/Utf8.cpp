/*
 * Decodes and checks UTF-8 one sequence at a time, for cleaning a text and for trimming it. Both
 * walks advance by the length Utf8Sekvens returns, so its 0 needs a branch of its own: GyldigUtf8
 * replaces one byte and goes on, the trimming stops there.
 */
#include "Utf8.h"

namespace vexa::cli {

// Reads t[0] unchecked. After a return of 0, `kodepunkt` may be untouched or half built, so test
// the length first.
std::size_t Utf8Sekvens(std::string_view t, unsigned long& kodepunkt) {
    const auto b0 = static_cast<unsigned char>(t[0]);
    std::size_t laengde = 0;
    unsigned long mindst = 0;
    if (b0 < 0x80) {
        kodepunkt = b0;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of code points below
    // 0x80.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        laengde = 2;
        kodepunkt = b0 & 0x1Fu;
        mindst = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        laengde = 3;
        kodepunkt = b0 & 0x0Fu;
        mindst = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        laengde = 4;
        kodepunkt = b0 & 0x07u;
        mindst = 0x10000;
    } else {
        return 0;
    }
    if (t.size() < laengde)
        return 0;
    for (std::size_t i = 1; i < laengde; ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        kodepunkt = (kodepunkt << 6) | (b & 0x3Fu);
    }
    const bool surrogat = kodepunkt >= 0xD800 && kodepunkt <= 0xDFFF;
    if (kodepunkt < mindst || kodepunkt > 0x10FFFF || surrogat)
        return 0;
    return laengde;
}

std::string GyldigUtf8(std::string_view bytes) {
    std::string ud;
    ud.reserve(bytes.size());
    while (!bytes.empty()) {
        unsigned long kodepunkt = 0;
        const std::size_t laengde = Utf8Sekvens(bytes, kodepunkt);
        if (laengde == 0) {
            ud += "\xEF\xBF\xBD";
            // Dropping a single byte keeps what follows a broken sequence: E2 82 41 becomes two
            // replacement characters and "A".
            bytes.remove_prefix(1);
        } else {
            ud.append(bytes.substr(0, laengde));
            bytes.remove_prefix(laengde);
        }
    }
    return ud;
}

namespace {

bool erBlanktegn(unsigned long k) {
    return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
           (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F ||
           k == 0x205F || k == 0x3000;
}

} // namespace

std::string_view UdenOmgivendeBlanktegn(std::string_view utf8) {
    // From the front, character by character.
    while (!utf8.empty()) {
        unsigned long k = 0;
        const std::size_t n = Utf8Sekvens(utf8, k);
        if (n == 0 || !erBlanktegn(k))
            break;
        utf8.remove_prefix(n);
    }
    // From the back: find where the last character starts.
    while (!utf8.empty()) {
        std::size_t start = utf8.size() - 1;
        while (start > 0 && utf8.size() - start < 4 &&
               (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
            --start;
        unsigned long k = 0;
        const std::size_t n = Utf8Sekvens(utf8.substr(start), k);
        // The sequence must reach exactly to the end; for 20 80 it has length 1 of 2, and trimming
        // would cut the wrong byte.
        if (n != utf8.size() - start || !erBlanktegn(k))
            break;
        utf8.remove_suffix(n);
    }
    return utf8;
}

} // namespace vexa::cli
