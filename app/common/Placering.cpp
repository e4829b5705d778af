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

QRect vedSidenAf(const QRect& plads, const QRect& hoved, QSize oensket, int mindsteBredde) {
    const int hoejde = std::min(oensket.height(), plads.height());
    const int top = std::clamp(hoved.top(), plads.top(), plads.bottom() + 1 - hoejde);
    const int hoejreRum = plads.right() - hoved.right();
    const int venstreRum = hoved.left() - plads.left();
    const auto hoejre = [&](int bredde) { return QRect(hoved.right() + 1, top, bredde, hoejde); };
    const auto venstre = [&](int bredde) {
        return QRect(hoved.left() - bredde, top, bredde, hoejde);
    };
    if (hoejreRum >= oensket.width())
        return hoejre(oensket.width());
    if (venstreRum >= oensket.width())
        return venstre(oensket.width());
    if (std::max(hoejreRum, venstreRum) >= mindsteBredde)
        return hoejreRum >= venstreRum ? hoejre(hoejreRum) : venstre(venstreRum);
    const int bredde = std::min(std::max(mindsteBredde, hoejreRum), plads.width());
    return QRect(plads.right() + 1 - bredde, top, bredde, hoejde);
}

} // namespace vexa::app
