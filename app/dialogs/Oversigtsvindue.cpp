/*
 * Gives overview windows a common frame: fixed size, a close button, and helpers for panels,
 * column headings and pictures. The pictures are drawn through the virtual tegnBilleder() when the
 * window is shown, not in the constructor, where a derived class's members do not exist yet.
 */
#include "dialogs/Oversigtsvindue.h"

#include "common/Aktiveringsvagt.h"
#include "common/Placering.h"
#include "common/Skrifttyper.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/Tekstbro.h"

#include <QShowEvent>

namespace vexa::app {

Oversigtsvindue::Oversigtsvindue(const VexaAlment& s, Vindue hvilket, const QString& objektnavn,
                                 const QString& titel, QSize stoerrelse, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s) {
    setObjectName(objektnavn);
    markerSomForm(*this, hvilket);
    setWindowTitle(titel);
    setFixedSize(stoerrelse);

    LukKnap.setText(QStringLiteral("Luk"));
    LukKnap.setGeometry(0, 0, 89, 28);
    connect(&LukKnap, &QPushButton::clicked, this, &QDialog::accept);
}

void Oversigtsvindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // The window then keeps its place and its pictures.
    if (e->spontaneous())
        return;
    centrerPaaSkaermen(*this);
    tegnBilleder();
}

void Oversigtsvindue::saenketPanel(QFrame& panel, const QRect& sted) {
    panel.setGeometry(sted);
    panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel.setLineWidth(2);
}

void Oversigtsvindue::kolonnehoved(QLabel& label, const char* tekst, const QRect& sted,
                                   Qt::Alignment justering) {
    label.setText(tilQString(tekst));
    label.setFont(skrift(QStringLiteral("Arial"), 19, true));
    label.setGeometry(sted);
    label.setAlignment(justering | Qt::AlignVCenter);
}

void Oversigtsvindue::tegn(Billedfelt& felt, const std::function<void(tegning::Canvas&)>& indhold) {
    {
        // The canvas is destroyed before update() asks for a repaint, so drawing on the image has
        // ended by then.
        tegning::QtCanvas c(felt.billede());
        tegning::hjlp::forbered(c, felt.width(), felt.height());
        indhold(c);
    }
    felt.update();
}

} // namespace vexa::app
