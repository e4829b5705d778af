// Work a window needs only once it is to be seen, done as it is shown the
// first time instead of when it is built: the main window is built before
// the About box at start but shown only after it.
#pragma once

#include <QWidget>

#include <functional>

namespace vexa::app {

/// Runs `arbejde` once, as `vindue` is shown for the first time (before it
/// reaches the screen). Polishing is too early for this: every new widget
/// asks to be polished at the first turn of the event loop, which at start is
/// while the About box is being shown.
void vedFoersteVisning(QWidget& vindue, std::function<void()> arbejde);

} // namespace vexa::app
