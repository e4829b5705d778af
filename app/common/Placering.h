// Where the program's dialogs appear.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vexa::app {

/// Centres the window on the screen it is on (its available part, without
/// task bars), whether or not a window manager would place it.
void centrerPaaSkaermen(QWidget& vindue);

/// The frame the window system puts around `w`: title bar and border, none
/// without a window manager or before the window is first shown.
QMargins rammeOm(const QWidget& w);

/// Makes the window no larger than the screen it is on (its available
/// part, frame included) and moves it wholly onto it, so that no button of
/// it is off the screen on the smallest screen the program supports. A
/// window whose frame is not known yet is taken to have the frame of the
/// program's other windows.
void indenforSkaermen(QWidget& vindue);

/// Keeps every window of the program that is shown from now on within its
/// screen, by `indenforSkaermen`, while it lives. A maximised or full-screen
/// window is the window system's to fit.
class Skaermvagt : public QObject {
  public:
    Skaermvagt();

  protected:
    bool eventFilter(QObject* objekt, QEvent* haendelse) override;
};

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
