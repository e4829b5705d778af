#include "KlikGennemX.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <stdexcept>

namespace vexa::testhjaelp {

namespace {
xcb_connection_t* forbindelse() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        throw std::runtime_error("not running on X11");
    return x11->connection();
}
} // namespace

void klikGennemX(QWidget& w, QPoint lokal) {
    xcb_connection_t* c = forbindelse();
    const xcb_window_t rod = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QPoint p = w.mapToGlobal(lokal) * w.devicePixelRatio();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rod, static_cast<int16_t>(p.x()),
                        static_cast<int16_t>(p.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

void klikGennemX(QWidget& w) {
    // The middle, or the point nearest to it that no other window of the
    // program covers (a window manager places windows where it likes, and
    // the program may not know the size of their frames yet: a margin keeps
    // the click off them). The windows that own w's window lie below it.
    const QPoint midte = w.rect().center();
    const auto underliggende = [&w](const QWidget* v) {
        for (const QWidget* e = w.window(); e != nullptr; e = e->parentWidget())
            if (e->window() == v)
                return true;
        return false;
    };
    const auto fri = [&](QPoint lokal) {
        const QPoint g = w.mapToGlobal(lokal);
        const auto vinduer = QApplication::topLevelWidgets();
        for (const QWidget* v : vinduer)
            if (!underliggende(v) && v->isVisible() &&
                v->frameGeometry().adjusted(-40, -40, 40, 40).contains(g))
                return false;
        return true;
    };
    for (int r = 0; r < std::max(w.width(), w.height()); r += 4)
        for (const QPoint p : {midte + QPoint(r, 0), midte - QPoint(r, 0), midte + QPoint(0, r),
                               midte - QPoint(0, r)})
            if (w.rect().contains(p) && fri(p)) {
                klikGennemX(w, p);
                return;
            }
    throw std::runtime_error("other windows cover " + w.objectName().toStdString());
}

} // namespace vexa::testhjaelp
