// A canvas that draws nothing and records every call, for tests that compare
// coordinates. Its text metrics are fixed and simple: a text is as many
// characters wide as half the font height each, and as high as the font, in
// either weight.
#pragma once

#include "drawing/canvas/Canvas.h"

#include <string>
#include <vector>

namespace vexa::tegning {

struct Aftryk {
    enum class Art { Pen, Brush, Font, MoveTo, LineTo, Text, Rectangle, Ellipse, Clip };
    Art art = Art::MoveTo;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;      ///< point, line (from, to) or box
    std::string tekst;                       ///< text drawn, or font name
    int stoerrelse = 0;                      ///< pen width, or font height of a text or font
    Skriftvaegt vaegt = Skriftvaegt::Normal; ///< of a text or font
    Farve farve{};
};

class RecordingCanvas : public Canvas {
  public:
    struct Linje {
        Punkt fra, til;
        friend bool operator==(const Linje&, const Linje&) = default;
    };
    struct Tekststed {
        Punkt p; ///< top left
        std::string tekst;
        int hoejde = 0; ///< font height it was drawn in
        Skriftvaegt vaegt = Skriftvaegt::Normal;
    };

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

    const std::vector<Aftryk>& aftryk() const { return aftryk_; }
    /// Every line drawn, in order.
    std::vector<Linje> linjer() const;
    /// Every text drawn, in order.
    std::vector<Tekststed> tekster() const;
    void glem() { aftryk_.clear(); }

  private:
    int hoejde() const { return fontHoejde_ < 0 ? -fontHoejde_ : fontHoejde_; }

    std::vector<Aftryk> aftryk_;
    Punkt pen_{};
    int fontHoejde_ = 15;
    Skriftvaegt vaegt_ = Skriftvaegt::Normal;
};

} // namespace vexa::tegning
