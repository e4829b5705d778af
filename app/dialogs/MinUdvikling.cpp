#include "dialogs/MinUdvikling.h"

#include "common/Aktiveringsvagt.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/charts/Udviklingsgrafer.h"

#include <QPainter>

#include <utility>

namespace vexa::app {

void Udviklingsfelt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    tegning::QtCanvas c(p);
    tegning::TegnUdvikling(c, udvikling_, width(), height());
}

MinUdvikling::MinUdvikling(std::function<void()> udskriv, std::function<void(bool)> foran,
                           QWidget* parent)
    : QDialog(parent), foran_(std::move(foran)) {
    setObjectName(QStringLiteral("MinUdvikling"));
    markerSomForm(*this, Vindue::MinUdvikling);
    setWindowTitle(QStringLiteral("Min udvikling"));
    Felt.setObjectName(QStringLiteral("Felt"));
    Statuslinje.setObjectName(QStringLiteral("Statuslinje"));
    Statuslinje.setWordWrap(true);
    Udskriv.setObjectName(QStringLiteral("Udskriv"));
    Luk.setObjectName(QStringLiteral("Luk"));
    Felt.setMinimumSize(360, 420);
    lag_.addWidget(&Felt, 1);
    lag_.addWidget(&Knapper);
    knaplag_.setContentsMargins(0, 0, 0, 0);
    knaplag_.addWidget(&Statuslinje, 1);
    knaplag_.addWidget(&Udskriv);
    knaplag_.addWidget(&Luk);
    Luk.setDefault(true);
    connect(&Luk, &QPushButton::clicked, this, &QDialog::close);
    connect(&Udskriv, &QPushButton::clicked, this, [f = std::move(udskriv)] { f(); });
    resize(900, 680);
}

void MinUdvikling::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    foran_(true);
}

void MinUdvikling::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Minimised is no longer read; hidden by the program is closed.
    foran_(false);
}

bool MinUdvikling::event(QEvent* e) {
    // Come back to after the main window was used.
    if (e->type() == QEvent::WindowActivate)
        foran_(true);
    return QDialog::event(e);
}

void MinUdvikling::vis(const historik::Udvikling& u, const QString& status) {
    Felt.vis(u);
    Statuslinje.setText(status);
}

} // namespace vexa::app
