// Mouse clicks sent through the X server (the XTest extension), as a user's
// mouse makes them: the server, and the window manager if there is one,
// decide which window gets the focus and when the program hears of it.
#pragma once

#include <QPoint>

class QWidget;

namespace vexa::testhjaelp {

/// Moves the pointer to `lokal` in `w` and clicks the left button there.
/// Returns at once; the events arrive when the program next looks.
void klikGennemX(QWidget& w, QPoint lokal);
/// Clicks the middle of `w`, or the point nearest to it that no other
/// window of the program covers.
void klikGennemX(QWidget& w);

} // namespace vexa::testhjaelp
