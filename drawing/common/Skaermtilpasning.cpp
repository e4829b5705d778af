/*
 * Picks one of four fixed window layouts for a screen size and turns the chosen row into the
 * geometry that the formula is drawn with.
 */
#include "drawing/common/Skaermtilpasning.h"

#include <array>

namespace vexa::tegning {

namespace {

// Smallest first; the 640 row keeps the praise line's design font (-17).
constexpr std::array<Skaermtilpasning, 4> Tabel{{
    {640, 480, 625, 298, 329, -17, 345, -12, 360, 620, 11, 13},
    {800, 600, 764, 399, 429, -16, 449, -16, 468, 759, 13, 15},
    {1024, 768, 1010, 556, 591, -18, 613, -18, 635, 1010, 15, 18},
    {1280, 1024, 1250, 810, 840, -18, 865, -18, 890, 1250, 18, 24},
}};

} // namespace

Geometri Skaermtilpasning::geometri() const {
    Geometri g;
    g.BilledBredde = GrafikfeltBredde;
    g.BilledHoejde = GrafikfeltHoejde;
    g.Midtlinje = GrafikfeltHoejde / 2 - 3;
    g.Tegnhoejde = Tegnhoejde;
    g.Indekshoejde = Indekshoejde;
    g.SkaermBredde = SkaermBredde;
    g.SkaermHoejde = SkaermHoejde;
    return g;
}

Skaermtilpasning VaelgSkaermtilpasning(int skaermBredde, int skaermHoejde) {
    Skaermtilpasning valgt = Tabel.front();
    // The last row that fits wins, so the order of the table matters: 1100 x 800 passes the 640,
    // 800 and 1024 rows and gets the 1024 one.
    for (const auto& raekke : Tabel)
        if (raekke.SkaermBredde <= skaermBredde && raekke.SkaermHoejde <= skaermHoejde)
            valgt = raekke;
    return valgt;
}

} // namespace vexa::tegning
