// "Udskriv opgaveark…": asks how many formulas the sheet gets, and shows the
// start conditions it is posed under, before the print dialog comes.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vexa::app {

class Opgavearkvalg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int StandardAntal = 10;
    static constexpr int MaksAntal = 1000;

    /// `betingelser`: the start conditions in words, a line each.
    explicit Opgavearkvalg(const QString& betingelser, QWidget* parent = nullptr);

    int antal() const { return Antal.value(); }

  private:
    QVBoxLayout lag_{this};
    QLabel Overskrift;
    QLabel Betingelser;
    QLabel AntalTekst;
    QSpinBox Antal;
    QDialogButtonBox Knapper;
};

} // namespace vexa::app
