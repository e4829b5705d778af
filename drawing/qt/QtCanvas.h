// The canvas on a QPainter: draws on any QPaintDevice (the formula picture is
// a QImage). Texts are black and opaque on the brush colour, so a text covers
// the ends of lines drawn before it; lines are one-pixel and not antialiased,
// as the layouts were drawn for. "Arial" and "Courier New" resolve to the
// metric-compatible Liberation Sans and Liberation Mono.
#pragma once

#include "drawing/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <string>
#include <utility>

class QPaintDevice;

namespace vexa::tegning {

class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(QPaintDevice& enhed);

    void setPen(Farve farve, int bredde) override;
    void setBrush(Farve farve) override;
    void setFont(std::string_view navn, int pixelHoejde) override;
    void moveTo(int x, int y) override;
    Punkt currentPoint() const override { return pen_; }
    void lineTo(int x, int y) override;
    void textOut(int x, int y, std::string_view cp1252) override;
    int textWidth(std::string_view cp1252) override;
    int textHeight(std::string_view cp1252) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void setClip(int x1, int y1, int x2, int y2) override;

    QPainter& painter() { return painter_; }

  private:
    struct Skrift {
        QFont font;
        QFontMetrics maal;
    };
    const Skrift& skrift(std::string_view navn, int pixelHoejde);
    /// The current font, resolving the default on first need.
    const Skrift& aktuel();
    /// The width of a text in the current font; shaping a text is the dearest
    /// step of a drawing, and a formula repeats a handful of texts.
    int bredde(std::string_view cp1252);

    QPainter painter_;
    QColor brush_{192, 192, 192};
    Punkt pen_{};
    // Fonts by (name, height): resolving a font is far slower than drawing.
    std::map<std::pair<std::string, int>, Skrift> skrifter_;
    const Skrift* aktuel_ = nullptr;
    std::map<std::pair<const Skrift*, std::string>, int, std::less<>> bredder_;
};

} // namespace vexa::tegning
