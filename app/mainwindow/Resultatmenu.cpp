#include "mainwindow/Resultatmenu.h"

#include "common/Placering.h"

#include <QDialog>
#include <QScreen>

#include <algorithm>

namespace vexa::app {

namespace {

QMargins stoerste(const QMargins& a, const QMargins& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

/// No taller than the screen's room, frame included.
void indenforHoejden(QWidget& w, const QRect& plads, const QMargins& m) {
    const int hoejst = plads.height() - m.top() - m.bottom();
    if (w.height() > hoejst)
        w.resize(w.width(), std::max(w.minimumSizeHint().height(), hoejst));
}

} // namespace

Resultatmenu::Resultatmenu(QWidget& hovedvindue, Traening& traening, Aktiveringsvagt& vagt,
                           const tegning::Skaermtilpasning& tilpasning)
    : hovedvindue_(hovedvindue), traening_(traening), vagt_(vagt), tilpasning_(tilpasning) {
    Resultater.setObjectName(QStringLiteral("Resultater1"));
    MineFejlPunkt.setObjectName(QStringLiteral("MineFejl1"));
    Resultater.addAction(&MineFejlPunkt);
    QObject::connect(&MineFejlPunkt, &QAction::triggered, &Resultater, [this] { visMineFejl(); });
}

MineFejl& Resultatmenu::vindue() {
    if (!vindue_) {
        vindue_ = std::make_unique<MineFejl>(
            traening_, tilpasning_, [this] { vagt_.tilbage(); }, &hovedvindue_);
        // The next training waits while the window offered at a training's
        // end is read.
        QObject::connect(vindue_.get(), &QDialog::finished, &Resultater,
                         [this] { traening_.fejloversigtLukket(); });
    }
    return *vindue_;
}

void Resultatmenu::visMineFejl() {
    efterTopti_ = false;
    MineFejl& v = vindue();
    v.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (v.isVisible())
        v.opdater();
    v.show();
    v.raise();
    v.activateWindow();
}

void Resultatmenu::vedTraeningensSlut(QDialog& topti) {
    if (fulgt_ != &topti) {
        QObject::connect(&topti, &QDialog::finished, &Resultater, [this] { toptiLukket(); });
        fulgt_ = &topti;
    }
    MineFejl& v = vindue();
    const QScreen* skaerm = topti.screen();
    if (skaerm == nullptr)
        return;
    const QRect plads = skaerm->availableGeometry();
    // The window has no frame of its own before it is first shown, and the
    // top-ten dialog's may not be known yet when it was just shown: the
    // frames of the program's windows are alike.
    const QMargins m = stoerste(rammeOm(topti), stoerste(rammeOm(hovedvindue_), rammeOm(v)));
    indenforHoejden(v, plads, m);
    const QSize toptiRamme = topti.size().grownBy(m);
    const auto par = sideOmSide(plads, toptiRamme, v.size().grownBy(m), Mellemrum);
    if (!par) {
        // Over the top-ten dialog it would hide the name field and the
        // list; it comes when the dialog is closed.
        efterTopti_ = true;
        return;
    }
    efterTopti_ = false;
    // Placed by where their insides go: a window manager that knows a
    // frame the program does not know yet puts it around them alike, and
    // their tops stay in line.
    const QPoint indenfor(m.left(), m.top());
    topti.setGeometry(QRect(par->venstre.topLeft() + indenfor, topti.size()));
    v.setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (v.isVisible())
        v.opdater();
    v.setGeometry(QRect(par->hoejre.topLeft() + indenfor, v.size()));
    v.show();
}

void Resultatmenu::toptiLukket() {
    MineFejl& v = vindue();
    if (!efterTopti_) {
        // Beside the closed dialog: the training it shows is now the one before.
        if (v.isVisible())
            v.opdater();
        return;
    }
    efterTopti_ = false;
    v.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (v.isVisible()) {
        v.opdater();
    } else if (const QScreen* skaerm = v.screen()) {
        const QRect plads = skaerm->availableGeometry();
        // The top-ten dialog's frame is known by now.
        QMargins m = stoerste(rammeOm(hovedvindue_), rammeOm(v));
        if (fulgt_ != nullptr)
            m = stoerste(m, rammeOm(*fulgt_));
        indenforHoejden(v, plads, m);
        v.move(plads.center() - QRect(QPoint(), v.size().grownBy(m)).center());
    }
    v.show();
    v.raise();
    v.activateWindow();
}

} // namespace vexa::app
