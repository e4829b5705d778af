// The canvas on a 2D context of the browser build, a <canvas> element's or an
// OffscreenCanvas's (the printed top-ten list is drawn off the page).
// Every call goes to the page's CanvasRenderingContext2D; text widths and
// heights come from the browser's own measureText, so the layouts place their
// texts by the fonts the page really shows. "Arial" and "Courier New" resolve (`Skriftfamilie`)
// to the metric-compatible Liberation Sans and Liberation Mono, which the page
// ships as web fonts.
//
// Coordinates are the layout's pixels. The page sets the context's transform
// beforehand (the picture's size on the page times the screen's pixel ratio),
// so lines and texts are drawn at the device's full resolution. As on the
// classic window system, a line covers the pixels from its start up to but
// not including its end, and texts are black and opaque on the brush colour.
#pragma once

#include "drawing/canvas/Canvas.h"

#include <emscripten/val.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace vexa::tegning {

/// The browser's text metrics, kept from one drawing to the next: measuring
/// is the dearest step of a drawing, and every formula repeats a handful of
/// fonts and texts. Metrics do not depend on the context's transform; they
/// are kept as first measured, so the page draws only once its web fonts have
/// loaded (a fallback font's metrics would stay).
class Tekstmaal {
  public:
    struct Skrift {
        std::string css; ///< the CSS font shorthand, e.g. `bold 13px "Liberation Sans"`
        int ascent = 0;
        int hoejde = 0; ///< ascent + descent, the character cell
    };

  private:
    friend class HtmlCanvas;
    // Fonts by (name, height, weight) and widths by (font, text).
    std::map<std::tuple<std::string, int, Skriftvaegt>, Skrift> skrifter_;
    std::map<std::pair<const Skrift*, std::string>, int, std::less<>> bredder_;
};

class HtmlCanvas : public Canvas {
  public:
    /// Saves the context's state; the destructor restores it, so a drawing
    /// leaves the page's transform as it found it.
    HtmlCanvas(emscripten::val kontekst, Tekstmaal& maal);
    ~HtmlCanvas() override;
    HtmlCanvas(const HtmlCanvas&) = delete;
    HtmlCanvas& operator=(const HtmlCanvas&) = delete;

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

  private:
    using Skrift = Tekstmaal::Skrift;
    const Skrift& skrift(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt);
    /// The line ends, corners and text baseline every drawing assumes; the
    /// context's saved state may have others.
    void grundindstil();
    /// Makes `aktuel_` the context's font.
    void brugSkrift();
    /// Strokes the lines collected since the last drawing of anything else:
    /// one path for a run of lines is far cheaper than one per line.
    void tegnLinjer();
    /// Gives the context the pen (for strokes) or the brush (for fills).
    void brugPen();
    void brugFyld(const std::string& farve);
    /// Centre offset of the pen's lines: an odd width is centred on a pixel.
    double forskydning() const { return penBredde_ % 2 == 1 ? 0.5 : 0.0; }

    emscripten::val ctx_;
    Punkt pen_{};
    std::string penFarve_ = "rgb(0,0,0)";
    int penBredde_ = 1;
    std::string brushFarve_ = "rgb(192,192,192)";
    bool linjerAabne_ = false;

    // What the context holds now, so that unchanged settings are not sent
    // again; emptied when the clip restores the context's saved state.
    std::string ctxFont_;
    std::string ctxFyld_;
    std::string ctxStreg_;
    int ctxBredde_ = 0;

    Tekstmaal& maal_;
    const Skrift* aktuel_ = nullptr;
};

} // namespace vexa::tegning
