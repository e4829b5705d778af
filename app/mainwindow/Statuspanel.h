// A panel of the status bar as wide as the window's design gives it, which
// gives way down to the width of its text where the window is too narrow for
// every panel: on an 800-pixel screen a practise round's field beside it
// would otherwise widen the main window past the screen.
#pragma once

#include <QLabel>

namespace vexa::app {

class Statuspanel : public QLabel {
  public:
    Statuspanel(int bredde, QWidget* foraelder) : QLabel(foraelder), bredde_(bredde) {
        setMaximumWidth(bredde);
    }

    QSize sizeHint() const override { return {bredde_, QLabel::sizeHint().height()}; }

  private:
    int bredde_;
};

} // namespace vexa::app
