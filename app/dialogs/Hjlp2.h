// The functional-group overview window: for every substance class that the
// current class choice can pose, a small formula of its functional group,
// the class's name and the ending it gives a name. Drawn again each time the
// window is shown.
#pragma once

#include "dialogs/Oversigtsvindue.h"

namespace vexa::app {

class HjlpForm2 : public Oversigtsvindue {
    Q_OBJECT
  public:
    HjlpForm2(const VexaAlment& s, QWidget* parent = nullptr);

    /// Draws the picture from the class choice.
    void tegnBilleder() override;

    const QImage& billede() const { return Grafik.billede(); }

  private:
    QFrame Kolonnehoveder{this};
    QLabel FormelHoved{&Kolonnehoveder};
    QLabel StoftypeHoved{&Kolonnehoveder};
    QLabel EndelseHoved{&Kolonnehoveder};
    Billedfelt Grafik{this};
};

} // namespace vexa::app
