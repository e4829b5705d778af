/*
 * Answers the program's questions with real Qt message, file and print dialogs, each built on the
 * stack for one call and run in its own event loop, so the caller waits until the user is done.
 * The file dialogs share two helpers that turn a `FilValg` into dialog options and a starting
 * path. No state is kept between calls; results go back as return values or, for printing, in the
 * caller's printer.
 */
#include "common/QtDialogtjeneste.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace vexa::app {

void QtDialogtjeneste::advarsel(QWidget* ejer, const QString& titel, const QString& tekst) {
    QMessageBox::warning(ejer, titel, tekst);
}

void QtDialogtjeneste::fejl(QWidget* ejer, const QString& titel, const QString& tekst) {
    QMessageBox::critical(ejer, titel, tekst);
}

bool QtDialogtjeneste::bekraeft(QWidget* ejer, const QString& titel, const QString& tekst) {
    QMessageBox boks(QMessageBox::Question, titel, tekst, QMessageBox::Yes | QMessageBox::No, ejer);
    // Enter on its own answers "Nej", and so do Esc and the close button, since Qt takes the only
    // button with the No role as the way out.
    boks.setDefaultButton(QMessageBox::No);
    // Everything the student reads is Danish, also where Qt's own Danish
    // texts are not installed; the questions name these buttons ("tryk <Ja>").
    boks.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    boks.button(QMessageBox::No)->setText(QStringLiteral("Nej"));
    return boks.exec() == QMessageBox::Yes;
}

Dialogtjeneste::Gemsvar QtDialogtjeneste::bekraeftMedGem(QWidget* ejer, const QString& titel,
                                                         const QString& tekst) {
    QMessageBox boks(QMessageBox::Question, titel, tekst,
                     QMessageBox::Save | QMessageBox::Yes | QMessageBox::No, ejer);
    boks.setDefaultButton(QMessageBox::Save);
    boks.button(QMessageBox::Save)->setText(QStringLiteral("Gem først"));
    boks.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    boks.button(QMessageBox::No)->setText(QStringLiteral("Nej"));
    // Here Enter means saving first, while Esc or closing the box still comes back as No and ends
    // in the default branch, so leaving the box never counts as consent.
    switch (boks.exec()) {
    case QMessageBox::Save:
        return Gemsvar::GemFoerst;
    case QMessageBox::Yes:
        return Gemsvar::Ja;
    default:
        return Gemsvar::Nej;
    }
}

int QtDialogtjeneste::vaelg(QWidget* ejer, const QString& titel, const QString& tekst,
                            const QStringList& knapper) {
    QMessageBox boks(QMessageBox::Question, titel, tekst, QMessageBox::NoButton, ejer);
    std::vector<QPushButton*> knap;
    for (const QString& k : knapper)
        knap.push_back(boks.addButton(k, QMessageBox::AcceptRole));
    // An empty list gives -1 without showing a box; `front` and `back` below need at least one
    // button.
    if (knap.empty())
        return -1;
    boks.setDefaultButton(knap.front());
    // All buttons have the same role, so Qt could not pick one for Esc by itself. With a single
    // button it is both default and escape.
    boks.setEscapeButton(knap.back());
    boks.exec();
    // For buttons added by text the value from `exec` is no index, so the clicked button is looked
    // up by its pointer. Of three buttons the second gives 1; if none matches, the answer is the
    // last, 2, as for Esc.
    const auto fundet = std::find(knap.begin(), knap.end(), boks.clickedButton());
    return fundet == knap.end() ? static_cast<int>(knap.size()) - 1
                                : static_cast<int>(fundet - knap.begin());
}

namespace {
QFileDialog::Options muligheder(const Dialogtjeneste::FilValg& valg) {
    QFileDialog::Options o;
    // Qt asks before overwriting unless told not to, so the flag is turned round here.
    if (!valg.advarOverskrivning)
        o |= QFileDialog::DontConfirmOverwrite;
    return o;
}

// Joins folder and proposed name: "data" and "a.org" give "data/a.org". Either part may be empty;
// without the second test an empty folder would give "/a.org", a file in the root.
QString startsti(const Dialogtjeneste::FilValg& valg) {
    if (valg.filnavn.isEmpty())
        return valg.bibliotek;
    if (valg.bibliotek.isEmpty())
        return valg.filnavn;
    return valg.bibliotek + QLatin1Char('/') + valg.filnavn;
}
} // namespace

QString QtDialogtjeneste::aabenFil(QWidget* ejer, const FilValg& valg) {
    QFileDialog dialog(ejer, valg.titel, startsti(valg), valg.filter);
    dialog.setOptions(muligheder(valg));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A file that must exist is chosen from the list; otherwise any name may
    // be typed (deleting, for instance, checks for itself).
    dialog.setFileMode(valg.skalFindes ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(valg.standardEndelse);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogtjeneste::gemFil(QWidget* ejer, const FilValg& valg) {
    QFileDialog dialog(ejer, valg.titel, startsti(valg), valg.filter);
    dialog.setOptions(muligheder(valg));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(valg.standardEndelse);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtDialogtjeneste::printeropsaetning(QWidget* ejer, QPrinter& printer) {
    // The dialog writes the choice into the caller's printer. Nothing is printed here, and the
    // caller is not told whether the user accepted or cancelled.
    QPrintDialog dialog(&printer, ejer);
    dialog.setWindowTitle(QStringLiteral("Vælg printer"));
    dialog.exec();
}

bool QtDialogtjeneste::udskrift(QWidget* ejer, QPrinter& printer) {
    QPrintDialog dialog(&printer, ejer);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vexa::app
