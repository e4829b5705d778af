// Decides when a window of this program counts as "becoming active".
//
// The main window and the top-ten dialog reset their display when they become
// active: the main window clears the formula and the half-typed answer, the
// top-ten dialog empties its name field. That happens when the program shows
// the window, and when the user comes back to it after one of the program's
// own forms was in front: the main window, the About box, the options dialog,
// the top-ten dialog, "Mine fejl" and the two overview windows (each marks
// itself with `markerSomForm`). Message boxes, file and
// printer dialogs and the help window are no such forms, and neither are
// other applications, menus and tool tips: coming back from them leaves the
// window as it was (No to the exit question changes nothing; a name typed in
// the top-ten dialog survives a look at the help).
//
// Coming back is noticed by whichever comes first: the focus arriving at the
// window, or a mouse press or key in it. Without a window manager the focus
// arrives only after the click that brought the user back has been handled;
// the reset must come before that click, or the first "Nyt stof" after a
// dialog would pose a task and wipe it at once. That late focus is then no
// news, even when the click has opened another form in the meantime.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

class QWidget;

namespace vexa::app {

/// Marks `vindue` as one of the program's own forms in the sense above.
void markerSomForm(QWidget& vindue);
/// True for a top-level window marked by `markerSomForm`.
bool erForm(const QWidget& vindue);

class Aktiveringsvagt : public QObject {
    Q_OBJECT
  public:
    /// Calls `vedAktivering` each time `vindue` becomes active in the sense
    /// above. `vindue` is itself one of the forms and is marked as such.
    Aktiveringsvagt(QWidget& vindue, std::function<void()> vedAktivering);

    /// The user is back in the window: reset it if a form was in front. A
    /// form whose button goes on in this window calls it before it does so,
    /// so that the reset does not come after and wipe what the button did.
    void tilbage();

  protected:
    bool eventFilter(QObject* objekt, QEvent* haendelse) override;

  private:
    /// A press or key in `vindue`: the user is there.
    void trykI(const QWidget& vindue);
    void fokusSkiftet(QWindow* ny);

    QWidget& vindue_;
    std::function<void()> vedAktivering_;
    /// Since this window was last in front, one of the program's other forms was.
    bool formForan_ = false;
    /// The window whose focus a click has asked for and that has not come yet.
    QPointer<QWindow> ekko_;
};

} // namespace vexa::app
