// The naming vocabulary: constant tables shared by the name builder, the
// evaluator and the drawing. Fixed when the program is built.
#pragma once

#include "IndeksTabel.h"
#include "Tekst.h"

#include <cstdint>

namespace vexa {

/// Substituent names by side-group code 1..15 (14 "hydroxy", 15 "Ø" sorts last).
extern const IndeksTabel<Tekst<10>, 1, 15> Sidegruppenavne;

/// Side-group codes 1..13 in the order their names are cited.
inline constexpr IndeksTabel<std::uint8_t, 1, 13> AlfabetiskOrden{13, 1, 8,  2, 5,  3, 9,
                                                                  7,  4, 12, 6, 10, 11};

/// Chain stems by number of carbons 1..12.
extern const IndeksTabel<Tekst<5>, 1, 12> Stammer;

/// Multiplier prefixes by count 1..20 ("" for one). Counts beyond ten occur at
/// the hardest level with few kinds allowed, so the table goes on to twenty.
extern const IndeksTabel<Tekst<10>, 1, 20> Talord;

/// Rank of the alkyl groups by side-group code 0..15; 0 for everything else.
inline constexpr IndeksTabel<std::uint8_t, 0, 15> Alkylrang{0, 0, 0, 0, 1, 2, 5, 3,
                                                            8, 7, 6, 4, 0, 0, 0, 0};

/// A set of 8-bit characters.
class Tegnmaengde {
  public:
    constexpr Tegnmaengde() = default;
    constexpr bool indeholder(unsigned char c) const { return (bits_[c >> 6] >> (c & 63)) & 1U; }
    constexpr void tilfoej(unsigned char c) { bits_[c >> 6] |= (std::uint64_t{1} << (c & 63)); }
    constexpr void tilfoej(unsigned char fra, unsigned char til) {
        for (int c = fra; c <= til; ++c)
            tilfoej(static_cast<unsigned char>(c));
    }
    constexpr Tegnmaengde operator|(const Tegnmaengde& a) const {
        Tegnmaengde ud = *this;
        for (int i = 0; i < 4; ++i)
            ud.bits_[i] |= a.bits_[i];
        return ud;
    }
    friend constexpr bool operator==(const Tegnmaengde&, const Tegnmaengde&) = default;

  private:
    std::uint64_t bits_[4]{};
};

namespace detail {
constexpr Tegnmaengde lavCifre() {
    Tegnmaengde m;
    m.tilfoej('0', '9');
    return m;
}
constexpr Tegnmaengde lavBogstaver() {
    Tegnmaengde m;
    m.tilfoej('A', 'Z');
    m.tilfoej('a', 'z');
    for (const unsigned char c : {197, 198, 216, 220, 229, 230, 248, 252})
        m.tilfoej(c);
    return m;
}
constexpr Tegnmaengde lavSkilletegn() {
    Tegnmaengde m;
    m.tilfoej(',');
    m.tilfoej('-');
    return m;
}
} // namespace detail

/// The lower-case form of one character, as the judge lower-cases an
/// answer and the name reader a name: 'A'..'Z' and the capitals Ä Å Æ Ö Ø Ü.
constexpr unsigned char SmaaBogstav(unsigned char c) {
    switch (c) {
    case 0xC4: // Ä
    case 0xC5: // Å
    case 0xC6: // Æ
    case 0xD6: // Ö
    case 0xD8: // Ø
    case 0xDC: // Ü
        return static_cast<unsigned char>(c + 0x20);
    default:
        return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
    }
}

inline constexpr Tegnmaengde Cifre = detail::lavCifre();
inline constexpr Tegnmaengde Bogstaver = detail::lavBogstaver();
inline constexpr Tegnmaengde Skilletegn = detail::lavSkilletegn();

} // namespace vexa
