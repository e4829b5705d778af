/*
 * Builds a fixed-size box whose parts are placed by hand in pixels, each relative to its parent
 * panel. The logo is not drawn at construction but at each showing, on the picture's own surface,
 * which the widget then copies to the screen. The first paint also sends the signal `malet`, once
 * in the box's life.
 */
#include "dialogs/AboutBox.h"

#include "common/Aktiveringsvagt.h"
#include "common/Placering.h"
#include "common/Skrifttyper.h"
#include "common/Tegneflade.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/overviews/Logo.h"
#include "state/Windows1252.h"

#include <QShowEvent>

namespace vexa::app {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    markerSomForm(*this, Vindue::Om);
    setWindowTitle(tilQString("Vedrørende programmet VEXANOMI"_w));
    setFixedSize(404, 285);
    setFont(systemSkrift(13));

    Baggrundspanel.setObjectName(QStringLiteral("Baggrundspanel"));
    Baggrundspanel.setGeometry(6, 6, 387, 227);
    Baggrundspanel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Logoramme.setGeometry(13, 13, 132, 100);
    Logoramme.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Grafikfelt.setObjectName(QStringLiteral("Grafikfelt"));
    Grafikfelt.move(6, 6);
    Grafikfelt.saetStoerrelse(tegning::LogoBredde, tegning::LogoHoejde);

    ProductName.setObjectName(QStringLiteral("ProductName"));
    ProductName.setText(QStringLiteral("Programmet VEXANOMI"));
    ProductName.move(162, 14);
    Version.setObjectName(QStringLiteral("Version"));
    Version.setText(QStringLiteral("Version 4,1"));
    Version.move(162, 39);
    Copyright.setObjectName(QStringLiteral("Copyright"));
    Copyright.setText(tilQString("Vexanomi-projektet. Licens: GPL-3.0-or-later"_w));
    Copyright.setGeometry(162, 63, 186, 40);
    Copyright.setWordWrap(true);
    Copyright.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Kommentarer.setObjectName(QStringLiteral("Kommentarer"));
    Kommentarer.setText(
        tilQString("Programmet bruges til træning af navngivning ud fra formel i organisk kemi"_w));
    Kommentarer.setGeometry(13, 129, 364, 49);
    Kommentarer.setWordWrap(true);
    Kommentarer.setAlignment(Qt::AlignCenter);
    // These two were only moved, so they still need a size that fits their text; it is measured
    // after font and text are set. The other two have fixed rectangles in which their text wraps.
    for (QLabel* l : {&ProductName, &Version})
        l->adjustSize();

    OKKnap.setObjectName(QStringLiteral("OKKnap"));
    OKKnap.setText(QStringLiteral("OK"));
    OKKnap.setGeometry(168, 245, 65, 28);
    OKKnap.setDefault(true);
    connect(&OKKnap, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::tegnLogo() {
    // The canvas lives only inside this call, so painting on the image has ended before the
    // repaint is asked for.
    tegnPaa(Grafikfelt.billede(), [](tegning::Canvas& c) { tegning::TegnLogo(c); });
    Grafikfelt.update();
}

// A spontaneous show comes from the window system, for instance when the box is restored after
// being minimised. The logo is drawn again then too, but the box stays where the user has put it.
void AboutBox::showEvent(QShowEvent* e) {
    tegnLogo();
    QDialog::showEvent(e);
    // Centred on the screen, also at start when the main window is not shown
    // yet and where no window manager places dialogs.
    if (!e->spontaneous())
        centrerPaaSkaermen(*this);
}

void AboutBox::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (!malet_) {
        // Set before the signal is queued, so later paints, such as after being uncovered, do not
        // send it again.
        malet_ = true;
        // After this round of painting has reached the screen.
        QMetaObject::invokeMethod(this, &AboutBox::malet, Qt::QueuedConnection);
    }
}

} // namespace vexa::app
