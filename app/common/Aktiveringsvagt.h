// Notices which of the program's windows comes to the front, for the rule of
// when a window is shown afresh (training/Aktivering.h): each of the
// program's own forms marks itself with `markerSomForm` and the window it is;
// message boxes, file and printer dialogs and the help window are no such
// forms, and neither are other applications, menus and tool tips.
//
// Coming back is noticed by whichever comes first: the focus arriving at the
// window, or a mouse press or key in it. Without a window manager the focus
// arrives only after the click that brought the user back has been handled;
// the reset must come before that click, or the first "Nyt stof" after a
// dialog would pose a task and wipe it at once. That late focus is then no
// news, even when the click has opened another form in the meantime.
#pragma once

#include "training/Aktivering.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

class QWidget;

namespace vexa::app {

/// Marks `vindue` as the program's own form `hvilket`.
void markerSomForm(QWidget& vindue, Vindue hvilket);
/// Which of the program's forms a top-level window is: `Vindue::Andet` for
/// any window not marked by `markerSomForm`.
Vindue formAf(const QWidget& vindue);

class Aktiveringsvagt : public QObject {
    Q_OBJECT
  public:
    /// Calls `vedAktivering` each time `vindue`, the form `hvilket`, becomes
    /// active by the rule. `vindue` is marked as that form.
    Aktiveringsvagt(QWidget& vindue, Vindue hvilket, std::function<void()> vedAktivering);

    /// The user is back in the window: reset it if a form was in front. A
    /// form whose button goes on in this window calls it before it does so,
    /// so that the reset does not come after and wipe what the button did.
    void tilbage();

  protected:
    bool eventFilter(QObject* objekt, QEvent* haendelse) override;

  private:
    /// A press or key in `vindue`: the user is there.
    void trykI(const QWidget& vindue);
    /// `vindue` came to the front, shown by the program or come back to.
    void frem(const QWidget& vindue, bool vist);
    void fokusSkiftet(QWindow* ny);

    QWidget& vindue_;
    std::function<void()> vedAktivering_;
    Vindue hvilket_;
    Aktivering regel_;
    /// The window whose focus a click has asked for and that has not come yet.
    QPointer<QWindow> ekko_;
};

} // namespace vexa::app
