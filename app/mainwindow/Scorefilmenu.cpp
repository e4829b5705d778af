/*
 * Carries out the menu items for the top-ten file: open, save, delete, set up the printer and
 * print. The three file items take one path: a dialog gives a file name, the training model judges
 * it and may answer with a message that stops the work, and then the file is touched. Open and
 * save hand the outcome back to the model, whose answer decides what the user is told; delete
 * leaves the model unchanged. An empty name from a dialog ends the item without a message.
 */
#include "mainwindow/Scorefilmenu.h"

#include "common/Udskriftsmaal.h"

#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/sheets/qt/Toptiudskrift.h"
#include "topten/ToptiFil.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <filesystem>

namespace vexa::app::scorefilmenu {

namespace {

const QString StandardFilnavn = tilQString(topti::StandardFilnavn);
const QString Filter = QStringLiteral("Hi-score-filer (*.org)");

QString fejlTitel() {
    return QStringLiteral("Fejl");
}

// Built from UTF-16, which the standard library converts to the platform's own path encoding, so
// names with æ, ø and å keep their letters.
std::filesystem::path tilSti(const QString& sti) {
    return std::filesystem::path(sti.toStdU16String());
}

std::string utf8(const QString& sti) {
    return sti.toStdString();
}

// Qt writes paths with forward slashes; this gives the platform's own separators, so on Windows
// "C:/spil/a.org" reads with backslashes.
std::string vist(const QString& sti) {
    return utf8(QDir::toNativeSeparators(sti));
}

/// Shows the box the training's answer asks for, if any; true when it did.
bool vis(const Filsvar& svar, Dialogtjeneste& dialoger, QWidget* parent) {
    // An empty answer means there is nothing to tell. Callers use the false it gives as leave to
    // go on, and true as the sign to stop.
    if (!svar)
        return false;
    const QString titel = tilQString(svar->titel());
    const QString tekst = tilQString(svar->tekst);
    if (svar->art == Filbesked::Art::Advarsel)
        dialoger.advarsel(parent, titel, tekst);
    else
        dialoger.fejl(parent, titel, tekst);
    return true;
}

} // namespace

Stiregler platformensStiregler() {
#ifdef Q_OS_WIN
    // The flags go by position, so they must follow the order of the members in Stiregler.
    return {false, true, false};
#else
    return {true, false, false};
#endif
}

void aabnScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent) {
    const VexaAlment& s = traening.tilstand();
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Indlæs Hi-score-fil");
    valg.filter = Filter;
    valg.bibliotek = tilQString(s.Startbibliotek);
    valg.filnavn = StandardFilnavn;
    valg.skalFindes = true;
    const QString sti = dialoger.aabenFil(parent, valg);
    if (sti.isEmpty())
        return;
    if (vis(traening.scorefilValgt(utf8(sti), platformensStiregler()), dialoger, parent))
        return;
    // Read into a copy: a file that is no top-ten file leaves the list as it was.
    ToptiTabel laest = s.Topti;
    const topti::Udfald udfald = topti::laes(tilSti(sti), laest);
    // Called whether or not the reading succeeded: the model gets `udfald` together with the table
    // and gives the answer to show.
    vis(traening.scorefilLaest(vist(sti), udfald, laest), dialoger, parent);
}

void gemScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent) {
    const VexaAlment& s = traening.tilstand();
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Gem top-ti-listen");
    valg.filter = QStringLiteral(" High-score-filer (*.org)");
    valg.bibliotek = tilQString(s.Startbibliotek);
    valg.filnavn = tilQString(traening.foreslaaetFilnavn(platformensStiregler()));
    valg.advarOverskrivning = true;
    valg.standardEndelse = QStringLiteral("org");
    const QString sti = dialoger.gemFil(parent, valg);
    if (sti.isEmpty())
        return;
    if (vis(traening.gemmestedValgt(utf8(sti), platformensStiregler()), dialoger, parent))
        return;
    // `s` refers to the training's own state, so the list written is the one in force after
    // gemmestedValgt() has answered.
    const topti::Udfald udfald = topti::gem(tilSti(sti), s.Topti);
    vis(traening.scorefilGemt(utf8(sti), vist(sti), udfald), dialoger, parent);
}

void sletScorefil(const Traening& traening, Dialogtjeneste& dialoger, QWidget* parent) {
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Slet Hi-score fil");
    valg.filter = Filter;
    valg.bibliotek = tilQString(traening.tilstand().Startbibliotek);
    valg.filnavn = QStringLiteral("*.org");
    const QString sti = dialoger.aabenFil(parent, valg);
    if (sti.isEmpty())
        return;
    // The model can still stop the deletion here; past this point the file is removed at once.
    if (vis(traening.sletningValgt(utf8(sti), platformensStiregler()), dialoger, parent))
        return;
    // No question first; the table and the file in use stay as they are.
    if (!QFile::remove(sti))
        vis(Filbesked{Filbesked::Art::Advarsel, topti::IntetSlettet().str()}, dialoger, parent);
}

void vaelgPrinter(const VexaAlment&, Dialogtjeneste& dialoger, QWidget* parent, QPrinter& printer) {
    dialoger.printeropsaetning(parent, printer);
}

void printTopscoreliste(const VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent,
                        QPrinter& printer) {
    if (!dialoger.udskrift(parent, printer))
        return;
    // Made after the dialog is accepted, so it is set up from the printer as the user left it.
    Udskriftsmaal maal(printer);
    {
        QPainter maler; // ends the print job when it goes out of scope
        if (!maler.begin(&maal.enhed())) {
            dialoger.fejl(parent, fejlTitel(),
                          QStringLiteral("Printeren kunne ikke åbnes. Intet er udskrevet."));
            return;
        }
        tegning::TegnToptiudskriftside(maler, s.Topti);
    }
    // Reached once the painter has ended with its block; when the painter could not begin, the
    // return above skips this step.
    if (const QString fejl = maal.gem(); !fejl.isEmpty())
        dialoger.fejl(parent, fejlTitel(), fejl);
}

} // namespace vexa::app::scorefilmenu
