// Decides when a window of this program counts as "becoming active".
//
// Qt reports a window as activated also when the user comes back from another
// application. The windows here reset their display on activation (the main
// window clears the formula and the half-typed answer), which must not happen
// because the student glanced at a browser. So activation counts only on the
// window's first showing and when the focus comes to it from another window
// of this program. Showing a window counts too, even where no window manager
// hands it the focus.
#pragma once

#include <QObject>

#include <functional>

class QWidget;
class QWindow;

namespace vexa::app {

class Aktiveringsvagt : public QObject {
    Q_OBJECT
  public:
    /// Calls `vedAktivering` each time `vindue` becomes active in the sense above.
    Aktiveringsvagt(QWidget& vindue, std::function<void()> vedAktivering);

  protected:
    bool eventFilter(QObject* objekt, QEvent* haendelse) override;

  private:
    void fokusSkiftet(QWindow* ny);

    QWidget& vindue_;
    std::function<void()> vedAktivering_;
    /// The last window of the program that had the focus was this one.
    bool sidstEget_ = false;
};

} // namespace vexa::app
