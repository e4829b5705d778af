#include "common/Billedfelt.h"

#include <QPainter>

namespace vexa::app {

Billedfelt::Billedfelt(QWidget* parent) : QWidget(parent) {
    saetStoerrelse(1, 1);
}

void Billedfelt::saetStoerrelse(int bredde, int hoejde) {
    billede_ = QImage(bredde, hoejde, QImage::Format_RGB32);
    billede_.fill(Qt::white);
    setFixedSize(bredde, hoejde);
    update();
}

void Billedfelt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, billede_);
}

} // namespace vexa::app
