// "Mine fejl": what went wrong in the training, from the training model's
// record. Each hint the check gave, with how often, the most frequent first;
// the compounds not solved, each as a small picture with its right name, and
// the one chosen drawn large; and "Øv dem igen", which poses those compounds
// once more. The summary is read afresh each time the window is shown.
#pragma once

#include "drawing/Skaermtilpasning.h"
#include "state/Stofpost.h"
#include "training/Traening.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace vexa::app {

/// The compound's picture as the main window draws it, cut to the formula.
QImage Stofbillede(const Stofpost& stof, const tegning::Skaermtilpasning& tilpasning);

class MineFejl : public QDialog {
    Q_OBJECT
  public:
    /// `foerOevelse` is called when "Øv dem igen" sends the student back to
    /// the main window, before the round poses its first compound.
    MineFejl(Traening& traening, const tegning::Skaermtilpasning& tilpasning,
             std::function<void()> foerOevelse, QWidget* parent = nullptr);

    /// Reads the summary of the training again.
    void opdater();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void visStort(int raekke);
    void oevIgen();

    Traening& traening_;
    const tegning::Skaermtilpasning& tilpasning_;
    std::function<void()> foerOevelse_;
    std::vector<Stofpost> stoffer_;

    QGridLayout lag_{this};
    QLabel Overskrift;
    QLabel FejlTitel;
    QTreeWidget Fejlliste;
    QLabel StofTitel;
    QListWidget Stofliste;
    QLabel StortBillede;
    QLabel StortNavn;
    QHBoxLayout knaplag_;
    QPushButton OevIgen;
    QPushButton Luk;
};

} // namespace vexa::app
