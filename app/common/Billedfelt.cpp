#include "common/Billedfelt.h"

#include <QPainter>

namespace vexa::app {

Billedfelt::Billedfelt(QWidget* parent) : QWidget(parent) {
    saetStoerrelse(1, 1);
}

void Billedfelt::saetStoerrelse(int bredde, int hoejde) {
    // On a high-density screen the surface has the screen's pixels, so that
    // lines and texts stay sharp; everything draws on it in the same logical
    // coordinates as on an ordinary screen.
    stoerrelse_ = QSize(bredde, hoejde);
    taethed_ = devicePixelRatioF();
    billede_ = QImage();
    setFixedSize(bredde, hoejde);
    update();
}

void Billedfelt::lavBillede() const {
    if (!billede_.isNull())
        return;
    billede_ = QImage(stoerrelse_ * taethed_, QImage::Format_RGB32);
    billede_.setDevicePixelRatio(taethed_);
    billede_.fill(Qt::white);
}

QImage& Billedfelt::billede() {
    lavBillede();
    return billede_;
}

const QImage& Billedfelt::billede() const {
    lavBillede();
    return billede_;
}

void Billedfelt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Not drawn on yet: the surface would be white.
    if (billede_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, billede_);
}

} // namespace vexa::app
