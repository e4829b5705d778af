// Modal boxes and file dialogs go through this interface so that tests can
// answer them without anything blocking. The program uses the Qt
// implementation; tests install a scripted one. Every method is abstract, so
// that a test's service that forgets one does not compile rather than open a
// real dialog that waits for a click.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace vexa::app {

class Dialogtjeneste {
  public:
    virtual ~Dialogtjeneste() = default;

    /// A warning box with an OK button.
    virtual void advarsel(QWidget* ejer, const QString& titel, const QString& tekst) = 0;
    /// An error box with an OK button.
    virtual void fejl(QWidget* ejer, const QString& titel, const QString& tekst) = 0;
    /// A confirmation box with "Ja" and "Nej"; true for "Ja".
    virtual bool bekraeft(QWidget* ejer, const QString& titel, const QString& tekst) = 0;
    /// The answers to a confirmation that offers to save something first.
    enum class Gemsvar { GemFoerst, Ja, Nej };
    /// A confirmation box with "Gem først", "Ja" and "Nej".
    virtual Gemsvar bekraeftMedGem(QWidget* ejer, const QString& titel, const QString& tekst) = 0;
    /// A question answered by one of `knapper`, the first the default and
    /// the last also Esc and the window's close button; the index of the
    /// button chosen.
    virtual int vaelg(QWidget* ejer, const QString& titel, const QString& tekst,
                      const QStringList& knapper) = 0;

    struct FilValg {
        QString titel;
        QString filter;    // e.g. "Scorefiler (*.org)"
        QString bibliotek; // initial directory
        QString filnavn;   // proposed file name
        bool skalFindes = false;
        bool advarOverskrivning = false;
        QString standardEndelse; // added to a typed name without one, e.g. "org"
    };
    /// The chosen path, or an empty string when the user cancelled.
    virtual QString aabenFil(QWidget* ejer, const FilValg& valg) = 0;
    virtual QString gemFil(QWidget* ejer, const FilValg& valg) = 0;

    /// The printer set-up: the choice is kept in `printer` for the next print.
    virtual void printeropsaetning(QWidget* ejer, QPrinter& printer) = 0;
    /// The print dialog; false when the user cancelled.
    virtual bool udskrift(QWidget* ejer, QPrinter& printer) = 0;
};

} // namespace vexa::app
