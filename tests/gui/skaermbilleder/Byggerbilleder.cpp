// Screenshots of "Tegn stoffet" in the main window, for looking at the
// builder on different screens: run under xvfb-run (with or without a
// window manager) at the screen size wanted.
//   vexanomi_byggerbilleder OUTDIR [struktur|streg|begge]
// with the formula chosen (the condensed one unless told),
// writes, each as the window (tegn-*.png) and as the whole screen taken by
// `import -window root` (skaerm-tegn-*.png): tom (the task posed, nothing
// built), halv (a chain with two groups, a carbon selected), tip (that
// drawing judged wrong, its hint and name), afvist (a refusal: a group on a
// carbon that has no room), rigtig (the right drawing judged) and
// stoffet-er (three wrong drawings: the right molecule shown), ring (a
// ring with groups no record holds together) and benzen (a benzene ring
// with two groups), lang (a task with a long name).
#include "common/QtDialogtjeneste.h"
#include "evaluation/Stofbygger.h"
#include "mainwindow/GrundForm.h"
#include "molekyle/Palet.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <cstdio>
#include <string>

using namespace vexa;
using namespace vexa::app;

namespace {

void gem(QWidget& w, const QDir& mappe, const char* navn) {
    QTest::qWait(300);
    const QString sti = mappe.filePath(QStringLiteral("tegn-%1.png").arg(QLatin1String(navn)));
    if (!w.grab().save(sti))
        std::fprintf(stderr, "could not write %s\n", qPrintable(sti));
    const QString hele =
        mappe.filePath(QStringLiteral("skaerm-tegn-%1.png").arg(QLatin1String(navn)));
    if (QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), hele}) != 0 &&
        !QGuiApplication::primaryScreen()->grabWindow(0).save(hele))
        std::fprintf(stderr, "could not write %s\n", qPrintable(hele));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [struktur|streg|begge]\n", argv[0]);
        return 1;
    }
    const QDir mappe(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(mappe.path());

    VexaAlment s;
    StartTrin(s, 20240601, mappe.path().toStdString());
    s.Opgave = Opgaveart::Tegn;
    const std::string formel = argc > 2 ? argv[2] : "struktur";
    s.Formel = formel == "streg"   ? Formelart::Streg
               : formel == "begge" ? Formelart::Begge
                                   : Formelart::Struktur;
    QtDialogtjeneste dialoger;
    // 4-chlor-3-methylhexan-2-ol: a task with a few groups to build; at the
    // end one with a long name.
    bool lang = false;
    GrundForm w(s, dialoger, QGuiApplication::primaryScreen()->availableGeometry().size(),
                [&lang](VexaAlment& st) {
                    st.Stof = lang ? test::lavPost(Klasse::Alkohol, 8, 2, 0,
                                                   {{3, Kode::TertButyl},
                                                    {4, Kode::SecButyl},
                                                    {5, Kode::Isobutyl},
                                                    {6, Kode::Nitro},
                                                    {7, Kode::Iod}})
                                   : test::lavPost(Klasse::Alkohol, 6, 2, 0,
                                                   {{3, Kode::Methyl}, {4, Kode::Chlor}});
                    st.Stof.AntalTilladte = 4;
                });
    w.showMaximized();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the main window was not shown\n");
    w.activateWindow();
    QTest::qWait(200);

    w.nytStof();
    gem(w, mappe, "tom");

    Byggerpanel& p = w.byggerpanel();
    QTest::mouseClick(p.findChild<QPushButton*>(QStringLiteral("Begynd")), Qt::LeftButton);
    const auto paa = [&](int c, char tast) {
        QTest::qWait(50);
        const auto& b = p.billede();
        const int atom = c;
        QTest::mouseClick(&p.laerred(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(b.x(atom)), static_cast<int>(b.y(atom))));
        QTest::keyClick(&p.laerred(), tast);
    };
    paa(1, 'H');
    paa(2, 'M');
    gem(w, mappe, "halv");

    w.testSvar();
    gem(w, mappe, "tip");

    // A fifth bond on C3 is refused; undo takes the fourth back.
    paa(2, 'T');
    paa(2, 'E');
    gem(w, mappe, "afvist");
    QTest::keyClick(&p.laerred(), Qt::Key_Z, Qt::ControlModifier);

    paa(3, 'C');
    w.testSvar();
    gem(w, mappe, "rigtig");

    w.nytStof();
    for (int i = 0; i < 3; ++i)
        w.testSvar();
    QTest::mouseClick(p.findChild<QPushButton*>(QStringLiteral("Begynd")), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        w.testSvar();
    gem(w, mappe, "stoffet-er");

    // A ring with groups no record holds together (drawn from her start),
    // and a benzene ring with two groups (drawn as the program draws it).
    w.nytStof();
    auto* start = p.findChild<QComboBox*>(QStringLiteral("Startvalg"));
    start->setCurrentIndex(1);
    p.findChild<QSpinBox*>(QStringLiteral("Antal"))->setValue(5);
    QTest::mouseClick(p.findChild<QPushButton*>(QStringLiteral("Begynd")), Qt::LeftButton);
    paa(0, 'N');
    paa(0, 'H');
    paa(2, 'E');
    gem(w, mappe, "ring");
    start->setCurrentIndex(2);
    QTest::mouseClick(p.findChild<QPushButton*>(QStringLiteral("Begynd")), Qt::LeftButton);
    paa(0, 'B');
    paa(3, 'P');
    gem(w, mappe, "benzen");

    lang = true;
    w.nytStof();
    gem(w, mappe, "lang");
    return 0;
}
