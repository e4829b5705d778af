// The pen and text operations every formula layout is a sequence of.
//
// Coordinates are virtual units (see Geometri.h); the pen is the canvas's
// current point in pixels, so every relative step starts from wherever the
// last line or text left it. Atom texts are drawn in the atom font, texts that
// begin with a digit (the subscripts) in the smaller digit font.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"

#include <string_view>

namespace vexa::tegning {

class Primitiver {
  public:
    Primitiver(Canvas& canvas, const Geometri& geometri) : canvas_(canvas), g_(geometri) {}

    /// Silver over the whole picture, frame included; the pen ends black.
    void RydBillede();
    /// Moves the pen to the absolute virtual point.
    void GaaTil(int x, int y);
    /// A line from the pen to the absolute virtual point.
    void TegnTil(int x, int y);
    /// Moves the pen by a virtual step.
    void Flyt(int dx, int dy);
    /// A line from the pen by a virtual step.
    void Streg(int dx, int dy);
    /// Sets the font for `tekst` and returns the width of its first 5
    /// characters in virtual units.
    int Tekstbredde(std::string_view tekst);
    /// Draws `tekst` (at most 30 characters) with its top left at the pen plus
    /// the step; the pen ends at its top right. Returns `Tekstbredde(tekst)`.
    int Tekst(int dx, int dy, std::string_view tekst);
    /// "C" with n hydrogens: C, CH, CH with subscript n. The pen ends 6 units
    /// below the text top, as after every subscript.
    void Kulstof(int n);
    void Methyl();
    /// "I" with its serifs, so that it is not read as a bond, where
    /// `Tekst(0, 0, "I")` would write it; the pen ends at its top right.
    void Iod();
    void Nitro();
    void Amino();

    Canvas& canvas() const { return canvas_; }
    const Geometri& geometri() const { return g_; }

  private:
    Canvas& canvas_;
    Geometri g_;
};

} // namespace vexa::tegning
