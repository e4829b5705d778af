#include "drawing/overviews/Logo.h"

#include "drawing/overviews/Sekskant.h"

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
    TegnSekskant(c, 60, 44, 40);
    // The aromatic circle, red inside.
    c.ellipse(32, 17, 88, 71);
}

} // namespace vexa::tegning
