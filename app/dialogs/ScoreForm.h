// The top-ten dialog: the training's result, the list, and the name field
// through which a good total enters the list. Shown without blocking the
// main window; it recomputes everything each time it becomes active.
#pragma once

#include "common/Aktiveringsvagt.h"
#include "state/VexaAlment.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace vexa::app {

class ScoreForm : public QDialog {
    Q_OBJECT
  public:
    /// `genstartNedtaelling` shows the new time left in the main window and
    /// switches its countdown on; `visHjaelp` opens the help at a topic.
    ScoreForm(VexaAlment& s, std::function<void()> genstartNedtaelling,
              std::function<void(const QString&)> visHjaelp, QWidget* parent = nullptr);
    ~ScoreForm() override;

    void FormActivate();
    void OK_KnapClick();
    void AnnullerClick();
    void HlpClick();
    /// Starts a new training's count.
    void NulstilTraening();

    bool paaListen() const { return PaaListen_; }
    std::int32_t plads() const { return Plads_; }

  public slots:
    void reject() override;

  private:
    VexaAlment& s_;
    std::function<void()> genstartNedtaelling_;
    std::function<void(const QString&)> visHjaelp_;
    bool PaaListen_ = false;
    std::int32_t Plads_ = 10;

    QFrame Panel1{this};
    QTextEdit Memo1{&Panel1};
    QTextEdit Memo2{&Panel1};
    QLabel Label1{this};
    QLabel Label2{this};
    QLineEdit Edit1{this};
    QPushButton OK_Knap{this};
    QPushButton Annuller{this};
    QPushButton Hlp{this};
    std::unique_ptr<Aktiveringsvagt> vagt_;
};

} // namespace vexa::app
