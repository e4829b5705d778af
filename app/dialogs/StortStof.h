// One compound of "Mine fejl" shown large: its formula as the main window
// draws it, cut to the formula, under its right name, with "Sådan findes
// navnet" to see how the name is found. It stands in front of the list it was
// chosen from, which waits until it is closed ("Luk" or Esc).
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexa::app {

class StortStof : public QDialog {
    Q_OBJECT
  public:
    explicit StortStof(QWidget* parent);

    /// Shows `billede` with `navn` as the window's title and the caption.
    void vis(const QImage& billede, const QString& navn);

  signals:
    /// "Sådan findes navnet" was clicked.
    void loesningOensket();

  private:
    QVBoxLayout lag_{this};
    QLabel Billede;
    QLabel Navn;
    QHBoxLayout knaplag_;
    QPushButton Loesning;
    QPushButton Luk;
};

} // namespace vexa::app
