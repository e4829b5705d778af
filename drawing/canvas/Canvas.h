// The small drawing surface the program's pictures are written against, each
// by one routine for every device: the condensed and the skeletal formula, the
// two overview windows, the About box's logo, the plots of "Min udvikling" and
// the class report, and the formulas of the exercise sheet. (The printed
// top-ten list is still painted twice: by QPainter in the program and by the
// page's print style.) The backends: the Qt canvas paints on any paint device
// or with a painter the caller has (a picture, a printed page); the HTML
// canvas on the page's <canvas>; the SVG canvas writes a picture for the
// tool; the recording canvas, with fixed text metrics, lets tests check
// coordinates exactly; the measuring canvas (`Omfangsmaaler`) finds how far a
// drawing reaches, and the moved canvas (`FlyttetCanvas`) draws elsewhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa::tegning {

struct Farve {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Farve&, const Farve&) = default;
};

struct Punkt {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Punkt&, const Punkt&) = default;
};

namespace farver {
inline constexpr Farve Sort{0, 0, 0};
inline constexpr Farve Hvid{255, 255, 255};
inline constexpr Farve Soelv{192, 192, 192}; // the picture's background ("silver")
} // namespace farver

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void setPen(Farve farve, int bredde) = 0;
    /// Fill colour of rectangles and ellipses, and the opaque background of texts.
    virtual void setBrush(Farve farve) = 0;
    /// Font by family name ("Arial", "Courier New", ...) and height in pixels.
    /// A positive height is the full character cell (ascent + descent, the
    /// height `textHeight` reports); a negative one is the character height
    /// without internal leading (the font's em size).
    virtual void setFont(std::string_view navn, int pixelHoejde) = 0;

    virtual void moveTo(int x, int y) = 0;
    /// The current point in pixels; the layouts step relative to it.
    virtual Punkt currentPoint() const = 0;
    /// A line from the current point to (x, y), which becomes the current point.
    virtual void lineTo(int x, int y) = 0;
    /// Draws a Windows-1252 text with its top left at (x, y) and leaves the
    /// current point at the text's top right.
    virtual void textOut(int x, int y, std::string_view cp1252) = 0;
    virtual int textWidth(std::string_view cp1252) = 0;
    virtual int textHeight(std::string_view cp1252) = 0;
    /// Outlined with the pen and filled with the brush; like the classic window
    /// system's rectangle the right and bottom edges (x2, y2) are excluded, so
    /// (0, 0, w, h) covers exactly a w x h picture.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    /// The ellipse inscribed in the box, with the same edge rule as `rectangle`.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    /// Restricts drawing to the rectangle.
    virtual void setClip(int x1, int y1, int x2, int y2) = 0;
};

} // namespace vexa::tegning
