#include "Visning.h"

#include "state/Utf8.h"

#include "state/Windows1252.h"

namespace vexa::cli {

namespace {

/// `b` in two hex digits after `forled`: \x for a byte, \u00 for a code point.
void hex(std::string& ud, unsigned char b, const char* forled = "\\x") {
    static constexpr char cifre[] = "0123456789abcdef";
    ud += forled;
    ud += cifre[b >> 4];
    ud += cifre[b & 0xF];
}

/// C0 controls, DEL and the C1 controls U+0080..U+009F.
bool erStyretegn(std::uint32_t kodepunkt) {
    return kodepunkt < 0x20 || (kodepunkt >= 0x7F && kodepunkt <= 0x9F);
}

} // namespace

std::string visNavn(std::string_view cp1252) {
    std::string ud;
    for (const char tegn : cp1252) {
        const auto b = static_cast<unsigned char>(tegn);
        if (b == '\\')
            ud += "\\\\";
        else if (b < 0x20 || b == 0x7F)
            hex(ud, b);
        else if (const std::string utf8 = tilUtf8(std::string_view(&tegn, 1));
                 utf8.size() == 2 && static_cast<unsigned char>(utf8[0]) == 0xC2 &&
                 static_cast<unsigned char>(utf8[1]) <= 0x9F)
            hex(ud, b); // one of the five bytes the code page leaves as a C1 control
        else
            ud += utf8;
    }
    return ud;
}

std::string visFilnavn(std::string_view bytes) {
    std::string ud;
    while (!bytes.empty()) {
        std::uint32_t kodepunkt = 0;
        const std::size_t laengde = Utf8Sekvens(bytes, kodepunkt);
        if (laengde == 0) {
            hex(ud, static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        if (kodepunkt == '\\') {
            ud += "\\\\";
        } else if (erStyretegn(kodepunkt) && kodepunkt < 0x80) {
            hex(ud, static_cast<unsigned char>(kodepunkt));
        } else if (erStyretegn(kodepunkt)) { // C1: by its code point, unlike a stray byte
            hex(ud, static_cast<unsigned char>(kodepunkt), "\\u00");
        } else {
            ud.append(bytes.substr(0, laengde));
        }
        bytes.remove_prefix(laengde);
    }
    return ud;
}

int antalTegn(std::string_view utf8) {
    int n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace vexa::cli
