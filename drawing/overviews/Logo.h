// The About box's logo: a yellow benzene ring on red, drawn by both front ends.
#pragma once

#include "drawing/canvas/Canvas.h"

namespace vexa::tegning {

inline constexpr int LogoBredde = 120;
inline constexpr int LogoHoejde = 88;

/// Draws the logo on a picture of LogoBredde x LogoHoejde pixels.
void TegnLogo(Canvas& c);

} // namespace vexa::tegning
