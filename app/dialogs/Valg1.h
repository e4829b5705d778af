// The options dialog: level, substance classes, allowed side groups and the
// length of the countdown. It keeps no options of its own: each time it is
// shown it copies them from the training state, the class choice is written
// back at the click, the rest on OK.
//
// The controls carry the names of the window design as object names
// ("RB1".."RB12", "Niveaugruppe0".., "Sidegruppe1".."Sidegruppe13", ...).
#pragma once

#include "state/VexaAlment.h"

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
#include <memory>
#include <vector>

namespace vexa::app {

class Valg1 : public QDialog {
    Q_OBJECT
  public:
    /// `visHjaelp` opens the help at a topic; `genstartNedtaelling` shows the
    /// new time left in the main window and switches its countdown on.
    Valg1(VexaAlment& s, std::function<void(const QString&)> visHjaelp,
          std::function<void()> genstartNedtaelling, QWidget* parent = nullptr);
    ~Valg1() override;

    /// Copies the options into the controls.
    void FormActivate();
    /// A class button or the mode was clicked: writes `StofValg` at once.
    void RB1Click();
    /// Colours the class buttons and enables the side-group boxes that the
    /// class choice allows.
    void saetfarve();
    void OK_KnapClick();
    void LukClick();
    void Hlp_KnClick();

    QTabWidget& notebook() { return TabbedNB; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct Radiogruppe {
        QGroupBox boks;
        QVBoxLayout lag{&boks};
        QButtonGroup gruppe;
        std::vector<std::unique_ptr<QRadioButton>> knapper;
        Radiogruppe(const QString& navn, const QString& titel, const QStringList& emner,
                    QWidget* side);
        int itemIndex() const { return gruppe.checkedId(); }
        void saetItemIndex(int i);
    };

    void byggNiveau();
    void byggStoftype();
    void byggSidegrupper();
    void byggTiden();

    VexaAlment& s_;
    std::function<void(const QString&)> visHjaelp_;
    std::function<void()> genstartNedtaelling_;

    QTabWidget TabbedNB{this};
    QWidget sideNiveau_;
    QWidget sideStoftype_;
    QWidget sideSidegrupper_;
    QWidget sideTiden_;
    std::unique_ptr<Radiogruppe> Niveaugruppe;
    QVBoxLayout niveauLag_{&sideNiveau_};
    QVBoxLayout stoftypeLag_{&sideStoftype_};
    QVBoxLayout sidegruppeLag_{&sideSidegrupper_};
    QVBoxLayout tidLag_{&sideTiden_};
    QLabel niveauVejledning_{&sideNiveau_};
    QLabel stoftypeVejledning_{&sideStoftype_};
    QGroupBox Stofgruppe1{&sideStoftype_};
    QVBoxLayout klasseLag_{&Stofgruppe1};
    QButtonGroup klasser_;
    std::array<std::unique_ptr<QRadioButton>, 12> RB;
    std::unique_ptr<Radiogruppe> Stofgruppe2;
    QLabel sidegruppeVejledning_{&sideSidegrupper_};
    QGroupBox GroupBox1{&sideSidegrupper_};
    QVBoxLayout boksLag_{&GroupBox1};
    std::array<std::unique_ptr<QCheckBox>, 13> Sidegruppe; // [n - 1] is box n
    std::unique_ptr<Radiogruppe> Tidsgruppe;
    QLabel tidVejledning_{&sideTiden_};

    QPushButton OK_Knap{this};
    QPushButton Luk{this};
    QPushButton Hlp_Kn{this};
    QLabel afslutLabel_{this};
};

} // namespace vexa::app
