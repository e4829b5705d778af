/*
 * Looks up Qt's Danish texts by locale, with names built as "qt", "_" and the language, such as
 * `qt_da`, and hooks them into the application.
 */
#include "common/Oversaettelser.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexa::app {

bool installerDanskeQtTekster(QTranslator& oversaetter) {
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    if (!oversaetter.load(dansk, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The application keeps only a pointer, so `oversaetter` must live as long as the texts are
    // wanted.
    return QCoreApplication::installTranslator(&oversaetter);
}

} // namespace vexa::app
