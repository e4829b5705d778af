/*
 * Lines, texts and shapes each become a half-open box that `medtag` merges into the running total,
 * while `pen_` carries the current point from one call to the next.
 */
#include "drawing/canvas/Omfangsmaaler.h"

#include <algorithm>

namespace vexa::tegning {

// A box without area, such as an empty text's, is dropped and cannot stretch the total.
void Omfangsmaaler::medtag(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    // The first box replaces the zeros, which would otherwise pull the origin into the result.
    if (omfang_.tomt) {
        omfang_ = {x1, y1, x2, y2, false};
        return;
    }
    omfang_.x1 = std::min(omfang_.x1, x1);
    omfang_.y1 = std::min(omfang_.y1, y1);
    omfang_.x2 = std::max(omfang_.x2, x2);
    omfang_.y2 = std::max(omfang_.y2, y2);
}

void Omfangsmaaler::setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) {
    maaler_.setFont(navn, pixelHoejde, vaegt);
}

void Omfangsmaaler::lineTo(int x, int y) {
    // A line covers the pixels of both ends and, being drawn with a pen of
    // some width, a little to either side of them.
    const int foer = (penbredde_ - 1) / 2;
    // Width 3 gives 1 before and 2 after, so a horizontal line at y = 10 covers 9 up to, not
    // including, 12.
    const int efter = penbredde_ - foer;
    medtag(std::min(pen_.x, x) - foer, std::min(pen_.y, y) - foer, std::max(pen_.x, x) + efter,
           std::max(pen_.y, y) + efter);
    pen_ = {x, y};
}

void Omfangsmaaler::textOut(int x, int y, std::string_view cp1252) {
    const int b = maaler_.textWidth(cp1252);
    medtag(x, y, x + b, y + maaler_.textHeight(cp1252));
    pen_ = {x + b, y};
}

int Omfangsmaaler::textWidth(std::string_view cp1252) {
    return maaler_.textWidth(cp1252);
}

int Omfangsmaaler::textHeight(std::string_view cp1252) {
    return maaler_.textHeight(cp1252);
}

void Omfangsmaaler::rectangle(int x1, int y1, int x2, int y2) {
    medtag(x1, y1, x2, y2);
}

void Omfangsmaaler::ellipse(int x1, int y1, int x2, int y2) {
    medtag(x1, y1, x2, y2);
}

} // namespace vexa::tegning
