// Where the program's dialogs appear.
#pragma once

class QWidget;

namespace vexa::app {

/// Centres the window on the screen it is on (its available part, without
/// task bars), whether or not a window manager would place it.
void centrerPaaSkaermen(QWidget& vindue);

} // namespace vexa::app
