#include "dialogs/Hjlp1.h"

namespace vexa::app {

HjlpForm1::HjlpForm1(const VexaAlment& s, QWidget* parent)
    : Oversigtsvindue(s, Vindue::Sidegrupper, QStringLiteral("hjlpForm1"),
                      QStringLiteral("Mulige sidegrupper"), QSize(626, 381), parent) {
    saenketPanel(Panel1, QRect(6, 27, 259, 25));
    kolonnehoved(Label1, "FORMEL", QRect(2, 2, 119, 21), Qt::AlignRight);
    kolonnehoved(Label2, "NAVN", QRect(259 - 2 - 101, 2, 101, 21), Qt::AlignLeft);
    saenketPanel(Panel2, QRect(264, 27, 355, 25));
    kolonnehoved(Label3, "FORMEL", QRect(2, 2, 167, 21), Qt::AlignRight);
    kolonnehoved(Label4, "NAVN", QRect(355 - 2 - 95, 2, 95, 21), Qt::AlignLeft);

    grafik1.setObjectName(QStringLiteral("grafik1"));
    grafik1.move(6, 54);
    grafik1.saetStoerrelse(259, 313);
    grafik2.setObjectName(QStringLiteral("grafik2"));
    grafik2.move(264, 54);
    grafik2.saetStoerrelse(355, 313);
}

void HjlpForm1::FormActivate() {
    tegn(grafik1, [this](tegning::Canvas& c) { hjlp::TegnVenstre(c, s_.TilladteSidegrupper); });
    tegn(grafik2, [this](tegning::Canvas& c) { hjlp::TegnHoejre(c, s_.TilladteSidegrupper); });
}

} // namespace vexa::app
