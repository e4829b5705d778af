// The side-group overview window: each side group that the options allow,
// drawn as a small formula with its name, halogens, nitro, amino and the
// short alkyl groups in the left picture, propyl and the butyls in the right.
// It has no state of its own: the pictures are drawn again each time the
// window is shown.
#pragma once

#include "dialogs/Oversigtsvindue.h"

namespace vexa::app {

class HjlpForm1 : public Oversigtsvindue {
    Q_OBJECT
  public:
    HjlpForm1(const VexaAlment& s, QWidget* parent = nullptr);

    /// Draws both pictures from the allowed side groups.
    void tegnBilleder() override;

    const QImage& venstreBillede() const { return VenstreGrafik.billede(); }
    const QImage& hoejreBillede() const { return HoejreGrafik.billede(); }

  private:
    QFrame VenstreHoveder{this};
    QLabel VenstreFormelHoved{&VenstreHoveder};
    QLabel VenstreNavnHoved{&VenstreHoveder};
    QFrame HoejreHoveder{this};
    QLabel HoejreFormelHoved{&HoejreHoveder};
    QLabel HoejreNavnHoved{&HoejreHoveder};
    Billedfelt VenstreGrafik{this};
    Billedfelt HoejreGrafik{this};
};

} // namespace vexa::app
