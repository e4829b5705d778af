#include "common/Placering.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vexa::app {

void centrerPaaSkaermen(QWidget& vindue) {
    if (const QScreen* skaerm = vindue.screen())
        vindue.move(skaerm->availableGeometry().center() - vindue.rect().center());
}

std::optional<Sidestilling> sideOmSide(const QRect& plads, QSize venstre, QSize hoejre,
                                       int mellemrum) {
    const int bredde = venstre.width() + mellemrum + hoejre.width();
    const int hoejde = std::max(venstre.height(), hoejre.height());
    if (bredde > plads.width() || hoejde > plads.height())
        return std::nullopt;
    const QPoint hjoerne(plads.left() + (plads.width() - bredde) / 2,
                         plads.top() + (plads.height() - hoejde) / 2);
    return Sidestilling{
        QRect(hjoerne, venstre),
        QRect(hjoerne + QPoint(venstre.width() + mellemrum, 0), hoejre),
    };
}

} // namespace vexa::app
