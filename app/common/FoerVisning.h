// Work a window needs only once it is to be seen, done just before it is
// shown the first time (when it is polished, before its layout is set up),
// not when it is built: the main window is built before the About box at
// start but shown only after it.
#pragma once

#include <QWidget>

#include <functional>

namespace vexa::app {

/// Runs `arbejde` once, as `vindue` is polished for its first showing.
void foerFoersteVisning(QWidget& vindue, std::function<void()> arbejde);

} // namespace vexa::app
