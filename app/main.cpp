// Vexanomi32: the start order is the state's start step, the application
// title, the main window (its countdown runs from here), the About box shown
// modally, and then the main window, maximised.
#include "common/QtDialogtjeneste.h"
#include "dialogs/AboutBox.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[]) {
    vexa::VexaAlment s;
    vexa::StartTrin(s);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexanomi32"));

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
