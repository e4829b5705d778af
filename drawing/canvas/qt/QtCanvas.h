// The canvas on a QPainter: draws on any QPaintDevice (the formula picture is
// a QImage), or with a painter the caller already has (a printed page, where
// the formula is one of several things on the page). Texts are black and opaque on the brush
// colour, so a text covers the ends of lines drawn before it; lines have flat ends and are not
// antialiased, as the layouts were drawn for. "Arial" and "Courier New" resolve (`Skriftfamilie`)
// to the metric-compatible Liberation Sans and Liberation Mono.
#pragma once

#include "drawing/canvas/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

class QPaintDevice;

namespace vexa::tegning {

class QtCanvas : public Canvas {
  public:
    /// Paints on `enhed` with a painter of its own.
    explicit QtCanvas(QPaintDevice& enhed);
    /// Paints with `painter`, which must be active and outlive the canvas. The
    /// canvas sets its pen, brush, font and hints; save and restore the
    /// painter around it to keep the caller's.
    explicit QtCanvas(QPainter& painter);

    void setPen(Farve farve, int bredde) override;
    void setBrush(Farve farve) override;
    using Canvas::setFont;
    void setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) override;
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

    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

  private:
    struct Skrift {
        QFont font;
        QFontMetrics maal;
    };
    const Skrift& skrift(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt);
    /// The current font, resolving the default on first need.
    const Skrift& aktuel();
    /// The width of a text in the current font; shaping a text is the dearest
    /// step of a drawing, and a formula repeats a handful of texts.
    int bredde(std::string_view cp1252);

    void begynd();

    std::optional<QPainter> eget_; ///< the painter when the canvas has its own
    QPainter& painter_;
    QColor brush_{192, 192, 192};
    Punkt pen_{};
    // Fonts by (name, height, weight): resolving a font is far slower than drawing.
    std::map<std::tuple<std::string, int, Skriftvaegt>, Skrift> skrifter_;
    const Skrift* aktuel_ = nullptr;
    std::map<std::pair<const Skrift*, std::string>, int, std::less<>> bredder_;
};

} // namespace vexa::tegning
