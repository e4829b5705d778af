// The help window: the program's help pages, opened at a topic without
// blocking the window that asked, with a search field and printing.
#pragma once

#include "common/Dialogtjeneste.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

namespace vexa::app {

class Hjaelpevindue : public QWidget {
    Q_OBJECT
  public:
    Hjaelpevindue(Dialogtjeneste& dialoger, QWidget* parent = nullptr);

    /// The size it opens in where the screen has room beside the main window.
    static constexpr QSize Stoerrelse{720, 600};
    /// Narrower than this the search field and the buttons no longer fit.
    static constexpr int MindsteBredde = 440;

    /// Shows the page of the topic `noegle` ("programmet", "oversigt",
    /// "svaerhed", "stoftype", "sidegruppe", "tiden", "topscore"); an unknown
    /// key shows the contents page.
    void visEmne(const QString& noegle);
    /// Finds the next occurrence of the search field's text, from the top
    /// again after the last one; false when the page does not hold it.
    bool soeg();
    void udskriv();

    QTextBrowser& browser() { return browser_; }

  private:
    Dialogtjeneste& dialoger_;
    QPushButton indhold_{this};
    QPushButton tilbage_{this};
    QLineEdit soegefelt_{this};
    QPushButton soegKnap_{this};
    QLabel soegeSvar_{this};
    QPushButton udskriv_{this};
    QTextBrowser browser_{this};
    QVBoxLayout lag_{this};
    QHBoxLayout linje_;
};

/// The keys that have a help page.
QStringList hjaelpeEmner();

} // namespace vexa::app
