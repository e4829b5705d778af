// A canvas that passes everything on to another, moved by a fixed step: a
// layout whose positions are fixed in the picture (the condensed ring
// formula's centre) can so be drawn elsewhere.
#pragma once

#include "drawing/canvas/Canvas.h"

namespace vexa::tegning {

class FlyttetCanvas : public Canvas {
  public:
    FlyttetCanvas(Canvas& maal, int dx, int dy) : maal_(maal), dx_(dx), dy_(dy) {}

    void setPen(Farve farve, int bredde) override { maal_.setPen(farve, bredde); }
    void setBrush(Farve farve) override { maal_.setBrush(farve); }
    using Canvas::setFont;
    void setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) override {
        maal_.setFont(navn, pixelHoejde, vaegt);
    }
    void moveTo(int x, int y) override { maal_.moveTo(x + dx_, y + dy_); }
    Punkt currentPoint() const override {
        const Punkt p = maal_.currentPoint();
        return {p.x - dx_, p.y - dy_};
    }
    void lineTo(int x, int y) override { maal_.lineTo(x + dx_, y + dy_); }
    void textOut(int x, int y, std::string_view cp1252) override {
        maal_.textOut(x + dx_, y + dy_, cp1252);
    }
    int textWidth(std::string_view cp1252) override { return maal_.textWidth(cp1252); }
    int textHeight(std::string_view cp1252) override { return maal_.textHeight(cp1252); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        maal_.rectangle(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    }
    void ellipse(int x1, int y1, int x2, int y2) override {
        maal_.ellipse(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    }
    void setClip(int x1, int y1, int x2, int y2) override {
        maal_.setClip(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    }

  private:
    Canvas& maal_;
    int dx_, dy_;
};

} // namespace vexa::tegning
