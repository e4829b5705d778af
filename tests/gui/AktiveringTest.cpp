// When the main window counts as becoming active: on its showing, also where
// no window manager gives it the focus, and on the return from one of the
// program's own forms, but not from a message box, a file dialog or the help
// window. (The same with clicks through a real X server: tests/x11.)
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "common/QtDialogtjeneste.h"
#include "help/Hjaelpevindue.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

namespace {

TEST(Aktivering, TheFirstShowingResetsTheMainWindowWithoutTheFocus) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    w.setAttribute(Qt::WA_ShowWithoutActivating);
    w.show();

    EXPECT_NE(QGuiApplication::focusWindow(), w.windowHandle());
    EXPECT_FALSE(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isVisibleTo(&w));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Ros_Ris"))->text().isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("Total: 0"));
}

/// Answers the real Qt boxes and dialogs as they come up: the first file
/// dialog gets `filnavn` typed into its name field, as a user types it, and
/// is accepted; any later one is cancelled
/// (so that a dialog coming back, e.g. after No to overwriting a file, ends
/// the test instead of stalling it), and a message box is answered with No
/// (or OK where it has no No). Records the dialogs' titles and the message
/// boxes' texts.
class Besvarer {
  public:
    explicit Besvarer(QString filnavn) : filnavn_(std::move(filnavn)) {
        tjek_.setInterval(10);
        QObject::connect(&tjek_, &QTimer::timeout, [this] { svar(); });
        tjek_.start();
    }
    QStringList beskeder;
    QStringList dialoger;

  private:
    void svar() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        if (auto* fil = qobject_cast<QFileDialog*>(modal)) {
            dialoger << fil->windowTitle();
            if (dialoger.size() > 1) {
                QMetaObject::invokeMethod(fil, "reject");
                return;
            }
            // Not selectFile: it leaves the name field alone once the field
            // has the focus, so the dialog's own suggestion would be saved.
            auto* navn = fil->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (navn == nullptr) {
                dialoger << QStringLiteral("(no name field)");
                QMetaObject::invokeMethod(fil, "reject");
                return;
            }
            navn->selectAll();
            QTest::keyClicks(navn, filnavn_);
            QMetaObject::invokeMethod(fil, "accept");
        } else if (auto* boks = qobject_cast<QMessageBox*>(modal)) {
            beskeder << boks->text();
            QAbstractButton* knap = boks->button(QMessageBox::No);
            if (knap == nullptr)
                knap = boks->button(QMessageBox::Ok);
            QTest::mouseClick(knap, Qt::LeftButton);
        }
    }
    QString filnavn_;
    QTimer tjek_;
};

class AktiveringMedQtsDialoger : public ::testing::Test {
  protected:
    void SetUp() override {
        StartTrin(s, 4711, mappe.start());
        w = std::make_unique<GrundForm>(s, dialoger, QSize(800, 600));
        w->show();
        aktiver(*w);
        w->nytStof();
        edit1().setText(QStringLiteral("halvskrevet"));
    }

    /// Brings `vindue` to the front as the window manager would, and waits
    /// until the program has seen the focus arrive there.
    static void aktiver(QWidget& vindue) {
        vindue.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == vindue.windowHandle(); }));
    }
    QLineEdit& edit1() { return *w->findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    void opgavenErUroert() {
        EXPECT_TRUE(edit1().isVisible());
        EXPECT_EQ(edit1().text(), "halvskrevet");
        EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Ledetxt"))->text().isEmpty());
        const QImage b = w->findChild<QWidget*>(QStringLiteral("Grafikfelt"))->grab().toImage();
        bool tegnet = false;
        for (int y = 0; y < b.height() && !tegnet; y += 2)
            for (int x = 0; x < b.width() && !tegnet; x += 2)
                tegnet = b.pixelColor(x, y) != QColor(192, 192, 192);
        EXPECT_TRUE(tegnet) << "the formula is gone";
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    QtDialogtjeneste dialoger;
    std::unique_ptr<GrundForm> w;
};

TEST_F(AktiveringMedQtsDialoger, NoToTheExitQuestionLeavesEverythingAsItWas) {
    Besvarer besvarer{QString()};
    w->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); // "Afslut"
    ASSERT_EQ(besvarer.beskeder.size(), 1);
    EXPECT_TRUE(besvarer.beskeder[0].startsWith(QStringLiteral("Dette vil afbryde programmet")));
    aktiver(*w);
    EXPECT_TRUE(w->isVisible());
    opgavenErUroert();
}

TEST_F(AktiveringMedQtsDialoger, TheSaveDialogAndItsWarningLeaveTheTask) {
    // A name with another extension: the save dialog, then the warning box.
    // The dialog opens in the test's own folder, where no file of that name
    // waits to be overwritten.
    Besvarer besvarer{QStringLiteral("liste.txt")};
    w->findChild<QAction*>(QStringLiteral("GemScorefil1"))->trigger();
    EXPECT_EQ(besvarer.dialoger, QStringList{QStringLiteral("Gem top-ti-listen")});
    ASSERT_EQ(besvarer.beskeder.size(), 1);
    EXPECT_TRUE(besvarer.beskeder[0].startsWith(QStringLiteral("Du har ændret filtypen")));
    EXPECT_EQ(QDir(mappe.sti()).entryList(QDir::Files), QStringList()) << "nothing saved";
    aktiver(*w);
    opgavenErUroert();
}

TEST_F(AktiveringMedQtsDialoger, TheHelpWindowLeavesTheTask) {
    w->findChild<QAction*>(QStringLiteral("Programmet1"))->trigger();
    auto* hjaelp = w->findChild<Hjaelpevindue*>();
    ASSERT_NE(hjaelp, nullptr);
    aktiver(*hjaelp);
    aktiver(*w);
    opgavenErUroert();
}

} // namespace
