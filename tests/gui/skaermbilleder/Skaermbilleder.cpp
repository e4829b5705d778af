// Screenshots of the program's windows in chosen states, for looking at the
// layout on different screens: run under xvfb-run with the screen size wanted.
//   vexanomi_skaermbilleder OUTDIR
// writes OUTDIR/about.png, opgave.png (a posed task), tip.png (after a wrong
// answer), stoffet-er.png (the third wrong answer to a long name at the
// hardest level) and skaerm-stoffet-er.png (the whole screen then, with a
// window manager's frames), topti.png (the top-ten dialog after a training)
// and skaerm-slut.png (the whole screen at the training's end), minefejl.png
// (the training's faults, beside the top-ten dialog where the screen holds
// both), minefejl-nederst.png (its list scrolled to the end), minefejl-stort.png and
// skaerm-minefejl-stort.png (a compound of it shown large), skaerm-efter-topti.png (the screen
// after the top-ten dialog is closed) and minefejl-efter-topti.png (the faults, when they come only
// then), tiden-er-gaaet.png (the main window when the time is up),
// efter-topti.png (after the top-ten dialog), plads.png (after a name
// entered the list), skaerm-minefejl-menu.png and
// skaerm-hjaelp.png (the faults from the menu and the help, on the whole
// screen), valg-1.png .. valg-4.png (the pages of the options dialog) and the two
// overview windows for a few option sets: sidegrupper-start.png,
// sidegrupper-alle.png, sidegrupper-tertbutyl.png, funktionelle-2.png,
// funktionelle-11.png and funktionelle-28.png, and skaerm-hjaelp.png (the
// whole screen with the help opened from the menu during a task),
// and the skeletal and both formulas of an alkane, an alkyne, a ring, a
// benzene compound, an ester, an amine and a nitro compound (streg-*.png).
#include "common/QtDialogtjeneste.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Hjlp1.h"
#include "dialogs/Hjlp2.h"
#include "dialogs/MineFejl.h"
#include "dialogs/ScoreForm.h"
#include "dialogs/StortStof.h"
#include "dialogs/Valg1.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace vexa;
using namespace vexa::app;

namespace {
/// The whole screen, with a window manager's frames.
void skaerm(const QDir& mappe, const char* navn) {
    QTest::qWait(500);
    const QString sti = mappe.filePath(QLatin1String(navn));
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(sti))
        std::fprintf(stderr, "could not write %s\n", qPrintable(sti));
}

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
    StartTrin(s, 20240601, mappe.path().toStdString());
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
    w.nytStof();
    gem(w, mappe, "opgave.png");

    auto* svar = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    svar->setText(QStringLiteral("2-metylpentan"));
    w.testSvar();
    gem(w, mappe, "tip.png");

    // Every class and side group at the hardest level, until a long name
    // comes; then three wrong answers show it with the prompt after it.
    const VexaAlment foer = s;
    s.StofValg = 11;
    for (int n = 1; n <= 13; ++n)
        s.TilladteSidegrupper[n] = true;
    for (int i = 0; i < 20000 && s.StofNavn.laengde() < 90; ++i)
        w.nytStof();
    for (int i = 0; i < 3; ++i) {
        svar->setText(QStringLiteral("2-metylpentan"));
        w.testSvar();
    }
    gem(w, mappe, "stoffet-er.png");
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(
            mappe.filePath(QStringLiteral("skaerm-stoffet-er.png"))))
        std::fprintf(stderr, "could not grab the screen\n");
    std::printf("long name (%d characters): %s\n", s.StofNavn.laengde(),
                tilUtf8(s.StofNavn.bytes()).c_str());
    s.StofValg = foer.StofValg;
    s.TilladteSidegrupper = foer.TilladteSidegrupper;
    w.nytStof();

    // A training: one task right, then the time runs out.
    svar->setText(QString::fromStdString(tilUtf8(s.StofNavn)));
    w.testSvar();
    w.nytStof();
    while (s.RestTid > 0)
        w.tik();
    gem(w, mappe, "tiden-er-gaaet.png");
    w.nytStof();
    gem(w.scoreForm(), mappe, "topti.png");
    skaerm(mappe, "skaerm-slut.png");
    const auto visStort = [&](MineFejl& fejl, const char* navn, const char* skaermnavn) {
        auto* liste = fejl.findChild<QListWidget*>(QStringLiteral("Stofliste"));
        auto* stort = fejl.findChild<StortStof*>(QStringLiteral("StortStof"));
        if (liste == nullptr || stort == nullptr || liste->count() == 0)
            return;
        // The last compound: the long name at the hardest level.
        const int raekke = liste->count() - 1;
        liste->scrollToItem(liste->item(raekke));
        gem(fejl, mappe, "minefejl-nederst.png");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(raekke)).center());
        gem(*stort, mappe, navn);
        skaerm(mappe, skaermnavn);
        stort->close();
    };
    if (auto* fejl = w.findChild<MineFejl*>(); fejl != nullptr && fejl->isVisible()) {
        gem(*fejl, mappe, "minefejl.png");
        visStort(*fejl, "minefejl-stort.png", "skaerm-minefejl-stort.png");
    }
    // Closing the top-ten dialog as the student does; where the screen did
    // not hold both, "Mine fejl" comes now.
    QTest::mouseClick(w.scoreForm().findChild<QPushButton*>(QStringLiteral("Annuller")),
                      Qt::LeftButton);
    skaerm(mappe, "skaerm-efter-topti.png");
    if (auto* fejl = w.findChild<MineFejl*>(); fejl != nullptr && fejl->isVisible()) {
        gem(*fejl, mappe, "minefejl-efter-topti.png");
        fejl->close();
    }
    // The main window once the top-ten dialog is closed.
    w.activateWindow();
    gem(w, mappe, "efter-topti.png");
    // A name entered after a training: the notice tells the place it took.
    s.TotalScore = 40;
    s.MuligTotal = 60;
    s.RestTid = 0;
    w.nytStof();
    w.scoreForm().activateWindow();
    QTest::qWait(300);
    if (auto* navn = w.scoreForm().findChild<QLineEdit*>(QStringLiteral("Edit1"))) {
        QTest::keyClicks(navn, QStringLiteral("Ida"));
        QTest::keyClick(navn, Qt::Key_Return);
    }
    if (auto* fejl = w.findChild<MineFejl*>())
        fejl->close();
    w.activateWindow();
    gem(w, mappe, "plads.png");

    // "Mine fejl" from the menu and the help window, on the whole screen.
    for (QAction* a : w.menuBar()->actions())
        if (a->menu() != nullptr && a->menu()->objectName() == QStringLiteral("Resultater1"))
            for (QAction* punkt : a->menu()->actions())
                if (punkt->text() == QStringLiteral("Mine fejl"))
                    punkt->trigger();
    skaerm(mappe, "skaerm-minefejl-menu.png");
    if (auto* fejl = w.findChild<MineFejl*>())
        fejl->close();
    w.visHjaelpOmProgrammet();
    skaerm(mappe, "skaerm-hjaelp.png");
    for (QWidget* vindue : QApplication::topLevelWidgets())
        if (vindue->objectName() == QStringLiteral("Hjaelpevindue"))
            vindue->close();

    // The overview windows, each shown for a few option sets.
    const auto sidegrupper = [&](std::initializer_list<int> tilladte, const char* navn) {
        s.TilladteSidegrupper.fyld(false);
        for (int n : tilladte)
            s.TilladteSidegrupper[n] = true;
        HjlpForm1 vindue(s, &w);
        vindue.show();
        gem(vindue, mappe, navn);
    };
    sidegrupper({1, 2, 3, 4}, "sidegrupper-start.png");
    sidegrupper({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "sidegrupper-alle.png");
    sidegrupper({11}, "sidegrupper-tertbutyl.png");
    s.TilladteSidegrupper = foer.TilladteSidegrupper;
    for (int v : {2, 11, 28}) {
        s.StofValg = static_cast<std::uint8_t>(v);
        HjlpForm2 vindue(s, &w);
        vindue.show();
        gem(vindue, mappe, qPrintable(QStringLiteral("funktionelle-%1.png").arg(v)));
    }
    s.StofValg = foer.StofValg;

    // The options dialog's pages, while it is open.
    QTimer::singleShot(0, [&] {
        auto* valg = qobject_cast<Valg1*>(QApplication::activeModalWidget());
        if (valg == nullptr) {
            std::fprintf(stderr, "the options dialog did not open\n");
            return;
        }
        for (int side = 0; side < valg->faneblade().count(); ++side) {
            valg->faneblade().setCurrentIndex(side);
            gem(*valg, mappe, qPrintable(QStringLiteral("valg-%1.png").arg(side + 1)));
        }
        valg->reject();
    });
    w.saetStartbetingelser();

    // The help asked for from the menu, beside the formula where it has room.
    QTest::qWait(300);
    w.nytStof();
    if (auto* punkt = w.findChild<QAction*>(QStringLiteral("Programmet1")))
        punkt->trigger();
    skaerm(mappe, "skaerm-hjaelp.png");

    // The skeletal formula and both formulas of a compound of each kind a
    // teacher looks at: streg-KIND-streg.png and streg-KIND-begge.png.
    struct Slags {
        const char* navn;
        int stofvalg;
        std::vector<int> sidegrupper;
        int antal; // side groups wanted on the compound
    };
    const std::vector<Slags> slags{{"alkan", 17, {4, 5}, 2},   {"alkyn", 18, {4}, 1},
                                   {"ring", 19, {1, 2, 4}, 2}, {"benzen", 20, {1, 2, 4}, 3},
                                   {"ester", 27, {4}, 1},      {"amin", 26, {}, 0},
                                   {"nitro", 17, {12}, 1}};
    s.Niveau = 2;
    for (const Slags& k : slags) {
        s.StofValg = static_cast<std::uint8_t>(k.stofvalg);
        for (int n = 1; n <= 13; ++n)
            s.TilladteSidegrupper[n] =
                std::find(k.sidegrupper.begin(), k.sidegrupper.end(), n) != k.sidegrupper.end();
        for (const auto& [formel, navn] :
             {std::pair{Formelart::Streg, "streg"}, std::pair{Formelart::Begge, "begge"}}) {
            s.Formel = formel;
            w.nytStof();
            for (int i = 0; i < 2000 && s.Stof.AntalSidegrupper != k.antal; ++i)
                w.nytStof();
            gem(w, mappe, qPrintable(QStringLiteral("streg-%1-%2.png").arg(k.navn, navn)));
        }
    }
    return 0;
}
