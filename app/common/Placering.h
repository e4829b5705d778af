// Where the program's dialogs appear.
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vexa::app {

/// Centres the window on the screen it is on (its available part, without
/// task bars), whether or not a window manager would place it.
void centrerPaaSkaermen(QWidget& vindue);

/// Two windows next to each other, each as its frame (title bar and border
/// included).
struct Sidestilling {
    QRect venstre;
    QRect hoejre;
};

/// Frames of the sizes `venstre` and `hoejre` side by side with `mellemrum`
/// pixels between them, their tops in line and the pair centred in `plads`;
/// nothing when they do not both fit in `plads` so.
std::optional<Sidestilling> sideOmSide(const QRect& plads, QSize venstre, QSize hoejre,
                                       int mellemrum);

/// Where a window that is read beside `hoved` (the frame of the main window)
/// goes in `plads`, the screen's free part: its full size `oensket` to the
/// right of `hoved`, or to the left, where it fits there; otherwise narrowed,
/// but no narrower than `mindsteBredde`, into the wider of those two rooms;
/// and where neither holds that, at the screen's right edge, over the right
/// part of `hoved`, away from the left where a formula begins. Its top is in
/// line with `hoved`'s as far as the screen allows.
QRect vedSidenAf(const QRect& plads, const QRect& hoved, QSize oensket, int mindsteBredde);

} // namespace vexa::app
