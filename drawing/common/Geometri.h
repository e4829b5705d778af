// The drawing geometry of the formula picture and the mapping from the virtual
// 800 x 600 layout units to pixels.
//
// Every layout is written in virtual units so that one layout serves every
// screen. Horizontal positions scale by the nominal screen width / 800;
// vertical positions are taken relative to the picture's centre line and scale
// by the nominal screen height / 600. All roundings go to the nearest integer
// with halves to the even neighbour, computed in extended precision.
#pragma once

namespace vexa::tegning {

struct Geometri {
    int BilledBredde = 764; ///< right edge (pixels) of the picture's clip rectangle
    int BilledHoejde = 399; ///< bottom edge (pixels) of the picture's clip rectangle
    int Midtlinje = 196;    ///< pixel row of the drawing's centre line
    int Tegnhoejde = 15;    ///< font height (pixels) of atom texts
    int Indekshoejde = 13;  ///< font height (pixels) of texts that begin with a digit
    int SkaermBredde = 800; ///< width of the nominal screen the layout is scaled to
    int SkaermHoejde = 600; ///< height of the nominal screen the layout is scaled to

    friend constexpr bool operator==(const Geometri&, const Geometri&) = default;
};

/// z rounded to the nearest integer, halves to the even neighbour.
int Afrund(long double z);

/// Absolute virtual x -> pixel x.
int PixelX(const Geometri& g, int x);
/// Absolute virtual y (`Midtlinje` + v) -> pixel y (`Midtlinje` + mapped v).
int PixelY(const Geometri& g, int y);
/// Relative virtual steps -> pixel steps.
int SkridtX(const Geometri& g, int dx);
int SkridtY(const Geometri& g, int dy);
/// Pixel width or x -> virtual units.
int VirtuelX(const Geometri& g, int pixelX);
/// Pixel height -> virtual units.
int VirtuelY(const Geometri& g, int pixelY);

} // namespace vexa::tegning
