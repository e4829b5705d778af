#include "common/Aktiveringsvagt.h"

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
