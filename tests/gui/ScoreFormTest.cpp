// The top-ten dialog as the student meets it: at the end of a training played
// in the main window, or from "Vis top10"; the result line, where the total
// enters the list, the name field, and what the main window shows after it.
#include "gui/ScorefilDialoger.h"
#include "gui/Testmappe.h"

#include "dialogs/ScoreForm.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/Startstoffer.h"
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace vexa;
using namespace vexa::app;

namespace {

// Waits until the window system has really given the window the focus, since the hasFocus checks
// and the typing depend on it. A failed ASSERT here leaves this helper, not the test that called
// it.
void aktiver(QWidget& vindue) {
    vindue.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == vindue.windowHandle(); }));
}

/// Every task is 2,3-dimethylbutan, worth 42 on the start options; a wrong
/// first answer halves it to 21.
class ScoreFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The start state is filled in before the window is built on it.
        StartTrin(s, 1, mappe.start());
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600),
                                        [](VexaAlment& st) { st.Stof = test::DimethylButan; });
        w->show();
        aktiver(*w);
    }
    // The window goes first, while the state and the dialog service it was given still exist.
    void TearDown() override { w.reset(); }

    ScoreForm& f() { return w->scoreForm(); }
    // findChild returns null for an unknown name and the result is used unchecked here and in the
    // helpers below, so a renamed widget crashes the test instead of failing it.
    QString hovedtekst(const char* navn) {
        return w->findChild<QLabel*>(QLatin1String(navn))->text();
    }
    QPushButton& hovedknap(const char* navn) {
        return *w->findChild<QPushButton*>(QLatin1String(navn));
    }
    QLabel& etiket(const char* navn) { return *f().findChild<QLabel*>(QLatin1String(navn)); }
    QLineEdit& navnefelt() { return *f().findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QPushButton& knap(const char* navn) {
        return *f().findChild<QPushButton*>(QLatin1String(navn));
    }
    // A text that ends in a line break gives an empty last element, which is why the expected
    // columns end in "".
    QStringList kolonne(const char* navn) {
        return f().findChild<QTextEdit*>(QLatin1String(navn))->toPlainText().split('\n');
    }

    /// "Nyt stof" and the answers typed into the main window's field.
    void opgave(std::initializer_list<const char*> svar) {
        QTest::mouseClick(&hovedknap("Ny"), Qt::LeftButton);
        auto* felt = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        for (const char* tekst : svar) {
            // Selecting the whole field makes the next answer replace the previous one instead of
            // being added to it.
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(felt, QString::fromUtf8(tekst));
            QTest::keyClick(felt, Qt::Key_Return);
        }
    }
    /// The countdown runs out and "Nyt stof" ends the training: the dialog
    /// comes to the front.
    void traeningensSlut() {
        // The ticks are called directly, so the test need not wait for the clock.
        while (w->nedtaellingKoerer())
            w->tik();
        // The button that otherwise gives a new substance brings up the dialog once the countdown
        // has stopped.
        QTest::mouseClick(&hovedknap("Ny"), Qt::LeftButton);
        ASSERT_TRUE(f().isVisible());
        aktiver(f());
    }
    /// "Vis top10" in the main window.
    void visTop10() {
        QTest::mouseClick(&hovedknap("VisTabel"), Qt::LeftButton);
        aktiver(f());
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    testhjaelp::ScriptedeDialoger d;
    std::unique_ptr<GrundForm> w;
};

TEST_F(ScoreFormTest, NothingScoredAndOkStartsTheNextTraining) {
    // No answer was given, so there is no total to place: the second line and the name field stay
    // hidden and the focus falls on the closing button.
    traeningensSlut();
    EXPECT_EQ(etiket("Label1").text(), "Du har intet scoret.");
    EXPECT_FALSE(etiket("Label2").isVisible());
    EXPECT_FALSE(navnefelt().isVisible());
    EXPECT_TRUE(knap("Annuller").hasFocus());
    EXPECT_EQ(hovedtekst("Panel5"), "0");
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_FALSE(f().isVisible());
    // The new training starts with a full countdown, where 0 was left of the old one.
    EXPECT_EQ(hovedtekst("Panel5"), "300");
    EXPECT_TRUE(w->nedtaellingKoerer());
}

TEST_F(ScoreFormTest, ResultLineAndTheListOfTheFileOpened) {
    // A list whose tenth row, 22, beats the 21 to come: rows "R1".."R10" of
    // 108 bytes each, and an empty eleventh.
    const std::int32_t point[10] = {50, 40, 40, 30, 25, 25, 25, 24, 22, 22};
    // The zero fill gives the unused name bytes, the upper bytes of the points and the whole
    // eleventh row their values, so the loop writes only what differs.
    QByteArray liste(11 * 108, '\0');
    for (int i = 0; i < 10; ++i) {
        const QByteArray navn = "R" + QByteArray::number(i + 1);
        // A row starts with the length of the name, followed by its letters. For i = 9 the row
        // starts at byte 972, which gets 3, and "R10" goes into 973 to 975.
        liste[i * 108] = static_cast<char>(navn.size());
        // Replacing as many bytes as are put in keeps the array at its full length, so the later
        // rows do not move.
        liste.replace(i * 108 + 1, navn.size(), navn);
        // The points are stored with the low byte first. Values this small fit in that byte; for i
        // = 9 it is byte 1076.
        liste[i * 108 + 104] = static_cast<char>(point[i]);
    }
    const QString sti = mappe.fil(QStringLiteral("topti.org"));
    {
        // The block closes the file, so its bytes are written out before the menu opens it.
        QFile fil(sti);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(liste);
    }
    // The answer must be queued before the action is triggered, or the file dialog acts as
    // cancelled.
    d.svar(sti);
    w->findChild<QAction*>(QStringLiteral("AabenScorefil1"))->trigger();
    // With the file gone, the rows shown later can only come from the table in memory.
    QFile::remove(sti);
    ASSERT_TRUE(d.bokse().empty());

    aktiver(*w);
    // The first answer is wrong and halves 42 to 21, which is 50.0% of the possible points and one
    // short of the tenth row's 22.
    opgave({"2-methylbutan", "2,3-dimethylbutan"});
    ASSERT_EQ(hovedtekst("Label6"), "Total: 21");
    visTop10();
    // The percentage fills five places, so 50.0 gets an extra space in front where 100.0 gets
    // none.
    EXPECT_EQ(etiket("Label1").text(),
              "Du scorede i alt 21 point ud af 42 mulige. Det svarer til  50.0%");
    EXPECT_EQ(etiket("Label2").text(), tilQString("Du er ikke på topscorerlisten"_w));
    EXPECT_FALSE(navnefelt().isVisible());
    EXPECT_TRUE(knap("Annuller").hasFocus());
    const QStringList navne = kolonne("Memo1");
    const QStringList pointene = kolonne("Memo2");
    EXPECT_EQ(navne, (QStringList{"De bedstes score er:", "", "R1", "R2", "R3", "R4", "R5", "R6",
                                  "R7", "R8", "R9", "R10", ""}));
    EXPECT_EQ(pointene, (QStringList{"Point", "", "50", "40", "40", "30", "25", "25", "25", "24",
                                     "22", "22", ""}));

    // "Luk" with time left leaves the training as it was.
    QTest::mouseClick(&knap("Annuller"), Qt::LeftButton);
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(hovedtekst("Label6"), "Total: 21");
    EXPECT_EQ(hovedtekst("Panel5"), "300");
}

TEST_F(ScoreFormTest, NameFieldTakesTwentyFiveCharactersAndRefusesBlanks) {
    // Right at the first attempt, so the full 42 of 42 points count.
    opgave({"2,3-dimethylbutan"});
    traeningensSlut();
    EXPECT_EQ(etiket("Label1").text(),
              "Du scorede i alt 42 point ud af 42 mulige. Det svarer til 100.0%");
    EXPECT_TRUE(navnefelt().isVisible());
    EXPECT_EQ(etiket("Label2").text(),
              tilQString("Hvis du vil ind på topscorerlisten, så skriv dit navn her:"_w));
    EXPECT_TRUE(navnefelt().hasFocus());

    // A name of blanks alone must not close the dialog; it stays open and the second line changes
    // its text.
    QTest::keyClicks(&navnefelt(), QStringLiteral("   "));
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(etiket("Label2").text(),
              tilQString("Tryk på \"Luk\" hvis du ikke vil på topscorerlisten"_w));
    EXPECT_EQ(hovedtekst("Panel5"), "0"); // no new training yet

    // The three blanks have to go first, or they would use up three of the twenty-five places.
    QTest::keyClick(&navnefelt(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&navnefelt(), Qt::Key_Backspace);
    const QString navn = tilQString("Søren Ærø Åsgård Kierkegård"_w); // 27 characters
    const QString femogtyve = tilQString("Søren Ærø Åsgård Kierkegå"_w);
    // The keys arrive one at a time, so the field takes the first twenty-five and drops the final
    // "rd".
    QTest::keyClicks(&navnefelt(), navn);
    EXPECT_EQ(navnefelt().text(), femogtyve);
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(hovedtekst("Panel5"), "300");
    EXPECT_TRUE(w->nedtaellingKoerer());

    // The list as "Vis top10" shows it in the new training.
    aktiver(*w);
    visTop10();
    EXPECT_EQ(etiket("Label1").text(), "Du har intet scoret.");
    // Skips the heading: a blank line, the new name in row 1 and the still empty row 2, whose
    // points show as 0.
    EXPECT_EQ(kolonne("Memo1").mid(1, 3), (QStringList{"", femogtyve, ""}));
    EXPECT_EQ(kolonne("Memo2").mid(1, 3), (QStringList{"", "42", "0"}));
}

TEST_F(ScoreFormTest, ComingBackFromTheMainWindowEmptiesAHalfTypedName) {
    opgave({"2,3-dimethylbutan"});
    traeningensSlut();
    QTest::keyClicks(&navnefelt(), QStringLiteral("Id"));
    // The dialog stays open while the main window takes the focus; it is the return to the dialog
    // that clears "Id", and the field itself stays visible.
    aktiver(*w);
    aktiver(f());
    EXPECT_TRUE(navnefelt().isVisible());
    EXPECT_EQ(navnefelt().text(), "");
}

TEST(ScoreFormHjaelp, HelpButtonOpensTheTopTenTopic) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    Hovedpost hoved;
    Traening traening(s, hoved);
    QString hjaelp;
    // The dialog stands alone here, without a main window, and the callback catches the topic. The
    // string is declared before the dialog and so outlives the callback that refers to it.
    ScoreForm f(traening, [&hjaelp](const QString& k) { hjaelp = k; });
    f.show();
    aktiver(f);
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Hlp")), Qt::LeftButton);
    EXPECT_EQ(hjaelp, "topscore");
    // Asking for help must not close the dialog.
    EXPECT_TRUE(f.isVisible());
}

} // namespace
