// Vexanomi32: the start order is the state's start step, the application
// title, the main window (its countdown runs from here), the About box shown
// modally, and then the main window, maximised.
#include "common/Oversaettelser.h"
#include "common/QtDialogtjeneste.h"
#include "dialogs/AboutBox.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>

namespace {
// The About box's logo, in the sizes the desktop asks for. Read as PNG
// without guessing: left to guess, the toolkit loads every image plugin it
// has to ask each of them.
QIcon programikon() {
    QIcon ikon;
    for (const int stoerrelse : {16, 32, 48, 64, 128, 256}) {
        QImageReader leser(QStringLiteral(":/ikoner/vexanomi-%1.png").arg(stoerrelse), "png");
        leser.setAutoDetectImageFormat(false);
        ikon.addPixmap(QPixmap::fromImage(leser.read()));
    }
    return ikon;
}
} // namespace

int main(int argc, char* argv[]) {
    vexa::VexaAlment s;
    vexa::StartTrin(s);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexanomi32"));
    QApplication::setWindowIcon(programikon());
    QApplication::setDesktopFileName(QStringLiteral("vexanomi"));
    QTranslator qtTekster;
    vexa::app::installerDanskeQtTekster(qtTekster);

    vexa::app::QtDialogtjeneste dialoger;
    vexa::app::GrundForm grundForm(s, dialoger);

    {
        vexa::app::AboutBox boks(&grundForm);
        // For the start-up benchmark only: end as soon as the About box has
        // been painted.
        if (std::getenv("VEXANOMI_START_MAALING") != nullptr)
            QObject::connect(&boks, &vexa::app::AboutBox::malet, &app, [] { std::_Exit(0); });
        boks.exec();
    }

    grundForm.showMaximized();
    return QApplication::exec();
}
