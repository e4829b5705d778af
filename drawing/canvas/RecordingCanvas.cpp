/*
 * Appends an Aftryk to one list for each setting or drawing call, in call order, and works out
 * text sizes by arithmetic alone. Pen position and current font live beside the list, because a
 * line's start and a text's height and weight are not passed by the caller. linjer and tekster
 * filter the list into copies; glem empties it but leaves pen and font as they were.
 */
#include "drawing/canvas/RecordingCanvas.h"

namespace vexa::tegning {

namespace {
Aftryk lav(Aftryk::Art art, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0) {
    Aftryk a;
    a.art = art;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    return a;
}
} // namespace

void RecordingCanvas::setPen(Farve farve, int bredde) {
    Aftryk a = lav(Aftryk::Art::Pen);
    a.stoerrelse = bredde;
    a.farve = farve;
    aftryk_.push_back(a);
}

void RecordingCanvas::setBrush(Farve farve) {
    Aftryk a = lav(Aftryk::Art::Brush);
    a.farve = farve;
    aftryk_.push_back(a);
}

void RecordingCanvas::setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) {
    fontHoejde_ = pixelHoejde;
    vaegt_ = vaegt;
    Aftryk a = lav(Aftryk::Art::Font);
    a.tekst = std::string(navn);
    a.stoerrelse = pixelHoejde;
    a.vaegt = vaegt;
    aftryk_.push_back(a);
}

void RecordingCanvas::moveTo(int x, int y) {
    pen_ = {x, y};
    aftryk_.push_back(lav(Aftryk::Art::MoveTo, x, y));
}

void RecordingCanvas::lineTo(int x, int y) {
    // The start is read before the pen moves: after moveTo(2, 3), lineTo(10, 3) records 2,3 to
    // 10,3 and leaves the pen at 10,3.
    aftryk_.push_back(lav(Aftryk::Art::LineTo, pen_.x, pen_.y, x, y));
    pen_ = {x, y};
}

void RecordingCanvas::textOut(int x, int y, std::string_view cp1252) {
    Aftryk a = lav(Aftryk::Art::Text, x, y);
    a.tekst = std::string(cp1252);
    // Stored without its sign, unlike in the Font entry: a font set with -13 gives 13 here.
    a.stoerrelse = hoejde();
    a.vaegt = vaegt_;
    aftryk_.push_back(a);
    pen_ = {x + textWidth(cp1252), y};
}

int RecordingCanvas::textWidth(std::string_view cp1252) {
    // Multiplied before halving, so an odd height is rounded down once per text, not per
    // character: three characters at 15 give 45 / 2 = 22, not 21.
    return static_cast<int>(cp1252.size()) * hoejde() / 2;
}

int RecordingCanvas::textHeight(std::string_view) {
    return hoejde();
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    aftryk_.push_back(lav(Aftryk::Art::Rectangle, x1, y1, x2, y2));
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
    aftryk_.push_back(lav(Aftryk::Art::Ellipse, x1, y1, x2, y2));
}

void RecordingCanvas::setClip(int x1, int y1, int x2, int y2) {
    aftryk_.push_back(lav(Aftryk::Art::Clip, x1, y1, x2, y2));
}

std::vector<RecordingCanvas::Linje> RecordingCanvas::linjer() const {
    std::vector<Linje> ud;
    for (const auto& a : aftryk_)
        if (a.art == Aftryk::Art::LineTo)
            ud.push_back({{a.x1, a.y1}, {a.x2, a.y2}});
    return ud;
}

std::vector<RecordingCanvas::Tekststed> RecordingCanvas::tekster() const {
    std::vector<Tekststed> ud;
    for (const auto& a : aftryk_)
        if (a.art == Aftryk::Art::Text)
            ud.push_back({{a.x1, a.y1}, a.tekst, a.stoerrelse, a.vaegt});
    return ud;
}

} // namespace vexa::tegning
