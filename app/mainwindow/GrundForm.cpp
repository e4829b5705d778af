#include "mainwindow/GrundForm.h"

#include "common/Skrifttyper.h"
#include "common/Tegneflade.h"
#include "common/UdsatIkon.h"
#include "common/VedFoersteVisning.h"
#include "dialogs/AboutBox.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/feedback/DitNavnbillede.h"
#include "generator/LavStof.h"
#include "mainwindow/GrundFormDialoger.h"
#include "mainwindow/Historikmenu.h"
#include "mainwindow/Resultatmenu.h"
#include "mainwindow/Startbibliotek.h"
#include "state/Windows1252.h"
#include "training/Afslutning.h"
#include "training/texts/Loesningstekster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace vexa::app {

namespace {
constexpr int KnapBredde = 111;
constexpr int KnapHoejde = 41;
constexpr int KnaplinjeHoejde = 41;
constexpr int StatusHoejde = 35;
/// Where the picture sits in the window's client area; the button bar lies
/// over its first rows.
constexpr int GrafikfeltTop = 33;

QSize tilgaengeligSkaerm() {
    const QScreen* skaerm = QGuiApplication::primaryScreen();
    return skaerm != nullptr ? skaerm->availableGeometry().size() : QSize(800, 600);
}

/// The position in a QString of the character at 0-based position `pos` of
/// its Windows-1252 form (every code point is one character there).
int qstringIndeks(const QString& tekst, int pos) {
    int i = 0;
    for (int tegn = 0; tegn < pos && i < tekst.size(); ++tegn)
        i += (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size()) ? 2 : 1;
    return i;
}
} // namespace

GrundForm::GrundForm(VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent)
    : GrundForm(s, dialoger, tilgaengeligSkaerm(), parent) {}

GrundForm::GrundForm(VexaAlment& s, Dialogtjeneste& dialoger, QSize skaerm, QWidget* parent)
    : GrundForm(s, dialoger, skaerm, LavStof, parent) {}

GrundForm::GrundForm(VexaAlment& s, Dialogtjeneste& dialoger, QSize skaerm, Stofkilde kilde,
                     QWidget* parent)
    : QMainWindow(parent), s_(s), dialoger_(dialoger),
      tilpasning_(tegning::VaelgSkaermtilpasning(skaerm.width(), skaerm.height())),
      traening_(s_, *this, std::move(kilde)) {
    setWindowTitle(QStringLiteral("Vexanomi32"));
    setFont(systemSkrift(16));
    setCentralWidget(&Flade);

    byggMenu();
    byggKnapper();
    byggStatuslinje();

    lag_.setContentsMargins(0, 0, 0, 0);
    lag_.setSpacing(0);
    lag_.addWidget(&Knaplinje);
    lag_.addWidget(&Midte, 1);
    lag_.addWidget(&Status);

    Ros_Ris.setObjectName(QStringLiteral("Ros_Ris"));
    Ros_Ris.setText(QStringLiteral("Ris eller ros"));
    Ledetxt.setObjectName(QStringLiteral("Ledetxt"));
    for (QLabel* l : {&Ros_Ris, &Ledetxt}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setTextFormat(Qt::PlainText);
        // A verdict or prompt wider than the message area goes on over more
        // lines (`placerBeskeder`).
        l->setWordWrap(true);
    }
    DitNavnlinje.setObjectName(QStringLiteral("DitNavn"));
    DitNavnlinje.setTextFormat(Qt::PlainText);
    DitNavnlinje.setWordWrap(true);
    DitNavnlinje.hide();
    Grafikfelt.setObjectName(QStringLiteral("Grafikfelt"));
    Svarfelt.setObjectName(QStringLiteral("Edit1"));
    Svarfelt.installEventFilter(this);

    // Lower-cased only where the file system ignores case.
    traening_.saetStartbibliotek(tilpassetStartbibliotek(s_.Startbibliotek).bytes());

    tilpasSkaerm();
    move(0, 0);

    Nedtaelling.setObjectName(QStringLiteral("Timer1"));
    Nedtaelling.setInterval(1000);
    connect(&Nedtaelling, &QTimer::timeout, this, &GrundForm::tik);
    // The buttons' first state, the status bar, and the countdown from here.
    traening_.start();

    forbindDialoger();
    vagt_ =
        std::make_unique<Aktiveringsvagt>(*this, Vindue::Hovedvindue, [this] { vedAktivering(); });
    resultater_ = std::make_unique<Resultatmenu>(*this, traening_, *vagt_, tilpasning_);
    historik_ = std::make_unique<Historikmenu>(*this, resultater_->menu(), dialoger_, traening_);
    NytStofKnap.setFocus();
}

void GrundForm::byggMenu() {
    const auto punkt = [](QAction& a, const QString& tekst, const char* navn) {
        a.setText(tekst);
        a.setObjectName(QLatin1String(navn));
    };
    FilerMenu.setObjectName(QStringLiteral("Filer1"));
    punkt(AabnScorefilPunkt, tilQString("Åbn Scorefil"_w), "AabenScorefil1");
    punkt(GemScorefilPunkt, QStringLiteral("Gem Scorefil"), "GemScorefil1");
    punkt(SletScorefilPunkt, QStringLiteral("Slet Scorefil"), "SletScorefil1");
    punkt(VaelgPrinterPunkt, tilQString("Vælg printer"_w), "Vlgprinter1");
    punkt(PrintTopscorelistePunkt, QStringLiteral("Print Topsoreliste"), "PrintTopsoreliste1");
    punkt(UdskrivOpgavearkPunkt, QStringLiteral("Udskriv opgaveark…"), "UdskrivOpgaveark1");
    punkt(ForladProgramPunkt, QStringLiteral("Forlad program"), "Forladprogram1");
    FilerMenu.addAction(&AabnScorefilPunkt);
    FilerMenu.addAction(&GemScorefilPunkt);
    FilerMenu.addAction(&SletScorefilPunkt);
    FilerMenu.addSeparator();
    FilerMenu.addAction(&VaelgPrinterPunkt);
    FilerMenu.addAction(&PrintTopscorelistePunkt);
    FilerMenu.addAction(&UdskrivOpgavearkPunkt);
    FilerMenu.addSeparator();
    FilerMenu.addAction(&ForladProgramPunkt);

    punkt(StartbetingelserPunkt, tilQString("&Sæt startbetingelser"_w), "StStartbetingelser1");

    HjaelpMenu.setTitle(tilQString("&Hjælp"_w));
    HjaelpMenu.setObjectName(QStringLiteral("Hjlp1"));
    punkt(OmProgrammetPunkt, QStringLiteral("Om brug af programmet"), "Programmet1");
    punkt(OmNavngivningenPunkt, QStringLiteral("Generelt om navngivningen"),
          "Genereltomnavneogformler1");
    punkt(FunktionelleGrupperPunkt, QStringLiteral("Mulige funktionelle grupper"),
          "Mulige_funk_grupper");
    FunktionelleGrupperPunkt.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    punkt(SidegrupperPunkt, QStringLiteral("Mulige sidegrupper"), "mulige_sidegrupper");
    SidegrupperPunkt.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    punkt(OmVexanomiPunkt, QStringLiteral("Om VEXANOMI"), "OmVEXANOMI");
    HjaelpMenu.addAction(&OmProgrammetPunkt);
    HjaelpMenu.addAction(&OmNavngivningenPunkt);
    HjaelpMenu.addAction(&FunktionelleGrupperPunkt);
    HjaelpMenu.addAction(&SidegrupperPunkt);
    HjaelpMenu.addAction(&OmVexanomiPunkt);

    // Making a menu bar looks up icons of the style, which the About box in
    // front of this window at start has no use for.
    vedFoersteVisning(*this, [this] {
        menuBar()->addMenu(&FilerMenu);
        menuBar()->addAction(&StartbetingelserPunkt);
        menuBar()->addMenu(&resultater_->menu());
        menuBar()->addMenu(&HjaelpMenu);
    });
    // The short cuts work wherever the focus is in the window.
    addAction(&FunktionelleGrupperPunkt);
    addAction(&SidegrupperPunkt);

    connect(&ForladProgramPunkt, &QAction::triggered, this, &GrundForm::forladProgram);
    connect(&StartbetingelserPunkt, &QAction::triggered, this, &GrundForm::saetStartbetingelser);
    connect(&OmProgrammetPunkt, &QAction::triggered, this, &GrundForm::visHjaelpOmProgrammet);
    connect(&OmNavngivningenPunkt, &QAction::triggered, this, &GrundForm::visHjaelpOmNavngivningen);
    connect(&FunktionelleGrupperPunkt, &QAction::triggered, this,
            &GrundForm::visFunktionelleGrupper);
    connect(&SidegrupperPunkt, &QAction::triggered, this, &GrundForm::visSidegrupper);
    connect(&OmVexanomiPunkt, &QAction::triggered, this, &GrundForm::visOmBoks);
    connect(&AabnScorefilPunkt, &QAction::triggered, this, &GrundForm::aabnScorefil);
    connect(&GemScorefilPunkt, &QAction::triggered, this, &GrundForm::gemScorefil);
    connect(&SletScorefilPunkt, &QAction::triggered, this, &GrundForm::sletScorefil);
    connect(&VaelgPrinterPunkt, &QAction::triggered, this, &GrundForm::vaelgPrinter);
    connect(&PrintTopscorelistePunkt, &QAction::triggered, this, &GrundForm::printTopscoreliste);
    connect(&UdskrivOpgavearkPunkt, &QAction::triggered, this, &GrundForm::udskrivOpgaveark);
}

void GrundForm::byggKnapper() {
    Knaplinje.setObjectName(QStringLiteral("Panel6"));
    Knaplinje.setFixedHeight(KnaplinjeHoejde);
    struct Knap {
        QPushButton& knap;
        const char* navn;
        QString tekst;
        QString hint;
        int x;
    };
    const Knap knapper[] = {
        {NytStofKnap, "Ny", QStringLiteral("Nyt stof"), tilQString("Vælg nyt stof"_w), 0},
        {VisTop10Knap, "VisTabel", QStringLiteral("Vis top10"),
         QStringLiteral("Skift til Topscorer-listen"), 110},
        {AfslutKnap, "Button1", QStringLiteral("Afslut"), QStringLiteral("Afslut programmet"), 220},
        {OKKnap, "OK_Kn", QStringLiteral("OK"), QStringLiteral("Test svaret"), 350},
        {StopKnap, "Stop_Kn", QStringLiteral("Stop"), tilQString("Afbryd opgaven"_w), 460},
    };
    for (const Knap& k : knapper) {
        k.knap.setObjectName(QLatin1String(k.navn));
        k.knap.setText(k.tekst);
        k.knap.setToolTip(k.hint);
        k.knap.setGeometry(k.x, 0, KnapBredde, KnapHoejde);
        // Enter works the button that has the focus, as the prompts promise.
        k.knap.setAutoDefault(true);
    }
    VisTop10Knap.setFont(systemSkrift(17, true));

    Meddelelse.setObjectName(QStringLiteral("Meddelelse"));
    Meddelelse.setTextFormat(Qt::PlainText);
    Meddelelse.setWordWrap(true);
    Meddelelse.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Meddelelse.setFrameStyle(QFrame::Box | QFrame::Plain);
    Meddelelse.setMargin(3);
    // Black on pale yellow: it stands out from the grey bar without the
    // colour carrying the message.
    Meddelelse.setAutoFillBackground(true);
    QPalette p = Meddelelse.palette();
    p.setColor(QPalette::Window, QColor(255, 250, 205));
    p.setColor(QPalette::WindowText, Qt::black);
    Meddelelse.setPalette(p);
    Meddelelse.hide();
    Knaplinje.installEventFilter(this);
    OKKnap.setIcon(udsatStandardIkon(QStyle::SP_DialogOkButton));
    StopKnap.setIcon(udsatStandardIkon(QStyle::SP_DialogCancelButton));

    connect(&NytStofKnap, &QPushButton::clicked, this, &GrundForm::nytStof);
    connect(&VisTop10Knap, &QPushButton::clicked, this, &GrundForm::visTop10);
    connect(&AfslutKnap, &QPushButton::clicked, this, &GrundForm::forladProgram);
    connect(&OKKnap, &QPushButton::clicked, this, &GrundForm::testSvar);
    connect(&StopKnap, &QPushButton::clicked, this, &GrundForm::afbrydOpgave);

    // The row of buttons is full at 800 pixels (the notice needs the rest),
    // so the two buttons of the worked solution sit in the picture's corner.
    const Loesningsvinduetekster tekster = Loesningsvinduet();
    VisLoesningKnap.setObjectName(QStringLiteral("VisLoesning_Kn"));
    VisLoesningKnap.setText(tilQString(tekster.visLoesning));
    VisLoesningKnap.setToolTip(tilQString(tekster.visLoesningTip));
    LoesningKnap.setObjectName(QStringLiteral("Loesning_Kn"));
    LoesningKnap.setText(tilQString(tekster.aabn));
    for (QPushButton* k : {&VisLoesningKnap, &LoesningKnap}) {
        k->setAutoDefault(true);
        k->hide();
    }
    connect(&VisLoesningKnap, &QPushButton::clicked, this, &GrundForm::opgivOpgave);
    connect(&LoesningKnap, &QPushButton::clicked, this, [this] { visLoesning(loesningsstof_); });
}

void GrundForm::byggStatuslinje() {
    Status.setObjectName(QStringLiteral("Status"));
    Status.setFixedHeight(StatusHoejde);
    Status.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Status.setLineWidth(1);
    statuslag_.setContentsMargins(1, 1, 1, 1);
    statuslag_.setSpacing(0);

    SkrivemaadeOgTid.setObjectName(QStringLiteral("Panel1"));
    SkrivemaadeOgTid.setFixedWidth(232);
    const auto felt = [](QLabel& l, const char* navn, int x, int bredde) {
        l.setObjectName(QLatin1String(navn));
        l.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l.setAlignment(Qt::AlignCenter);
        l.setGeometry(x, 0, bredde, StatusHoejde - 2);
    };
    felt(Skrivemaadefelt, "Panel4", 0, 121);
    felt(Tidsfelt, "Panel5", 121, 111);

    MuligScorefelt.setObjectName(QStringLiteral("Label4"));
    MuligScorefelt.setAlignment(Qt::AlignCenter);
    MuligScorefelt.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Totalfelt.setObjectName(QStringLiteral("Label6"));
    Totalfelt.setAlignment(Qt::AlignCenter);
    Totalfelt.setFrameStyle(QFrame::Panel | QFrame::Raised);

    Oevelsesfelt.setObjectName(QStringLiteral("Oevelsesfelt"));
    Oevelsesfelt.setAlignment(Qt::AlignCenter);
    Oevelsesfelt.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Oevelsesfelt.setTextFormat(Qt::PlainText);
    Oevelsesfelt.hide();

    statuslag_.addWidget(&SkrivemaadeOgTid);
    statuslag_.addWidget(&MuligScorefelt, 1);
    statuslag_.addWidget(&Oevelsesfelt);
    statuslag_.addWidget(&Totalfelt);
}

void GrundForm::tilpasSkaerm() {
    const auto& t = tilpasning_;
    // Positions in the client area below the menu; the middle part begins
    // under the button bar.
    const int y0 = KnaplinjeHoejde;
    Grafikfelt.saetStoerrelse(t.GrafikfeltBredde, t.GrafikfeltHoejde);
    Grafikfelt.move(0, GrafikfeltTop - y0);
    const int bredde = std::max(t.SkaermBredde, t.GrafikfeltBredde);
    Ros_Ris.setFont(skrift(QStringLiteral("Arial"), -t.RosRisFonthoejde, true));
    Ledetxt.setFont(skrift(QStringLiteral("Arial"), -t.LedetxtFonthoejde, true));
    DitNavnlinje.setFont(skrift(QStringLiteral("Arial"), -t.LedetxtFonthoejde, false));
    // A little smaller than the prompt, so that the notice stays on one line
    // in the room right of the buttons on an 800-pixel screen.
    Meddelelse.setFont(
        skrift(QStringLiteral("Arial"), std::max(-t.LedetxtFonthoejde - 2, 12), true));
    placerBeskeder();
    Svarfelt.move(0, t.Edit1Top - y0);
    Svarfelt.resize(t.Edit1Bredde, Svarfelt.sizeHint().height());
    // The message lines lie over the picture's last rows.
    Ros_Ris.raise();
    Ledetxt.raise();
    DitNavnlinje.raise();
    Svarfelt.raise();
    Byggerfelt.tilpas(t);
    placerLoesningsknapper();
    Midte.setMinimumSize(bredde, t.Edit1Top - y0 + Svarfelt.height());
}

// ---------------------------------------------------------------------------
// Activation, the picture and the status bar

void GrundForm::vedAktivering() {
    if (historik_)
        historik_->hovedvindueAktiveret();
    traening_.hovedvindueAktiveret();
}

void GrundForm::placerBeskeder() {
    // The message area is as wide as the picture. Each line keeps its place
    // while its text fits there; a text that needs more room (more lines, or
    // a font taller than the gap to the next line) moves the line upwards
    // over the picture's last rows, and the verdict line above it with it, so
    // the answer field stays where it is and no line covers another.
    const auto& t = tilpasning_;
    const int y0 = KnaplinjeHoejde;
    const int bredde = t.GrafikfeltBredde;
    const auto hoejde = [bredde](const QLabel& linje) {
        return std::max(linje.fontMetrics().height(), linje.heightForWidth(bredde));
    };
    const int ledetxtHoejde = hoejde(Ledetxt);
    const int ledetxtTop = std::min(t.LedetxtTop, t.Edit1Top - ledetxtHoejde);
    Ledetxt.setGeometry(0, ledetxtTop - y0, bredde, ledetxtHoejde);
    const int rosRisHoejde = hoejde(Ros_Ris);
    const int rosRisTop = std::min(t.RosRisTop, ledetxtTop - rosRisHoejde);
    Ros_Ris.setGeometry(0, rosRisTop - y0, bredde, rosRisHoejde);
    // The builder takes the picture down to the message lines.
    Byggerfelt.setGeometry(0, 0, bredde, rosRisTop - y0);
    // "Dit navn betegner ..." above the verdict, over the picture's last
    // rows, which its picture leaves free.
    const int ditNavnHoejde = hoejde(DitNavnlinje);
    DitNavnlinje.setGeometry(0, rosRisTop - ditNavnHoejde - y0, bredde, ditNavnHoejde);
}

void GrundForm::placerLoesningsknapper() {
    // Inside the picture's top right corner, clear of the button row.
    const int hoejre = tilpasning_.GrafikfeltBredde - 6;
    int bredest = 0;
    for (QPushButton* k : {&VisLoesningKnap, &LoesningKnap}) {
        k->setFont(font());
        const QSize str = k->sizeHint();
        k->setGeometry(hoejre - str.width(), 6, str.width(), str.height());
        k->raise();
        bredest = std::max(bredest, str.width());
    }
    // A long name in a drawing task wraps before it reaches them.
    Byggerfelt.fritTilHoejre(bredest + 12);
}

void GrundForm::saetBesked(QLabel& linje, const QString& tekst) {
    linje.setText(tekst);
    placerBeskeder();
}

void GrundForm::visByggerfelt(bool synlig) {
    Byggerfelt.setVisible(synlig);
    if (!synlig)
        return;
    Byggerfelt.raise();
    // The worked solution's buttons and the message lines stay on top.
    for (QWidget* w :
         std::initializer_list<QWidget*>{&VisLoesningKnap, &LoesningKnap, &Ros_Ris, &Ledetxt})
        w->raise();
}

void GrundForm::visTegneopgave(const NavneTekst& navn, const molekyle::Bygger& bygger) {
    rydBillede();
    visByggerfelt(true);
    Byggerfelt.saetRedigerbar(StopKnap.isEnabled() || traening_.opgave() == Opgavetilstand::Aaben);
    Byggerfelt.visOpgave(navn, bygger);
    Byggerfelt.tagFokus();
}

void GrundForm::visBygger(const molekyle::Bygger& bygger, std::string_view tekst) {
    Byggerfelt.visBygger(bygger, tekst);
}

void GrundForm::rydBillede() {
    visByggerfelt(false);
    DitNavnlinje.hide();
    tegnPaa(Grafikfelt.billede(),
            [this](tegning::Canvas& c) { tegning::RydBillede(c, tilpasning_.geometri()); });
    Grafikfelt.update();
}

void GrundForm::tegnStof(const Stofpost& stof, Formelart formel) {
    visByggerfelt(false);
    DitNavnlinje.hide();
    tegnet_ = stof;
    tegnetFormel_ = formel;
    tegnPaa(Grafikfelt.billede(), [this, &stof, formel](tegning::Canvas& c) {
        const tegning::Geometri g = tilpasning_.geometri();
        tegning::RydBillede(c, g);
        tegning::TegnFormel(c, g, stof, formel);
    });
    Grafikfelt.update();
}

void GrundForm::visDitNavn(const DitNavn* ditNavn) {
    if (ditNavn == nullptr) {
        // The task's picture alone again, where another compound stood.
        if (DitNavnlinje.isVisible())
            tegnStof(tegnet_, tegnetFormel_);
        return;
    }
    DitNavnlinje.setText(tilQString(ditNavn->tekst));
    DitNavnlinje.setAccessibleName(DitNavnlinje.text());
    DitNavnlinje.show();
    placerBeskeder();
    if (ditNavn->udfald != DitNavn::Udfald::AndetStof)
        return;
    const int bund = Grafikfelt.y() + tilpasning_.GrafikfeltHoejde - DitNavnlinje.y();
    tegnPaa(Grafikfelt.billede(), [&](tegning::Canvas& c) {
        tegning::TegnDitNavnbillede(c, tilpasning_.geometri(), tegnet_, *ditNavn, tegnetFormel_,
                                    bund);
    });
    Grafikfelt.update();
}

void GrundForm::visSvarfelt(bool synlig) {
    Svarfelt.setVisible(synlig);
}

void GrundForm::toemSvarfelt() {
    Svarfelt.clear();
}

void GrundForm::saetMarkoer(int tegn) {
    Svarfelt.setCursorPosition(qstringIndeks(Svarfelt.text(), tegn));
}

void GrundForm::aktiverKnap(Knap knap, bool aktiv) {
    (knap == Knap::OK ? OKKnap : StopKnap).setEnabled(aktiv);
    if (knap == Knap::Stop) {
        VisLoesningKnap.setVisible(aktiv);
        // The molecule she built stands after the task, no longer to change.
        Byggerfelt.saetRedigerbar(aktiv);
    }
}

void GrundForm::tilbydLoesning(const Stofpost* stof) {
    if (stof != nullptr)
        loesningsstof_ = *stof;
    LoesningKnap.setVisible(stof != nullptr);
}

void GrundForm::givFokus(Hovedfokus hvor) {
    if (hvor == Hovedfokus::Svarfelt)
        Svarfelt.setFocus();
    else
        NytStofKnap.setFocus();
}

void GrundForm::visStatus(Statusfelt felt, const Tekst100& tekst) {
    QLabel* const felter[] = {&Skrivemaadefelt, &Tidsfelt, &MuligScorefelt, &Totalfelt};
    felter[static_cast<std::size_t>(felt)]->setText(tilQString(tekst));
}

void GrundForm::koerNedtaelling(bool koerer) {
    if (koerer)
        Nedtaelling.start();
    else
        Nedtaelling.stop();
}

void GrundForm::visOevelse(const NavneTekst& tekst) {
    Oevelsesfelt.setText(tilQString(tekst));
    Oevelsesfelt.setVisible(!tekst.tom());
}

void GrundForm::visMeddelelse(const NavneTekst& tekst) {
    Meddelelse.setText(tilQString(tekst));
    Meddelelse.setAccessibleName(Meddelelse.text());
    placerMeddelelse();
    Meddelelse.setVisible(!tekst.tom());
}

void GrundForm::placerMeddelelse() {
    // In the bar right of the last button, as wide as the window leaves.
    constexpr int Venstre = 460 + KnapBredde + 8;
    const int bredde = std::max(Knaplinje.width() - Venstre - 4, 0);
    const int hoejde = std::min(Meddelelse.heightForWidth(bredde), KnaplinjeHoejde - 2);
    Meddelelse.setGeometry(Venstre, (KnaplinjeHoejde - hoejde) / 2, bredde, hoejde);
}

void GrundForm::visRosRis(const NavneTekst& tekst) {
    saetBesked(Ros_Ris, tilQString(tekst));
}

void GrundForm::visLedetxt(const NavneTekst& tekst) {
    saetBesked(Ledetxt, tilQString(tekst));
}

// ---------------------------------------------------------------------------
// The menu

void GrundForm::forladProgram() {
    const Afslutningsspoergsmaal q = AfslutSpoergsmaal(s_);
    const QString titel = tilQString(q.titel);
    const QString tekst = tilQString(q.tekst);
    Afslutningssvar svar = Afslutningssvar::Nej;
    if (!q.tilbydGem) {
        svar = dialoger_.bekraeft(this, titel, tekst) ? Afslutningssvar::Ja : Afslutningssvar::Nej;
    } else {
        switch (dialoger_.bekraeftMedGem(this, titel, tekst)) {
        case Dialogtjeneste::Gemsvar::GemFoerst:
            svar = Afslutningssvar::GemFoerst;
            break;
        case Dialogtjeneste::Gemsvar::Ja:
            svar = Afslutningssvar::Ja;
            break;
        case Dialogtjeneste::Gemsvar::Nej:
            break;
        }
    }
    switch (EfterAfslutningssvar(svar)) {
    case Afslutning::Stop:
        close();
        break;
    case Afslutning::GemFoerst:
        gemScorefil();
        if (StopEfterGem(s_))
            close();
        break;
    case Afslutning::Fortsaet:
        break;
    }
}

void GrundForm::visHjaelpOmProgrammet() {
    visHjaelp(QStringLiteral("programmet"));
}

void GrundForm::visHjaelpOmNavngivningen() {
    visHjaelp(QStringLiteral("oversigt"));
}

void GrundForm::visOmBoks() {
    AboutBox boks(this);
    boks.exec();
}

void GrundForm::closeEvent(QCloseEvent* e) {
    // The other windows of the program end with it.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow())
            w->close();
    e->accept();
}

// ---------------------------------------------------------------------------
// Keys: Enter and Esc work the default and the cancel button

void GrundForm::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OKKnap.isEnabled()) {
            testSvar();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (StopKnap.isEnabled()) {
            afbrydOpgave();
            return;
        }
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(e);
}

bool GrundForm::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == &Knaplinje && e->type() == QEvent::Resize)
        placerMeddelelse();
    if (objekt == &Svarfelt && e->type() == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(e);
        if (svarfeltTast(tast->key()))
            return false; // Insert passes on to the field unchanged
        const QString tekst = tast->text();
        if (tast->key() == Qt::Key_Backspace)
            foerTegnISvarfelt(Svarfelttast::Tilbage);
        else if (!tekst.isEmpty() && tekst.at(0).isPrint())
            foerTegnISvarfelt(Svarfelttast::Tegn);
    }
    return QMainWindow::eventFilter(objekt, e);
}

// ---------------------------------------------------------------------------
// The buttons, the countdown and the keys: each hands over to the training

void GrundForm::nytStof() {
    traening_.nytStof();
}

void GrundForm::testSvar() {
    if (traening_.tegneopgave())
        traening_.testTegning();
    else
        traening_.testSvar(fraQString(Svarfelt.text()));
}

void GrundForm::afbrydOpgave() {
    traening_.stop();
}

void GrundForm::opgivOpgave() {
    traening_.visLoesning();
}

void GrundForm::visTop10() {
    traening_.visTop10();
}

void GrundForm::tik() {
    traening_.tik();
}

bool GrundForm::svarfeltTast(int tast) {
    if (tast != Qt::Key_Insert)
        return false;
    traening_.skiftSkrivemaade();
    return true;
}

void GrundForm::foerTegnISvarfelt(Svarfelttast tast) {
    // What gives way is selected, and the key replaces the selection.
    if (const auto omraade =
            Overskrivning(traening_.tilstand(), tast, Svarfelt.cursorPosition(),
                          static_cast<int>(Svarfelt.text().size()), Svarfelt.hasSelectedText()))
        Svarfelt.setSelection(omraade->fra, omraade->til - omraade->fra);
}

} // namespace vexa::app
