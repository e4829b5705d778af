// The builder in the main window's picture area, for a "Tegn stoffet" task:
// the compound's name, the start choice, the molecule drawn live with her
// carbons numbered, the palette of what can be put on the selected carbon or
// done to the selected bond, undo, and a line that says what was done or why
// not. Mouse and keyboard both work it: a click selects through the shared
// hit test, arrows walk from atom to atom, a letter or the menu key (or a
// right click) chooses from the palette, Delete removes, Ctrl+Z undoes, and Enter (the main
// window's) checks. It holds no rules: every change goes to the training model, every text comes
// from the core, and a screen reader hears each change.
#pragma once

#include "drawing/builder/Byggertegning.h"
#include "drawing/common/Skaermtilpasning.h"
#include "molekyle/Palet.h"
#include "state/Tekst.h"
#include "training/Traening.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QWidget>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace vexa::app {

/// The picture the molecule is drawn in; the panel does the rest.
class Byggerlaerred : public QWidget {
    Q_OBJECT
  public:
    explicit Byggerlaerred(QWidget* parent = nullptr);
    std::function<void(QPainter&)> tegn;
    std::function<void(QPoint)> klik;
    /// True when the key was used.
    std::function<bool(const QKeyEvent&)> tast;
    /// A right click: the choices for what is there.
    std::function<void(QPoint)> menu;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class Byggerpanel : public QWidget {
    Q_OBJECT
  public:
    Byggerpanel(Traening& traening, QWidget* parent = nullptr);

    /// Fonts and sizes for the screen layout.
    void tilpas(const tegning::Skaermtilpasning& t);
    /// A drawing task is shown: its name and the molecule so far.
    void visOpgave(const NavneTekst& navn, const molekyle::Bygger& bygger);
    /// The molecule changed or a change was refused: `tekst` says which.
    void visBygger(const molekyle::Bygger& bygger, std::string_view tekst);
    /// While the task is open she can build; after it, the molecule stands.
    void saetRedigerbar(bool redigerbar);
    /// Room kept free right of the task's name, for the buttons the main
    /// window puts in the picture's top right corner.
    void fritTilHoejre(int bredde) { NavnFri.setFixedWidth(bredde); }
    /// The keyboard goes to the picture, or to the start choice while there
    /// is nothing to select.
    void tagFokus();

    // For the tests, which go the way the student goes.
    molekyle::Markering markering() const { return markering_; }
    const tegning::Byggerbillede& billede() const { return billede_; }
    Byggerlaerred& laerred() { return Laerred; }
    QPushButton& paletknap(std::size_t i) { return Paletknapper[i]; }
    QLabel& besked() { return Byggerbesked; }
    QMenu& valgmenu() { return Valgmenu; }

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void byg();
    void placer();
    void begynd();
    void fortryd();
    void udfoer(const molekyle::Paletvalg& valg);
    void vaelg(molekyle::Markering m);
    void klikket(QPoint p);
    bool tastet(const QKeyEvent& e);
    void tegnPaa(QPainter& p);
    /// The palette's choices for the selection as a menu beside it.
    void visValgmenu();
    /// The palette's buttons enabled for the selection, its caption, and
    /// what a screen reader hears of the picture.
    void opdater();
    void meddel(const QString& tekst, bool afvist);
    void startvalgSkiftet();

    Traening& traening_;
    tegning::Geometri g_;
    molekyle::Markering markering_;
    tegning::Byggerbillede billede_;
    bool redigerbar_ = true;
    /// A change of hers is with the model.
    bool iGang_ = false;
    QString sidsteBesked_;

    // The controls, parents before children.
    QVBoxLayout lag_{this};
    QHBoxLayout navnlag_;
    QLabel Opgavenavn{this};
    /// Nothing, beside the name: where the main window's buttons stand.
    QWidget NavnFri{this};
    QHBoxLayout startlag_;
    QLabel Begyndtekst{this};
    QComboBox Startvalg{this};
    QLabel Antaltekst{this};
    QSpinBox Antal{this};
    QPushButton BegyndKnap{this};
    QPushButton FortrydKnap{this};
    QHBoxLayout midtlag_;
    Byggerlaerred Laerred{this};
    QVBoxLayout paletlag_;
    QLabel Palettekst{this};
    QGridLayout paletgitter_;
    std::array<QPushButton, molekyle::AntalPaletvalg> Paletknapper;
    QLabel Byggerbesked{this};
    QShortcut FortrydGenvej{QKeySequence::Undo, this};
    QMenu Valgmenu{this};
};

} // namespace vexa::app
