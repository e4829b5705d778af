#include "mainwindow/Historikmenu.h"

#include "common/Uretvagt.h"

#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/charts/Udviklingsgrafer.h"
#include "history/Regneark.h"
#include "history/SvageSider.h"
#include "history/SvageSiderTekster.h"
#include "history/Udvikling.h"

#include <QDir>
#include <QPainter>
#include <QStandardPaths>

#include <ctime>
#include <system_error>

namespace vexa::app {

namespace fs = std::filesystem;

namespace {

const QString Titel = QStringLiteral("Min historik");

QString antalTraeninger(std::size_t n) {
    return n == 1 ? QStringLiteral("1 træning") : QStringLiteral("%1 træninger").arg(n);
}

} // namespace

Historikmenu::Historikmenu(QWidget& hovedvindue, QMenu& menu, Dialogtjeneste& dialoger,
                           Traening& traening)
    : hovedvindue_(hovedvindue), dialoger_(dialoger), traening_(traening) {
    MinUdviklingPunkt.setObjectName(QStringLiteral("MinUdvikling1"));
    OevSvageSiderPunkt.setObjectName(QStringLiteral("OevSvageSider1"));
    GemHistorikPunkt.setObjectName(QStringLiteral("GemHistorik1"));
    IndlaesHistorikPunkt.setObjectName(QStringLiteral("IndlaesHistorik1"));
    SletHistorikPunkt.setObjectName(QStringLiteral("SletHistorik1"));
    menu.addSeparator();
    for (QAction* a : {&MinUdviklingPunkt, &OevSvageSiderPunkt, &GemHistorikPunkt,
                       &IndlaesHistorikPunkt, &SletHistorikPunkt})
        menu.addAction(a);
    QObject::connect(&MinUdviklingPunkt, &QAction::triggered, &menu, [this] { visMinUdvikling(); });
    QObject::connect(&OevSvageSiderPunkt, &QAction::triggered, &menu, [this] { oevSvageSider(); });
    QObject::connect(&GemHistorikPunkt, &QAction::triggered, &menu, [this] { gemHistorik(); });
    QObject::connect(&IndlaesHistorikPunkt, &QAction::triggered, &menu,
                     [this] { indlaesHistorik(); });
    QObject::connect(&SletHistorikPunkt, &QAction::triggered, &menu, [this] { sletHistorik(); });
}

fs::path Historikmenu::historikfil() {
    const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return fs::path(QDir(mappe).filePath(QStringLiteral("historik.jsonl")).toStdString());
}

void Historikmenu::gemTraening(Traeningspost post) {
    post.tidspunkt = historik::Tidspunkt(std::time(nullptr));
    std::error_code ec;
    fs::create_directories(historikfil().parent_path(), ec);
    const historik::Filresultat r = historik::TilfoejTilFil(historikfil(), post);
    if (!r.ok())
        dialoger_.fejl(&hovedvindue_, Titel,
                       QStringLiteral("Træningen kunne ikke gemmes i din historik: ") +
                           tilQString(historik::Beskrivelse(r)));
    if (vindue_ && vindue_->isVisible())
        opdater();
}

MinUdvikling& Historikmenu::vindue() {
    if (!vindue_)
        vindue_ = std::make_unique<MinUdvikling>(
            [this] { udskriv(); }, [this](bool foran) { udviklingForan(foran); }, &hovedvindue_);
    return *vindue_;
}

void Historikmenu::udviklingForan(bool foran) {
    if (foran == uretVenter_)
        return;
    uretVenter_ = foran;
    traening_.ventendeVindue(foran);
}

historik::Filresultat Historikmenu::laes() {
    return historik::LaesFil(historikfil());
}

void Historikmenu::opdater() {
    const historik::Filresultat r = laes();
    QString status = antalTraeninger(r.laest.traeninger.size());
    if (!r.ok())
        status =
            QStringLiteral("Historikken kan ikke læses: ") + tilQString(historik::Beskrivelse(r));
    else if (!r.laest.skader.empty())
        status +=
            QStringLiteral(" (%1 beskadigede linjer er sprunget over)").arg(r.laest.skader.size());
    vindue().vis(historik::LavUdvikling(r.laest.traeninger), status);
}

void Historikmenu::visMinUdvikling() {
    opdater();
    MinUdvikling& v = vindue();
    v.show();
    v.raise();
    v.activateWindow();
}

void Historikmenu::oevSvageSider() {
    using historik::SvageSiderSvar;
    // The question is read, and the answer chosen, in no time of the training.
    const Uretvagt uret(traening_);
    const historik::Filresultat r = laes();
    const auto svage = historik::FindSvageSider(historik::LavUdvikling(r.laest.traeninger),
                                                BetingelserI(traening_.tilstand()));
    const QString titel = tilQString(historik::SvageSiderTitel());
    if (!svage) {
        dialoger_.advarsel(&hovedvindue_, titel, tilQString(historik::ForFaaOpgaver()));
        return;
    }
    QStringList knapper;
    for (int i = 0; i < historik::SvageSiderSvarAntal; ++i)
        knapper << tilQString(historik::SvageSiderKnap(static_cast<SvageSiderSvar>(i)));
    const auto svar = static_cast<SvageSiderSvar>(dialoger_.vaelg(
        &hovedvindue_, titel, tilQString(historik::SvageSiderSpoergsmaal(*svage)), knapper));
    if (svar == SvageSiderSvar::Traening) {
        traening_.traenSvageSider(svage->betingelser);
    } else if (svar == SvageSiderSvar::Oevelse) {
        traening_.oevSvageSider(svage->betingelser, svage->emne);
    }
}

void Historikmenu::udskriv() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!dialoger_.udskrift(&vindue(), *printer_))
        return;
    const historik::Filresultat r = laes();
    QPainter p;
    if (!p.begin(printer_.get())) {
        dialoger_.fejl(&vindue(), Titel, QStringLiteral("Printeren kunne ikke åbnes."));
        return;
    }
    // The page is drawn 1000 units wide, as the teacher's report is.
    const double skala = printer_->width() / 1000.0;
    p.scale(skala, skala);
    tegning::QtCanvas c(p);
    tegning::TegnUdvikling(c, historik::LavUdvikling(r.laest.traeninger), 1000,
                           static_cast<int>(printer_->height() / skala));
}

void Historikmenu::gemHistorik() {
    const historik::Filresultat r = laes();
    if (!r.ok()) {
        dialoger_.fejl(&hovedvindue_, Titel, tilQString(historik::Beskrivelse(r)));
        return;
    }
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Gem min historik");
    valg.filter =
        QStringLiteral("Regneark (*.csv);;Historik til programmet eller browseren (*.jsonl)");
    valg.bibliotek = QDir::homePath();
    valg.filnavn = QStringLiteral("min-historik.csv");
    valg.advarOverskrivning = true;
    valg.standardEndelse = QStringLiteral("csv");
    const QString valgt = dialoger_.gemFil(&hovedvindue_, valg);
    if (valgt.isEmpty())
        return;
    const std::string indhold = valgt.endsWith(QStringLiteral(".jsonl"), Qt::CaseInsensitive)
                                    ? historik::SomTekst(r.laest.traeninger)
                                    : historik::SomRegneark(r.laest.traeninger);
    const topti::Udfald u = historik::SkrivFil(fs::path(valgt.toStdString()), indhold);
    if (!u.ok())
        dialoger_.fejl(&hovedvindue_, Titel, tilQString(topti::beskrivelse(u)));
}

void Historikmenu::indlaesHistorik() {
    Dialogtjeneste::FilValg valg;
    valg.titel = QStringLiteral("Indlæs historik");
    valg.filter = QStringLiteral("Historik (*.jsonl)");
    valg.bibliotek = QDir::homePath();
    valg.skalFindes = true;
    const QString valgt = dialoger_.aabenFil(&hovedvindue_, valg);
    if (valgt.isEmpty())
        return;
    const historik::Filresultat ny = historik::LaesFil(fs::path(valgt.toStdString()));
    if (!ny.ok()) {
        dialoger_.fejl(&hovedvindue_, Titel,
                       QStringLiteral("Intet er indlæst: ") +
                           tilQString(historik::Beskrivelse(ny)));
        return;
    }
    const historik::Filresultat egen = laes();
    if (!egen.ok()) {
        dialoger_.fejl(&hovedvindue_, Titel,
                       QStringLiteral("Intet er indlæst: din egen historik kan ikke læses: ") +
                           tilQString(historik::Beskrivelse(egen)));
        return;
    }
    std::error_code ec;
    fs::create_directories(historikfil().parent_path(), ec);
    const topti::Udfald u = historik::SkrivFil(
        historikfil(),
        historik::SomTekst(historik::Flettet(egen.laest.traeninger, ny.laest.traeninger)));
    if (!u.ok()) {
        dialoger_.fejl(&hovedvindue_, Titel,
                       QStringLiteral("Intet er indlæst: ") + tilQString(topti::beskrivelse(u)));
        return;
    }
    if (!ny.laest.skader.empty())
        dialoger_.advarsel(&hovedvindue_, Titel,
                           QStringLiteral("%1 beskadigede linjer i filen er sprunget over.")
                               .arg(ny.laest.skader.size()));
    visMinUdvikling();
}

void Historikmenu::sletHistorik() {
    const historik::Filresultat r = laes();
    std::error_code ec;
    if (!fs::exists(historikfil(), ec)) {
        dialoger_.advarsel(&hovedvindue_, Titel, QStringLiteral("Du har ingen historik endnu."));
        return;
    }
    if (!dialoger_.bekraeft(&hovedvindue_, QStringLiteral("Slet min historik"),
                            QStringLiteral("Vil du slette din historik med %1? Det kan ikke "
                                           "fortrydes.")
                                .arg(antalTraeninger(r.laest.traeninger.size()))))
        return;
    if (!fs::remove(historikfil(), ec) && ec)
        dialoger_.fejl(&hovedvindue_, Titel,
                       QStringLiteral("Historikken kunne ikke slettes: ") +
                           QString::fromStdString(ec.message()));
    if (vindue_ && vindue_->isVisible())
        opdater();
}

} // namespace vexa::app
