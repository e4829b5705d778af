// Screenshots of "Sådan findes navnet" for looking at it on different
// screens: run under xvfb-run with the screen size wanted.
//   vexanomi_loesningsbilleder OUTDIR
// writes OUTDIR/loesning-KIND-COMPOUND-trinN.png for every step of an alkane
// whose parent chain runs through a drawn branch, two whose chain goes on
// into a group at its end, a ring with two groups, an
// ester and a benzene compound, each on the condensed (struktur) and the
// skeletal (streg) formula, and skaerm-KIND-COMPOUND.png (the whole screen at
// the numbering step).
#include "common/QtDialogtjeneste.h"
#include "dialogs/Loesningsvindue.h"
#include "mainwindow/GrundForm.h"
#include "naming/Fixtur.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <utility>
#include <vector>

using namespace vexa;
using namespace vexa::app;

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
    w.showMaximized();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the main window was not shown\n");
    QTest::qWait(200);

    using test::LavStofpost;
    const std::vector<std::pair<const char*, Stofpost>> stoffer = {
        // Drawn as 2-ethyl-4-methylpentane: 2,4-dimethylhexane.
        {"omlagt",
         LavStofpost({Klasse::Alkan, 5, 0, 0, 1}, {{2, 1, Kode::Ethyl}, {4, 2, Kode::Methyl}})},
        // Drawn as seven carbons with a methyl written on the chain's line:
        // 3-iodoctan along the line, through no branch.
        {"enden",
         LavStofpost({Klasse::Alkan, 7, 0, 0, -1, 1}, {{7, 3, Kode::Methyl}, {6, 1, Kode::Iod}})},
        // A methyl above C1: up a vertical bond in the condensed formula, on
        // in the zigzag in the skeletal one.
        {"overC1",
         LavStofpost({Klasse::Alkan, 7, 0, 0, 1, -1}, {{1, 1, Kode::Methyl}, {2, 1, Kode::Iod}})},
        {"ring", LavStofpost({Klasse::Cycloalkan, 6}, {{1, 1, Kode::Brom}, {3, 2, Kode::Ethyl}})},
        {"ester", LavStofpost({Klasse::Ester, 5, 3}, {{4, 1, Kode::Chlor}})},
        {"benzen", LavStofpost({Klasse::Benzen, 6}, {{1, 2, Kode::Methyl}, {3, 2, Kode::Nitro}})},
    };
    for (const auto& [art, formel] :
         {std::pair{"struktur", Formelart::Struktur}, std::pair{"streg", Formelart::Streg}}) {
        s.Formel = formel;
        for (const auto& [navn, stof] : stoffer) {
            w.visLoesning(stof);
            auto* l = w.findChild<Loesningsvindue*>(QStringLiteral("Loesningsvindue"));
            if (l == nullptr) {
                std::fprintf(stderr, "no solution window\n");
                return 1;
            }
            if (!QTest::qWaitForWindowExposed(l))
                std::fprintf(stderr, "the solution window was not shown\n");
            for (int trin = 0; trin < l->antalTrin(); ++trin) {
                QTest::qWait(150);
                const QString fil =
                    QStringLiteral("loesning-%1-%2-trin%3.png").arg(art, navn).arg(trin + 1);
                if (!l->grab().save(mappe.filePath(fil)))
                    std::fprintf(stderr, "could not write %s\n", qPrintable(fil));
                if (trin == 2 &&
                    !QGuiApplication::primaryScreen()->grabWindow(0).save(
                        mappe.filePath(QStringLiteral("skaerm-%1-%2.png").arg(art, navn))))
                    std::fprintf(stderr, "could not grab the screen\n");
                QTest::keyClick(l, Qt::Key_Right);
            }
            l->close();
            QTest::qWait(100);
        }
    }
    return 0;
}
