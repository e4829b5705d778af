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

} // namespace vexa::app
