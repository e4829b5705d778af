// Drawing on a picture through the canvas: one painter for the duration of
// one drawing, so the widget never shows an image that is being painted.
#pragma once

#include "drawing/canvas/qt/QtCanvas.h"

#include <QImage>

namespace vexa::app {

template <class Tegning> void tegnPaa(QImage& billede, Tegning&& tegning) {
    tegning::QtCanvas canvas(billede);
    tegning(static_cast<tegning::Canvas&>(canvas));
}

} // namespace vexa::app
