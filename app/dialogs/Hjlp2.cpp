#include "dialogs/Hjlp2.h"

#include "common/Aktiveringsvagt.h"
#include "common/Placering.h"
#include "common/Skrifttyper.h"
#include "drawing/qt/QtCanvas.h"

#include <QScreen>
#include <QShowEvent>

namespace vexa::app {

namespace {

void kolonnehoved(QLabel& l, const char* tekst, int x, int bredde, Qt::Alignment justering) {
    l.setText(QString::fromLatin1(tekst));
    l.setFont(skrift(QStringLiteral("Arial"), 19, true));
    l.setGeometry(x, 3, bredde, 22);
    l.setAlignment(justering | Qt::AlignVCenter);
}

} // namespace

HjlpForm2::HjlpForm2(const VexaAlment& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s) {
    setObjectName(QStringLiteral("HjlpForm2"));
    markerSomForm(*this);
    setWindowTitle(QStringLiteral("OVERSIGT OVER FUNKTIONELLE GRUPPER"));
    setFixedSize(649, 450);

    Button1.setText(QStringLiteral("Luk"));
    Button1.setGeometry(0, 0, 89, 28);
    connect(&Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Panel1.setGeometry(12, 27, 625, 28);
    Panel1.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1.setLineWidth(2);
    kolonnehoved(Label1, "FORMEL", 2, 126, Qt::AlignRight);
    kolonnehoved(Label3, "STOFTYPE", 252, 150, Qt::AlignLeft);
    kolonnehoved(Label2, "ENDELSE", 625 - 2 - 173, 173, Qt::AlignLeft);

    funkgraf.setObjectName(QStringLiteral("funkgraf"));
    funkgraf.move(12, 51);
    funkgraf.saetStoerrelse(625, 379);
}

void HjlpForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    centrerPaaSkaermen(*this);
    FormActivate();
}

void HjlpForm2::FormActivate() {
    {
        tegning::QtCanvas c(funkgraf.billede());
        hjlp::forbered(c, funkgraf.width(), funkgraf.height());
        hjlp::TegnFunktionelleGrupper(c, s_.StofValg);
    }
    funkgraf.update();
}

void HjlpForm2::Button1Click() {
    accept();
}

} // namespace vexa::app
