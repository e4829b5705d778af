#include "mainwindow/Scorefilmenu.h"

#include "drawing/Skriftfamilier.h"
#include "drawing/qt/Tekstbro.h"
#include "topten/Scorefilnavn.h"
#include "topten/ToptiFil.h"
#include "training/Toptiregler.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <filesystem>

namespace vexa::app::scorefilmenu {

namespace {

const QString Filendelse = QStringLiteral(".org");
const QString StandardFilnavn = tilQString(topti::StandardFilnavn);
const QString Filter = QStringLiteral("Hi-score-filer (*.org)");

QString advarselTitel() {
    return QStringLiteral("Advarsel");
}
QString fejlTitel() {
    return QStringLiteral("Fejl");
}

bool erSkilletegn(QChar c, const Stiregler& regler) {
    return c == QLatin1Char('/') || (regler.drev && c == QLatin1Char('\\'));
}

qsizetype sidsteSkilletegn(const QString& sti, const Stiregler& regler) {
    for (qsizetype i = sti.size() - 1; i >= 0; --i)
        if (erSkilletegn(sti[i], regler))
            return i;
    return -1;
}

Qt::CaseSensitivity storeSmaa(const Stiregler& regler) {
    return regler.storeSmaaForskellige ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

std::filesystem::path tilSti(const QString& sti) {
    return std::filesystem::path(sti.toStdU16String());
}

QString vist(const QString& sti) {
    return QDir::toNativeSeparators(sti);
}

} // namespace

Stiregler Stiregler::denne() {
#ifdef Q_OS_WIN
    return {false, true};
#else
    return {true, false};
#endif
}

bool filtypeOk(const QString& sti, const Stiregler& regler) {
    const qsizetype foerste = sti.indexOf(Filendelse, 0, storeSmaa(regler));
    return foerste >= 0 && foerste == sti.size() - Filendelse.size();
}

QString bibliotekdel(const QString& sti, const Stiregler& regler) {
    const qsizetype i = sidsteSkilletegn(sti, regler);
    return i < 0 ? QString() : sti.left(i);
}

bool bibliotekOk(const QString& sti, const QString& startbibliotek, const Stiregler& regler) {
    if (regler.drev && sti.startsWith(QStringLiteral("A:"), Qt::CaseInsensitive))
        return true;
    QString start = startbibliotek;
    if (!start.isEmpty() && erSkilletegn(start.back(), regler))
        start.chop(1);
    QString del = bibliotekdel(sti, regler);
    if (regler.drev) { // both separators name the same folder there
        start.replace(QLatin1Char('/'), QLatin1Char('\\'));
        del.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    return QString::compare(del, start, storeSmaa(regler)) == 0;
}

// The refusals the browser's page gives too are worded once, in the core.
QString filtypeForkert() {
    return tilQString(topti::FiltypeForkert());
}
QString ingenFil() {
    return tilQString(topti::IngenFil());
}
QString ulovligtGemmested() {
    return tilQString(topti::UlovligtGemmested());
}
QString ulovligtSlettested() {
    return QStringLiteral("Du forsøger at slette i et andet bibliotek - den går ikke. Om igen");
}
QString flereFiler() {
    return QStringLiteral("Du kan ikke slette flere filer på een gang. Brug et eentydigt filnavn");
}
QString intetSlettet() {
    return QStringLiteral("Filen eksisterer ikke - intet er slettet");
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

    // Recorded also when refused below: the next save proposes its name.
    traening.scorefilValgt(fraQString(sti));
    if (!filtypeOk(sti)) {
        dialoger.advarsel(parent, advarselTitel(), filtypeForkert());
        return;
    }
    // Read into a copy: a file that is no top-ten file leaves the list as it was.
    ToptiTabel laest = s.Topti;
    const topti::Udfald udfald = topti::laes(tilSti(sti), laest);
    if (udfald.ok()) {
        traening.scorefilIndlaest(fraQString(sti), laest);
        return;
    }
    traening.scorefilIkkeIndlaest();
    if (udfald.art == topti::Fejlart::Mangler)
        dialoger.advarsel(parent, advarselTitel(), ingenFil());
    else
        dialoger.fejl(
            parent, fejlTitel(),
            tilQString(topti::IkkeIndlaest(fraQString(vist(sti)), topti::beskrivelse(udfald))));
}

void gemScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent) {
    const VexaAlment& s = traening.tilstand();
    const QString iBrug = tilQString(s.Scorefilnavn);
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Gem top-ti-listen");
    valg.filter = QStringLiteral(" High-score-filer (*.org)");
    valg.bibliotek = tilQString(s.Startbibliotek);
    valg.filnavn = iBrug.mid(sidsteSkilletegn(iBrug, Stiregler::denne()) + 1);
    valg.advarOverskrivning = true;
    valg.standardEndelse = QStringLiteral("org");
    const QString sti = dialoger.gemFil(parent, valg);
    if (sti.isEmpty())
        return;

    // Saving again exactly where the last save went needs no checks.
    if (fraQString(sti) != s.Scorefilnavn.bytes()) {
        if (!filtypeOk(sti)) {
            dialoger.advarsel(parent, advarselTitel(), filtypeForkert());
            return;
        }
        if (!bibliotekOk(sti, tilQString(s.Startbibliotek))) {
            dialoger.advarsel(parent, advarselTitel(), ulovligtGemmested());
            return;
        }
    }
    const topti::Udfald udfald = topti::gem(tilSti(sti), s.Topti);
    if (udfald.art == topti::Fejlart::IkkeSikret) { // saved, but not known to be on the disk
        traening.scorefilGemt(fraQString(sti));
        dialoger.fejl(
            parent, fejlTitel(),
            QStringLiteral("Filen %1: %2.").arg(vist(sti), tilQString(topti::beskrivelse(udfald))));
        return;
    }
    if (!udfald.ok()) {
        dialoger.fejl(parent, fejlTitel(),
                      QStringLiteral("Filen %1 kunne ikke gemmes: %2. Den gamle fil er uændret.")
                          .arg(vist(sti), tilQString(topti::beskrivelse(udfald))));
        return;
    }
    traening.scorefilGemt(fraQString(sti));
}

void sletScorefil(const VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent) {
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Slet Hi-score fil");
    valg.filter = Filter;
    valg.bibliotek = tilQString(s.Startbibliotek);
    valg.filnavn = QStringLiteral("*.org");
    const QString sti = dialoger.aabenFil(parent, valg);
    if (sti.isEmpty())
        return;

    if (!filtypeOk(sti)) {
        dialoger.advarsel(parent, advarselTitel(), filtypeForkert());
        return;
    }
    if (!bibliotekOk(sti, tilQString(s.Startbibliotek))) {
        dialoger.advarsel(parent, advarselTitel(), ulovligtSlettested());
        return;
    }
    if (sti.contains(QLatin1Char('*')) || sti.contains(QLatin1Char('?'))) {
        dialoger.advarsel(parent, advarselTitel(), flereFiler());
        return;
    }
    // No question first; the table and the file in use stay as they are.
    if (!QFile::remove(sti))
        dialoger.advarsel(parent, advarselTitel(), intetSlettet());
}

void vaelgPrinter(const VexaAlment&, Dialogtjeneste& dialoger, QWidget* parent, QPrinter& printer) {
    dialoger.printeropsaetning(parent, printer);
}

void printTopscoreliste(const VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent,
                        QPrinter& printer) {
    if (!dialoger.udskrift(parent, printer))
        return;
    QPainter maler; // ends the print job when it goes out of scope
    if (!maler.begin(&printer)) {
        dialoger.fejl(parent, fejlTitel(),
                      QStringLiteral("Printeren kunne ikke åbnes. Intet er udskrevet."));
        return;
    }
    tegnToptiliste(maler, s.Topti);
}

void tegnToptiliste(QPainter& maler, const ToptiTabel& tabel) {
    // The page is laid out in the dots of a 300-dpi printer, the resolution
    // its numbers were made for, and scaled to the device; the font is given
    // in points. So the list looks the same on every printer and in a PDF.
    constexpr double Prikker = 300.0; // per inch
    const QPaintDevice& enhed = *maler.device();
    const double dpiX = enhed.logicalDpiX();
    const double dpiY = enhed.logicalDpiY();

    // The font of the top-ten dialog's list, at its point size: 14 points
    // are 14/72 inch, whatever the device. Its size is set so that, measured
    // on this device, it comes out in dots of the 300-dpi page.
    QFont skrift(tilQString(tegning::Skriftfamilie("Arial")));
    skrift.setPointSizeF(14.0 * Prikker / dpiY);
    skrift.setBold(true);
    const QFontMetricsF maal(skrift, &enhed);

    const QString overskrift = QStringLiteral("De bedstes score er:");
    const double trin = maal.height() + 20; // the height of "De"
    double bredest = 0;
    for (int i = 1; i <= 10; ++i)
        bredest = std::max(bredest, maal.horizontalAdvance(tilQString(tabel[i].Navn)));

    // A name of up to 100 characters, as a file may hold, makes the list
    // wider than any paper; then the whole page shrinks until it fits the
    // printable area, keeping the margin of the left side on the right.
    const double hoejreKant = std::max(bredest + 600, 100 + maal.horizontalAdvance(overskrift));
    const double bund = 200 + 10 * trin + maal.height();
    const double plads = enhed.width() * Prikker / dpiX;
    const double hoejde = enhed.height() * Prikker / dpiY;
    const double formindskelse = std::min({1.0, plads / (hoejreKant + 100), hoejde / (bund + 100)});

    maler.save();
    maler.scale(dpiX / Prikker * formindskelse, dpiY / Prikker * formindskelse);
    maler.setFont(skrift);
    maler.setPen(Qt::black);
    const auto tekst = [&maler, &maal](double x, double y, const QString& t) {
        maler.drawText(QPointF(x, y + maal.ascent()), t);
    };
    tekst(100, 100, overskrift);
    for (int i = 1; i <= 10; ++i) {
        const double y = 200 + i * trin;
        tekst(100, y, tilQString(tabel[i].Navn));
        const QString point = tilQString(Udskriftspoint(tabel[i].Point));
        tekst(bredest + 600 - maal.horizontalAdvance(point), y, point);
    }
    maler.restore();
}

} // namespace vexa::app::scorefilmenu
