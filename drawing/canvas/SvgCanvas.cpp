/*
 * Collects SVG elements as text in krop_, in call order, so that later shapes cover earlier ones;
 * svg wraps them in a root element. Pen, brush and font are merely remembered and then written as
 * attributes of the elements that follow. Text sizes come from the canvas given to the
 * constructor, which is held by reference and must outlive this one.
 */
#include "drawing/canvas/SvgCanvas.h"

#include "state/Windows1252.h"

#include <cstdio>

namespace vexa::tegning {

namespace {

std::string farve(Farve f) {
    // Exactly room for the #, six hex digits and the closing zero: 192, 192, 192 becomes #c0c0c0.
    char t[8];
    std::snprintf(t, sizeof t, "#%02x%02x%02x", f.r, f.g, f.b);
    return t;
}

// Works byte by byte, which UTF-8 allows: the bytes of a multi-byte character are all 0x80 or
// higher and never match one of these four. The quote must be escaped too, since the font name
// goes into a quoted attribute.
std::string xml(std::string_view utf8) {
    std::string ud;
    for (const char c : utf8) {
        switch (c) {
        case '&':
            ud += "&amp;";
            break;
        case '<':
            ud += "&lt;";
            break;
        case '>':
            ud += "&gt;";
            break;
        case '"':
            ud += "&quot;";
            break;
        default:
            ud += c;
        }
    }
    return ud;
}

// A pixel line's centre, so that a one-pixel line covers whole pixels.
std::string midt(int v) {
    return std::to_string(v) + ".5";
}

} // namespace

SvgCanvas::SvgCanvas(Canvas& tekstmaal, int bredde, int hoejde)
    : maal_(tekstmaal), bredde_(bredde), hoejde_(hoejde) {}

void SvgCanvas::setPen(Farve farve, int bredde) {
    penfarve_ = farve;
    penbredde_ = bredde < 1 ? 1 : bredde;
}

void SvgCanvas::setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) {
    skrift_ = navn;
    skrifthoejde_ = pixelHoejde;
    vaegt_ = vaegt;
    // Keeps the measuring canvas in the same font, or the background box and pen advance in
    // textOut would not fit the text written.
    maal_.setFont(navn, pixelHoejde, vaegt);
}

void SvgCanvas::lineTo(int x, int y) {
    // The square cap adds half the pen width at each end, so a one-pixel line from x 2 to 5 runs
    // from 2.0 to 6.0 and includes its end pixel.
    krop_ += "<line x1=\"" + midt(pen_.x) + "\" y1=\"" + midt(pen_.y) + "\" x2=\"" + midt(x) +
             "\" y2=\"" + midt(y) + "\" stroke=\"" + farve(penfarve_) + "\" stroke-width=\"" +
             std::to_string(penbredde_) + "\" stroke-linecap=\"square\"/>\n";
    pen_ = {x, y};
}

void SvgCanvas::textOut(int x, int y, std::string_view cp1252) {
    const int b = maal_.textWidth(cp1252);
    const int h = maal_.textHeight(cp1252);
    // Opaque on the brush, as on every other canvas; the baseline at the
    // font's ascent, about four fifths of the character cell.
    krop_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(b) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + farve(brush_) +
             "\"/>\n";
    const int hoejde = skrifthoejde_ < 0 ? -skrifthoejde_ : skrifthoejde_;
    // A negative height is the em size, and the cell is taken as 115 % of it; a positive one is
    // the cell itself. So -20 gives cell 23, baseline y + 18 and font size 20, while 15 gives cell
    // 15, baseline y + 12 and font size 13.
    const int cellehoejde = skrifthoejde_ < 0 ? hoejde * 115 / 100 : hoejde;
    krop_ += "<text x=\"" + std::to_string(x) + "\" y=\"" +
             std::to_string(y + cellehoejde * 81 / 100) + "\" font-family=\"" + xml(skrift_) +
             ", Liberation Sans, sans-serif\" font-size=\"" +
             std::to_string(cellehoejde * 100 / 115) + "px\"" +
             (vaegt_ == Skriftvaegt::Fed ? " font-weight=\"bold\"" : "") + " fill=\"#000000\">" +
             xml(tilUtf8(cp1252)) + "</text>\n";
    pen_ = {x + b, y};
}

void SvgCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    // x2 and y2 lie just outside the box. From x 10 to 20 the outline starts at 10.5 with width 9
    // and ends at 19.5, so its one-unit stroke covers pixels 10 to 19.
    krop_ += "<rect x=\"" + midt(x1) + "\" y=\"" + midt(y1) + "\" width=\"" +
             std::to_string(x2 - x1 - 1) + "\" height=\"" + std::to_string(y2 - y1 - 1) +
             "\" fill=\"" + farve(brush_) + "\" stroke=\"" + farve(penfarve_) + "\"/>\n";
}

void SvgCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    krop_ += "<ellipse cx=\"" + std::to_string((x1 + x2 - 1) / 2.0) + "\" cy=\"" +
             std::to_string((y1 + y2 - 1) / 2.0) + "\" rx=\"" +
             std::to_string((x2 - x1 - 1) / 2.0) + "\" ry=\"" +
             std::to_string((y2 - y1 - 1) / 2.0) + "\" fill=\"" + farve(brush_) + "\" stroke=\"" +
             farve(penfarve_) + "\"/>\n";
}

std::string SvgCanvas::svg() const {
    // Reads the elements collected so far without changing them, so drawing may go on afterwards
    // and a later call returns the longer picture.
    const std::string b = std::to_string(bredde_), h = std::to_string(hoejde_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           b + "\" height=\"" + h + "\" viewBox=\"0 0 " + b + " " + h + "\">\n" + krop_ +
           "</svg>\n";
}

} // namespace vexa::tegning
