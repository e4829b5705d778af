// "Mine fejl": what went wrong in the training, from the training model's
// record, in one narrow column that can stand beside the top-ten dialog.
// Each hint the check gave, with how often, the most frequent first; each
// wrong answer with what its name describes, as the main window showed it; the
// compounds not solved, each with its picture above its right name; the one
// chosen shown large in a window of its own; and "Øv dem igen", which poses
// those compounds once more. The summary is read afresh each time the window
// is shown.
#pragma once

#include "dialogs/Loesningsvindue.h"
#include "dialogs/StortStof.h"
#include "drawing/common/Skaermtilpasning.h"
#include "state/Stofpost.h"
#include "training/Traening.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace vexa::app {

class MineFejl : public QDialog {
    Q_OBJECT
  public:
    /// `tilpasning` is the main window's: the large view draws a compound
    /// at its size. `foerOevelse` is called when "Øv dem igen" sends the
    /// student back to the main window, before the round poses its first
    /// compound.
    MineFejl(Traening& traening, const tegning::Skaermtilpasning& tilpasning,
             std::function<void()> foerOevelse, QWidget* parent = nullptr);

    /// Reads the summary of the training again.
    void opdater();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void visStort(int raekke);
    void oevIgen();

    Traening& traening_;
    const tegning::Skaermtilpasning& tilpasning_;
    std::function<void()> foerOevelse_;
    std::vector<Stofpost> stoffer_;

    QVBoxLayout lag_{this};
    QLabel Overskrift;
    QLabel FejlTitel;
    QTreeWidget Fejlliste;
    QLabel SvarTitel;
    QListWidget Svarliste;
    QLabel StofTitel;
    QLabel VaelgTekst;
    QListWidget Stofliste;
    QHBoxLayout knaplag_;
    QPushButton OevIgen;
    QPushButton Luk;
    StortStof Stort{this};
    /// The compound shown large, for its worked solution.
    int stortValgt_ = -1;
    Loesningsvindue Loesningen{tilpasning_, &Stort};
};

} // namespace vexa::app
