#include "mainwindow/GrundForm.h"

#include "common/Skrifttyper.h"
#include "common/Tegneflade.h"
#include "common/UdsatIkon.h"
#include "common/VedFoersteVisning.h"
#include "dialogs/AboutBox.h"
#include "drawing/TegnStof.h"
#include "drawing/qt/Tekstbro.h"
#include "mainwindow/GrundFormDialoger.h"
#include "mainwindow/Historikmenu.h"
#include "mainwindow/Resultatmenu.h"
#include "mainwindow/Startbibliotek.h"
#include "state/Windows1252.h"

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
constexpr int Panel6Hoejde = 41;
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
    : QMainWindow(parent), s_(s), dialoger_(dialoger),
      tilpasning_(tegning::VaelgSkaermtilpasning(skaerm.width(), skaerm.height())) {
    setWindowTitle(QStringLiteral("Vexanomi32"));
    setFont(systemSkrift(16));
    setCentralWidget(&Flade);

    byggMenu();
    byggKnapper();
    byggStatuslinje();

    lag_.setContentsMargins(0, 0, 0, 0);
    lag_.setSpacing(0);
    lag_.addWidget(&Panel6);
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
    Grafikfelt.setObjectName(QStringLiteral("Grafikfelt"));
    Edit1.setObjectName(QStringLiteral("Edit1"));
    Edit1.installEventFilter(this);

    // Lower-cased only where the file system ignores case.
    traening_.saetStartbibliotek(tilpassetStartbibliotek(s_.Startbibliotek).bytes());

    tilpasSkaerm();
    move(0, 0);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &GrundForm::Timer1Timer);
    // The buttons' first state, the status bar, and the countdown from here.
    traening_.start();

    forbindDialoger();
    vagt_ =
        std::make_unique<Aktiveringsvagt>(*this, Vindue::Hovedvindue, [this] { FormActivate(); });
    resultater_ = std::make_unique<Resultatmenu>(*this, traening_, *vagt_, tilpasning_);
    historik_ = std::make_unique<Historikmenu>(*this, resultater_->menu(), dialoger_, traening_);
    Ny.setFocus();
}

void GrundForm::byggMenu() {
    const auto punkt = [](QAction& a, const QString& tekst, const char* navn) {
        a.setText(tekst);
        a.setObjectName(QLatin1String(navn));
    };
    Filer1.setObjectName(QStringLiteral("Filer1"));
    punkt(AabenScorefil1, tilQString("Åbn Scorefil"_w), "AabenScorefil1");
    punkt(GemScorefil1, QStringLiteral("Gem Scorefil"), "GemScorefil1");
    punkt(SletScorefil1, QStringLiteral("Slet Scorefil"), "SletScorefil1");
    punkt(Vlgprinter1, tilQString("Vælg printer"_w), "Vlgprinter1");
    punkt(PrintTopsoreliste1, QStringLiteral("Print Topsoreliste"), "PrintTopsoreliste1");
    punkt(UdskrivOpgaveark1, QStringLiteral("Udskriv opgaveark…"), "UdskrivOpgaveark1");
    punkt(Forladprogram1, QStringLiteral("Forlad program"), "Forladprogram1");
    Filer1.addAction(&AabenScorefil1);
    Filer1.addAction(&GemScorefil1);
    Filer1.addAction(&SletScorefil1);
    Filer1.addSeparator();
    Filer1.addAction(&Vlgprinter1);
    Filer1.addAction(&PrintTopsoreliste1);
    Filer1.addAction(&UdskrivOpgaveark1);
    Filer1.addSeparator();
    Filer1.addAction(&Forladprogram1);

    punkt(StStartbetingelser1, tilQString("&Sæt startbetingelser"_w), "StStartbetingelser1");

    Hjlp1.setTitle(tilQString("&Hjælp"_w));
    Hjlp1.setObjectName(QStringLiteral("Hjlp1"));
    punkt(Programmet1, QStringLiteral("Om brug af programmet"), "Programmet1");
    punkt(Genereltomnavneogformler1, QStringLiteral("Generelt om navngivningen"),
          "Genereltomnavneogformler1");
    punkt(Mulige_funk_grupper, QStringLiteral("Mulige funktionelle grupper"),
          "Mulige_funk_grupper");
    Mulige_funk_grupper.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    punkt(mulige_sidegrupper, QStringLiteral("Mulige sidegrupper"), "mulige_sidegrupper");
    mulige_sidegrupper.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    punkt(OmVEXANOMI, QStringLiteral("Om VEXANOMI"), "OmVEXANOMI");
    Hjlp1.addAction(&Programmet1);
    Hjlp1.addAction(&Genereltomnavneogformler1);
    Hjlp1.addAction(&Mulige_funk_grupper);
    Hjlp1.addAction(&mulige_sidegrupper);
    Hjlp1.addAction(&OmVEXANOMI);

    // Making a menu bar looks up icons of the style, which the About box in
    // front of this window at start has no use for.
    vedFoersteVisning(*this, [this] {
        menuBar()->addMenu(&Filer1);
        menuBar()->addAction(&StStartbetingelser1);
        menuBar()->addMenu(&resultater_->menu());
        menuBar()->addMenu(&Hjlp1);
    });
    // The short cuts work wherever the focus is in the window.
    addAction(&Mulige_funk_grupper);
    addAction(&mulige_sidegrupper);

    connect(&Forladprogram1, &QAction::triggered, this, &GrundForm::Forladprogram1Click);
    connect(&StStartbetingelser1, &QAction::triggered, this, &GrundForm::StStartbetingelser1Click);
    connect(&Programmet1, &QAction::triggered, this, &GrundForm::Programmet1Click);
    connect(&Genereltomnavneogformler1, &QAction::triggered, this,
            &GrundForm::Genereltomnavneogformler1Click);
    connect(&Mulige_funk_grupper, &QAction::triggered, this, &GrundForm::Mulige_funk_grupperClick);
    connect(&mulige_sidegrupper, &QAction::triggered, this, &GrundForm::mulige_sidegrupperClick);
    connect(&OmVEXANOMI, &QAction::triggered, this, &GrundForm::OmVEXANOMIClick);
    connect(&AabenScorefil1, &QAction::triggered, this, &GrundForm::AabenScorefil1Click);
    connect(&GemScorefil1, &QAction::triggered, this, &GrundForm::GemScorefil1Click);
    connect(&SletScorefil1, &QAction::triggered, this, &GrundForm::SletScorefil1Click);
    connect(&Vlgprinter1, &QAction::triggered, this, &GrundForm::Vlgprinter1Click);
    connect(&PrintTopsoreliste1, &QAction::triggered, this, &GrundForm::PrintTopsoreliste1Click);
    connect(&UdskrivOpgaveark1, &QAction::triggered, this, &GrundForm::UdskrivOpgaveark1Click);
}

void GrundForm::byggKnapper() {
    Panel6.setObjectName(QStringLiteral("Panel6"));
    Panel6.setFixedHeight(Panel6Hoejde);
    struct Knap {
        QPushButton& knap;
        const char* navn;
        QString tekst;
        QString hint;
        int x;
    };
    const Knap knapper[] = {
        {Ny, "Ny", QStringLiteral("Nyt stof"), tilQString("Vælg nyt stof"_w), 0},
        {VisTabel, "VisTabel", QStringLiteral("Vis top10"),
         QStringLiteral("Skift til Topscorer-listen"), 110},
        {Button1, "Button1", QStringLiteral("Afslut"), QStringLiteral("Afslut programmet"), 220},
        {OK_Kn, "OK_Kn", QStringLiteral("OK"), QStringLiteral("Test svaret"), 350},
        {Stop_Kn, "Stop_Kn", QStringLiteral("Stop"), tilQString("Afbryd opgaven"_w), 460},
    };
    for (const Knap& k : knapper) {
        k.knap.setObjectName(QLatin1String(k.navn));
        k.knap.setText(k.tekst);
        k.knap.setToolTip(k.hint);
        k.knap.setGeometry(k.x, 0, KnapBredde, KnapHoejde);
        // Enter works the button that has the focus, as the prompts promise.
        k.knap.setAutoDefault(true);
    }
    VisTabel.setFont(systemSkrift(17, true));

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
    Panel6.installEventFilter(this);
    OK_Kn.setIcon(udsatStandardIkon(QStyle::SP_DialogOkButton));
    Stop_Kn.setIcon(udsatStandardIkon(QStyle::SP_DialogCancelButton));

    connect(&Ny, &QPushButton::clicked, this, &GrundForm::NyClick);
    connect(&VisTabel, &QPushButton::clicked, this, &GrundForm::VisTabelClick);
    connect(&Button1, &QPushButton::clicked, this, &GrundForm::Forladprogram1Click);
    connect(&OK_Kn, &QPushButton::clicked, this, &GrundForm::OK_KnClick);
    connect(&Stop_Kn, &QPushButton::clicked, this, &GrundForm::Stop_KnClick);
}

void GrundForm::byggStatuslinje() {
    Status.setObjectName(QStringLiteral("Status"));
    Status.setFixedHeight(StatusHoejde);
    Status.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Status.setLineWidth(1);
    statuslag_.setContentsMargins(1, 1, 1, 1);
    statuslag_.setSpacing(0);

    Panel1.setObjectName(QStringLiteral("Panel1"));
    Panel1.setFixedWidth(232);
    const auto felt = [](QLabel& l, const char* navn, int x, int bredde) {
        l.setObjectName(QLatin1String(navn));
        l.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l.setAlignment(Qt::AlignCenter);
        l.setGeometry(x, 0, bredde, StatusHoejde - 2);
    };
    felt(Panel4, "Panel4", 0, 121);
    felt(Panel5, "Panel5", 121, 111);

    Label4.setObjectName(QStringLiteral("Label4"));
    Label4.setAlignment(Qt::AlignCenter);
    Label4.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label6.setObjectName(QStringLiteral("Label6"));
    Label6.setAlignment(Qt::AlignCenter);
    Label6.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label6.setFixedWidth(251);

    Oevelsesfelt.setObjectName(QStringLiteral("Oevelsesfelt"));
    Oevelsesfelt.setAlignment(Qt::AlignCenter);
    Oevelsesfelt.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Oevelsesfelt.setTextFormat(Qt::PlainText);
    Oevelsesfelt.hide();

    statuslag_.addWidget(&Panel1);
    statuslag_.addWidget(&Label4, 1);
    statuslag_.addWidget(&Oevelsesfelt);
    statuslag_.addWidget(&Label6);
}

void GrundForm::tilpasSkaerm() {
    const auto& t = tilpasning_;
    // Positions in the client area below the menu; the middle part begins
    // under the button bar.
    const int y0 = Panel6Hoejde;
    Grafikfelt.saetStoerrelse(t.GrafikfeltBredde, t.GrafikfeltHoejde);
    Grafikfelt.move(0, GrafikfeltTop - y0);
    const int bredde = std::max(t.SkaermBredde, t.GrafikfeltBredde);
    Ros_Ris.setFont(skrift(QStringLiteral("Arial"), -t.RosRisFonthoejde, true));
    Ledetxt.setFont(skrift(QStringLiteral("Arial"), -t.LedetxtFonthoejde, true));
    // A little smaller than the prompt, so that the notice stays on one line
    // in the room right of the buttons on an 800-pixel screen.
    Meddelelse.setFont(
        skrift(QStringLiteral("Arial"), std::max(-t.LedetxtFonthoejde - 2, 12), true));
    placerBeskeder();
    Edit1.move(0, t.Edit1Top - y0);
    Edit1.resize(t.Edit1Bredde, Edit1.sizeHint().height());
    // The message lines lie over the picture's last rows.
    Ros_Ris.raise();
    Ledetxt.raise();
    Edit1.raise();
    Midte.setMinimumSize(bredde, t.Edit1Top - y0 + Edit1.height());
}

// ---------------------------------------------------------------------------
// Activation, the picture and the status bar

void GrundForm::FormActivate() {
    traening_.hovedvindueAktiveret();
}

void GrundForm::placerBeskeder() {
    // The message area is as wide as the picture. Each line keeps its place
    // while its text fits there; a text that needs more room (more lines, or
    // a font taller than the gap to the next line) moves the line upwards
    // over the picture's last rows, and the verdict line above it with it, so
    // the answer field stays where it is and no line covers another.
    const auto& t = tilpasning_;
    const int y0 = Panel6Hoejde;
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
}

void GrundForm::saetBesked(QLabel& linje, const QString& tekst) {
    linje.setText(tekst);
    placerBeskeder();
}

void GrundForm::rydBillede() {
    tegnPaa(Grafikfelt.billede(),
            [this](tegning::Canvas& c) { tegning::RydBillede(c, tilpasning_.geometri()); });
    Grafikfelt.update();
}

void GrundForm::tegnStof(const Stofpost& stof, Formelart formel) {
    tegnPaa(Grafikfelt.billede(), [this, &stof, formel](tegning::Canvas& c) {
        const tegning::Geometri g = tilpasning_.geometri();
        tegning::RydBillede(c, g);
        tegning::TegnFormel(c, g, stof, formel);
    });
    Grafikfelt.update();
}

void GrundForm::visSvarfelt(bool synlig) {
    Edit1.setVisible(synlig);
}

void GrundForm::toemSvarfelt() {
    Edit1.clear();
}

void GrundForm::saetMarkoer(int tegn) {
    Edit1.setCursorPosition(qstringIndeks(Edit1.text(), tegn));
}

void GrundForm::aktiverKnap(Knap knap, bool aktiv) {
    (knap == Knap::OK ? OK_Kn : Stop_Kn).setEnabled(aktiv);
}

void GrundForm::givFokus(Hovedfokus hvor) {
    if (hvor == Hovedfokus::Svarfelt)
        Edit1.setFocus();
    else
        Ny.setFocus();
}

void GrundForm::visStatus(Statusfelt felt, const Tekst100& tekst) {
    QLabel* const felter[] = {&Panel4, &Panel5, &Label4, &Label6};
    felter[static_cast<std::size_t>(felt)]->setText(tilQString(tekst));
}

void GrundForm::koerNedtaelling(bool koerer) {
    if (koerer)
        Timer1.start();
    else
        Timer1.stop();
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
    const int bredde = std::max(Panel6.width() - Venstre - 4, 0);
    const int hoejde = std::min(Meddelelse.heightForWidth(bredde), Panel6Hoejde - 2);
    Meddelelse.setGeometry(Venstre, (Panel6Hoejde - hoejde) / 2, bredde, hoejde);
}

void GrundForm::visRosRis(const NavneTekst& tekst) {
    saetBesked(Ros_Ris, tilQString(tekst));
}

void GrundForm::visLedetxt(const NavneTekst& tekst) {
    saetBesked(Ledetxt, tilQString(tekst));
}

// ---------------------------------------------------------------------------
// The menu

void GrundForm::Forladprogram1Click() {
    const QString titel = QStringLiteral("Vexanomi32");
    const QString spoergsmaal = tilQString("Dette vil afbryde programmet. Vil du stoppe, tryk "
                                           "<Yes>, vil du fortsætte, tryk <No>"_w);
    if (!s_.ToptiAendret) {
        if (dialoger_.bekraeft(this, titel, spoergsmaal))
            close();
        return;
    }
    // A name entered since the list was last saved or opened would be lost.
    const QString ikkeGemt = tilQString("Topscorerlisten er ændret og ikke gemt, og ændringen går "
                                        "tabt, når programmet stopper. Vil du gemme den først, "
                                        "tryk <Gem først>."_w);
    switch (
        dialoger_.bekraeftMedGem(this, titel, ikkeGemt + QStringLiteral("\n\n") + spoergsmaal)) {
    case Dialogtjeneste::Gemsvar::GemFoerst:
        // Stops only once the list is saved; a save cancelled or refused
        // keeps the program open.
        GemScorefil1Click();
        if (!s_.ToptiAendret)
            close();
        break;
    case Dialogtjeneste::Gemsvar::Ja:
        close();
        break;
    case Dialogtjeneste::Gemsvar::Nej:
        break;
    }
}

void GrundForm::Programmet1Click() {
    visHjaelp(QStringLiteral("programmet"));
}

void GrundForm::Genereltomnavneogformler1Click() {
    visHjaelp(QStringLiteral("oversigt"));
}

void GrundForm::OmVEXANOMIClick() {
    visOmBoks();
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
        if (OK_Kn.isEnabled()) {
            OK_KnClick();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (Stop_Kn.isEnabled()) {
            Stop_KnClick();
            return;
        }
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(e);
}

bool GrundForm::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == &Panel6 && e->type() == QEvent::Resize)
        placerMeddelelse();
    if (objekt == &Edit1 && e->type() == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(e);
        if (Edit1KeyDown(tast->key()))
            return false; // Insert passes on to the field unchanged
        const QString tekst = tast->text();
        const bool tegn =
            tast->key() == Qt::Key_Backspace || (!tekst.isEmpty() && tekst.at(0).isPrint());
        if (tegn)
            Edit1KeyPress();
    }
    return QMainWindow::eventFilter(objekt, e);
}

// ---------------------------------------------------------------------------
// The buttons, the countdown and the keys: each hands over to the training

void GrundForm::NyClick() {
    traening_.nytStof();
}

void GrundForm::OK_KnClick() {
    traening_.testSvar(fraQString(Edit1.text()));
}

void GrundForm::Stop_KnClick() {
    traening_.stop();
}

void GrundForm::VisTabelClick() {
    traening_.visTop10();
}

void GrundForm::Timer1Timer() {
    traening_.tik();
}

bool GrundForm::Edit1KeyDown(int tast) {
    if (tast != Qt::Key_Insert)
        return false;
    traening_.skiftSkrivemaade();
    return true;
}

void GrundForm::Edit1KeyPress() {
    // Typing over a selection replaces it, in either mode, as the field
    // does by itself.
    if (traening_.tilstand().Indsaet || Edit1.hasSelectedText())
        return;
    // Overwrite: the character after the caret gives way to the typed one.
    const int pos = Edit1.cursorPosition();
    if (pos < Edit1.text().size()) {
        Edit1.setSelection(pos, 1);
        Edit1.del();
    }
}

} // namespace vexa::app
