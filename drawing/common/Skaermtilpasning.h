// How the main window and the formula picture adapt to the screen.
//
// Four layouts exist, each made for one nominal screen (640 x 480, 800 x 600,
// 1024 x 768, 1280 x 1024). The chosen layout is the largest whose nominal
// screen fits the available screen in both width and height, or the smallest
// when none fits; the formula is then scaled to that nominal screen, never to
// the real one, so it always fits its picture.
#pragma once

#include "drawing/common/Geometri.h"

namespace vexa::tegning {

struct Skaermtilpasning {
    int SkaermBredde = 800; ///< the nominal screen of this layout
    int SkaermHoejde = 600;
    int GrafikfeltBredde = 764;
    int GrafikfeltHoejde = 399;
    int RosRisTop = 429;
    int RosRisFonthoejde = -16; ///< negative: character height in pixels
    int LedetxtTop = 449;
    int LedetxtFonthoejde = -16;
    int Edit1Top = 468;
    int Edit1Bredde = 759;
    int Indekshoejde = 13;
    int Tegnhoejde = 15;

    /// The drawing geometry for this layout; `Midtlinje` is the picture
    /// height div 2 - 3.
    Geometri geometri() const;

    friend constexpr bool operator==(const Skaermtilpasning&, const Skaermtilpasning&) = default;
};

/// The layout for an available screen of the given size in pixels.
Skaermtilpasning VaelgSkaermtilpasning(int skaermBredde, int skaermHoejde);

} // namespace vexa::tegning
