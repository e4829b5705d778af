// "Udskriv opgaveark…": asks how many formulas the sheet gets and how they
// are drawn, and shows the start conditions it is posed under, before the
// print dialog comes.
#pragma once

#include "state/Formelart.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace vexa::app {

class Opgavearkvalg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int StandardAntal = 10;
    static constexpr int MaksAntal = 1000;

    /// `betingelser`: the start conditions in words, a line each, for a
    /// sheet drawn as the formula kind given; `formel`: the kind checked
    /// first (the training's).
    Opgavearkvalg(std::function<QString(Formelart)> betingelser, Formelart formel,
                  QWidget* parent = nullptr);

    int antal() const { return Antal.value(); }
    Formelart formel() const { return static_cast<Formelart>(formelgruppe_.checkedId()); }

  private:
    std::function<QString(Formelart)> betingelser_;
    QVBoxLayout lag_{this};
    QLabel Overskrift;
    QLabel Betingelser;
    QLabel AntalTekst;
    QSpinBox Antal;
    QGroupBox Formelgruppe;
    QVBoxLayout formelLag_{&Formelgruppe};
    QButtonGroup formelgruppe_;
    std::array<QRadioButton, 3> formelknapper_;
    QDialogButtonBox Knapper;
};

} // namespace vexa::app
