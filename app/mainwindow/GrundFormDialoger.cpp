// The other windows of the program as the main window creates and reaches
// them, and the menu items that only open one of them or hand over to the
// top-ten file and print handlers. A new window is made and opened here; it
// is held in `GrundFormDialoger`, and its menu item is declared and put in
// the menu in GrundForm.h and GrundForm.cpp.
#include "mainwindow/GrundForm.h"

#include "mainwindow/GrundFormDialoger.h"
#include "mainwindow/Historikmenu.h"
#include "mainwindow/Opgavearkmenu.h"
#include "mainwindow/Resultatmenu.h"
#include "mainwindow/Scorefilmenu.h"

#include "common/Placering.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace vexa::app {

namespace {
// Room kept between the picture's right edge and the help beside it.
constexpr int KantVedBilledet = 8;
} // namespace

GrundForm::~GrundForm() = default;

void GrundForm::forbindDialoger() {
    vinduer_ = std::unique_ptr<GrundFormDialoger>(new GrundFormDialoger{
        Udsat<Valg1>([this] {
            return std::make_unique<Valg1>(
                traening_, [this](const QString& k) { visHjaelp(k); }, this);
        }),
        Udsat<ScoreForm>([this] {
            return std::make_unique<ScoreForm>(
                traening_, [this](const QString& k) { visHjaelp(k); }, this);
        }),
        Udsat<HjlpForm1>([this] { return std::make_unique<HjlpForm1>(s_, this); }),
        Udsat<HjlpForm2>([this] { return std::make_unique<HjlpForm2>(s_, this); }),
        Udsat<Loesningsvindue>([this] {
            auto vindue = std::make_unique<Loesningsvindue>(tilpasning_, this);
            // Reading how a name is found costs the training no time.
            connect(vindue.get(), &QDialog::finished, this,
                    [this] { traening_.ventendeVindue(false); });
            return vindue;
        }),
        nullptr,
    });
}

void GrundForm::visLoesning(const Stofpost& stof) {
    loesningsstof_ = stof;
    Loesningsvindue& vindue = *vinduer_->loesning;
    if (!vindue.isVisible())
        traening_.ventendeVindue(true);
    vindue.vis(stof, s_.Formel);
}

ScoreForm& GrundForm::scoreForm() {
    return *vinduer_->scoreForm;
}

void GrundForm::visHjaelp(const QString& noegle) {
    // The help window is made when first asked for; the start is quicker.
    if (!vinduer_->hjaelp)
        vinduer_->hjaelp = std::make_unique<Hjaelpevindue>(dialoger_, this);
    Hjaelpevindue& hjaelp = *vinduer_->hjaelp;
    // Asked for from a modal dialog (the options dialog's "Hjælp"), the help
    // must stay usable while that dialog is open; Qt lets input through only
    // to the modal dialog's own windows, so it becomes the help's owner.
    QWidget* ejer = QApplication::activeModalWidget();
    if (ejer == nullptr)
        ejer = this;
    if (hjaelp.parentWidget() != ejer)
        hjaelp.setParent(ejer, Qt::Window);
    // Opened anew, the help goes beside the main window's picture and answer
    // field, so that the formula stays in sight: a maximised window has room
    // right of them. Once open it stays where the student has put it.
    if (!hjaelp.isVisible())
        if (const QScreen* skaerm = screen()) {
            QRect indhold = frameGeometry();
            const int billedetsKant = Grafikfelt.mapToGlobal(QPoint(Grafikfelt.width(), 0)).x();
            indhold.setRight(std::min(indhold.right(), billedetsKant + KantVedBilledet));
            const QRect plads = vedSidenAf(skaerm->availableGeometry(), indhold,
                                           Hjaelpevindue::Stoerrelse, Hjaelpevindue::MindsteBredde);
            // `plads` is for the whole window, title bar and border too; its
            // frame is not known before it is shown, so the main window's,
            // drawn by the same window manager, stands in for it.
            const QRect ramme = frameGeometry();
            const QRect inde = geometry();
            const QMargins kant(inde.left() - ramme.left(), inde.top() - ramme.top(),
                                ramme.right() - inde.right(), ramme.bottom() - inde.bottom());
            hjaelp.setGeometry(plads.marginsRemoved(kant));
        }
    hjaelp.visEmne(noegle);
}

QPrinter& GrundForm::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

void GrundForm::visTopti() {
    ScoreForm& f = *vinduer_->scoreForm;
    f.show();
    f.raise();
    f.activateWindow();
}

void GrundForm::tilbydFejloversigt() {
    resultater_->vedTraeningensSlut(*vinduer_->scoreForm);
}

void GrundForm::traeningSlut(const Traeningspost& post) {
    historik_->gemTraening(post);
}

void GrundForm::saetStartbetingelser() {
    vinduer_->valg1->exec();
    NytStofKnap.setFocus();
}

void GrundForm::visFunktionelleGrupper() {
    vinduer_->hjlpForm2->exec();
}

void GrundForm::visSidegrupper() {
    vinduer_->hjlpForm1->exec();
}

void GrundForm::aabnScorefil() {
    scorefilmenu::aabnScorefil(traening_, dialoger_, this);
}

void GrundForm::gemScorefil() {
    scorefilmenu::gemScorefil(traening_, dialoger_, this);
}

void GrundForm::sletScorefil() {
    scorefilmenu::sletScorefil(traening_, dialoger_, this);
}

void GrundForm::vaelgPrinter() {
    scorefilmenu::vaelgPrinter(s_, dialoger_, this, printer());
}

void GrundForm::printTopscoreliste() {
    scorefilmenu::printTopscoreliste(s_, dialoger_, this, printer());
}

void GrundForm::udskrivOpgaveark() {
    vexa::app::udskrivOpgaveark(traening_, dialoger_, this, printer());
}

} // namespace vexa::app
