#include "GuiUdenSkaerm.h"

namespace vexa::cli {

std::unique_ptr<QGuiApplication> StartGuiUdenSkaerm() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps references to argc and argv for its lifetime.
    static int argc = 1;
    static char navn[] = "vexanomi-cli";
    static char* argv[] = {navn, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace vexa::cli
