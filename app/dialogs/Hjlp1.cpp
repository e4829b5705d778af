/*
 * Sets two pictures side by side, each under a lowered panel of column heads, and fills them from
 * the allowed side groups. The constructor only places the widgets; the base class calls
 * tegnBilleder when the program shows the window.
 */
#include "dialogs/Hjlp1.h"

namespace vexa::app {

HjlpForm1::HjlpForm1(const VexaAlment& s, QWidget* parent)
    : Oversigtsvindue(s, Vindue::Sidegrupper, QStringLiteral("hjlpForm1"),
                      QStringLiteral("Mulige sidegrupper"), QSize(626, 381), parent) {
    saenketPanel(VenstreHoveder, QRect(6, 27, 259, 25));
    kolonnehoved(VenstreFormelHoved, "FORMEL", QRect(2, 2, 119, 21), Qt::AlignRight);
    // The head stops at the bevel of 2 on the panel's right: 259 - 2 - 101 = 156, and 156 + 101 =
    // 257.
    kolonnehoved(VenstreNavnHoved, "NAVN", QRect(259 - 2 - 101, 2, 101, 21), Qt::AlignLeft);
    saenketPanel(HoejreHoveder, QRect(264, 27, 355, 25));
    kolonnehoved(HoejreFormelHoved, "FORMEL", QRect(2, 2, 167, 21), Qt::AlignRight);
    kolonnehoved(HoejreNavnHoved, "NAVN", QRect(355 - 2 - 95, 2, 95, 21), Qt::AlignLeft);

    VenstreGrafik.setObjectName(QStringLiteral("grafik1"));
    VenstreGrafik.move(6, 54);
    VenstreGrafik.saetStoerrelse(259, 313);
    HoejreGrafik.setObjectName(QStringLiteral("grafik2"));
    HoejreGrafik.move(264, 54);
    HoejreGrafik.saetStoerrelse(355, 313);
}

void HjlpForm1::tegnBilleder() {
    tegn(VenstreGrafik,
         [this](tegning::Canvas& c) { hjlp::TegnVenstre(c, s_.TilladteSidegrupper); });
    tegn(HoejreGrafik, [this](tegning::Canvas& c) { hjlp::TegnHoejre(c, s_.TilladteSidegrupper); });
}

} // namespace vexa::app
