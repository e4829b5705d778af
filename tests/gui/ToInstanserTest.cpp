// Two windows of the program, each in a process of its own, ending 200
// trainings each at the same time into the one history: all 400 are kept.
// The test starts this test program twice more, each running the instance
// below over the same home.
#include "dialogs/ScoreForm.h"
#include "gui/SvarendeDialoger.h"
#include "history/sqlite/SqliteLager.h"
#include "mainwindow/GrundForm.h"
#include "mainwindow/Historikmenu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vexa::test {
namespace {

constexpr int Traeninger = 200;
const char* const Instans = "VEXANOMI_TEST_INSTANS";

TEST(ToInstanser, AnInstanceEnds200Trainings) {
    if (!qEnvironmentVariableIsSet(Instans))
        GTEST_SKIP() << "run by ToInstanser.TwoProgramsEndingTrainingsAtOnceKeepThemAll";
    VexaAlment s;
    StartTrin(s, static_cast<std::uint32_t>(QCoreApplication::applicationPid()), "");
    testhjaelp::SvarendeDialoger d;
    app::GrundForm w(s, d, QSize(1280, 1024));
    w.show();
    auto* ny = w.findChild<QPushButton*>(QStringLiteral("Ny"));
    ASSERT_NE(ny, nullptr);
    auto* luk = w.scoreForm().findChild<QPushButton*>(QStringLiteral("Annuller"));
    ASSERT_NE(luk, nullptr);
    // Each training: a task posed and left unanswered, its time run out,
    // "Nyt stof" ending it, and the top-ten list closed.
    for (int i = 0; i < Traeninger; ++i) {
        ny->click();
        for (int t = 0; t < 300; ++t)
            w.tik();
        ny->click();
        luk->click();
    }
    EXPECT_TRUE(d.tekster.empty()) << d.tekster.front().toStdString();
}

TEST(ToInstanser, TwoProgramsEndingTrainingsAtOnceKeepThemAll) {
    QTemporaryDir hjem;
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert(QStringLiteral("HOME"), hjem.path());
    miljoe.insert(QString::fromLatin1(Instans), QStringLiteral("1"));
    miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QProcess> instanser[2];
    for (auto& p : instanser) {
        p = std::make_unique<QProcess>();
        p->setProcessEnvironment(miljoe);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ToInstanser.AnInstanceEnds200Trainings")});
    }
    for (auto& p : instanser) {
        ASSERT_TRUE(p->waitForFinished(240000));
        const QByteArray ud = p->readAllStandardOutput();
        EXPECT_EQ(p->exitCode(), 0) << ud.toStdString();
        EXPECT_TRUE(ud.contains("[  PASSED  ] 1 test")) << ud.toStdString();
    }
    // The store of that home, as the instances' test mode placed it.
    const QByteArray egetHjem = qgetenv("HOME");
    qputenv("HOME", hjem.path().toLocal8Bit());
    const std::filesystem::path fil = app::Historikmenu::lagerfil();
    qputenv("HOME", egetHjem);
    const historik::Historiklaesning h = historik::LaesHistorikfil(fil);
    EXPECT_EQ(h.fejl, "");
    EXPECT_TRUE(h.skader.empty());
    EXPECT_EQ(h.traeninger.size(), 2u * Traeninger);
}

} // namespace
} // namespace vexa::test
