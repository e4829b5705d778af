#include "dialogs/Hjlp2.h"

namespace vexa::app {

HjlpForm2::HjlpForm2(const VexaAlment& s, QWidget* parent)
    : Oversigtsvindue(s, Vindue::Funktionsgrupper, QStringLiteral("HjlpForm2"),
                      QStringLiteral("OVERSIGT OVER FUNKTIONELLE GRUPPER"), QSize(649, 450),
                      parent) {
    saenketPanel(Panel1, QRect(12, 27, 625, 28));
    kolonnehoved(Label1, "FORMEL", QRect(2, 3, 126, 22), Qt::AlignRight);
    kolonnehoved(Label3, "STOFTYPE", QRect(252, 3, 150, 22), Qt::AlignLeft);
    kolonnehoved(Label2, "ENDELSE", QRect(625 - 2 - 173, 3, 173, 22), Qt::AlignLeft);

    funkgraf.setObjectName(QStringLiteral("funkgraf"));
    funkgraf.move(12, 51);
    funkgraf.saetStoerrelse(625, 379);
}

void HjlpForm2::FormActivate() {
    tegn(funkgraf, [this](tegning::Canvas& c) { hjlp::TegnFunktionelleGrupper(c, s_.StofValg); });
}

} // namespace vexa::app
