#include "common/Placering.h"

#include <QScreen>
#include <QWidget>

namespace vexa::app {

void centrerPaaSkaermen(QWidget& vindue) {
    if (const QScreen* skaerm = vindue.screen())
        vindue.move(skaerm->availableGeometry().center() - vindue.rect().center());
}

} // namespace vexa::app
