// Qt's standard dialogs in Danish, and the exit question's buttons named as
// its text names them.
#include "common/Oversaettelser.h"
#include "common/QtDialogtjeneste.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Tells a missing translation file apart from a failed installation, so that the first test can
// skip instead of failing.
bool danskeTeksterFindes() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_da.qm"));
}

// Answers the next modal message box by its button captioned `svar`, after
// noting the captions of all its buttons.
void svarNaesteBoks(const QString& svar, QStringList& knapper) {
    // The timer only fires once an event loop runs, which is the box's own modal loop. So this
    // must be called before the box is opened, and `knapper` must outlive the box because it is
    // captured by reference.
    QTimer::singleShot(0, [svar, &knapper] {
        auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boks, nullptr);
        for (QAbstractButton* knap : boks->buttons())
            knapper << knap->text();
        // A second pass, so that all captions are noted before a click closes the box. If no
        // caption equals `svar`, nothing is clicked and the box stays open.
        for (QAbstractButton* knap : boks->buttons())
            if (knap->text() == svar)
                knap->click();
    });
}

} // namespace

TEST(DanskeTekster, QtsOwnButtonsSpeakDanishWhenTheTranslationsAreInstalled) {
    if (!danskeTeksterFindes())
        GTEST_SKIP() << "Qt's Danish translations are not installed";
    QTranslator oversaetter;
    ASSERT_TRUE(vexa::app::installerDanskeQtTekster(oversaetter));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuller"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Kig i:"));
    // The translator is installed for the whole application, so it is taken out again before later
    // tests run.
    QCoreApplication::removeTranslator(&oversaetter);
}

// The exit question and "Slet min historik" answer with Danish buttons,
// with or without Qt's Danish texts; the one with "Gem først" too.
TEST(DanskeTekster, TheConfirmationsButtonsAreJaAndNej) {
    QTranslator oversaetter;
    const bool dansk = vexa::app::installerDanskeQtTekster(oversaetter);
    vexa::app::QtDialogtjeneste dialoger;

    QStringList knapper;
    svarNaesteBoks(QStringLiteral("Nej"), knapper);
    EXPECT_FALSE(dialoger.bekraeft(nullptr, QStringLiteral("Vexanomi32"),
                                   QStringLiteral("tryk <Ja> ... tryk <Nej>")));
    knapper.sort();
    EXPECT_EQ(knapper, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nej")}));

    knapper.clear();
    svarNaesteBoks(QStringLiteral("Ja"), knapper);
    EXPECT_TRUE(dialoger.bekraeft(nullptr, QStringLiteral("Vexanomi32"), QStringLiteral("?")));

    knapper.clear();
    svarNaesteBoks(QStringLiteral("Nej"), knapper);
    EXPECT_EQ(dialoger.bekraeftMedGem(nullptr, QStringLiteral("Vexanomi32"), QStringLiteral("?")),
              vexa::app::Dialogtjeneste::Gemsvar::Nej);
    knapper.sort();
    EXPECT_EQ(knapper, (QStringList{QStringLiteral("Gem først"), QStringLiteral("Ja"),
                                    QStringLiteral("Nej")}));
    if (dansk)
        QCoreApplication::removeTranslator(&oversaetter);
}
