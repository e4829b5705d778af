// UTF-8 decoded in one place, by the strict rule: a character is a shortest
// sequence of a code point up to U+10FFFF that is no surrogate. Everything
// that reads UTF-8 from outside (the windows' and the page's texts, files,
// the tool's arguments) goes through `Utf8Sekvens`; what a reader does with
// bytes that make no character (a '?' in the core's Windows-1252 texts, the
// replacement character in a message) is its lenient mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

/// The length of the valid UTF-8 sequence at the start of `t` (not empty)
/// and its code point; 0 when none starts there (a stray or overlong byte, a
/// surrogate, a code point above U+10FFFF, a sequence cut short).
constexpr std::size_t Utf8Sekvens(std::string_view t, std::uint32_t& kodepunkt) {
    const auto b0 = static_cast<unsigned char>(t[0]);
    std::size_t laengde = 0;
    std::uint32_t mindst = 0;
    if (b0 < 0x80) {
        kodepunkt = b0;
        return 1;
    }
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
        kodepunkt = (kodepunkt << 6) | (b & 0x3Fu);
    }
    const bool surrogat = kodepunkt >= 0xD800 && kodepunkt <= 0xDFFF;
    if (kodepunkt < mindst || kodepunkt > 0x10FFFF || surrogat)
        return 0;
    return laengde;
}

/// `bytes` as valid UTF-8 for a message: each byte that is not part of a
/// valid sequence becomes U+FFFD, the replacement character.
std::string GyldigUtf8(std::string_view bytes);

/// `utf8` without the white space at its ends: tab to carriage return, U+0085
/// and Unicode's space, line and paragraph separators (a no-break space
/// among them), as a value typed or pasted into a shell may carry them.
std::string_view UdenOmgivendeBlanktegn(std::string_view utf8);

} // namespace vexa
