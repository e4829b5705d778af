// A standard icon of the style that is looked up the first time it is drawn
// or measured, not when it is handed to a widget. Looking one up reads the
// desktop's icon theme, which a window built but not yet shown (the main
// window behind the About box at start) has no need of.
#pragma once

#include <QIcon>
#include <QStyle>

namespace vexa::app {

QIcon udsatStandardIkon(QStyle::StandardPixmap hvilket);

} // namespace vexa::app
