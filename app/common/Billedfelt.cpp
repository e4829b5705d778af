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
    const qreal taethed = devicePixelRatioF();
    billede_ = QImage(QSize(bredde, hoejde) * taethed, QImage::Format_RGB32);
    billede_.setDevicePixelRatio(taethed);
    billede_.fill(Qt::white);
    setFixedSize(bredde, hoejde);
    update();
}

void Billedfelt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, billede_);
}

} // namespace vexa::app
