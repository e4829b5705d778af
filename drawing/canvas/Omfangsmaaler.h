// A canvas that draws nothing and finds how far a drawing reaches: the box
// around every line, text, rectangle and ellipse drawn on it. Texts are
// measured by another canvas, so the box fits the fonts the drawing will
// really be drawn in. A printed page uses it to scale a formula into its cell.
#pragma once

#include "drawing/canvas/Canvas.h"

namespace vexa::tegning {

/// A box in pixels; (x1, y1) inclusive, (x2, y2) exclusive.
struct Omfang {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool tomt = true; ///< nothing was drawn
    int bredde() const { return x2 - x1; }
    int hoejde() const { return y2 - y1; }
    friend constexpr bool operator==(const Omfang&, const Omfang&) = default;
};

class Omfangsmaaler : public Canvas {
  public:
    /// `maaler` answers the text widths and heights; nothing is drawn on it,
    /// but its font and weight follow `setFont`.
    explicit Omfangsmaaler(Canvas& maaler) : maaler_(maaler) {}

    void setPen(Farve, int bredde) override { penbredde_ = bredde < 1 ? 1 : bredde; }
    void setBrush(Farve) override {}
    using Canvas::setFont;
    void setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) override;
    void moveTo(int x, int y) override { pen_ = {x, y}; }
    Punkt currentPoint() const override { return pen_; }
    void lineTo(int x, int y) override;
    void textOut(int x, int y, std::string_view cp1252) override;
    int textWidth(std::string_view cp1252) override;
    int textHeight(std::string_view cp1252) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    /// Clipping is left out: the box is of what the drawing would draw.
    void setClip(int, int, int, int) override {}

    const Omfang& omfang() const { return omfang_; }

  private:
    void medtag(int x1, int y1, int x2, int y2);

    Canvas& maaler_;
    Punkt pen_{};
    int penbredde_ = 1;
    Omfang omfang_{};
};

} // namespace vexa::tegning
