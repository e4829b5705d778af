/*
 * Hangs a small helper on the window as its child and event filter; it waits for the first show
 * the program asks for, runs the work once and is deleted with the window.
 */
#include "common/VedFoersteVisning.h"

#include <QEvent>

#include <utility>

namespace vexa::app {

namespace {

class FoersteVisning : public QObject {
  public:
    FoersteVisning(QWidget& vindue, std::function<void()> arbejde)
        : QObject(&vindue), arbejde_(std::move(arbejde)) {
        vindue.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* e) override {
        // Spontaneous shows come from the window system, such as when a minimised window is
        // restored.
        if (objekt == parent() && e->type() == QEvent::Show && !e->spontaneous() && arbejde_) {
            objekt->removeEventFilter(this);
            // Filter and function are cleared before the call, so work that shows the window again
            // does not start itself anew.
            const std::function<void()> arbejde = std::move(arbejde_);
            arbejde_ = nullptr;
            arbejde();
        }
        // The event is not consumed; the window still gets its own `showEvent`.
        return false;
    }

  private:
    std::function<void()> arbejde_;
};

} // namespace

void vedFoersteVisning(QWidget& vindue, std::function<void()> arbejde) {
    new FoersteVisning(vindue, std::move(arbejde)); // owned by the window
}

} // namespace vexa::app
