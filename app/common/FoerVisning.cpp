#include "common/FoerVisning.h"

#include <QEvent>

#include <utility>

namespace vexa::app {

namespace {

class FoerVisning : public QObject {
  public:
    FoerVisning(QWidget& vindue, std::function<void()> arbejde)
        : QObject(&vindue), arbejde_(std::move(arbejde)) {
        vindue.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt == parent() && e->type() == QEvent::Polish && arbejde_) {
            objekt->removeEventFilter(this);
            // Once only, even if the widget is polished again (a new style).
            const auto arbejde = std::move(arbejde_);
            arbejde_ = nullptr;
            arbejde();
        }
        return false;
    }

  private:
    std::function<void()> arbejde_;
};

} // namespace

void foerFoersteVisning(QWidget& vindue, std::function<void()> arbejde) {
    new FoerVisning(vindue, std::move(arbejde)); // owned by the window
}

} // namespace vexa::app
