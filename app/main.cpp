// Vexanomi32: the start order is the start conditions of the command line,
// the state's start step with them in force, the application
// title, the main window (its countdown runs from here), the About box shown
// modally, and then the main window, maximised.
#include "common/Oversaettelser.h"
#include "common/QtDialogtjeneste.h"
#include "dialogs/AboutBox.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/start/Startargumenter.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {
// The program's icon in the given sizes, read as PNG without guessing: left
// to guess, the toolkit loads every image plugin it has to ask each of them.
QIcon programikon(std::initializer_list<int> stoerrelser) {
    QIcon ikon;
    for (const int stoerrelse : stoerrelser) {
        QImageReader leser(QStringLiteral(":/ikoner/vexanomi-%1.png").arg(stoerrelse), "png");
        leser.setAutoDetectImageFormat(false);
        ikon.addPixmap(QPixmap::fromImage(leser.read()));
    }
    return ikon;
}

/// The program's arguments without the window system's own ("-platform
/// xcb", "-style=fusion", "-reverse"), which the toolkit takes itself and the
/// start conditions must not refuse.
std::vector<std::string_view> udenVinduessystemets(int argc, char* argv[]) {
    static constexpr std::string_view medVaerdi[] = {"platform",      "platformpluginpath",
                                                     "platformtheme", "plugin",
                                                     "qmljsdebugger", "qwindowgeometry",
                                                     "qwindowicon",   "qwindowtitle",
                                                     "session",       "display",
                                                     "geometry",      "name",
                                                     "title",         "style",
                                                     "stylesheet",    "visual"};
    static constexpr std::string_view udenVaerdi[] = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};
    std::vector<std::string_view> ud;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.size() < 2 || !a.starts_with('-')) {
            ud.push_back(a);
            continue;
        }
        std::string_view navn = a.substr(a.starts_with("--") ? 2 : 1);
        const bool lig = navn.find('=') != std::string_view::npos;
        navn = navn.substr(0, navn.find('='));
        const auto er = [navn](std::string_view n) { return n == navn; };
        if (std::ranges::any_of(medVaerdi, er)) {
            if (!lig)
                ++i;
            continue;
        }
        if (!lig && std::ranges::any_of(udenVaerdi, er))
            continue;
        ud.push_back(a);
    }
    return ud;
}
} // namespace

int main(int argc, char* argv[]) {
    // The start conditions are read before anything is shown: a bad value
    // starts nothing.
    const std::vector<std::string_view> argumenter = udenVinduessystemets(argc, argv);
    const vexa::LaesteStartargumenter start = vexa::LaesStartargumenter(argumenter);
    if (start.hjaelp) {
        std::fputs(vexa::tilUtf8(vexa::StartargumentHjaelp()).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (!start.fejl.empty()) {
        for (const vexa::Afvisning& a : start.afvist)
            std::fprintf(stderr, "vexanomi: %s\n", vexa::tilUtf8(vexa::Tilvalgsfejl(a)).c_str());
        return EXIT_FAILURE;
    }

    vexa::VexaAlment s;
    vexa::StartTrin(s);
    vexa::AnvendStartbetingelser(s, start.betingelser);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexanomi32"));
    // Every window hands the window system all sizes of its icon when it is
    // made, so the large ones, which only task switchers show, come once the
    // About box is on the screen.
    QApplication::setWindowIcon(programikon({16, 32, 48, 64}));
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
        QObject::connect(&boks, &vexa::app::AboutBox::malet, &app, [] {
            QApplication::setWindowIcon(programikon({16, 32, 48, 64, 128, 256}));
        });
        boks.exec();
    }

    grundForm.showMaximized();
    return QApplication::exec();
}
