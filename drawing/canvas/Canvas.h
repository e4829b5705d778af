// The small drawing surface the program's pictures are written against, each by
// one routine for every device: the condensed and the skeletal formula, the
// worked solution's steps, the builder in which a student draws a molecule, the
// two overview windows, the About box's logo, the plots of "Min udvikling" and
// the class report, the formulas of the exercise sheet and the printed top-ten
// list. The backends: the Qt canvas paints on any paint device or with a
// painter the caller has (a picture, a printed page, a PDF); the HTML canvas on
// a 2D context of the page's, on a <canvas> or off the page; the SVG canvas
// writes a picture for the tool; the recording canvas, with fixed text metrics,
// lets tests check coordinates exactly; the measuring canvas (`Omfangsmaaler`)
// finds how far a drawing reaches, and the moved canvas (`FlyttetCanvas`) draws
// elsewhere. The SVG, measuring and moved canvases measure texts by the canvas
// they are given.
//
// Coordinates are whole pixels of the picture's layout; a device of another
// resolution (a printer, a dense screen) scales the canvas from outside.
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

/// The weight of a font: the pictures are drawn in the normal one; the printed
/// top-ten list, like the top-ten dialog's list, is bold.
enum class Skriftvaegt { Normal, Fed };

namespace farver {
inline constexpr Farve Sort{0, 0, 0};
inline constexpr Farve Hvid{255, 255, 255};
inline constexpr Farve Soelv{192, 192, 192}; // the picture's background ("silver")
} // namespace farver

class Canvas {
  public:
    virtual ~Canvas() = default;

    /// Colour and width in pixels (at least 1) of lines and outlines.
    virtual void setPen(Farve farve, int bredde) = 0;
    /// Fill colour of rectangles and ellipses, and the opaque background of texts.
    virtual void setBrush(Farve farve) = 0;
    /// Font by family name ("Arial", "Courier New", ...), height in pixels and
    /// weight. A positive height is the full character cell (ascent + descent,
    /// the height `textHeight` reports); a negative one is the character height
    /// without internal leading (the font's em size). Texts are measured in
    /// the weight they are drawn in: a bold text is wider. Until a font is
    /// set it is "Arial" 15 in the normal weight.
    virtual void setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) = 0;
    /// The normal weight. (A backend says `using Canvas::setFont;` to keep it.)
    void setFont(std::string_view navn, int pixelHoejde) {
        setFont(navn, pixelHoejde, Skriftvaegt::Normal);
    }

    virtual void moveTo(int x, int y) = 0;
    /// The current point in pixels; the layouts step relative to it.
    virtual Punkt currentPoint() const = 0;
    /// A line from the current point to (x, y), which becomes the current point.
    virtual void lineTo(int x, int y) = 0;
    /// Draws a Windows-1252 text in black with its top left at (x, y), opaque
    /// on the brush colour (its box covers what was drawn there before), and
    /// leaves the current point at the text's top right.
    virtual void textOut(int x, int y, std::string_view cp1252) = 0;
    /// The text's advance in the current font, rounded to whole pixels.
    virtual int textWidth(std::string_view cp1252) = 0;
    /// The current font's character cell (ascent + descent), whatever the text.
    virtual int textHeight(std::string_view cp1252) = 0;
    /// Outlined with the pen and filled with the brush; like the classic window
    /// system's rectangle the right and bottom edges (x2, y2) are excluded, so
    /// (0, 0, w, h) covers exactly a w x h picture.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    /// The ellipse inscribed in the box, with the same edge rule as `rectangle`.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    /// Restricts what is drawn from now on to the rectangle, in place of any
    /// earlier clip. (The SVG canvas draws only its picture and ignores it;
    /// the measuring canvas measures the whole drawing.)
    virtual void setClip(int x1, int y1, int x2, int y2) = 0;
};

} // namespace vexa::tegning
