// Help asked for from the options dialog, which runs modally, must be usable
// while the dialog is still open.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "help/Hjaelpevindue.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

// The test drives three windows at once: the main window, the modal options dialog and the help
// window that is a child of the main one. The results live outside the lambda because they are
// filled in while the dialog runs and compared only after it has closed.
TEST(HjaelpFraDialog, TheHelpWindowTakesClicksWhileTheOptionsDialogIsOpen) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    w.show();

    QString kildeFoer, kildeEfter;
    bool hjaelpSynlig = false;
    // Queued before the dialog opens, since saetStartbetingelser() does not return while the
    // dialog is up. The zero timer fires inside the dialog's own event loop, where
    // activeModalWidget() finds it.
    QTimer::singleShot(0, [&] {
        QWidget* valg = QApplication::activeModalWidget();
        ASSERT_NE(valg, nullptr);
        valg->findChild<QPushButton*>(QStringLiteral("Hlp_Kn"))->click();
        auto* hjaelp = w.findChild<Hjaelpevindue*>(QStringLiteral("Hjaelpevindue"));
        ASSERT_NE(hjaelp, nullptr);
        hjaelpSynlig = hjaelp->isVisible();
        kildeFoer = hjaelp->browser().source().toString();
        // A real click through the window system, which modality would swallow.
        const auto knapper = hjaelp->findChildren<QPushButton*>();
        for (QPushButton* knap : knapper)
            if (knap->text() == QStringLiteral("Indhold"))
                QTest::mouseClick(hjaelp->windowHandle(), Qt::LeftButton, {},
                                  knap->mapTo(hjaelp, knap->rect().center()));
        kildeEfter = hjaelp->browser().source().toString();
        // Closing the dialog ends its event loop, which lets saetStartbetingelser() return and the
        // expectations run.
        valg->close();
    });
    w.saetStartbetingelser();

    EXPECT_TRUE(hjaelpSynlig);
    EXPECT_FALSE(kildeFoer.endsWith(QStringLiteral("indhold.html"))) << kildeFoer.toStdString();
    EXPECT_TRUE(kildeEfter.endsWith(QStringLiteral("indhold.html"))) << kildeEfter.toStdString();
}
