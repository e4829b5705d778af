// "Min udvikling": the student's history as plots, drawn by the same paint
// routine as the printout, the teacher's report and the browser page; with a
// line saying how many trainings they rest on, and a print button.
#pragma once

#include "history/Udvikling.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace vexa::app {

/// The plots, as wide as the room it is given and as high as they need to
/// show every class; the room's height sizes the curve and the texts.
class Udviklingsfelt : public QWidget {
  public:
    using QWidget::QWidget;
    void vis(const historik::Udvikling& u) {
        udvikling_ = u;
        update();
    }
    /// Sized for a room `bredde` x `synlig`.
    void tilpas(int bredde, int synlig);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    historik::Udvikling udvikling_;
    int synlig_ = 0;
};

class MinUdvikling : public QDialog {
  public:
    /// `udskriv` prints the plots (the print dialog first); `foran` is told
    /// when the window comes to the front (true) and when it is closed.
    MinUdvikling(std::function<void()> udskriv, std::function<void(bool)> foran,
                 QWidget* parent = nullptr);

    /// Shows `u`, and under the plots `status` (how many trainings, what
    /// could not be read).
    void vis(const historik::Udvikling& u, const QString& status);

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

  private:
    /// The plots as wide as the room, and as high as they need.
    void tilpasFelt();
    std::function<void(bool)> foran_;
    QVBoxLayout lag_{this};
    /// The wheel, the scroll bar and the keys reach the classes below.
    QScrollArea Rulle{this};
    Udviklingsfelt Felt;
    QWidget Knapper{this};
    QHBoxLayout knaplag_{&Knapper};
    QLabel Statuslinje{&Knapper};
    QPushButton Udskriv{QStringLiteral("&Udskriv…"), &Knapper};
    QPushButton Luk{QStringLiteral("Luk"), &Knapper};
};

} // namespace vexa::app
