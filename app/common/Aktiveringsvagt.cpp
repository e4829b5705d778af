#include "common/Aktiveringsvagt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vexa::app {

namespace {
/// Menus and tool tips take no part: opening the menu bar is no change of window.
bool tael(const QWindow* w) {
    return w != nullptr && w->type() != Qt::Popup && w->type() != Qt::ToolTip;
}
} // namespace

Aktiveringsvagt::Aktiveringsvagt(QWidget& vindue, std::function<void()> vedAktivering)
    : vindue_(vindue), vedAktivering_(std::move(vedAktivering)) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Aktiveringsvagt::fokusSkiftet);
    vindue_.installEventFilter(this);
}

bool Aktiveringsvagt::eventFilter(QObject* objekt, QEvent* haendelse) {
    // A window that the program shows becomes the active one; the focus that
    // follows (if a window manager gives it) is then no second activation.
    if (objekt == &vindue_ && haendelse->type() == QEvent::Show && !haendelse->spontaneous()) {
        sidstEget_ = true;
        vedAktivering_();
    }
    return QObject::eventFilter(objekt, haendelse);
}

void Aktiveringsvagt::fokusSkiftet(QWindow* ny) {
    // Null means the focus left the program; it changes nothing, so coming
    // back to the same window is no activation.
    if (!tael(ny))
        return;
    const bool eget = ny == vindue_.windowHandle();
    const bool aktiveres = eget && !sidstEget_;
    sidstEget_ = eget;
    if (aktiveres)
        vedAktivering_();
}

} // namespace vexa::app
