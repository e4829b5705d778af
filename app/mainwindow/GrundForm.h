// The main window: the formula picture, the answer field, the two message
// lines, the button bar, the status bar and the menu. The training's rules
// live in its model (`Traening`); the buttons, the countdown and the keys of
// the answer field hand the student's actions to it, and the window shows
// what the model tells it as its `Hovedvisning`.
#pragma once

#include "common/Aktiveringsvagt.h"
#include "common/Billedfelt.h"
#include "common/Dialogtjeneste.h"
#include "common/Placering.h"
#include "drawing/common/Skaermtilpasning.h"
#include "mainwindow/Byggerpanel.h"
#include "mainwindow/Statuspanel.h"
#include "state/Stofpost.h"
#include "state/VexaAlment.h"
#include "training/Overskrivning.h"
#include "training/Traening.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace vexa::app {

class ScoreForm;
class Resultatmenu;
class Historikmenu;
class Hjaelpevindue;
struct GrundFormDialoger;

class GrundForm : public QMainWindow, public Hovedvisning {
    Q_OBJECT
  public:
    /// Creates the window for the available screen size (in pixels); the
    /// countdown starts at once.
    GrundForm(VexaAlment& s, Dialogtjeneste& dialoger, QSize skaerm, QWidget* parent = nullptr);
    /// The same with the compounds of the tasks drawn by `kilde` instead of
    /// the generator, as the training model allows.
    GrundForm(VexaAlment& s, Dialogtjeneste& dialoger, QSize skaerm, Stofkilde kilde,
              QWidget* parent = nullptr);
    /// For the screen the program runs on.
    GrundForm(VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent = nullptr);
    ~GrundForm() override;

    const tegning::Skaermtilpasning& tilpasning() const { return tilpasning_; }

    // The menu.
    void forladProgram();
    void saetStartbetingelser();
    void visHjaelpOmProgrammet();
    void visHjaelpOmNavngivningen();
    void visFunktionelleGrupper();
    void visSidegrupper();
    void aabnScorefil();
    void gemScorefil();
    void sletScorefil();
    void vaelgPrinter();
    void printTopscoreliste();
    void udskrivOpgaveark();

    /// Creates an About box, shows it modally and frees it.
    void visOmBoks();
    /// Opens the help at the topic `noegle`, without blocking.
    void visHjaelp(const QString& noegle);

    // The buttons and the countdown, handed to the training.
    void nytStof();
    void testSvar();
    void afbrydOpgave();
    /// "Vis løsning": the task given up, and how its name is found.
    void opgivOpgave();
    void visTop10();
    void tik();

    // What the training shows in this window.
    void visRosRis(const NavneTekst& tekst) override;
    void visLedetxt(const NavneTekst& tekst) override;
    void rydBillede() override;
    void tegnStof(const Stofpost& stof, Formelart formel) override;
    void visSvarfelt(bool synlig) override;
    void toemSvarfelt() override;
    void saetMarkoer(int tegn) override;
    void aktiverKnap(Knap knap, bool aktiv) override;
    void givFokus(Hovedfokus hvor) override;
    void visStatus(Statusfelt felt, const Tekst100& tekst) override;
    void koerNedtaelling(bool koerer) override;
    /// Shows the top-ten dialog without blocking this window.
    void visTopti() override;
    void visOevelse(const NavneTekst& tekst) override;
    void tilbydFejloversigt() override;
    void visMeddelelse(const NavneTekst& tekst) override;
    /// Keeps the ended training in the student's history.
    void traeningSlut(const Traeningspost& post) override;
    void tilbydLoesning(const Stofpost* stof) override;
    void visLoesning(const Stofpost& stof) override;
    bool kanTegne() const override { return true; }
    void visTegneopgave(const NavneTekst& navn, const molekyle::Bygger& bygger) override;
    void visBygger(const molekyle::Bygger& bygger, std::string_view tekst) override;
    Byggerpanel& byggerpanel() { return Byggerfelt; }
    void visDitNavn(const DitNavn* ditNavn) override;

    ScoreForm& scoreForm();
    bool nedtaellingKoerer() const { return Nedtaelling.isActive(); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

  private:
    /// The window became active again: the training may clear it.
    void vedAktivering();
    /// A key pressed in the answer field; true when it was handled here.
    bool svarfeltTast(int tast);
    /// A character typed in the answer field, before it reaches the field.
    void foerTegnISvarfelt(Svarfelttast tast);
    void byggMenu();
    void byggKnapper();
    void placerMeddelelse();
    void placerLoesningsknapper();
    void byggStatuslinje();
    void tilpasSkaerm();
    /// Places the verdict and prompt lines for the texts they hold.
    void placerBeskeder();
    /// Shows or hides the builder over the picture.
    void visByggerfelt(bool synlig);
    /// Shows `tekst` in the verdict or the prompt line.
    void saetBesked(QLabel& linje, const QString& tekst);
    /// Prepares the other windows of the program, each made when the menu
    /// first asks for it: the options dialog, the top-ten dialog, the two
    /// overview windows.
    void forbindDialoger();
    VexaAlment& s_;
    Dialogtjeneste& dialoger_;
    tegning::Skaermtilpasning tilpasning_;
    /// Made on first use: setting up a printer asks the print system.
    std::unique_ptr<QPrinter> printer_;
    QPrinter& printer();

    // The controls, parents before children.
    QWidget Flade;
    QFrame Knaplinje{&Flade};
    QPushButton NytStofKnap{&Knaplinje};
    QPushButton VisTop10Knap{&Knaplinje};
    QPushButton AfslutKnap{&Knaplinje};
    QPushButton OKKnap{&Knaplinje};
    QPushButton StopKnap{&Knaplinje};
    /// The notice right of the buttons: time up, or the place on the list.
    QLabel Meddelelse{&Knaplinje};
    QWidget Midte{&Flade};
    Billedfelt Grafikfelt{&Midte};
    QLabel Ros_Ris{&Midte};
    QLabel Ledetxt{&Midte};
    /// "Dit navn betegner ...", above the verdict while it stands.
    QLabel DitNavnlinje{&Midte};
    QLineEdit Svarfelt{&Midte};
    /// Over the picture in a "Tegn stoffet" task. It only keeps the model
    /// (made below), which it uses once the window is built.
    Byggerpanel Byggerfelt{traening_, &Midte};
    /// In the picture's top right corner: "Vis løsning" while a task is
    /// open, "Sådan findes navnet" when the training offers the solution.
    QPushButton VisLoesningKnap{&Midte};
    QPushButton LoesningKnap{&Midte};
    /// The compound whose solution "Sådan findes navnet" opens.
    Stofpost loesningsstof_{};
    /// The compound drawn last, as the student chose to see it.
    Stofpost tegnet_{};
    Formelart tegnetFormel_ = Formelart::Struktur;
    QFrame Status{&Flade};
    QFrame SkrivemaadeOgTid{&Status};
    QLabel Skrivemaadefelt{&SkrivemaadeOgTid};
    QLabel Tidsfelt{&SkrivemaadeOgTid};
    QLabel MuligScorefelt{&Status};
    Statuspanel Totalfelt{251, &Status};
    /// Shown only while a practise round is on.
    QLabel Oevelsesfelt{&Status};
    QTimer Nedtaelling;
    QVBoxLayout lag_{&Flade};
    QHBoxLayout statuslag_{&Status};

    QMenu FilerMenu{QStringLiteral("&Filer")};
    QAction AabnScorefilPunkt{this};
    QAction GemScorefilPunkt{this};
    QAction SletScorefilPunkt{this};
    QAction VaelgPrinterPunkt{this};
    QAction PrintTopscorelistePunkt{this};
    QAction UdskrivOpgavearkPunkt{this};
    QAction ForladProgramPunkt{this};
    QAction StartbetingelserPunkt{this};
    QMenu HjaelpMenu;
    QAction OmProgrammetPunkt{this};
    QAction OmNavngivningenPunkt{this};
    QAction FunktionelleGrupperPunkt{this};
    QAction SidegrupperPunkt{this};
    QAction OmVexanomiPunkt{this};

    /// After the controls it shows its state in, which it may touch as soon
    /// as it starts.
    Traening traening_;
    /// Before the other windows, which it keeps on the screen.
    Skaermvagt skaermvagt_;
    std::unique_ptr<GrundFormDialoger> vinduer_;
    std::unique_ptr<Aktiveringsvagt> vagt_;
    std::unique_ptr<Resultatmenu> resultater_;
    std::unique_ptr<Historikmenu> historik_;
};

} // namespace vexa::app
