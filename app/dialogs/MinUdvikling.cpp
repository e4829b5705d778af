#include "dialogs/MinUdvikling.h"

#include "common/Aktiveringsvagt.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/charts/Udviklingsgrafer.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>

#include <utility>

namespace vexa::app {

void Udviklingsfelt::tilpas(int bredde, int synlig) {
    synlig_ = synlig;
    // Measured with the fonts it is painted with.
    QImage maal(1, 1, QImage::Format_RGB32);
    QPainter p(&maal);
    tegning::QtCanvas c(p);
    resize(bredde, tegning::HeleUdviklingensHoejde(c, udvikling_, bredde, synlig));
}

void Udviklingsfelt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    tegning::QtCanvas c(p);
    tegning::TegnHeleUdviklingen(c, udvikling_, width(), synlig_);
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
    Rulle.setObjectName(QStringLiteral("Rulle"));
    Rulle.setMinimumSize(360, 300);
    Rulle.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Rulle.setFrameShape(QFrame::NoFrame);
    Rulle.setWidget(&Felt);
    Rulle.installEventFilter(this);
    Rulle.setFocusPolicy(Qt::StrongFocus);
    lag_.addWidget(&Rulle, 1);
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

bool MinUdvikling::eventFilter(QObject* o, QEvent* e) {
    if (o == &Rulle && e->type() == QEvent::Resize)
        tilpasFelt();
    return QDialog::eventFilter(o, e);
}

void MinUdvikling::tilpasFelt() {
    // The viewport's room without a scroll bar; the bar, where it comes,
    // takes its width off the plots.
    const QSize rum = Rulle.maximumViewportSize();
    Felt.tilpas(rum.width(), rum.height());
    if (Felt.height() > rum.height())
        Felt.tilpas(rum.width() - Rulle.verticalScrollBar()->sizeHint().width(), rum.height());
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
    // What the plots say in words, for a screen reader, which cannot read
    // the picture: what the wrong answers most often described.
    QStringList saetninger;
    for (const historik::Maade m : {historik::Maade::Navngiv, historik::Maade::Tegn})
        if (const NavneTekst t = historik::Forskelssaetning(u, m); !t.tom())
            saetninger << tilQString(t) + QLatin1Char('.');
    Felt.setAccessibleDescription(saetninger.join(QLatin1Char(' ')));
    tilpasFelt();
    Statuslinje.setText(status);
}

} // namespace vexa::app
