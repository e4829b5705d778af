/*
 * Passes drawing on to a QPainter, its own or the caller's, and adds the pen position and two
 * caches. A text call goes through aktuel for the current font and bredde for the width, so that
 * each font is resolved once and each text measured once per font. aktuel_ and the keys of
 * bredder_ are addresses of entries in skrifter_; they stay valid because a std::map does not move
 * its entries and none is erased.
 */
#include "drawing/canvas/qt/QtCanvas.h"

#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/common/Skriftfamilier.h"

#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <QString>

#include <algorithm>

namespace vexa::tegning {

namespace {

QColor tilQColor(Farve f) {
    return QColor(f.r, f.g, f.b);
}

QString familie(std::string_view navn) {
    return tilQString(Skriftfamilie(navn));
}

QFont lavFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) {
    QFont font(familie(navn));
    font.setBold(vaegt == Skriftvaegt::Fed);
    if (pixelHoejde < 0) { // the em size
        font.setPixelSize(std::max(1, -pixelHoejde));
        return font;
    }
    // A positive height is the whole character cell: take the largest pixel
    // size whose ascent + descent still fits it.
    const int hoejde = std::max(1, pixelHoejde);
    font.setPixelSize(100);
    const int celle100 = std::max(1, QFontMetrics(font).height());
    // The size at 100 pixels gives a first guess, and the + 1 makes up for the division rounding
    // down, so the loop need only step downwards. With a cell of 115 at 100 and 15 wanted, the
    // guess is 13 + 1 = 14; if that is too high, 13 is tried. It stops at 1 even if that does not
    // fit.
    int stoerrelse = std::max(1, hoejde * 100 / celle100 + 1);
    font.setPixelSize(stoerrelse);
    while (stoerrelse > 1 && QFontMetrics(font).height() > hoejde)
        font.setPixelSize(--stoerrelse);
    return font;
}

} // namespace

// eget_ is declared before painter_ in the class and so is built first; with the two fields
// swapped, painter_ would be bound to a painter that does not exist yet. Painting on the device
// ends when the canvas is destroyed.
QtCanvas::QtCanvas(QPaintDevice& enhed) : eget_(std::in_place, &enhed), painter_(*eget_) {
    begynd();
}

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
    begynd();
}

void QtCanvas::begynd() {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    setPen(farver::Sort, 1);
    setBrush(farver::Soelv);
    // The font until one is set ("Arial" 15) is resolved when a text first
    // needs it: resolving a font costs more than a whole drawing of lines,
    // and some drawings (the About box's logo) have no text.
}

void QtCanvas::setPen(Farve farve, int bredde) {
    QPen pen(tilQColor(farve));
    pen.setWidth(std::max(1, bredde));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void QtCanvas::setBrush(Farve farve) {
    // Kept here as well, because textOut fills the background of a text with it.
    brush_ = tilQColor(farve);
    painter_.setBrush(brush_);
}

const QtCanvas::Skrift& QtCanvas::skrift(std::string_view navn, int pixelHoejde,
                                         Skriftvaegt vaegt) {
    auto noegle = std::make_tuple(std::string(navn), pixelHoejde, vaegt);
    auto it = skrifter_.find(noegle);
    if (it == skrifter_.end()) {
        QFont font = lavFont(navn, pixelHoejde, vaegt);
        it = skrifter_.emplace(std::move(noegle), Skrift{font, QFontMetrics(font)}).first;
    }
    return it->second;
}

const QtCanvas::Skrift& QtCanvas::aktuel() {
    // Null just until the first setFont, which also sets aktuel_, so the dereference below holds.
    if (aktuel_ == nullptr)
        setFont("Arial", 15);
    return *aktuel_;
}

void QtCanvas::setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) {
    const Skrift* ny = &skrift(navn, pixelHoejde, vaegt);
    // Comparing addresses is enough: the same name, height and weight give the same cache entry.
    if (ny == aktuel_)
        return;
    aktuel_ = ny;
    painter_.setFont(aktuel_->font);
}

int QtCanvas::bredde(std::string_view cp1252) {
    const Skrift& skrift = aktuel();
    // The key holds its own copy of the text, as the view may not outlive the call.
    auto noegle = std::make_pair(&skrift, std::string(cp1252));
    auto it = bredder_.find(noegle);
    if (it == bredder_.end()) {
        const int b = skrift.maal.horizontalAdvance(tilQString(cp1252));
        it = bredder_.emplace(std::move(noegle), b).first;
    }
    return it->second;
}

void QtCanvas::moveTo(int x, int y) {
    pen_ = {x, y};
}

void QtCanvas::lineTo(int x, int y) {
    painter_.drawLine(pen_.x, pen_.y, x, y);
    pen_ = {x, y};
}

void QtCanvas::textOut(int x, int y, std::string_view cp1252) {
    const QString tekst = tilQString(cp1252);
    const int b = bredde(cp1252);
    painter_.fillRect(QRect(x, y, b, aktuel().maal.height()), brush_);
    // drawText paints in the pen's colour, so the pen is switched to black and then put back for
    // the lines that follow.
    const QPen gammel = painter_.pen();
    painter_.setPen(Qt::black);
    // Qt takes the baseline here while the caller gives the top of the text, hence the ascent.
    painter_.drawText(x, y + aktuel().maal.ascent(), tekst);
    painter_.setPen(gammel);
    pen_ = {x + b, y};
}

int QtCanvas::textWidth(std::string_view cp1252) {
    return bredde(cp1252);
}

int QtCanvas::textHeight(std::string_view) {
    return aktuel().maal.height();
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    // Qt's outline reaches one pixel past the rectangle's width and height with a one-pixel pen.
    // From x 10 to 20 the width passed is 9, and pixels 10 to 19 are covered.
    painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::setClip(int x1, int y1, int x2, int y2) {
    // Replaces the clip before it, so a later one may be larger. No pixel is subtracted, as
    // nothing is outlined: x1 to x2 - 1 stay visible.
    painter_.setClipRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

} // namespace vexa::tegning
