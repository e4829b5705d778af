/*
 * Converts whole strings between UTF-8 and Windows-1252, using the decoder and the table of high
 * bytes in the header.
 */
#include "Windows1252.h"

namespace vexa {

std::string fraUtf8(std::string_view utf8) {
    std::string ud;
    // Decoding yields at most one byte per input byte, so this capacity is enough.
    ud.reserve(utf8.size());
    detail::afkodUtf8(utf8, [&ud](unsigned char c) { ud.push_back(static_cast<char>(c)); });
    return ud;
}

std::string tilUtf8(std::string_view cp1252) {
    std::string ud;
    ud.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char tegn : cp1252) {
        const auto b = static_cast<unsigned char>(tegn);
        std::uint32_t cp = b;
        // An unassigned byte keeps its own value: 0x80 becomes U+20AC, written E2 82 AC, while
        // 0x81 stays U+0081, written C2 81.
        if (b >= 0x80 && b <= 0x9F && detail::Cp1252Hoej[b - 0x80] != 0)
            cp = detail::Cp1252Hoej[b - 0x80];
        if (cp < 0x80) {
            ud.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            ud.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            ud.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            ud.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            ud.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            ud.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return ud;
}

} // namespace vexa
