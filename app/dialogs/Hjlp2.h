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
    void FormActivate() override;

    const QImage& billede() const { return funkgraf.billede(); }

  private:
    QFrame Panel1{this};
    QLabel Label1{&Panel1};
    QLabel Label3{&Panel1};
    QLabel Label2{&Panel1};
    Billedfelt funkgraf{this};
};

} // namespace vexa::app
