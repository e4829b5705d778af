// "Min udvikling": the student's history as plots, drawn by the same paint
// routine as the printout, the teacher's report and the browser page; with a
// line saying how many trainings they rest on, and a print button.
#pragma once

#include "history/Udvikling.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace vexa::app {

/// The plots, filling the widget.
class Udviklingsfelt : public QWidget {
  public:
    using QWidget::QWidget;
    void vis(const historik::Udvikling& u) {
        udvikling_ = u;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    historik::Udvikling udvikling_;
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
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

  private:
    std::function<void(bool)> foran_;
    QVBoxLayout lag_{this};
    Udviklingsfelt Felt{this};
    QWidget Knapper{this};
    QHBoxLayout knaplag_{&Knapper};
    QLabel Statuslinje{&Knapper};
    QPushButton Udskriv{QStringLiteral("&Udskriv…"), &Knapper};
    QPushButton Luk{QStringLiteral("Luk"), &Knapper};
};

} // namespace vexa::app
