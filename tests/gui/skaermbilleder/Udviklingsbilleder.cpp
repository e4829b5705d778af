// Screenshots of "Min udvikling" over given histories, for looking at the
// plots on different screens: run under xvfb-run with the screen size wanted.
//   vexanomi_udviklingsbilleder OUTDIR HISTORY...
// writes OUTDIR/udvikling-N.png for the N-th history: the whole screen with
// the main window and "Min udvikling" opened from its menu, as large as the
// screen allows; svage-sider-N.png with the question "Øv mine svage sider"
// asks, and oevelse-N.png with the round without points it starts.
#include "common/QtDialogtjeneste.h"
#include "dialogs/MinUdvikling.h"
#include "mainwindow/GrundForm.h"
#include "mainwindow/Historikmenu.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>

using namespace vexa;

namespace {

void menupunkt(QMainWindow& w, const char* navn) {
    for (QAction* m : w.menuBar()->actions())
        if (m->menu() != nullptr)
            for (QAction* a : m->menu()->actions())
                if (a->objectName() == QLatin1String(navn))
                    a->trigger();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The histories shown are put where the program looks, but not in the
    // user's own data folder.
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR HISTORY...\n", argv[0]);
        return 1;
    }
    const QDir mappe(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(mappe.path());
    const auto gem = [&mappe](const QString& navn) {
        const QString sti = mappe.filePath(navn);
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(sti))
            std::fprintf(stderr, "could not write %s\n", qPrintable(sti));
    };
    // Each history is given as the file of earlier versions, which the
    // program takes over into a store made afresh.
    const std::filesystem::path fil = app::Historikmenu::gammelHistorikfil();
    std::filesystem::create_directories(fil.parent_path());

    for (int i = 2; i < argc; ++i) {
        for (const char* endelse : {"", "-wal", "-shm"})
            std::filesystem::remove(app::Historikmenu::lagerfil().string() + endelse);
        std::filesystem::copy_file(argv[i], fil, std::filesystem::copy_options::overwrite_existing);
        VexaAlment s;
        StartTrin(s, 20240601, mappe.path().toStdString());
        app::QtDialogtjeneste dialoger;
        app::GrundForm w(s, dialoger);
        const QRect plads = QGuiApplication::primaryScreen()->availableGeometry();
        w.setGeometry(plads);
        w.show();
        menupunkt(w, "MinUdvikling1");
        auto* vindue = w.findChild<app::MinUdvikling*>(QStringLiteral("MinUdvikling"));
        if (vindue == nullptr)
            return 1;
        vindue->setGeometry(plads.adjusted(plads.width() / 20, plads.height() / 20,
                                           -plads.width() / 20, -plads.height() / 20));
        QTest::qWait(300);
        gem(QStringLiteral("udvikling-%1.png").arg(i - 1));

        // "Øv mine svage sider": the question in its real box, then the
        // round without points in the main window.
        vindue->close();
        QTimer::singleShot(300, [&] {
            gem(QStringLiteral("svage-sider-%1.png").arg(i - 1));
            auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boks == nullptr)
                return;
            // A history too short for weak spots says so with OK alone.
            QAbstractButton* valgt = boks->buttons().value(0);
            for (QAbstractButton* k : boks->buttons())
                if (k->text() == QStringLiteral("Øvelse uden point"))
                    valgt = k;
            if (valgt != nullptr)
                valgt->click();
        });
        menupunkt(w, "OevSvageSider1");
        QTest::qWait(300);
        gem(QStringLiteral("oevelse-%1.png").arg(i - 1));
    }
    std::filesystem::remove(fil);
    return 0;
}
