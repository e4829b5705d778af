// The About box's logo: a yellow benzene ring on red.
#pragma once

#include "drawing/Canvas.h"

namespace vexa::app {

inline constexpr int LogoBredde = 120;
inline constexpr int LogoHoejde = 88;

/// Draws the logo on a picture of LogoBredde x LogoHoejde pixels.
void TegnLogo(tegning::Canvas& c);

} // namespace vexa::app
