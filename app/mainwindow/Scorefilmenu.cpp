#include "mainwindow/Scorefilmenu.h"

#include "common/Udskriftsmaal.h"

#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/common/Skriftfamilier.h"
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

const QString StandardFilnavn = tilQString(topti::StandardFilnavn);
const QString Filter = QStringLiteral("Hi-score-filer (*.org)");

QString fejlTitel() {
    return QStringLiteral("Fejl");
}

std::filesystem::path tilSti(const QString& sti) {
    return std::filesystem::path(sti.toStdU16String());
}

std::string utf8(const QString& sti) {
    return sti.toStdString();
}

std::string vist(const QString& sti) {
    return utf8(QDir::toNativeSeparators(sti));
}

/// Shows the box the training's answer asks for, if any; true when it did.
bool vis(const Filsvar& svar, Dialogtjeneste& dialoger, QWidget* parent) {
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
    Udskriftsmaal maal(printer);
    {
        QPainter maler; // ends the print job when it goes out of scope
        if (!maler.begin(&maal.enhed())) {
            dialoger.fejl(parent, fejlTitel(),
                          QStringLiteral("Printeren kunne ikke åbnes. Intet er udskrevet."));
            return;
        }
        tegnToptiliste(maler, s.Topti);
    }
    if (const QString fejl = maal.gem(); !fejl.isEmpty())
        dialoger.fejl(parent, fejlTitel(), fejl);
}

void tegnToptiliste(QPainter& maler, const ToptiTabel& tabel) {
    // The page is laid out in the dots of a 300-dpi printer, the resolution
    // its numbers were made for, and scaled to the device; the font is given
    // in points. So the list looks the same on every printer and in a PDF.
    constexpr double Prikker = udskrift::Prikker;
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
    const double trin = maal.height() + udskrift::Linjeafstand; // the height of "De"
    double bredest = 0;
    for (int i = 1; i <= 10; ++i)
        bredest = std::max(bredest, maal.horizontalAdvance(tilQString(tabel[i].Navn)));

    // A name of up to 100 characters, as a file may hold, makes the list
    // wider than any paper; then the whole page shrinks until it fits the
    // printable area, keeping the margin of the left side on the right.
    const double pointkant = bredest + udskrift::PointkolonneSlut;
    const double hoejreKant =
        std::max(pointkant, udskrift::Venstre + maal.horizontalAdvance(overskrift));
    const double bund = udskrift::RaekkeStart + 10 * trin + maal.height();
    const double plads = enhed.width() * Prikker / dpiX;
    const double hoejde = enhed.height() * Prikker / dpiY;
    const double formindskelse = std::min(
        {1.0, plads / (hoejreKant + udskrift::Venstre), hoejde / (bund + udskrift::Venstre)});

    maler.save();
    maler.scale(dpiX / Prikker * formindskelse, dpiY / Prikker * formindskelse);
    maler.setFont(skrift);
    maler.setPen(Qt::black);
    const auto tekst = [&maler, &maal](double x, double y, const QString& t) {
        maler.drawText(QPointF(x, y + maal.ascent()), t);
    };
    tekst(udskrift::Venstre, udskrift::OverskriftTop, overskrift);
    for (int i = 1; i <= 10; ++i) {
        const double y = udskrift::RaekkeStart + i * trin;
        tekst(udskrift::Venstre, y, tilQString(tabel[i].Navn));
        const QString point = tilQString(Udskriftspoint(tabel[i].Point));
        tekst(pointkant - maal.horizontalAdvance(point), y, point);
    }
    maler.restore();
}

} // namespace vexa::app::scorefilmenu
