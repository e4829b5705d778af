// Where the help window opens: beside the main window where the screen has
// room, so the formula stays in sight, and at the screen's right edge where
// it has none. The window test runs on the default offscreen screen
// (800 x 800) and, as test entries of their own, on 1920 x 1080 and
// 800 x 600 ones.
#include "ScorefilDialoger.h"

#include "common/Placering.h"
#include "help/Hjaelpevindue.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QAction>
#include <QScreen>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

TEST(Hjaelpeplacering, BesideTheMainWindowWhereThereIsRoom) {
    struct Tilfaelde {
        const char* navn;
        QRect skaerm, hoved;
        QRect forventet;
    };
    const QSize hjaelp(720, 600);
    const Tilfaelde tilfaelde[] = {
        {"full size on the right", {0, 0, 1920, 1040}, {0, 0, 1030, 780}, {1030, 0, 720, 600}},
        {"on the left when the right has no room",
         {0, 0, 1920, 1040},
         {1000, 50, 900, 700},
         {280, 50, 720, 600}},
        {"narrowed into the room on the right",
         {0, 0, 1920, 1040},
         {0, 0, 1280, 1040},
         {1280, 0, 640, 600}},
        {"narrowed into the wider room, the left",
         {0, 0, 1366, 728},
         {500, 0, 820, 700},
         {0, 0, 500, 600}},
        {"its top kept on the screen",
         {0, 0, 1920, 1040},
         {0, 600, 1030, 400},
         {1030, 440, 720, 600}},
        {"no room: at the right edge, at its narrowest",
         {0, 0, 800, 600},
         {0, 0, 800, 600},
         {360, 0, 440, 600}},
        {"a low screen: no higher than the screen",
         {0, 0, 1024, 500},
         {0, 0, 1024, 500},
         {584, 0, 440, 500}},
    };
    for (const Tilfaelde& t : tilfaelde)
        EXPECT_EQ(app::vedSidenAf(t.skaerm, t.hoved, hjaelp, 440), t.forventet) << t.navn;
}

// The student's way: the menu item of the main window, then a second time
// after the help was moved.
TEST(Hjaelpeplacering, TheMenuOpensTheHelpBesideTheMainWindow) {
    VexaAlment s;
    StartTrin(s, 1, "");
    testhjaelp::ScriptedeDialoger d;
    app::GrundForm w(s, d);
    w.showMaximized(); // as the program starts
    const QRect skaerm = w.screen()->availableGeometry();
    w.findChild<QAction*>(QStringLiteral("Programmet1"))->trigger();
    auto* hjaelp = w.findChild<app::Hjaelpevindue*>(QStringLiteral("Hjaelpevindue"));
    ASSERT_NE(hjaelp, nullptr);
    ASSERT_TRUE(hjaelp->isVisible());
    const QRect g = hjaelp->frameGeometry();
    EXPECT_TRUE(skaerm.contains(g));
    if (skaerm.size() == QSize(1920, 1080)) {
        // The largest layout's picture ends at x 1251: the help has the room
        // to its right, the whole formula in sight.
        const auto* billede = w.findChild<QWidget*>(QStringLiteral("Grafikfelt"));
        const QRect b(billede->mapToGlobal(QPoint(0, 0)), billede->size());
        EXPECT_EQ(b.right(), 1251);
        EXPECT_EQ(g, QRect(1261, 0, 659, 600));
        EXPECT_FALSE(g.intersects(b));
    } else if (skaerm.width() == 800) {
        // The main window fills the screen: the help takes the right edge
        // at its narrowest and leaves the left, where a formula begins.
        EXPECT_EQ(g, QRect(360, 0, 440, 600));
    } else {
        ADD_FAILURE() << "no expectation for a screen of " << skaerm.width() << "x"
                      << skaerm.height();
    }

    // Moved by the student and asked for again: it stays where it was put.
    hjaelp->move(20, 30);
    const QRect flyttet = hjaelp->frameGeometry();
    w.findChild<QAction*>(QStringLiteral("Programmet1"))->trigger();
    EXPECT_EQ(hjaelp->frameGeometry(), flyttet);
}

} // namespace
} // namespace vexa::test
