// Screenshots of the program's windows in chosen states, for looking at the
// layout on different screens: run under xvfb-run with the screen size wanted.
//   vexanomi_skaermbilleder OUTDIR
// writes OUTDIR/about.png, opgave.png (a posed task), tip.png (after a wrong
// answer) and topti.png (the top-ten dialog after a training).
#include "common/QtDialogtjeneste.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ScoreForm.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <cstdio>

using namespace vexa;
using namespace vexa::app;

namespace {
void gem(QWidget& w, const QDir& mappe, const char* navn) {
    QTest::qWait(300);
    const QString sti = mappe.filePath(QLatin1String(navn));
    if (!w.grab().save(sti))
        std::fprintf(stderr, "could not write %s\n", qPrintable(sti));
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 1;
    }
    const QDir mappe(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(mappe.path());

    VexaAlment s;
    StartTrin(s, 20240601, "/tmp");
    QtDialogtjeneste dialoger;
    GrundForm w(s, dialoger);

    {
        AboutBox boks(&w);
        boks.show();
        gem(boks, mappe, "about.png");
    }

    // Without a window manager (Xvfb) nothing maximises the window: give it
    // the screen the way a maximised window would have it.
    w.showMaximized();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the main window was not shown\n");
    w.activateWindow();
    QTest::qWait(200);

    // A posed task with several side groups to show the formula's size.
    s.Niveau = 4;
    w.NyClick();
    gem(w, mappe, "opgave.png");

    auto* svar = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    svar->setText(QStringLiteral("2-metylpentan"));
    w.OK_KnClick();
    gem(w, mappe, "tip.png");

    // A training: one task right, then the time runs out.
    svar->setText(QString::fromStdString(tilUtf8(s.StofNavn)));
    w.OK_KnClick();
    w.NyClick();
    while (s.RestTid > 0)
        w.Timer1Timer();
    w.NyClick();
    gem(w.scoreForm(), mappe, "topti.png");
    return 0;
}
