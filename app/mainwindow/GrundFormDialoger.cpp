// The other windows of the program as the main window creates and reaches
// them, and the menu items that only open one of them or hand over to the
// top-ten file and print handlers. Kept in one place so that adding a window
// touches this file only.
#include "mainwindow/GrundForm.h"

#include "mainwindow/GrundFormDialoger.h"

namespace vexa::app {

GrundForm::~GrundForm() = default;

void GrundForm::forbindDialoger() {
    vinduer_ = std::make_unique<GrundFormDialoger>();
    auto& v = *vinduer_;
    v.scoreForm = std::make_unique<ScoreForm>(
        s_, [this] { genstartNedtaelling(); }, [this](const QString& k) { visHjaelp(k); }, this);
    scoreForm_ = v.scoreForm.get();
    v.hjaelp = std::make_unique<Hjaelpevindue>(dialoger_, this);
}

void GrundForm::visHjaelp(const QString& noegle) {
    vinduer_->hjaelp->visEmne(noegle);
}

void GrundForm::visTopti() {
    ScoreForm& f = *vinduer_->scoreForm;
    f.show();
    f.raise();
    f.activateWindow();
}

void GrundForm::StStartbetingelser1Click() {
    // The options dialog is shown modally here once it exists.
    Ny.setFocus();
}

void GrundForm::Mulige_funk_grupperClick() {
    // The functional-group overview window is shown modally here once it exists.
}

void GrundForm::mulige_sidegrupperClick() {
    // The side-group overview window is shown modally here once it exists.
}

// The top-ten file and print handlers are connected here once they exist.
void GrundForm::AabenScorefil1Click() {}
void GrundForm::GemScorefil1Click() {}
void GrundForm::SletScorefil1Click() {}
void GrundForm::Vlgprinter1Click() {}
void GrundForm::PrintTopsoreliste1Click() {}

} // namespace vexa::app
