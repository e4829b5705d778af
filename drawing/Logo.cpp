#include "drawing/Logo.h"

#include <cmath>
#include <numbers>

namespace vexa::tegning {

void TegnLogo(Canvas& c) {
    constexpr Farve Roed{255, 0, 0};
    constexpr Farve Gul{255, 255, 0};

    // Red with the picture's default thin black frame.
    c.setPen(farver::Sort, 1);
    c.setBrush(Roed);
    c.rectangle(0, 0, LogoBredde, LogoHoejde);

    // The hexagon around (60, 44), flat top and bottom.
    c.setPen(Gul, 3);
    c.moveTo(20, 44);
    for (int i = 1; i <= 6; ++i) {
        const double v = i * std::numbers::pi / 3.0;
        const int cx = static_cast<int>(std::lround(40.0 * std::cos(v + std::numbers::pi)));
        const int sy = static_cast<int>(std::lround(40.0 * std::sin(v)));
        c.lineTo(60 + cx, 44 - sy);
    }
    // The aromatic circle, red inside.
    c.ellipse(32, 17, 88, 71);
}

} // namespace vexa::tegning
