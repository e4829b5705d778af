// The functional-group overview window: for every substance class that the
// current class choice can pose, a small formula of its functional group,
// the class's name and the ending it gives a name. Drawn again each time the
// window is shown.
#pragma once

#include "common/Billedfelt.h"
#include "drawing/Oversigtsbilleder.h"
#include "state/VexaAlment.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vexa::app {

namespace hjlp = tegning::hjlp;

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
