// The menu "Resultater" with "Mine fejl", and the same window offered at the
// training's end. Where the screen holds both side by side, it opens beside
// the top-ten dialog without taking the focus from it, so the name can be
// typed at once; where it does not, it waits until the top-ten dialog is
// closed rather than hide any of it. It opens only when there is something
// to show.
#pragma once

#include "common/Aktiveringsvagt.h"
#include "dialogs/MineFejl.h"
#include "drawing/common/Skaermtilpasning.h"
#include "training/Traening.h"

#include <QAction>
#include <QMenu>

#include <memory>

class QDialog;
class QWidget;

namespace vexa::app {

class Resultatmenu {
  public:
    /// `hovedvindue` owns the window; `vagt` is the main window's, whose
    /// reset comes before a practise round poses its first compound.
    Resultatmenu(QWidget& hovedvindue, Traening& traening, Aktiveringsvagt& vagt,
                 const tegning::Skaermtilpasning& tilpasning);
    Resultatmenu(const Resultatmenu&) = delete;
    Resultatmenu& operator=(const Resultatmenu&) = delete;

    QMenu& menu() { return Resultater; }
    /// "Mine fejl": shows the window in front.
    void visMineFejl();
    /// The training ended with a fault or a compound not solved, and `topti`
    /// came up: shows the window beside it, or once it is closed.
    void vedTraeningensSlut(QDialog& topti);
    /// The window, made when first asked for.
    MineFejl& vindue();

    /// The room between the top-ten dialog and the window beside it.
    static constexpr int Mellemrum = 8;

  private:
    void toptiLukket();

    QWidget& hovedvindue_;
    Traening& traening_;
    Aktiveringsvagt& vagt_;
    const tegning::Skaermtilpasning& tilpasning_;
    QMenu Resultater{QStringLiteral("&Resultater")};
    QAction MineFejlPunkt{QStringLiteral("Mine fejl")};
    std::unique_ptr<MineFejl> vindue_;
    /// The top-ten dialog whose closing is followed.
    const QDialog* fulgt_ = nullptr;
    /// The window is to come when the top-ten dialog closes.
    bool efterTopti_ = false;
};

} // namespace vexa::app
