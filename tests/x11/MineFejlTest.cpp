// "Mine fejl" at a training's end on a real X server of 1280 x 1024, with and
// without a window manager: it stands beside the top-ten dialog, on the
// screen and clear of it, while the top-ten dialog keeps the focus and takes
// the name typed; a compound chosen in it comes up large, and after the large
// view the list has the focus again.
#include "KlikGennemX.h"
#include "ProgramPaaX.h"

#include "common/QtDialogtjeneste.h"
#include "dialogs/MineFejl.h"
#include "dialogs/ScoreForm.h"
#include "dialogs/StortStof.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace vexa;
using namespace vexa::app;
using testhjaelp::klikGennemX;

namespace {

std::string beskriv(const QRect& r) {
    std::ostringstream ud;
    ud << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return ud.str();
}

class MineFejlPaaX : public testhjaelp::ProgramPaaX {
  protected:
    /// Nothing but the silver background on the picture.
    bool billedeTomt() {
        const QImage b = felt<QWidget>(*w, "Grafikfelt").grab().toImage();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixelColor(x, y) != QColor(192, 192, 192))
                    return false;
        return true;
    }
    static bool aktiv(const QWidget& vindue) {
        return QGuiApplication::focusWindow() == vindue.windowHandle();
    }
    /// Answers the open task with `tekst` and Enter.
    void svar(const QString& tekst) {
        auto& edit1 = felt<QLineEdit>(*w, "Edit1");
        edit1.setText(tekst);
        QTest::keyClick(&edit1, Qt::Key_Return);
    }
    /// A training of two tasks, the first right and the second wrong three
    /// times, whose time then runs out; the click on "Nyt stof" ends it.
    MineFejl& spilTilSlut() {
        klikGennemX(felt<QPushButton>(*w, "Ny"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return felt<QPushButton>(*w, "OK_Kn").isEnabled(); }));
        svar(tilQString(s.StofNavn));
        klikGennemX(felt<QPushButton>(*w, "Ny"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return felt<QPushButton>(*w, "OK_Kn").isEnabled(); }));
        for (int i = 0; i < 3; ++i)
            svar(QStringLiteral("x"));
        while (s.RestTid > 0)
            w->tik();
        klikGennemX(felt<QPushButton>(*w, "Ny"));
        ScoreForm& topti = w->scoreForm();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return topti.isVisible() && topti.windowHandle()->isExposed(); }, 5000));
        MineFejl* v = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                v = w->findChild<MineFejl*>(QStringLiteral("MineFejl"));
                return v != nullptr && v->isVisible() && v->windowHandle()->isExposed();
            },
            5000));
        if (v == nullptr)
            throw std::runtime_error("Mine fejl did not come up");
        // Time for the window manager to frame and place both.
        QTest::qWait(500);
        return *v;
    }
    void oevEfterNavnet(bool hovedvindueFoerst) {
        MineFejl& v = spilTilSlut();
        ScoreForm& topti = w->scoreForm();
        vaentTilAktiv(topti);
        auto& navn = felt<QLineEdit>(topti, "Edit1");
        QTest::keyClicks(&navn, QStringLiteral("Ida"));
        QTest::keyClick(&navn, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !topti.isVisible(); }, 5000));
        QTest::qWait(300);
        if (hovedvindueFoerst) {
            klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
            vaentTilAktiv(*w);
        }
        klikGennemX(felt<QPushButton>(v, "OevIgen"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v.isVisible(); }, 5000));
        // The main window comes to the front, where a window manager gives
        // it the focus; that news may come late.
        QTest::qWait(1000);
        // The round's status, as the student reads it.
        ASSERT_EQ(felt<QLabel>(*w, "Oevelsesfelt").text(),
                  QStringLiteral("Øv dem igen: 1 stof tilbage"));
        EXPECT_TRUE(felt<QLineEdit>(*w, "Edit1").isVisible());
        EXPECT_TRUE(felt<QPushButton>(*w, "OK_Kn").isEnabled());
        EXPECT_FALSE(billedeTomt()) << "no formula on the picture";
        EXPECT_EQ(felt<QLabel>(*w, "Ledetxt").text(),
                  QStringLiteral("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"));
        // The name typed is judged, not an empty field.
        svar(tilQString(s.StofNavn));
        // The one compound named, the round is over.
        EXPECT_FALSE(felt<QLabel>(*w, "Oevelsesfelt").isVisible());
        EXPECT_NE(felt<QLabel>(*w, "Ros_Ris").text(), QStringLiteral("Ingen pjat!"));
    }
};

TEST_F(MineFejlPaaX, BesideTheTopTenDialogWhichKeepsTheFocusAndTakesTheName) {
    MineFejl& v = spilTilSlut();
    ScoreForm& topti = w->scoreForm();
    const QRect skaerm = topti.screen()->availableGeometry();
    ASSERT_EQ(skaerm.width(), 1280);
    const QRect a = topti.frameGeometry();
    const QRect b = v.frameGeometry();
    SCOPED_TRACE("top ten " + beskriv(a) + ", Mine fejl " + beskriv(b));
    EXPECT_TRUE(skaerm.contains(a));
    EXPECT_TRUE(skaerm.contains(b));
    EXPECT_FALSE(a.intersects(b));
    EXPECT_GT(b.left(), a.right()) << "to the right of the top-ten dialog";
    EXPECT_EQ(a.top(), b.top());
    // The pair in the middle of the screen, give or take a frame.
    EXPECT_LE(std::abs((a.left() - skaerm.left()) - (skaerm.right() - b.right())), 10);
    EXPECT_EQ(felt<QLabel>(v, "Overskrift").text(),
              QStringLiteral("Denne træning: 2 opgaver, 1 løst."));

    // The top-ten dialog has the focus in its name field: the name is typed
    // there at once.
    vaentTilAktiv(topti);
    EXPECT_TRUE(aktiv(topti));
    auto& navn = felt<QLineEdit>(topti, "Edit1");
    ASSERT_EQ(QApplication::focusWidget(), &navn);
    QTest::keyClicks(&navn, QStringLiteral("Ida"));
    klikGennemX(felt<QPushButton>(topti, "OK_Knap"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !topti.isVisible(); }, 5000));
    EXPECT_EQ(s.Topti[1].Navn, "Ida");
    // The window stays, now about the training before, and the next
    // training's countdown waits while it is read.
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(felt<QLabel>(v, "Overskrift").text(),
              QStringLiteral("Forrige træning: 2 opgaver, 1 løst."));
    EXPECT_FALSE(w->nedtaellingKoerer());
    QTest::qWait(1500);
    EXPECT_EQ(felt<QLabel>(*w, "Panel5").text(), QStringLiteral("300"));
    klikGennemX(felt<QPushButton>(v, "Luk"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v.isVisible(); }, 5000));
    EXPECT_TRUE(w->nedtaellingKoerer());
    EXPECT_EQ(felt<QLabel>(*w, "Panel5").text(), QStringLiteral("300"));
}

TEST_F(MineFejlPaaX, ACompoundChosenComesUpLargeAndEscGoesBackToTheList) {
    MineFejl& v = spilTilSlut();
    auto& liste = felt<QListWidget>(v, "Stofliste");
    ASSERT_EQ(liste.count(), 1);
    const QString navn = liste.item(0)->text().section(QLatin1Char('\n'), 0, 0);
    klikGennemX(*liste.viewport(), liste.visualItemRect(liste.item(0)).center());
    StortStof& stort = felt<StortStof>(v, "StortStof");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stort.isVisible() && stort.windowHandle()->isExposed(); }, 5000));
    EXPECT_EQ(stort.windowTitle(), navn);
    vaentTilAktiv(stort);
    EXPECT_TRUE(stort.screen()->availableGeometry().contains(stort.frameGeometry()));

    QTest::keyClick(&stort, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stort.isVisible(); }, 5000));
    vaentTilAktiv(v);
    EXPECT_EQ(QApplication::focusWidget(), &liste);
}

// "Øv dem igen" after the name went onto the list, with the top-ten dialog
// closed by Enter, or the main window clicked before: the round's first
// compound stands in the main window with its answer field, whichever
// window was in front.
TEST_F(MineFejlPaaX, PractiseStraightAfterTheNameShowsTheFirstCompound) {
    oevEfterNavnet(false);
}

TEST_F(MineFejlPaaX, PractiseAfterAClickInTheMainWindowShowsTheFirstCompound) {
    oevEfterNavnet(true);
}

} // namespace