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
    void FormActivate() override;

    const QImage& venstreBillede() const { return grafik1.billede(); }
    const QImage& hoejreBillede() const { return grafik2.billede(); }

  private:
    QFrame Panel1{this};
    QLabel Label1{&Panel1};
    QLabel Label2{&Panel1};
    QFrame Panel2{this};
    QLabel Label3{&Panel2};
    QLabel Label4{&Panel2};
    Billedfelt grafik1{this};
    Billedfelt grafik2{this};
};

} // namespace vexa::app
