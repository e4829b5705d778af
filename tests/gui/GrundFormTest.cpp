// Scenarios of the main window: posing tasks, answering them, the countdown,
// the end of a training, activation and the keys of the answer field.
#include "gui/SvarendeDialoger.h"

#include "dialogs/ScoreForm.h"
#include "drawing/qt/Tekstbro.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace vexa;
using namespace vexa::app;

namespace {

class GrundFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartTrin(s, 4711, "/tmp");
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600));
        w->show();
        aktiver(*w);
    }
    void TearDown() override { w.reset(); }

    /// Brings `vindue` to the front as the window manager would, and waits
    /// until the program has seen the focus arrive there.
    static void aktiver(QWidget& vindue) {
        vindue.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == vindue.windowHandle(); }));
    }

    template <class T> T& felt(const char* navn) {
        T* p = w->findChild<T*>(QLatin1String(navn));
        if (p == nullptr)
            throw std::runtime_error(navn);
        return *p;
    }
    QLineEdit& edit1() { return felt<QLineEdit>("Edit1"); }
    QPushButton& knap(const char* navn) { return felt<QPushButton>(navn); }
    QString etiket(const char* navn) { return felt<QLabel>(navn).text(); }
    QString stofnavn() const { return tilQString(s.StofNavn); }

    /// Types `tekst` into the answer field and presses Enter.
    void svar(const QString& tekst) {
        edit1().setText(tekst);
        QTest::keyClick(&edit1(), Qt::Key_Return);
    }
    /// A name entered in the top-ten dialog at the end of a training, as the
    /// student enters it.
    void navnPaaListen() {
        s.TotalScore = 40;
        s.MuligTotal = 60;
        s.RestTid = 0;
        w->nytStof();
        aktiver(w->scoreForm());
        auto* navn = w->scoreForm().findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::keyClicks(navn, QStringLiteral("Ida"));
        QTest::keyClick(navn, Qt::Key_Return);
        ASSERT_FALSE(w->scoreForm().isVisible());
    }
    bool billedetErTomt() {
        const QImage& b = felt<QWidget>("Grafikfelt").grab().toImage();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixelColor(x, y) != QColor(192, 192, 192))
                    return false;
        return true;
    }

    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    std::unique_ptr<GrundForm> w;
};

const QString PaaNyOpgave = tilQString("Tryk <RETUR> for at få en ny opgave"_w);
/// The first task from seed 4711 is 1-chlorhept-2-yn; an answer shorter than
/// a third of its name gets this hint, with the fault at its first character.
const QString ForKort = QStringLiteral("Ingen pjat!");

TEST_F(GrundFormTest, StartStateAndFirstActivation) {
    EXPECT_EQ(w->windowTitle(), "Vexanomi32");
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_TRUE(knap("Ny").hasFocus());
    EXPECT_EQ(etiket("Ros_Ris"), "");
    EXPECT_EQ(etiket("Panel4"), tilQString("Indsæt"_w));
    EXPECT_EQ(etiket("Panel5"), "300");
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    EXPECT_EQ(etiket("Label6"), "Total: 0");
    EXPECT_TRUE(w->nedtaellingKoerer());
    EXPECT_TRUE(billedetErTomt());
}

TEST_F(GrundFormTest, RightAtTheFirstTryAddsTheTasksValue) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    const std::int32_t vaerdi = s.MuligScore;
    ASSERT_GT(vaerdi, 0);
    EXPECT_EQ(s.MuligTotal, vaerdi);
    EXPECT_EQ(etiket("Label4"), QStringLiteral("Mulig score: %1").arg(vaerdi));
    EXPECT_EQ(etiket("Ledetxt"),
              tilQString("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w));
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_TRUE(edit1().hasFocus());
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
    EXPECT_TRUE(knap("Stop_Kn").isEnabled());
    EXPECT_FALSE(billedetErTomt());

    svar(QStringLiteral("  ") + stofnavn().toUpper() + QStringLiteral(" "));

    EXPECT_TRUE(s.Rigtigt);
    EXPECT_EQ(s.TotalScore, vaerdi);
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_EQ(etiket("Label6"), QStringLiteral("Total: %1").arg(vaerdi));
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_TRUE(knap("Ny").hasFocus());
    EXPECT_EQ(etiket("Ledetxt"), PaaNyOpgave);
    EXPECT_NE(etiket("Ros_Ris"), ""); // the praise
    EXPECT_TRUE(edit1().isVisible()); // finished: the last answer stays

    // Enter on the focused "Nyt stof" poses the next task, which differs.
    const QString foer = stofnavn();
    QTest::keyClick(&knap("Ny"), Qt::Key_Return);
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
    EXPECT_NE(stofnavn(), foer);
    EXPECT_EQ(s.MuligTotal, vaerdi + s.MuligScore);
}

TEST_F(GrundFormTest, WrongWrongRightHalvesTheValueAndAddsTheRest) {
    w->nytStof();
    ASSERT_EQ(stofnavn(), "1-chlorhept-2-yn");
    s.MuligScore = 25; // a task worth 25 points

    svar(QStringLiteral("xyz"));
    EXPECT_FALSE(s.Rigtigt);
    EXPECT_EQ(s.MuligScore, 12);
    EXPECT_EQ(etiket("Label4"), "Mulig score: 12");
    EXPECT_EQ(etiket("Ros_Ris"), ForKort);
    EXPECT_EQ(edit1().text(), "xyz"); // stays for correcting
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
    EXPECT_TRUE(knap("Stop_Kn").isEnabled());

    svar(QStringLiteral("xyz"));
    EXPECT_EQ(s.MuligScore, 6);

    svar(stofnavn());
    EXPECT_EQ(s.TotalScore, 6);
    EXPECT_EQ(etiket("Label6"), "Total: 6");
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
}

TEST_F(GrundFormTest, ThirdWrongAnswerShowsTheName) {
    w->nytStof();
    const std::int32_t vaerdi = s.MuligScore;
    for (int i = 0; i < 3; ++i)
        svar(QStringLiteral("xyz"));
    EXPECT_EQ(s.Forsoeg, 3);
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_EQ(s.TotalScore, 0);
    EXPECT_EQ(s.MuligTotal, vaerdi);
    EXPECT_EQ(etiket("Ros_Ris"), "Stoffet er");
    EXPECT_EQ(etiket("Ledetxt"),
              stofnavn() + tilQString("  -  tryk <RETUR> for at få en ny opgave"_w));
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_TRUE(knap("Ny").hasFocus());
}

TEST_F(GrundFormTest, LongNameLineIsCutAt140Characters) {
    w->nytStof();
    s.StofNavn = std::string(130, 'a');
    for (int i = 0; i < 3; ++i)
        svar(QStringLiteral("xyz"));
    EXPECT_EQ(etiket("Ledetxt"), QString(130, 'a') + QStringLiteral("  -  tryk "));
}

TEST_F(GrundFormTest, EmptyAnswerCostsATry) {
    w->nytStof();
    s.MuligScore = 20;
    svar(QString());
    EXPECT_EQ(s.Forsoeg, 1);
    EXPECT_EQ(s.MuligScore, 10);
    EXPECT_EQ(etiket("Ros_Ris"), ForKort);
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
}

TEST_F(GrundFormTest, CaretLandsAtTheFaultAndTheFieldKeepsTheFocus) {
    w->nytStof();
    ASSERT_EQ(stofnavn(), "1-chlorhept-2-yn");
    // The fault is at the answer's first character, behind three blanks.
    svar(QStringLiteral("   xyz"));
    EXPECT_EQ(edit1().text(), "   xyz");
    EXPECT_EQ(edit1().cursorPosition(), 3);
    EXPECT_TRUE(edit1().hasFocus());
    // Letters outside ASCII count as one character each.
    svar(QStringLiteral("  ") + tilQString("æøå"_w));
    EXPECT_EQ(edit1().cursorPosition(), 2);

    // The second task, but-1-yn: the locant is wrong at the answer's fifth
    // character, which stands seventh behind two blanks.
    w->nytStof();
    ASSERT_EQ(stofnavn(), "but-1-yn");
    svar(QStringLiteral("  but-2-yn"));
    EXPECT_EQ(edit1().cursorPosition(), 6);
    // Past 74 leading blanks the caret goes to the start.
    svar(QString(80, ' ') + QStringLiteral("x"));
    EXPECT_EQ(edit1().cursorPosition(), 0);
}

TEST_F(GrundFormTest, StopForfeitsTheTaskButKeepsTheTraining) {
    w->nytStof();
    const std::int32_t vaerdi = s.MuligScore;
    w->tik();
    QTest::keyClick(&edit1(), Qt::Key_Escape); // Esc works "Stop"
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_EQ(s.MuligTotal, vaerdi);
    EXPECT_EQ(s.RestTid, 299);
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    EXPECT_FALSE(w->nedtaellingKoerer());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_TRUE(knap("Ny").hasFocus());

    // Esc does nothing while "Stop" is disabled; "Nyt stof" goes on with the
    // same training and the countdown where it stopped.
    QTest::keyClick(&knap("Ny"), Qt::Key_Escape);
    w->nytStof();
    EXPECT_TRUE(w->nedtaellingKoerer());
    EXPECT_EQ(s.RestTid, 299);
    EXPECT_EQ(s.MuligTotal, vaerdi + s.MuligScore);
}

TEST_F(GrundFormTest, CountdownEndKeepsTheTaskAndNextTaskEndsTheTraining) {
    w->nytStof();
    const std::int32_t vaerdi = s.MuligScore;
    for (int i = 0; i < 300; ++i)
        w->tik();
    EXPECT_EQ(s.RestTid, 0);
    EXPECT_EQ(etiket("Panel5"), "0");
    EXPECT_FALSE(w->nedtaellingKoerer());
    // Told beside the message lines, which keep the task's prompt.
    EXPECT_TRUE(felt<QLabel>("Meddelelse").isVisible());
    EXPECT_EQ(etiket("Meddelelse"), tilQString("Tiden er gået – tryk Nyt stof"_w));
    EXPECT_EQ(etiket("Ledetxt"),
              tilQString("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w));
    const QRect meddelelse = felt<QLabel>("Meddelelse").geometry();
    EXPECT_GE(meddelelse.left(), knap("Stop_Kn").geometry().right());
    EXPECT_LE(meddelelse.right(), felt<QWidget>("Panel6").width());
    EXPECT_GE(felt<QLabel>("Meddelelse").width(),
              felt<QLabel>("Meddelelse").fontMetrics().horizontalAdvance(etiket("Meddelelse")))
        << "the whole notice on one line at 800 pixels";

    // The open task can still be answered.
    svar(stofnavn());
    EXPECT_EQ(s.TotalScore, vaerdi);

    w->nytStof();
    EXPECT_FALSE(felt<QLabel>("Meddelelse").isVisible());
    EXPECT_TRUE(w->scoreForm().isVisible());
    EXPECT_FALSE(w->scoreForm().isModal());
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_EQ(s.MuligTotal, vaerdi); // no new task was posed
}

TEST_F(GrundFormTest, NameEnteredAfterTheTrainingRestartsIt) {
    s.Tidsgraense = 600;
    for (int i = 1; i <= 4; ++i)
        s.Topti[i] = ToptiRaekke{Tekst<100>(std::string(1, static_cast<char>('A' + i - 1))),
                                 std::int32_t{50 - 10 * (i / 2)}}; // 50 40 40 30
    s.TotalScore = 40;
    s.MuligTotal = 60;
    s.RestTid = 0;
    w->nytStof();
    ScoreForm& f = w->scoreForm();
    aktiver(f);
    auto* navn = f.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_TRUE(navn->isVisible());

    QTest::keyClicks(navn, QStringLiteral("  Ida  "));
    QTest::keyClick(navn, Qt::Key_Return); // Enter works OK
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.Topti[4].Navn, "Ida");
    EXPECT_EQ(s.Topti[4].Point, 40);
    EXPECT_EQ(s.Topti[3].Navn, "C");
    EXPECT_EQ(s.Topti[5].Navn, "D");
    EXPECT_EQ(s.RestTid, 600);
    EXPECT_EQ(etiket("Panel5"), "600");
    EXPECT_TRUE(w->nedtaellingKoerer());
    EXPECT_EQ(s.TotalScore, 0);
    EXPECT_EQ(s.MuligTotal, 0);

    // Back in the main window its activation shows the new training, and
    // where the name went on the list.
    aktiver(*w);
    EXPECT_EQ(etiket("Label6"), "Total: 0");
    EXPECT_TRUE(felt<QLabel>("Meddelelse").isVisible());
    EXPECT_EQ(etiket("Meddelelse"), tilQString("Du kom på plads 4 på topscorerlisten"_w));
}

TEST_F(GrundFormTest, CloseAfterShowTopTenWithTimeLeftKeepsTheTraining) {
    w->nytStof();
    s.TotalScore = 30;
    w->tik();
    const std::int32_t muligTotal = s.MuligTotal;
    QTest::mouseClick(&knap("VisTabel"), Qt::LeftButton);
    ScoreForm& f = w->scoreForm();
    aktiver(f);
    EXPECT_FALSE(w->nedtaellingKoerer());
    EXPECT_EQ(s.MuligScore, 0);

    QTest::keyClick(&f, Qt::Key_Escape); // Esc works "Luk"
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.RestTid, 299);
    EXPECT_EQ(s.TotalScore, 30);
    EXPECT_EQ(s.MuligTotal, muligTotal);
    EXPECT_FALSE(w->nedtaellingKoerer());
}

TEST_F(GrundFormTest, ReturnFromAnotherWindowClearsPictureAndAnswer) {
    w->nytStof();
    const std::int32_t vaerdi = s.MuligScore;
    edit1().setText(QStringLiteral("halvskrevet"));
    ASSERT_FALSE(billedetErTomt());

    // The About box from the menu; closed as soon as it is up.
    QTimer::singleShot(0, [] {
        if (QWidget* boks = QApplication::activeModalWidget())
            boks->close();
    });
    w->visOmBoks();
    aktiver(*w);

    EXPECT_TRUE(billedetErTomt());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "");
    EXPECT_EQ(etiket("Ledetxt"), "");
    EXPECT_TRUE(knap("OK_Kn").isEnabled()); // the task stays open
    EXPECT_EQ(etiket("Label4"), QStringLiteral("Mulig score: %1").arg(vaerdi));

    // Enter works the focused "Nyt stof": the open task is given up and a
    // new one is posed and drawn.
    const QString foer = stofnavn();
    QTest::keyClick(&knap("Ny"), Qt::Key_Return);
    EXPECT_NE(stofnavn(), foer);
    EXPECT_EQ(s.Forsoeg, 0);
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_TRUE(edit1().hasFocus());
    EXPECT_FALSE(billedetErTomt());
    EXPECT_EQ(etiket("Ledetxt"),
              tilQString("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w));
}

TEST_F(GrundFormTest, ReturnFromAnotherApplicationKeepsEverything) {
    w->nytStof();
    edit1().setText(QStringLiteral("halvskrevet"));
    // The focus leaves the program and comes back to the same window.
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(w->windowHandle());
    EXPECT_FALSE(billedetErTomt());
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "halvskrevet");
}

TEST_F(GrundFormTest, InsertTogglesTheModeAndOverwriteReplaces) {
    w->nytStof();
    QTest::keyClick(&edit1(), Qt::Key_Insert);
    EXPECT_FALSE(s.Indsaet);
    EXPECT_EQ(etiket("Panel4"), "Overskriv");
    edit1().setText(QStringLiteral("abc"));
    edit1().setCursorPosition(0);
    QTest::keyClicks(&edit1(), QStringLiteral("x"));
    EXPECT_EQ(edit1().text(), "xbc");
    // At the end nothing is overwritten.
    edit1().setCursorPosition(3);
    QTest::keyClicks(&edit1(), QStringLiteral("d"));
    EXPECT_EQ(edit1().text(), "xbcd");

    QTest::keyClick(&edit1(), Qt::Key_Insert);
    EXPECT_TRUE(s.Indsaet);
    EXPECT_EQ(etiket("Panel4"), tilQString("Indsæt"_w));
    edit1().setCursorPosition(0);
    QTest::keyClicks(&edit1(), QStringLiteral("y"));
    EXPECT_EQ(edit1().text(), "yxbcd");
}

TEST_F(GrundFormTest, TypingOverASelectionReplacesItInBothModes) {
    w->nytStof();
    for (const bool indsaet : {false, true}) {
        SCOPED_TRACE(indsaet ? "Indsæt" : "Overskriv");
        if (s.Indsaet != indsaet)
            QTest::keyClick(&edit1(), Qt::Key_Insert);
        edit1().setText(QStringLiteral("heptane"));
        QTest::keyClick(&edit1(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit1(), QStringLiteral("x"));
        EXPECT_EQ(edit1().text(), "x");
        // A selection in the middle, as the mouse makes it, typed over.
        edit1().setText(QStringLiteral("heptane"));
        edit1().setSelection(1, 3);
        QTest::keyClicks(&edit1(), QStringLiteral("x"));
        EXPECT_EQ(edit1().text(), "hxane");
        // Backspace takes the selection only.
        edit1().setSelection(2, 2);
        QTest::keyClick(&edit1(), Qt::Key_Backspace);
        EXPECT_EQ(edit1().text(), "hxe");
    }
}

TEST_F(GrundFormTest, ExitQuestion) {
    w->nytStof();
    const VexaAlment foer = s;
    d.svarJa = false;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0], tilQString("Dette vil afbryde programmet. Vil du stoppe, tryk <Yes>, "
                                       "vil du fortsætte, tryk <No>"_w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_EQ(s.StofNavn, foer.StofNavn);
    EXPECT_EQ(s.MuligScore, foer.MuligScore);
    EXPECT_TRUE(w->nedtaellingKoerer());

    d.svarJa = true;
    w->findChild<QAction*>(QStringLiteral("Forladprogram1"))->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(GrundFormTest, ExitAfterANameEnteredOffersToSaveTheListFirst) {
    const QString ikkeGemt =
        tilQString("Topscorerlisten er ændret og ikke gemt, og ændringen går tabt, når "
                   "programmet stopper. Vil du gemme den først, tryk <Gem først>.\n\n"
                   "Dette vil afbryde programmet. Vil du stoppe, tryk <Yes>, vil du fortsætte, "
                   "tryk <No>"_w);
    const QString sti =
        QStringLiteral("/tmp/vexanomi-afslut-%1.org").arg(QCoreApplication::applicationPid());
    QFile::remove(sti);
    navnPaaListen();
    ASSERT_EQ(s.Topti[1].Navn, "Ida");

    // No: nothing happens.
    d.gemsvar = Dialogtjeneste::Gemsvar::Nej;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0], ikkeGemt);
    EXPECT_TRUE(w->isVisible());

    // "Gem først", and the save dialog cancelled: the program stays.
    d.gemsvar = Dialogtjeneste::Gemsvar::GemFoerst;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QFile::exists(sti));

    // "Gem først" and saved: the list is in the file and the program ends.
    d.gemSti = sti;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray bytes = fil.readAll();
    ASSERT_EQ(bytes.size(), 1188);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x03Ida", 4));
    QFile::remove(sti);
}

TEST_F(GrundFormTest, ExitAfterTheListWasSavedOrWithYesAsksAsBefore) {
    const QString sti =
        QStringLiteral("/tmp/vexanomi-gemt-%1.org").arg(QCoreApplication::applicationPid());
    navnPaaListen();
    d.gemSti = sti;
    w->gemScorefil();
    ASSERT_TRUE(QFile::exists(sti));
    d.svarJa = false;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0], tilQString("Dette vil afbryde programmet. Vil du stoppe, tryk <Yes>, "
                                       "vil du fortsætte, tryk <No>"_w));
    QFile::remove(sti);

    // Changed again, and Yes stops without saving.
    aktiver(*w);
    navnPaaListen();
    d.gemsvar = Dialogtjeneste::Gemsvar::Ja;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFile::exists(sti));
}

TEST_F(GrundFormTest, MenuShortcuts) {
    const std::pair<const char*, QKeySequence> genveje[] = {
        {"Mulige_funk_grupper", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mulige_sidegrupper", QKeySequence(Qt::CTRL | Qt::Key_S)},
    };
    for (const auto& [navn, genvej] : genveje)
        EXPECT_EQ(w->findChild<QAction*>(QLatin1String(navn))->shortcut(), genvej) << navn;
}

} // namespace
