#include "common/Aktiveringsvagt.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vexa::app {

namespace {
const char* const FormEgenskab = "vexanomiForm";

/// The program's top-level widget shown in `w`, if any.
const QWidget* widgetI(const QWindow* w) {
    const auto vinduer = QApplication::topLevelWidgets();
    for (const QWidget* v : vinduer)
        if (v->windowHandle() == w)
            return v;
    return nullptr;
}
} // namespace

void markerSomForm(QWidget& vindue, Vindue hvilket) {
    vindue.setProperty(FormEgenskab, static_cast<int>(hvilket));
}

Vindue formAf(const QWidget& vindue) {
    const QVariant v = vindue.property(FormEgenskab);
    return vindue.isWindow() && v.isValid() ? static_cast<Vindue>(v.toInt()) : Vindue::Andet;
}

Aktiveringsvagt::Aktiveringsvagt(QWidget& vindue, Vindue hvilket,
                                 std::function<void()> vedAktivering)
    : vindue_(vindue), vedAktivering_(std::move(vedAktivering)), hvilket_(hvilket),
      regel_(hvilket) {
    markerSomForm(vindue_, hvilket_);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Aktiveringsvagt::fokusSkiftet);
    // Shows, presses and keys of every window pass here before they reach
    // their widget.
    qApp->installEventFilter(this);
}

bool Aktiveringsvagt::eventFilter(QObject* objekt, QEvent* haendelse) {
    switch (haendelse->type()) {
    case QEvent::Show:
        // A window that the program shows is in front: this one becomes
        // active at once, even where no window manager gives it the focus.
        if (objekt->isWidgetType() && !haendelse->spontaneous())
            frem(*static_cast<const QWidget*>(objekt), true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        if (objekt->isWidgetType())
            trykI(*static_cast<const QWidget*>(objekt)->window());
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, haendelse);
}

void Aktiveringsvagt::trykI(const QWidget& vindue) {
    // A click in a window without the focus makes Qt ask the window system
    // for it; the focus that arrives then is no news.
    if (vindue.windowHandle() != QGuiApplication::focusWindow())
        ekko_ = vindue.windowHandle();
    frem(vindue, false);
}

void Aktiveringsvagt::frem(const QWidget& vindue, bool vist) {
    // The window itself is known by its address: a test's main window may
    // be no form of the program's.
    const Vindue v = &vindue == &vindue_ ? hvilket_ : formAf(vindue);
    if (vist ? regel_.vist(v) : regel_.frem(v))
        vedAktivering_();
}

void Aktiveringsvagt::fokusSkiftet(QWindow* ny) {
    // Null means the focus left the program; menus and tool tips are no
    // change of window.
    if (ny == nullptr || ny->type() == Qt::Popup || ny->type() == Qt::ToolTip)
        return;
    // Without a window manager the focus a click asked for arrives after the
    // click has been handled, perhaps after the click opened another form.
    const bool ekko = ny == ekko_;
    ekko_ = nullptr;
    if (ekko)
        return;
    if (const QWidget* w = widgetI(ny))
        frem(*w, false);
}

void Aktiveringsvagt::tilbage() {
    frem(vindue_, false);
}

} // namespace vexa::app
