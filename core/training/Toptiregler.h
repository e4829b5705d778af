// The rules of the top-ten dialog that need no window: where a total enters
// the list, the insertion, and the percentage as the result line writes it.
#pragma once

#include "state/Tekst.h"
#include "state/ToptiRaekke.h"

#include <cstdint>
#include <string>

namespace vexa {

struct Placering {
    /// The total enters the list.
    bool PaaListen = false;
    /// The row the name goes to; 10 and of no meaning when not on the list.
    std::int32_t Plads = 10;
};

/// The first of rows 1..10 whose points are strictly less than `total`:
/// equal points place the new entry below the older ones.
Placering FindPlads(const ToptiTabel& topti, std::int32_t total);

/// Moves rows `plads`..10 down one row (row 10 into the spare row 11) and
/// writes the name and the total at row `plads`.
void IndsaetIListen(ToptiTabel& topti, std::int32_t plads, const Tekst<100>& navn,
                    std::int32_t total);

/// total * 100 / mulig with one decimal, a half rounded away from zero,
/// right-aligned in 5 characters: " 66.7", "100.0", "  0.0". `mulig` > 0.
std::string Procent(std::int32_t total, std::int32_t mulig);

/// A row's points as the printed list shows them: right-aligned in ten
/// characters, "       259", so that the figures of the column end together.
std::string Udskriftspoint(std::int32_t point);

/// Where the printed list stands on its page, in the dots of a 300-dpi
/// printer: the heading's top left corner, the names' left edge, the rows'
/// start (row i's top at `RaekkeStart` + i times the text's height and
/// `Linjeafstand`), and how far right of the widest name the column of
/// points ends.
namespace udskrift {
inline constexpr int Prikker = 300; // per inch
inline constexpr int Venstre = 100;
inline constexpr int OverskriftTop = 100;
inline constexpr int RaekkeStart = 200;
inline constexpr int Linjeafstand = 20;
inline constexpr int PointkolonneSlut = 600;
} // namespace udskrift

} // namespace vexa
