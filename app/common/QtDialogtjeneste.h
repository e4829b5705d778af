// The program's own dialog service: real message boxes and file dialogs.
#pragma once

#include "common/Dialogtjeneste.h"

namespace vexa::app {

// Holds no state of its own, so one object can serve all windows and the calls need no particular
// order. The methods wait for the user while Qt's event loop runs, so timers and other events may
// be handled before a call returns. They belong on the GUI thread.
class QtDialogtjeneste final : public Dialogtjeneste {
  public:
    void advarsel(QWidget* ejer, const QString& titel, const QString& tekst) override;
    void fejl(QWidget* ejer, const QString& titel, const QString& tekst) override;
    bool bekraeft(QWidget* ejer, const QString& titel, const QString& tekst) override;
    Gemsvar bekraeftMedGem(QWidget* ejer, const QString& titel, const QString& tekst) override;
    int vaelg(QWidget* ejer, const QString& titel, const QString& tekst,
              const QStringList& knapper) override;
    QString aabenFil(QWidget* ejer, const FilValg& valg) override;
    QString gemFil(QWidget* ejer, const FilValg& valg) override;
    void printeropsaetning(QWidget* ejer, QPrinter& printer) override;
    bool udskrift(QWidget* ejer, QPrinter& printer) override;
};

} // namespace vexa::app
