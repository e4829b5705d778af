// The side-group overview window: each side group that the options allow,
// drawn as a small formula with its name, halogens, nitro, amino and the
// short alkyl groups in the left picture, propyl and the butyls in the right.
// It has no state of its own: the pictures are drawn again each time the
// window is shown.
#pragma once

#include "common/Billedfelt.h"
#include "drawing/Canvas.h"
#include "state/VexaAlment.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace vexa::app {

namespace hjlp {

using Tilladte = IndeksTabel<bool, 1, 13>;

/// Prepares a picture of the overview windows: "Arial" 22, silver fill,
/// black lines of width 2, a framed rectangle over the whole picture, the
/// current point at (0, 0).
void forbered(tegning::Canvas& c, int bredde, int hoejde);

/// A "CH" group at (x, y) with the subscript `d` ("3", "2" or a blank); the
/// current point ends 2 pixels right of the subscript at the group's middle
/// height, ready for a bond.
void chGruppe(tegning::Canvas& c, int x, int y, std::string_view d);

/// The left picture's groups (halogens, nitro, amino, methyl, ethyl,
/// isopropyl) that `tilladte` allows, one below the other.
void TegnVenstre(tegning::Canvas& c, const Tilladte& tilladte);
/// The right picture's groups (propyl and the butyls).
void TegnHoejre(tegning::Canvas& c, const Tilladte& tilladte);

} // namespace hjlp

class HjlpForm1 : public QDialog {
    Q_OBJECT
  public:
    HjlpForm1(const VexaAlment& s, QWidget* parent = nullptr);

    /// Draws both pictures from the allowed side groups.
    void FormActivate();
    void Button1Click();

    const QImage& venstreBillede() const { return grafik1.billede(); }
    const QImage& hoejreBillede() const { return grafik2.billede(); }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    const VexaAlment& s_;
    QPushButton Button1{this};
    QFrame Panel1{this};
    QLabel Label1{&Panel1};
    QLabel Label2{&Panel1};
    QFrame Panel2{this};
    QLabel Label3{&Panel2};
    QLabel Label4{&Panel2};
    Billedfelt grafik1{this};
    Billedfelt grafik2{this};
};

} // namespace vexa::app
