// "Udskriv opgaveark…": asks how many formulas the sheet gets, how they are
// drawn, what the tasks ask (the name, the drawing, or each in turn) and
// whether the key shows the solution, and shows the start conditions it is
// posed under, before the print dialog comes.
#pragma once

#include "state/Formelart.h"
#include "state/Opgaveart.h"

#include <QButtonGroup>
#include <QCheckBox>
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

    using Betingelsestekst = std::function<QString(Formelart, Opgaveart)>;

    /// `betingelser`: the start conditions in words, a line each, for a
    /// sheet drawn as the formula kind given with the tasks given; `formel`
    /// and `opgave`: the choices checked first (the training's).
    Opgavearkvalg(Betingelsestekst betingelser, Formelart formel, Opgaveart opgave,
                  QWidget* parent = nullptr);

    int antal() const { return Antal.value(); }
    Formelart formel() const { return static_cast<Formelart>(formelgruppe_.checkedId()); }
    Opgaveart opgave() const { return static_cast<Opgaveart>(opgavegruppe_.checkedId()); }
    bool medLoesning() const { return MedLoesning.isChecked(); }

  private:
    void visBetingelser();

    Betingelsestekst betingelser_;
    QVBoxLayout lag_{this};
    QLabel Overskrift;
    QLabel Betingelser;
    QLabel AntalTekst;
    QSpinBox Antal;
    QGroupBox Formelgruppe;
    QVBoxLayout formelLag_{&Formelgruppe};
    QButtonGroup formelgruppe_;
    std::array<QRadioButton, 3> formelknapper_;
    QGroupBox Opgavegruppe;
    QVBoxLayout opgaveLag_{&Opgavegruppe};
    QButtonGroup opgavegruppe_;
    std::array<QRadioButton, 3> opgaveknapper_;
    QCheckBox MedLoesning;
    QDialogButtonBox Knapper;
};

} // namespace vexa::app
