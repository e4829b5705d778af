#include "dialogs/Hjlp1.h"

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
    l.setGeometry(x, 2, bredde, 21);
    l.setAlignment(justering | Qt::AlignVCenter);
}

void saenketPanel(QFrame& p, int x, int y, int b, int h) {
    p.setGeometry(x, y, b, h);
    p.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p.setLineWidth(2);
}

} // namespace

HjlpForm1::HjlpForm1(const VexaAlment& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s) {
    setObjectName(QStringLiteral("hjlpForm1"));
    markerSomForm(*this);
    setWindowTitle(QStringLiteral("Mulige sidegrupper"));
    setFixedSize(626, 381);

    Button1.setText(QStringLiteral("Luk"));
    Button1.setGeometry(0, 0, 89, 28);
    connect(&Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    saenketPanel(Panel1, 6, 27, 259, 25);
    kolonnehoved(Label1, "FORMEL", 2, 119, Qt::AlignRight);
    kolonnehoved(Label2, "NAVN", 259 - 2 - 101, 101, Qt::AlignLeft);
    saenketPanel(Panel2, 264, 27, 355, 25);
    kolonnehoved(Label3, "FORMEL", 2, 167, Qt::AlignRight);
    kolonnehoved(Label4, "NAVN", 355 - 2 - 95, 95, Qt::AlignLeft);

    grafik1.setObjectName(QStringLiteral("grafik1"));
    grafik1.move(6, 54);
    grafik1.saetStoerrelse(259, 313);
    grafik2.setObjectName(QStringLiteral("grafik2"));
    grafik2.move(264, 54);
    grafik2.saetStoerrelse(355, 313);
}

void HjlpForm1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    centrerPaaSkaermen(*this);
    FormActivate();
}

void HjlpForm1::FormActivate() {
    {
        tegning::QtCanvas c(grafik1.billede());
        hjlp::forbered(c, grafik1.width(), grafik1.height());
        hjlp::TegnVenstre(c, s_.TilladteSidegrupper);
    }
    {
        tegning::QtCanvas c(grafik2.billede());
        hjlp::forbered(c, grafik2.width(), grafik2.height());
        hjlp::TegnHoejre(c, s_.TilladteSidegrupper);
    }
    grafik1.update();
    grafik2.update();
}

void HjlpForm1::Button1Click() {
    accept();
}

} // namespace vexa::app
