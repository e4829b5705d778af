// A window that is shown counts as becoming active even when no window
// manager gives it the focus (a bare X server, some kiosk set-ups).
#include "gui/SvarendeDialoger.h"

#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

TEST(Aktivering, TheFirstShowingResetsTheMainWindowWithoutTheFocus) {
    VexaAlment s;
    StartTrin(s, 1, "/tmp");
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    w.setAttribute(Qt::WA_ShowWithoutActivating);
    w.show();

    EXPECT_NE(QGuiApplication::focusWindow(), w.windowHandle());
    EXPECT_FALSE(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isVisibleTo(&w));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Ros_Ris"))->text().isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("Total: 0"));
}
