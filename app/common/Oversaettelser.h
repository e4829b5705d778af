// Qt's own dialogs and buttons (file, print and message boxes) speak Danish,
// like the rest of the program, whatever the desktop's language.
#pragma once

class QTranslator;

namespace vexa::app {

/// Loads Qt's Danish translations into `oversaetter` and installs it in the
/// application. Returns false, and leaves Qt's English texts in place, when
/// the translations are not installed.
bool installerDanskeQtTekster(QTranslator& oversaetter);

} // namespace vexa::app
