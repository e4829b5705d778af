/*
 * Fits windows to the free part of their screen, in two ways. One acts on live widgets:
 * `Skaermvagt` listens to the whole application and passes each ordinary window being shown to
 * `indenforSkaermen`, which measures the frame with `rammeOm` before it resizes and moves. The
 * other is pure arithmetic on rectangles: `sideOmSide` and `vedSidenAf` touch no widget and leave
 * it to the caller to apply the frames they return.
 */
#include "common/Placering.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace vexa::app {

void centrerPaaSkaermen(QWidget& vindue) {
    if (const QScreen* skaerm = vindue.screen())
        vindue.move(skaerm->availableGeometry().center() - vindue.rect().center());
}

// Each margin is the distance between the outer and the inner rectangle. Where the two are equal
// all four are 0, and `indenforSkaermen` takes such null margins to mean that the frame is not
// known.
QMargins rammeOm(const QWidget& w) {
    const QRect ydre = w.frameGeometry();
    const QRect indre = w.geometry();
    return {indre.left() - ydre.left(), indre.top() - ydre.top(), ydre.right() - indre.right(),
            ydre.bottom() - indre.bottom()};
}

void indenforSkaermen(QWidget& vindue) {
    const QScreen* skaerm = vindue.screen();
    if (skaerm == nullptr)
        return;
    QMargins m = rammeOm(vindue);
    // A maximised window's frame may lack the border the others have.
    if (m.isNull())
        for (const QWidget* andet : QApplication::topLevelWidgets())
            if (andet != &vindue && andet->isVisible() && !andet->isMaximized() &&
                !rammeOm(*andet).isNull()) {
                m = rammeOm(*andet);
                break;
            }
    // Qt's `resize` counts a window without its frame, so the frame is taken off the screen here
    // and `plads` is the room left for the inside alone.
    const QRect plads = skaerm->availableGeometry().marginsRemoved(m);
    const QSize mindst = vindue.minimumSize();
    // The minimum size wins over the screen: with 1000 pixels of room a width of 1200 becomes
    // 1000, but 1100 if that is the minimum.
    const QSize stoerrelse(std::max(std::min(vindue.width(), plads.width()), mindst.width()),
                           std::max(std::min(vindue.height(), plads.height()), mindst.height()));
    if (stoerrelse != vindue.size())
        vindue.resize(stoerrelse);
    // `pos` and `move` count from the frame's corner, hence the margins added here and taken off
    // again before the move.
    QPoint hjoerne = vindue.pos() + QPoint(m.left(), m.top()); // where the inside begins
    // `QRect::right()` is the last pixel inside, so 1 is added: room from 0 to 1023 and a width of
    // 400 give 624 as the largest left edge. For a window wider than the room that limit would
    // fall below `plads.left()`, which `std::clamp` does not allow; `std::max` prevents it and the
    // window lines up with the left edge.
    hjoerne.setX(std::clamp(hjoerne.x(), plads.left(),
                            std::max(plads.left(), plads.right() + 1 - stoerrelse.width())));
    hjoerne.setY(std::clamp(hjoerne.y(), plads.top(),
                            std::max(plads.top(), plads.bottom() + 1 - stoerrelse.height())));
    // Moved only where it must be: a window moved by the program is no
    // longer placed by the toolkit over its owner.
    if (hjoerne != vindue.pos() + QPoint(m.left(), m.top()))
        vindue.move(hjoerne - QPoint(m.left(), m.top()));
}

namespace {
/// Time enough for a window manager to put its frame around a new window.
constexpr int FrameTid = 250;
} // namespace

// The filter sits on the application and so sees the events of its widgets; the `QApplication`
// must exist before this object is made.
Skaermvagt::Skaermvagt() {
    qApp->installEventFilter(this);
}

bool Skaermvagt::eventFilter(QObject* objekt, QEvent* haendelse) {
    if (haendelse->type() == QEvent::Show && !haendelse->spontaneous() && objekt->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objekt);
        const Qt::WindowType art = w->windowType();
        // Popups, tool tips and tool windows have other types and keep the place they were given.
        if (w->isWindow() && (art == Qt::Window || art == Qt::Dialog) &&
            (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
            // Fitted at once with the frame known or borrowed so far, and again by the timer. `w`
            // is the timer's context, so the second call is dropped if the window is destroyed
            // first.
            indenforSkaermen(*w);
            // Once the window manager has framed it, its own frame is known.
            QTimer::singleShot(FrameTid, w, [w] { indenforSkaermen(*w); });
        }
    }
    return QObject::eventFilter(objekt, haendelse);
}

std::optional<Sidestilling> sideOmSide(const QRect& plads, QSize venstre, QSize hoejre,
                                       int mellemrum) {
    const int bredde = venstre.width() + mellemrum + hoejre.width();
    const int hoejde = std::max(venstre.height(), hoejre.height());
    if (bredde > plads.width() || hoejde > plads.height())
        return std::nullopt;
    // The spare room is halved on both axes. In a 1000 x 700 area at 0,0, frames of 400 x 300 and
    // 500 x 200 with a gap of 20 take 920 x 300, so the left one starts at 40,200 and the right
    // one at 460,200.
    const QPoint hjoerne(plads.left() + (plads.width() - bredde) / 2,
                         plads.top() + (plads.height() - hoejde) / 2);
    return Sidestilling{
        QRect(hjoerne, venstre),
        QRect(hjoerne + QPoint(venstre.width() + mellemrum, 0), hoejre),
    };
}

QRect vedSidenAf(const QRect& plads, const QRect& hoved, QSize oensket, int mindsteBredde) {
    const int hoejde = std::min(oensket.height(), plads.height());
    // The height was cut to that of `plads` first, so the upper limit cannot fall below the lower
    // one.
    const int top = std::clamp(hoved.top(), plads.top(), plads.bottom() + 1 - hoejde);
    // Free pixel columns on each side of `hoved`; negative where it reaches past the edge of
    // `plads`.
    const int hoejreRum = plads.right() - hoved.right();
    const int venstreRum = hoved.left() - plads.left();
    const auto hoejre = [&](int bredde) { return QRect(hoved.right() + 1, top, bredde, hoejde); };
    const auto venstre = [&](int bredde) {
        return QRect(hoved.left() - bredde, top, bredde, hoejde);
    };
    if (hoejreRum >= oensket.width())
        return hoejre(oensket.width());
    if (venstreRum >= oensket.width())
        return venstre(oensket.width());
    // With `plads` from 0 to 1023 and `hoved` from 100 to 599 the rooms are 424 and 100. A wish
    // for 500 fits neither, but with a minimum of 300 the window gets all 424 on the right. Equal
    // rooms also go to the right.
    if (std::max(hoejreRum, venstreRum) >= mindsteBredde)
        return hoejreRum >= venstreRum ? hoejre(hoejreRum) : venstre(venstreRum);
    // With `hoved` from 100 to 899 in the same `plads` the rooms are 124 and 100, both under 300:
    // the window takes 300 pixels from 724 on and covers the right part of `hoved`.
    const int bredde = std::min(std::max(mindsteBredde, hoejreRum), plads.width());
    return QRect(plads.right() + 1 - bredde, top, bredde, hoejde);
}

} // namespace vexa::app
