// "Sådan findes navnet": a compound's name worked out step by step on its
// formula, with "Forrige trin" and "Næste trin" (and the arrow keys, Page Up
// and Page Down, Home and End). The steps and their sentences are the core's
// worked solution; the picture is its one drawing routine.
#pragma once

#include "drawing/common/Skaermtilpasning.h"
#include "naming/Loesning.h"
#include "state/Formelart.h"
#include "state/Stofpost.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexa::app {

class Loesningsvindue : public QDialog {
    Q_OBJECT
  public:
    /// `tilpasning` is the main window's: the picture is drawn at its size.
    Loesningsvindue(const tegning::Skaermtilpasning& tilpasning, QWidget* parent);

    /// Opens the window at the first step of `stof`'s solution (the compound
    /// as generated, as the student saw it), marked on the formula `formel`.
    void vis(const Stofpost& stof, Formelart formel);
    int trin() const { return trin_; }
    int antalTrin() const { return static_cast<int>(loesning_.trin.size()); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void gaaTil(int trin);

    const tegning::Skaermtilpasning& tilpasning_;
    Stofpost stof_;
    Formelart formel_ = Formelart::Struktur;
    Loesning loesning_;
    int trin_ = 0;

    QVBoxLayout lag_{this};
    QLabel Navn;
    QLabel Billede;
    QLabel Taeller;
    QLabel Trintekst;
    QHBoxLayout knaplag_;
    QPushButton Forrige;
    QPushButton Naeste;
    QPushButton Luk;
};

} // namespace vexa::app
