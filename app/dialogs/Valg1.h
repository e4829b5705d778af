// The options dialog: level, substance classes, allowed side groups and the
// length of the countdown. It keeps no options of its own: each time it is
// shown the training shows the options in force here, and the clicks on a
// class and on OK are handed to the training.
//
// The controls carry the names of the window design as object names
// ("RB1".."RB12", "Niveaugruppe0".., "Sidegruppe1".."Sidegruppe13", ...).
#pragma once

#include "training/Traening.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <functional>

namespace vexa::app {

class Valg1 : public QDialog, public Valgvisning {
    Q_OBJECT
  public:
    /// `visHjaelp` opens the help at a topic.
    Valg1(Traening& traening, std::function<void(const QString&)> visHjaelp,
          QWidget* parent = nullptr);

    /// The controls get the options in force.
    void vedAktivering();
    QTabWidget& faneblade() { return Faneblade; }

    // What the training shows here.
    void visNiveau(int emne) override;
    void visKlasse(int k) override;
    void visKlassetilstand(int emne) override;
    void visSidegruppe(int n, bool valgt) override;
    void visTid(int emne) override;
    void visFormel(int emne) override;
    void visOpgave(int emne) override;
    void farvKlasse(int k, bool sort) override;
    void aktiverSidegruppe(int n, bool aktiv) override;
    /// Closes as the button that asked for it closes a dialog: accepted for
    /// OK, rejected for "Luk".
    void luk() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    /// A class button or the mode was clicked: the choice takes effect at once.
    void klasseValgt();
    void okTrykket();
    void lukTrykket();
    /// Opens the help at the topic of the page in front.
    void hjaelpTrykket();

    /// A captioned group of N radio buttons, one of them checked.
    template <std::size_t N> struct Radiogruppe {
        QGroupBox boks;
        QVBoxLayout lag{&boks};
        QButtonGroup gruppe;
        std::array<QRadioButton, N> knapper;
        /// Names the group and its buttons (`navn` + 0, 1, ...) and puts it
        /// on the page `side`.
        void bygg(const QString& navn, const QString& titel, const std::array<QString, N>& emner,
                  QWidget& side);
        int valgtEmne() const { return gruppe.checkedId(); }
        void vaelgEmne(int i);
    };

    void byggNiveau();
    void byggStoftype();
    void byggSidegrupper();
    void byggTiden();

    QCheckBox& sidegruppe(int n) { return Sidegruppebokse[static_cast<std::size_t>(n - 1)]; }

    Traening& traening_;
    std::function<void(const QString&)> visHjaelp_;
    bool accepteret_ = false;

    // The controls, parents before children (see the README on widget
    // ownership). The pages and the buttons in the groups get their parent
    // when they are put in their tab or layout.
    QTabWidget Faneblade{this};
    QWidget sideNiveau_;
    QWidget sideStoftype_;
    QWidget sideSidegrupper_;
    QWidget sideTiden_;
    QVBoxLayout niveauLag_{&sideNiveau_};
    QVBoxLayout stoftypeLag_{&sideStoftype_};
    QVBoxLayout sidegruppeLag_{&sideSidegrupper_};
    QVBoxLayout tidLag_{&sideTiden_};
    Radiogruppe<3> Niveaugruppe;
    QLabel niveauVejledning_{&sideNiveau_};
    QLabel stoftypeVejledning_{&sideStoftype_};
    QGroupBox Klasseboks{&sideStoftype_};
    QVBoxLayout klasseLag_{&Klasseboks};
    QButtonGroup klasser_;
    std::array<QRadioButton, 12> Klasseknapper;
    Radiogruppe<2> Klassetilstand;
    QLabel sidegruppeVejledning_{&sideSidegrupper_};
    QGroupBox Sidegruppeboks{&sideSidegrupper_};
    QVBoxLayout boksLag_{&Sidegruppeboks};
    std::array<QCheckBox, 13> Sidegruppebokse; // [n - 1] is box n
    Radiogruppe<3> Tidsgruppe;
    Radiogruppe<3> Formelgruppe;
    Radiogruppe<3> Opgavegruppe;
    QLabel tidVejledning_{&sideTiden_};

    QPushButton OKKnap{this};
    QPushButton LukKnap{this};
    QPushButton HjaelpKnap{this};
    QLabel afslutLabel_{this};
};

} // namespace vexa::app
