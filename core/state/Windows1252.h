// Conversion between the program's Windows-1252 texts and UTF-8.
//
// The core holds every text in Windows-1252; the window layer, the command-line
// tool and the files of the outside world speak UTF-8. Conversion happens only
// at those edges.
#pragma once

#include "Tekst.h"
#include "Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

/// What a character that Windows-1252 cannot hold becomes: '?' is outside the
/// answer alphabet, so such an answer is always refused as holding a
/// character that is not allowed.
inline constexpr unsigned char UkendtTegn = '?';

namespace detail {
// Unicode code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes.
inline constexpr std::uint16_t Cp1252Hoej[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr unsigned char fraKodepunkt(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (int i = 0; i < 32; ++i)
        if (Cp1252Hoej[i] != 0 && Cp1252Hoej[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    // The five unassigned bytes pass through as their C1 control code points,
    // so every byte survives a round trip.
    if (cp >= 0x80 && cp <= 0x9F && Cp1252Hoej[cp - 0x80] == 0)
        return static_cast<unsigned char>(cp);
    return UkendtTegn;
}

/// Decodes UTF-8 into Windows-1252 bytes, calling `ud` for each byte. The
/// lenient mode of the one decoder: each byte that starts no character
/// becomes `UkendtTegn`, so an overlong or cut sequence never turns into
/// the character it imitates.
template <class Ud> constexpr void afkodUtf8(std::string_view utf8, Ud&& ud) {
    while (!utf8.empty()) {
        std::uint32_t cp = 0;
        const std::size_t laengde = Utf8Sekvens(utf8, cp);
        if (laengde == 0) {
            ud(UkendtTegn);
            utf8.remove_prefix(1);
            continue;
        }
        ud(fraKodepunkt(cp));
        utf8.remove_prefix(laengde);
    }
}
} // namespace detail

/// UTF-8 → Windows-1252 bytes.
std::string fraUtf8(std::string_view utf8);
/// Windows-1252 bytes → UTF-8.
std::string tilUtf8(std::string_view cp1252);
template <std::size_t N> std::string tilUtf8(const Tekst<N>& t) {
    return tilUtf8(t.bytes());
}

/// A Danish literal written in UTF-8 in the source, held as Windows-1252:
/// `"Forkert endelse på navnet"_w`.
constexpr NavneTekst operator""_w(const char* s, std::size_t n) {
    NavneTekst ud;
    detail::afkodUtf8(std::string_view(s, n),
                      [&ud](unsigned char c) { ud += static_cast<char>(c); });
    return ud;
}

} // namespace vexa
