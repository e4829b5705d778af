// The functional-group overview window: for every substance class that the
// current class choice can pose, a small formula of its functional group,
// the class's name and the ending it gives a name. Drawn again each time the
// window is shown.
#pragma once

#include "common/Billedfelt.h"
#include "drawing/Canvas.h"
#include "state/VexaAlment.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace vexa::app {

namespace hjlp {

/// Whether the block of class k is shown for the class choice `stofValg`:
/// k = 0 is the block without a functional group (alkanes), 1..10 the
/// classes in the order of the options dialog.
bool blokVises(int k, int stofValg);

/// Draws the blocks that `stofValg` shows, one below the other, starting at
/// y = 5 on a prepared picture.
void TegnFunktionelleGrupper(tegning::Canvas& c, int stofValg);

} // namespace hjlp

class HjlpForm2 : public QDialog {
    Q_OBJECT
  public:
    HjlpForm2(const VexaAlment& s, QWidget* parent = nullptr);

    /// Draws the picture from the class choice.
    void FormActivate();
    void Button1Click();

    const QImage& billede() const { return funkgraf.billede(); }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    const VexaAlment& s_;
    QPushButton Button1{this};
    QFrame Panel1{this};
    QLabel Label1{&Panel1};
    QLabel Label3{&Panel1};
    QLabel Label2{&Panel1};
    Billedfelt funkgraf{this};
};

} // namespace vexa::app
