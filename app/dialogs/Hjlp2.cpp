/*
 * Places one picture under a panel of three column heads and draws on it the functional groups for
 * the class choice. Nothing is drawn in the constructor; that waits for the base class to call
 * tegnBilleder on showing.
 */
#include "dialogs/Hjlp2.h"

namespace vexa::app {

HjlpForm2::HjlpForm2(const VexaAlment& s, QWidget* parent)
    : Oversigtsvindue(s, Vindue::Funktionsgrupper, QStringLiteral("HjlpForm2"),
                      QStringLiteral("OVERSIGT OVER FUNKTIONELLE GRUPPER"), QSize(649, 450),
                      parent) {
    saenketPanel(Kolonnehoveder, QRect(12, 27, 625, 28));
    kolonnehoved(FormelHoved, "FORMEL", QRect(2, 3, 126, 22), Qt::AlignRight);
    kolonnehoved(StoftypeHoved, "STOFTYPE", QRect(252, 3, 150, 22), Qt::AlignLeft);
    // Ends at the bevel on the right: 625 - 2 - 173 = 450.
    kolonnehoved(EndelseHoved, "ENDELSE", QRect(625 - 2 - 173, 3, 173, 22), Qt::AlignLeft);

    Grafik.setObjectName(QStringLiteral("funkgraf"));
    Grafik.move(12, 51);
    Grafik.saetStoerrelse(625, 379);
}

void HjlpForm2::tegnBilleder() {
    tegn(Grafik, [this](tegning::Canvas& c) { hjlp::TegnFunktionelleGrupper(c, s_.StofValg); });
}

} // namespace vexa::app
