// The program's main window on the X server, as the window tests start it:
// seed 4711, given the whole screen as a window manager maximises it.
#pragma once

#include "common/QtDialogtjeneste.h"
#include "gui/Testmappe.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vexa::testhjaelp {

class ProgramPaaX : public ::testing::Test {
  protected:
    void SetUp() override {
        StartTrin(s, 4711, mappe.start());
        w = std::make_unique<app::GrundForm>(s, dialoger);
        // A window manager maximises the window; without one it gets the
        // screen the same way.
        w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        w->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(300);
    }
    void TearDown() override {
        w.reset();
        QTest::qWait(100);
    }

    /// The control `navn` of `vindue`.
    template <class T> static T& felt(QWidget& vindue, const char* navn) {
        T* p = vindue.findChild<T*>(QLatin1String(navn));
        if (p == nullptr)
            throw std::runtime_error(navn);
        return *p;
    }

    /// Waits until the window system has made `vindue` the active window,
    /// however late that news comes, and a little longer for anything after it.
    static void vaentTilAktiv(QWidget& vindue) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == vindue.windowHandle(); }, 5000))
            << vindue.objectName().toStdString() << " is not active; the focus is in "
            << (QGuiApplication::focusWindow()
                    ? QGuiApplication::focusWindow()->title().toStdString()
                    : std::string("no window of the program"));
        QTest::qWait(300);
    }
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    app::QtDialogtjeneste dialoger;
    std::unique_ptr<app::GrundForm> w;
};

} // namespace vexa::testhjaelp
