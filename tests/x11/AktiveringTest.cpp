// When the main window and the top-ten dialog reset their display, with the
// clicks and the focus going through a real X server, with and without a
// window manager: only a return from one of the program's own forms resets a
// window, and the reset comes before the click that brings the user back.
#include "KlikGennemX.h"
#include "ProgramPaaX.h"

#include "common/QtDialogtjeneste.h"
#include "dialogs/MinUdvikling.h"
#include "dialogs/ScoreForm.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "help/Hjaelpevindue.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vexa;
using namespace vexa::app;
using testhjaelp::klikGennemX;

namespace {

const QString Opgavetekst =
    tilQString("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w);

class AktiveringPaaX : public testhjaelp::ProgramPaaX {
  protected:
    QPushButton& knap(const char* navn) { return felt<QPushButton>(*w, navn); }
    QLineEdit& edit1() { return felt<QLineEdit>(*w, "Edit1"); }
    bool billedetErTomt() {
        const QImage b = felt<QWidget>(*w, "Grafikfelt").grab().toImage();
        for (int y = 0; y < b.height(); y += 2)
            for (int x = 0; x < b.width(); x += 2)
                if (b.pixelColor(x, y) != QColor(192, 192, 192))
                    return false;
        return true;
    }

    /// The help window, once it is up.
    Hjaelpevindue& hjaelpevindue() {
        Hjaelpevindue* h = nullptr;
        const bool oppe = QTest::qWaitFor(
            [&] {
                h = w->findChild<Hjaelpevindue*>();
                return h != nullptr && h->isVisible() && h->windowHandle()->isExposed();
            },
            5000);
        if (!oppe)
            throw std::runtime_error("the help window did not come up");
        return *h;
    }
    /// Clicks "Nyt stof" and waits for the task.
    void nytStof() {
        klikGennemX(knap("Ny"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return knap("OK_Kn").isEnabled(); }, 5000));
    }
    /// Opens `punkt` of the menu bar's sub-menu `menu` with two clicks.
    void menupunkt(const char* menu, const char* punkt) {
        QMenu* fundet = nullptr;
        for (QAction* a : w->menuBar()->actions())
            if (a->menu() != nullptr && a->menu()->objectName() == QLatin1String(menu))
                fundet = a->menu();
        ASSERT_NE(fundet, nullptr) << menu;
        QMenu& m = *fundet;
        klikGennemX(*w->menuBar(), w->menuBar()->actionGeometry(m.menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m.isVisible() && m.windowHandle() && m.windowHandle()->isExposed(); },
            5000));
        QTest::qWait(100);
        // The items are found in the menu: some belong to no widget.
        QAction* a = nullptr;
        for (QAction* x : m.actions())
            if (x->objectName() == QLatin1String(punkt))
                a = x;
        ASSERT_NE(a, nullptr) << punkt;
        klikGennemX(m, m.actionGeometry(a).center());
    }
    /// While a modal window of the program runs its own event loop, clicks
    /// the button that `knapI` finds in it, as soon as it is up.
    static void naarModalErOppe(QTimer& tjek, std::function<QPushButton*(QWidget&)> knapI,
                                bool& trykket) {
        tjek.setInterval(50);
        QObject::connect(&tjek, &QTimer::timeout, [&tjek, knapI, &trykket] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->windowHandle() == nullptr ||
                !modal->windowHandle()->isExposed())
                return;
            tjek.stop();
            QTest::qWait(200);
            if (QPushButton* k = knapI(*modal)) {
                trykket = true;
                klikGennemX(*k);
            }
        });
        tjek.start();
    }
};

TEST_F(AktiveringPaaX, TheFirstNytStofAfterTheOptionsDialogKeepsItsTask) {
    // "Sæt startbetingelser" in the menu bar, then the dialog's OK.
    QTimer tjek;
    bool trykket = false;
    naarModalErOppe(
        tjek, [](QWidget& d) { return d.findChild<QPushButton*>(QStringLiteral("OK_Knap")); },
        trykket);
    klikGennemX(
        *w->menuBar(),
        w->menuBar()->actionGeometry(w->findChild<QAction*>("StStartbetingelser1")).center());
    // The dialog is made when the menu first asks for it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto* valg = w->findChild<QDialog*>(QStringLiteral("Valg1"));
            return trykket && valg != nullptr && !valg->isVisible();
        },
        10000));

    // Coming back from the dialog clears the picture; the first click on
    // "Nyt stof" must pose a task that stays.
    nytStof();
    vaentTilAktiv(*w);
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_FALSE(billedetErTomt());
    EXPECT_EQ(felt<QLabel>(*w, "Ledetxt").text(), Opgavetekst);
}

TEST_F(AktiveringPaaX, BackFromTheSideGroupOverviewThePictureAndTheAnswerAreCleared) {
    nytStof();
    const QString muligScore = felt<QLabel>(*w, "Label4").text();
    edit1().setText(QStringLiteral("halvskrevet"));
    QTimer tjek;
    bool trykket = false;
    naarModalErOppe(
        tjek,
        [](QWidget& d) -> QPushButton* {
            for (QPushButton* k : d.findChildren<QPushButton*>())
                if (k->text() == QStringLiteral("Luk"))
                    return k;
            return nullptr;
        },
        trykket);
    menupunkt("Hjlp1", "mulige_sidegrupper");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return trykket && QApplication::activeModalWidget() == nullptr; }, 10000));

    klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
    vaentTilAktiv(*w);
    EXPECT_TRUE(billedetErTomt());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "");
    EXPECT_EQ(felt<QLabel>(*w, "Label4").text(), muligScore); // the task stays open
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
}

// "Min udvikling" stays open beside the main window; coming back from it is
// coming back from one of the program's own windows.
TEST_F(AktiveringPaaX, BackFromMinUdviklingThePictureAndTheAnswerAreCleared) {
    nytStof();
    edit1().setText(QStringLiteral("halvskrevet"));
    menupunkt("Resultater1", "MinUdvikling1");
    MinUdvikling* udvikling = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            udvikling = w->findChild<MinUdvikling*>();
            return udvikling != nullptr && udvikling->isVisible() &&
                   udvikling->windowHandle()->isExposed();
        },
        5000));
    vaentTilAktiv(*udvikling);

    klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
    vaentTilAktiv(*w);
    EXPECT_TRUE(billedetErTomt());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "");
    EXPECT_TRUE(knap("OK_Kn").isEnabled()); // the task stays open
}

TEST_F(AktiveringPaaX, BackFromTheHelpWindowTheTaskAndTheAnswerStay) {
    nytStof();
    edit1().setText(QStringLiteral("halvskrevet"));
    menupunkt("Hjlp1", "Programmet1");
    vaentTilAktiv(hjaelpevindue());

    // Back to the main window by a click on its picture.
    klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
    vaentTilAktiv(*w);
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "halvskrevet");
    EXPECT_FALSE(billedetErTomt());
    EXPECT_EQ(felt<QLabel>(*w, "Ledetxt").text(), Opgavetekst);
}

TEST_F(AktiveringPaaX, NoToTheExitQuestionLeavesEverythingAsItWas) {
    nytStof();
    edit1().setText(QStringLiteral("halvskrevet"));
    QTimer tjek;
    bool trykket = false;
    naarModalErOppe(
        tjek,
        [](QWidget& d) -> QPushButton* {
            auto* boks = qobject_cast<QMessageBox*>(&d);
            return boks ? qobject_cast<QPushButton*>(boks->button(QMessageBox::No)) : nullptr;
        },
        trykket);
    klikGennemX(knap("Button1")); // "Afslut"
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return trykket && QApplication::activeModalWidget() == nullptr; }, 10000));

    klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
    vaentTilAktiv(*w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "halvskrevet");
    EXPECT_FALSE(billedetErTomt());
}

TEST_F(AktiveringPaaX, TheClickThatEndsTheTrainingLeavesThePictureBehindTheTopTenDialog) {
    nytStof();
    // The help window has the focus when the time runs out; "Nyt stof" then
    // ends the training and opens the top-ten dialog.
    menupunkt("Hjlp1", "Programmet1");
    Hjaelpevindue& hjaelp = hjaelpevindue();
    hjaelp.move(500, 300); // off the button bar, as the student would drag it
    vaentTilAktiv(hjaelp);
    QTest::qWait(300);
    s.RestTid = 0;
    klikGennemX(knap("Ny"));
    ScoreForm& f = w->scoreForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isVisible(); }, 5000));
    vaentTilAktiv(f);
    EXPECT_FALSE(billedetErTomt()) << "the main window was reset while the dialog is in front";

    // Back in the main window, it is.
    klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
    vaentTilAktiv(*w);
    EXPECT_TRUE(billedetErTomt());
}

TEST_F(AktiveringPaaX, TheTopTenNameSurvivesItsHelpButNotTheMainWindow) {
    s.TotalScore = 40;
    s.MuligTotal = 60;
    s.RestTid = 0;
    klikGennemX(knap("Ny")); // the training is over: the top-ten dialog
    ScoreForm& f = w->scoreForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isVisible(); }, 5000));
    // The student starts typing once the dialog is up and has the focus.
    vaentTilAktiv(f);
    auto& navn = felt<QLineEdit>(f, "Edit1");
    ASSERT_TRUE(navn.isVisible());
    navn.setText(QStringLiteral("Ida"));

    klikGennemX(felt<QPushButton>(f, "Hlp"));
    vaentTilAktiv(hjaelpevindue());
    klikGennemX(navn);
    vaentTilAktiv(f);
    EXPECT_EQ(navn.text(), "Ida");

    // The main window is one of the program's forms: after it, the dialog
    // shows everything afresh.
    klikGennemX(felt<QWidget>(*w, "Grafikfelt"));
    vaentTilAktiv(*w);
    klikGennemX(navn);
    vaentTilAktiv(f);
    EXPECT_EQ(navn.text(), "");
}

} // namespace
