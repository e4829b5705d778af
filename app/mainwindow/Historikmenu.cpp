/*
 * Puts five items in a menu and carries out what each asks of the student's stored trainings:
 * plot, practise, save, load and delete. The items reach the store through model(), which opens it
 * on first use and again once it reports an error. When a file that is no history stands in the
 * way, flytTilSide() asks whether to move it aside; it can close the store, so no reference from
 * model() may be used after it. The plot window is also made on demand, and is refreshed after a
 * change if it is visible.
 */
#include "mainwindow/Historikmenu.h"

#include "common/Udskriftsmaal.h"
#include "common/Uretvagt.h"

#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/charts/Udviklingsgrafer.h"
#include "history/FremmedHistorik.h"
#include "history/Historikfil.h"
#include "history/SvageSider.h"
#include "history/SvageSiderTekster.h"
#include "history/Udvikling.h"

#include <QDate>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>

#include <ctime>
#include <system_error>

namespace vexa::app {

namespace fs = std::filesystem;

namespace {

const QString Titel = tilQString(historik::HistorikTitel());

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
    // The actions are members and the menu does not own them, so each connection ends with this
    // object or with the menu, whichever goes first, and the captured `this` is not called after
    // its death.
    QObject::connect(&MinUdviklingPunkt, &QAction::triggered, &menu, [this] { visMinUdvikling(); });
    QObject::connect(&OevSvageSiderPunkt, &QAction::triggered, &menu, [this] { oevSvageSider(); });
    QObject::connect(&GemHistorikPunkt, &QAction::triggered, &menu, [this] { gemHistorik(); });
    QObject::connect(&IndlaesHistorikPunkt, &QAction::triggered, &menu,
                     [this] { indlaesHistorik(); });
    QObject::connect(&SletHistorikPunkt, &QAction::triggered, &menu, [this] { sletHistorik(); });
}

fs::path Historikmenu::lagerfil() {
    // Qt builds this folder from the organisation and application names, so both must be set
    // before the first call; changing either later would point to another store.
    const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return fs::path(QDir(mappe).filePath(QStringLiteral("historik.sqlite")).toStdString());
}

fs::path Historikmenu::gammelHistorikfil() {
    return lagerfil().parent_path() / "historik.jsonl";
}

historik::Historikmodel& Historikmenu::model() {
    // A store that reports an error is not kept: the next call makes a new one, so a passing
    // failure needs no restart.
    if (!lager_ || !lager_->fejl().empty()) {
        // The model is built on *lager_ and so goes first; replacing the store beneath it would
        // leave it tied to a dead object.
        model_.reset();
        lager_ = std::make_unique<historik::SqliteLager>(lagerfil(), gammelHistorikfil());
        model_ = std::make_unique<historik::Historikmodel>(*lager_);
        // Told once, as the store that begins without it is made.
        if (lager_->fejl().empty() && lager_->gammelFremmed())
            flytTilSide(historik::Anledning::Overtagelse);
    }
    // Still there after the question above, since flytTilSide() leaves lager_ and model_ alone at
    // Overtagelse.
    return *model_;
}

void Historikmenu::gemTraening(Traeningspost post) {
    // Passed without std::move, so that `post` is still whole for a second try.
    std::string fejl = model().optegn(post);
    // The second try runs when the recording failed, the file is no history and it was moved;
    // model() then finds no store and makes a new one. If the student says no, the first error
    // stays in `fejl` and is shown below.
    if (!fejl.empty() && lager_->fremmed() && flytTilSide(historik::Anledning::TraeningSlut))
        fejl = model().optegn(std::move(post));
    if (!fejl.empty())
        dialoger_.fejl(&hovedvindue_, Titel, tilQString(fejl));
    // vindue_ is tested directly, since opdater() would make the window if there were none.
    if (vindue_ && vindue_->isVisible())
        opdater();
}

bool Historikmenu::flytTilSide(historik::Anledning anledning) {
    // At Overtagelse the old history file is the one to move and the open store stays in use; on
    // other occasions it is the store's own file, and the store has to be closed.
    const bool lageret = anledning != historik::Anledning::Overtagelse;
    const fs::path fil = lageret ? lagerfil() : gammelHistorikfil();
    // Worked out once, so the name in the question is the name used for the move. Both paths are
    // then filled in by a single arg() call, so a path that itself contains "%2" is not filled in
    // a second time.
    const fs::path til = historik::SidenAf(fil);
    // The paths go in as they are, not through the core's character set.
    const QString spoergsmaal =
        tilQString(historik::FlytSpoergsmaal(anledning, "filen %1", "%2"))
            .arg(QString::fromStdString(fil.string()), QString::fromStdString(til.string()));
    // The answer is the index of the button: 0 is FlytKnap, first in the list. Any other value
    // leaves file and store untouched.
    const int svar =
        dialoger_.vaelg(&hovedvindue_, Titel, spoergsmaal,
                        {tilQString(historik::FlytKnap()), tilQString(historik::LadVaereKnap())});
    if (svar != 0)
        return false;
    // The store is closed first, so that nothing of ours touches the file
    // once it has moved; the next use makes a new store in its place.
    if (lageret) {
        // From here lager_ is null until model() is next called, also when the move below fails,
        // so a caller must go through model() again.
        model_.reset();
        lager_.reset();
    }
    const topti::Udfald u = historik::FlytTilSide(fil, til);
    if (!u.ok()) {
        dialoger_.fejl(&hovedvindue_, Titel,
                       QStringLiteral("Filen kunne ikke flyttes: ") +
                           tilQString(topti::beskrivelse(u)));
        // The caller makes no second try; the next model() call opens a store at the same path
        // again.
        return false;
    }
    return true;
}

MinUdvikling& Historikmenu::vindue() {
    // The main window is the parent, but vindue_ deletes the window, so this object must be
    // destroyed before the main window deletes its children.
    if (!vindue_)
        vindue_ = std::make_unique<MinUdvikling>(
            [this] { udskriv(); }, [this](bool foran) { udviklingForan(foran); }, &hovedvindue_);
    return *vindue_;
}

void Historikmenu::udviklingForan(bool foran) {
    // Repeated reports are dropped, so the training gets true and false strictly in turn,
    // beginning with true: the calls false, true, true, false pass on one true and one false.
    if (foran == uretVenter_)
        return;
    uretVenter_ = foran;
    traening_.ventendeVindue(foran);
}

void Historikmenu::opdater() {
    const historik::Oversigt o = model().udvikling();
    vindue().vis(o.udvikling, tilQString(o.status));
}

void Historikmenu::visMinUdvikling() {
    // Filled before it is shown, so it does not come up with old figures. raise() and
    // activateWindow() matter when it is already open behind the main window.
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
    // Read once, so both searches below judge the same figures.
    const historik::Udvikling u = model().udvikling().udvikling;
    const Traeningsbetingelser nu = BetingelserI(traening_.tilstand());
    const QString titel = tilQString(historik::SvageSiderTitel());
    // Searched without a chosen way first, so a student with too few tasks is told so before any
    // question is put.
    if (!historik::FindSvageSider(u, nu)) {
        dialoger_.advarsel(&hovedvindue_, titel, tilQString(historik::ForFaaOpgaver()));
        return;
    }
    // Where tasks can be drawn, the student first chooses the way to
    // practise; the weak spots are then those of that way.
    historik::Maade maade = historik::Maade::Navngiv;
    if (traening_.kanTegne()) {
        QStringList maader;
        for (int i = 0; i < historik::SvageSiderMaadeSvarAntal; ++i)
            maader << tilQString(historik::SvageSiderMaadeKnap(i));
        const auto valgt = historik::SvageSiderMaade(dialoger_.vaelg(
            &hovedvindue_, titel, tilQString(historik::SvageSiderMaadeSpoergsmaal()), maader));
        if (!valgt)
            return;
        maade = *valgt;
    }
    // The chosen way can have no weak spot even though the first search found one; then nothing is
    // started.
    const auto svage = historik::FindSvageSider(u, nu, maade);
    if (!svage)
        return;
    QStringList knapper;
    // Buttons are added in the order of the enum's values, so the index that comes back casts
    // straight to SvageSiderSvar. The two orders must be changed together.
    for (int i = 0; i < historik::SvageSiderSvarAntal; ++i)
        knapper << tilQString(historik::SvageSiderKnap(static_cast<SvageSiderSvar>(i)));
    const auto svar = static_cast<SvageSiderSvar>(dialoger_.vaelg(
        &hovedvindue_, titel, tilQString(historik::SvageSiderSpoergsmaal(*svage)), knapper));
    // An answer that is neither of these two starts nothing.
    if (svar == SvageSiderSvar::Traening) {
        traening_.traenSvageSider(svage->betingelser, svage->opgave);
    } else if (svar == SvageSiderSvar::Oevelse) {
        traening_.oevSvageSider(svage->betingelser, svage->emne, svage->opgave);
    }
}

void Historikmenu::udskriv() {
    // Kept as long as the menu, so the choices made in the print dialog are still there next time.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!dialoger_.udskrift(&vindue(), *printer_))
        return;
    const historik::Udvikling u = model().udvikling().udvikling;
    Udskriftsmaal maal(*printer_);
    {
        // The block ends the painter before maal.gem() is called, so the page is finished by then.
        QPainter p;
        if (!p.begin(&maal.enhed())) {
            dialoger_.fejl(&vindue(), Titel, QStringLiteral("Printeren kunne ikke åbnes."));
            return;
        }
        // The page is drawn 1000 units wide, as the teacher's report is.
        const double skala = maal.enhed().width() / 1000.0;
        // On a page of 5000 by 7000 device pixels `skala` is 5, and the height handed on is 7000 /
        // 5 = 1400 units.
        p.scale(skala, skala);
        tegning::QtCanvas c(p);
        const QDate idag = QDate::currentDate();
        tegning::TegnUdviklingsside(c, u, 1000, static_cast<int>(maal.enhed().height() / skala),
                                    tegning::Udskriftsdato(idag.year(), idag.month(), idag.day()));
    }
    if (const QString fejl = maal.gem(); !fejl.isEmpty())
        dialoger_.fejl(&vindue(), Titel, fejl);
}

void Historikmenu::gemHistorik() {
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
    // Written whole the safe way, so that a failure leaves an older file as
    // it was.
    std::string indhold;
    const auto skriv = [&](std::string_view del) { indhold += del; };
    // The ending of the name decides the format, not the filter picked in the dialog: "a.JSONL"
    // becomes a history file, and a name with another ending becomes a spreadsheet.
    const std::string fejl = valgt.endsWith(QStringLiteral(".jsonl"), Qt::CaseInsensitive)
                                 ? model().eksporter(skriv)
                                 : model().eksporterRegneark(skriv);
    // The pieces have so far gone into `indhold` alone, so a failed export ends before the chosen
    // file is touched.
    if (!fejl.empty()) {
        dialoger_.fejl(&hovedvindue_, Titel, tilQString(fejl));
        return;
    }
    const topti::Udfald u = historik::SkrivFil(fs::path(valgt.toStdString()), indhold);
    if (!u.ok())
        dialoger_.fejl(&hovedvindue_, Titel, tilQString(topti::beskrivelse(u)));
}

void Historikmenu::indlaesHistorik() {
    Dialogtjeneste::FilValg valg;
    valg.titel = tilQString(historik::Indlaesning::Titel());
    valg.filter = QStringLiteral("Historik (*.jsonl)");
    valg.bibliotek = QDir::homePath();
    valg.skalFindes = true;
    const QString valgt = dialoger_.aabenFil(&hovedvindue_, valg);
    if (valgt.isEmpty())
        return;
    const historik::Indlaesning::Udfald u =
        historik::IndlaesFil(model().lager(), fs::path(valgt.toStdString()));
    const QString titel = tilQString(historik::Indlaesning::Titel());
    // `besked` serves twice: as the error when `ok` is false, and as the note on skipped lines
    // when it is true.
    if (!u.ok) {
        dialoger_.fejl(&hovedvindue_, titel, tilQString(u.besked));
        return;
    }
    // The window shows what the history now holds; a file with lines passed
    // over is told so first.
    if (u.sprungetOver > 0)
        dialoger_.advarsel(&hovedvindue_, titel, tilQString(u.besked));
    visMinUdvikling();
}

void Historikmenu::sletHistorik() {
    // Called first so that lager_ is set for the test below. `m` dies if the file is moved, so
    // that branch must return without using it.
    historik::Historikmodel& m = model();
    // Not a history: nothing of the student's to delete, and the file is
    // somebody's; it can be moved aside instead.
    if (lager_->fremmed()) {
        flytTilSide(historik::Anledning::Slet);
        if (vindue_ && vindue_->isVisible())
            opdater();
        return;
    }
    const std::size_t antal = m.antal();
    if (antal == 0) {
        dialoger_.advarsel(&hovedvindue_, Titel,
                           tilQString(historik::Historikmodel::IngenHistorik()));
        return;
    }
    if (!dialoger_.bekraeft(&hovedvindue_, tilQString(historik::Historikmodel::SletTitel()),
                            tilQString(historik::Historikmodel::SletSpoergsmaal(antal))))
        return;
    // model() is called again after the question, so a store that has reported an error by now is
    // reopened before the deletion.
    const std::string fejl = model().slet();
    if (!fejl.empty())
        dialoger_.fejl(&hovedvindue_, Titel, tilQString(fejl));
    if (vindue_ && vindue_->isVisible())
        opdater();
}

} // namespace vexa::app
