// The smallest screen the program supports, 800 x 600, on an X server with a
// window manager (run alone, as the test x11_openbox_800x600): every window
// the program opens lies wholly on the screen, frame and buttons included,
// and "Mine fejl", taller than that screen, lets its lists scroll instead.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "dialogs/MineFejl.h"
#include "dialogs/ScoreForm.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vexa::test {
namespace {

std::string beskriv(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

/// `vindue`, and each of its push buttons, wholly on the screen.
void paaSkaermen(const QWidget& vindue) {
    // Time for the window manager to frame and place it, and for the program
    // to fit it then.
    QTest::qWait(600);
    const QRect skaerm = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(vindue.objectName().toStdString() + " " + beskriv(vindue.frameGeometry()));
    EXPECT_TRUE(skaerm.contains(vindue.frameGeometry()));
    for (const QPushButton* knap : vindue.findChildren<QPushButton*>())
        if (knap->isVisibleTo(&vindue) && knap->window() == &vindue) {
            EXPECT_TRUE(skaerm.contains(QRect(knap->mapToGlobal(QPoint(0, 0)), knap->size())))
                << knap->text().toStdString();
        }
}

struct SmaaSkaerm : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
        StartTrin(s, 4711, mappe.start());
        w.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        paaSkaermen(w);
    }
    /// Checks the modal dialog that `aabn` opens while it is open, then
    /// closes it.
    void modal(const std::function<void()>& aabn) {
        bool set = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                set = true;
                paaSkaermen(*d);
                d->close();
            }
        });
        aabn();
        EXPECT_TRUE(set);
    }
    /// "Resultater → Mine fejl" in the menu bar.
    void mineFejlFraMenuen() {
        for (QAction* a : w.menuBar()->actions())
            if (a->menu() != nullptr && a->menu()->objectName() == QStringLiteral("Resultater1"))
                for (QAction* punkt : a->menu()->actions())
                    if (punkt->text() == QStringLiteral("Mine fejl"))
                        punkt->trigger();
    }
    /// A training that leaves `uloeste` compounds unsolved and runs out.
    void traeningMedFejl(int uloeste = 1) {
        for (int opgave = 0; opgave < uloeste; ++opgave) {
            w.nytStof();
            auto* svarfelt = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
            for (int i = 0; i < 3; ++i) {
                svarfelt->setText(QStringLiteral("x"));
                QTest::keyClick(svarfelt, Qt::Key_Return);
            }
        }
        while (s.RestTid > 0)
            w.tik();
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    app::GrundForm w{s, d};
};

TEST_F(SmaaSkaerm, MineFejlFromTheMenuFitsWithItsButtonsAndListsThatScroll) {
    traeningMedFejl();
    mineFejlFraMenuen();
    auto* v = w.findChild<app::MineFejl*>(QStringLiteral("MineFejl"));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    paaSkaermen(*v);
    EXPECT_LE(v->height(), 600);
    auto* liste = v->findChild<QListWidget*>(QStringLiteral("Stofliste"));
    EXPECT_GT(liste->viewport()->height(), 60) << "room for the list";
    // Opened again after it was made larger than the screen.
    v->close();
    v->resize(540, 900);
    mineFejlFraMenuen();
    paaSkaermen(*v);
}

// A round of "Øv dem igen" adds its field to the status bar; the main window
// must not grow past the screen for it, which cut the notice and the total.
TEST_F(SmaaSkaerm, APractiseRoundKeepsTheMainWindowAndItsStatusOnTheScreen) {
    traeningMedFejl(3);
    w.nytStof();
    // On this screen "Mine fejl" comes when the top-ten dialog is closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.scoreForm().isVisible(); }, 5000));
    w.scoreForm().reject();
    app::MineFejl* v = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            v = w.findChild<app::MineFejl*>(QStringLiteral("MineFejl"));
            return v != nullptr && v->isVisible();
        },
        5000));
    v->findChild<QPushButton*>(QStringLiteral("OevIgen"))->click();
    auto* oevelse = w.findChild<QLabel*>(QStringLiteral("Oevelsesfelt"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oevelse->isVisible(); }, 5000));
    ASSERT_EQ(oevelse->text(), QStringLiteral("Øv dem igen: 3 stoffer tilbage"));
    paaSkaermen(w);
    const QRect skaerm = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* navn : {"Label4", "Oevelsesfelt", "Label6"}) {
        const auto* felt = w.findChild<QLabel*>(QLatin1String(navn));
        SCOPED_TRACE(navn);
        EXPECT_TRUE(skaerm.contains(QRect(felt->mapToGlobal(QPoint(0, 0)), felt->size())));
        EXPECT_GE(felt->contentsRect().width(), felt->fontMetrics().horizontalAdvance(felt->text()))
            << "the text is cut";
    }
}

TEST_F(SmaaSkaerm, EveryOtherWindowFits) {
    w.visTop10();
    paaSkaermen(w.scoreForm());
    w.scoreForm().close();
    modal([&] { w.saetStartbetingelser(); });
    modal([&] { w.visFunktionelleGrupper(); });
    modal([&] { w.visSidegrupper(); });
    modal([&] { w.visOmBoks(); });
    w.visHjaelpOmProgrammet();
    QWidget* hjaelp = w.findChild<QWidget*>(QStringLiteral("Hjaelpevindue"));
    ASSERT_NE(hjaelp, nullptr);
    ASSERT_TRUE(hjaelp->isVisible());
    paaSkaermen(*hjaelp);
    hjaelp->close();
}

} // namespace
} // namespace vexa::test
