// The top-ten dialog: the training's result, the list, and the name field
// through which a good total enters the list. Shown without blocking the
// main window; each time it becomes active the training shows itself here
// afresh, and the buttons hand the student's choice to the training.
#pragma once

#include "common/Aktiveringsvagt.h"
#include "training/Traening.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace vexa::app {

class ScoreForm : public QDialog, public Toptivisning {
    Q_OBJECT
  public:
    /// `visHjaelp` opens the help at a topic.
    ScoreForm(Traening& traening, std::function<void(const QString&)> visHjaelp,
              QWidget* parent = nullptr);
    ~ScoreForm() override;

    /// The dialog became active: the training shows itself here afresh.
    void vedAktivering();

    // What the training shows here.
    void visResultat(const NavneTekst& tekst) override;
    void visLedetekst(const NavneTekst& tekst) override;
    void visLedelinje(bool synlig) override;
    void visNavnefelt(bool synlig) override;
    void toemNavnefelt() override;
    void visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) override;
    void givFokus(Toptifokus hvor) override;
    /// Closes as the button that asked for it closes a dialog: accepted for
    /// OK, rejected otherwise.
    void luk() override;

  public slots:
    /// Esc and the window's close button work "Luk".
    void reject() override;

  private:
    /// OK hands the name typed to the training.
    void okTrykket();
    void lukTrykket();
    void hjaelpTrykket();

    Traening& traening_;
    std::function<void(const QString&)> visHjaelp_;
    /// The lines of the two columns, the heading first.
    QStringList navne_;
    QStringList point_;
    bool accepteret_ = false;

    QFrame Listepanel{this};
    QTextEdit Navneliste{&Listepanel};
    QTextEdit Pointliste{&Listepanel};
    QLabel Resultatlinje{this};
    QLabel Ledelinje{this};
    QLineEdit Navnefelt{this};
    QPushButton OKKnap{this};
    QPushButton LukKnap{this};
    QPushButton HjaelpKnap{this};
    std::unique_ptr<Aktiveringsvagt> vagt_;
};

} // namespace vexa::app
