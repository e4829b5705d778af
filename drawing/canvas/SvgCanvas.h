// A canvas that writes what is drawn on it as an SVG picture, for teachers'
// worksheets. It has no fonts of its own: another canvas answers the text
// widths and heights, so the layout is the one the program draws.
#pragma once

#include "drawing/canvas/Canvas.h"

#include <string>

namespace vexa::tegning {

class SvgCanvas : public Canvas {
  public:
    SvgCanvas(Canvas& tekstmaal, int bredde, int hoejde);

    void setPen(Farve farve, int bredde) override;
    void setBrush(Farve farve) override { brush_ = farve; }
    using Canvas::setFont;
    void setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) override;
    void moveTo(int x, int y) override { pen_ = {x, y}; }
    Punkt currentPoint() const override { return pen_; }
    void lineTo(int x, int y) override;
    void textOut(int x, int y, std::string_view cp1252) override;
    int textWidth(std::string_view cp1252) override { return maal_.textWidth(cp1252); }
    int textHeight(std::string_view cp1252) override { return maal_.textHeight(cp1252); }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    /// Only the picture itself is drawn; a clip to it changes nothing.
    void setClip(int, int, int, int) override {}

    /// The whole SVG document.
    std::string svg() const;

  private:
    Canvas& maal_;
    int bredde_, hoejde_;
    std::string krop_;
    Punkt pen_{};
    Farve penfarve_{};
    int penbredde_ = 1;
    Farve brush_ = farver::Hvid;
    std::string skrift_ = "Arial";
    int skrifthoejde_ = 15;
    Skriftvaegt vaegt_ = Skriftvaegt::Normal;
};

} // namespace vexa::tegning
