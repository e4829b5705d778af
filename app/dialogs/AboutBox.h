// The About box: program name, version, purpose, the maker's notice and the
// ring logo. Created for each showing, shown modally, destroyed after.
#pragma once

#include "common/Billedfelt.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vexa::app {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

    /// Draws the logo.
    void tegnLogo();

  signals:
    /// The box has been painted for the first time.
    void malet();

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    QFrame Baggrundspanel{this};
    QFrame Logoramme{&Baggrundspanel};
    Billedfelt Grafikfelt{&Logoramme};
    QLabel ProductName{&Baggrundspanel};
    QLabel Version{&Baggrundspanel};
    QLabel Copyright{&Baggrundspanel};
    QLabel Kommentarer{&Baggrundspanel};
    QPushButton OKKnap{this};
    bool malet_ = false;
};

} // namespace vexa::app
