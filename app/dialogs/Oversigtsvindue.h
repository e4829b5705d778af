// What the two overview windows share: a fixed-size dialog centred on the
// screen with "Luk" at the top left, lowered panels of column heads in bold
// "Arial" above the pictures, and pictures that are drawn again each time the
// window is shown, so a changed option shows the next time it is opened.
#pragma once

#include "common/Billedfelt.h"
#include "drawing/canvas/Canvas.h"
#include "drawing/overviews/Oversigtsbilleder.h"
#include "state/VexaAlment.h"
#include "training/Aktivering.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>

#include <functional>

namespace vexa::app {

/// The pictures are drawn by the drawing library, which the browser version
/// shares.
namespace hjlp = tegning::hjlp;

class Oversigtsvindue : public QDialog {
    Q_OBJECT
  public:
    /// Draws the pictures from the options in force.
    virtual void tegnBilleder() = 0;

  protected:
    /// The pictures show the options in `s`; the window is the form `hvilket`.
    Oversigtsvindue(const VexaAlment& s, Vindue hvilket, const QString& objektnavn,
                    const QString& titel, QSize stoerrelse, QWidget* parent);

    void showEvent(QShowEvent* e) override;

    /// A lowered panel with a bevel of width 2.
    static void saenketPanel(QFrame& panel, const QRect& sted);
    /// A column head in bold "Arial" of 19 pixels.
    static void kolonnehoved(QLabel& label, const char* tekst, const QRect& sted,
                             Qt::Alignment justering);
    /// Prepares `felt`'s picture as the overview pictures are prepared, draws
    /// `indhold` on it and shows it.
    static void tegn(Billedfelt& felt, const std::function<void(tegning::Canvas&)>& indhold);

    const VexaAlment& s_;
    QPushButton LukKnap{this};
};

} // namespace vexa::app
