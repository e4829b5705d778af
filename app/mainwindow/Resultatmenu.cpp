#include "mainwindow/Resultatmenu.h"

#include <QGuiApplication>
#include <QScreen>

namespace vexa::app {

Resultatmenu::Resultatmenu(QWidget& hovedvindue, Traening& traening, Aktiveringsvagt& vagt,
                           const tegning::Skaermtilpasning& tilpasning)
    : hovedvindue_(hovedvindue), traening_(traening), vagt_(vagt), tilpasning_(tilpasning) {
    Resultater1.setObjectName(QStringLiteral("Resultater1"));
    MineFejl1.setObjectName(QStringLiteral("MineFejl1"));
    Resultater1.addAction(&MineFejl1);
    QObject::connect(&MineFejl1, &QAction::triggered, &Resultater1, [this] { MineFejl1Click(); });
}

MineFejl& Resultatmenu::vindue() {
    if (!vindue_)
        vindue_ = std::make_unique<MineFejl>(
            traening_, tilpasning_, [this] { vagt_.tilbage(); }, &hovedvindue_);
    return *vindue_;
}

void Resultatmenu::MineFejl1Click() {
    MineFejl& v = vindue();
    v.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (v.isVisible())
        v.opdater();
    v.show();
    v.raise();
    v.activateWindow();
}

void Resultatmenu::vedTraeningensSlut(const QWidget& topti) {
    const Fejloversigt oversigt = traening_.fejloversigt();
    if (oversigt.fejl.empty() && oversigt.uloeste.empty())
        return;
    MineFejl& v = vindue();
    v.setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (v.isVisible())
        v.opdater();
    v.show();
    // To the right of the top-ten dialog where the screen has room, else to
    // its left.
    const QRect ramme = topti.frameGeometry();
    const QScreen* skaerm = topti.screen();
    const QRect plads = skaerm != nullptr ? skaerm->availableGeometry() : QRect();
    QPoint hjoerne(ramme.right() + 8, ramme.top());
    if (plads.isValid() && hjoerne.x() + v.frameGeometry().width() > plads.right())
        hjoerne.setX(std::max(plads.left(), ramme.left() - 8 - v.frameGeometry().width()));
    v.move(hjoerne);
}

} // namespace vexa::app
