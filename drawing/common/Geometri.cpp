/*
 * Scales layout units to pixels and back in long double, rounding once per conversion through
 * Afrund, so a round trip can be off.
 */
#include "drawing/common/Geometri.h"

#include <cassert>
#include <cfenv>
#include <cmath>

namespace vexa::tegning {

int Afrund(long double z) {
    // nearbyint follows the current rounding mode, which nothing in the
    // program changes from round-to-nearest-even.
    assert(std::fegetround() == FE_TONEAREST);
    return static_cast<int>(std::nearbyint(z));
}

int SkridtX(const Geometri& g, int dx) {
    return Afrund(static_cast<long double>(dx) * g.SkaermBredde * 0.00125L);
}

int SkridtY(const Geometri& g, int dy) {
    return Afrund(static_cast<long double>(dy) * g.SkaermHoejde / 600.0L);
}

int PixelX(const Geometri& g, int x) {
    return SkridtX(g, x);
}

int PixelY(const Geometri& g, int y) {
    // Only the distance from the centre line scales: with SkaermHoejde 1200 and Midtlinje 196, y
    // 206 gives 196 + 20 = 216.
    return g.Midtlinje + SkridtY(g, y - g.Midtlinje);
}

int VirtuelX(const Geometri& g, int pixelX) {
    return Afrund(static_cast<long double>(pixelX) * 800.0L / g.SkaermBredde);
}

// Reverses SkridtY, not PixelY, as Midtlinje is not subtracted; SkaermHoejde must be nonzero.
int VirtuelY(const Geometri& g, int pixelY) {
    return Afrund(static_cast<long double>(pixelY) * 600.0L / g.SkaermHoejde);
}

} // namespace vexa::tegning
