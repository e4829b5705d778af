// The top-ten dialog: where a total enters the list, the result line, and
// the name field.
#include "dialogs/ScoreForm.h"
#include "drawing/qt/Tekstbro.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/Toptitabel.h"
#include "training/Traening.h"
#include "training/Visningsposter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

namespace {

class ScoreFormTest : public ::testing::Test {
  protected:
    ScoreFormTest() : f(traening, [this](const QString& k) { hjaelp = k; }) {
        StartTrin(s, 1, "/tmp");
    }
    /// Whether the dialog started a new training: the main window's countdown
    /// was switched on (the training itself was never started).
    bool genstartet() const { return hoved.Nedtaelling; }
    void vis() {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == f.windowHandle(); }));
    }
    QString tekst(const char* navn) { return f.findChild<QLabel*>(QLatin1String(navn))->text(); }
    QLineEdit& navnefelt() { return *f.findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QPushButton& knap(const char* navn) { return *f.findChild<QPushButton*>(QLatin1String(navn)); }

    VexaAlment s;
    Hovedpost hoved;
    Traening traening{s, hoved};
    QString hjaelp;
    ScoreForm f;
};

TEST_F(ScoreFormTest, NothingScored) {
    s.RestTid = 0;
    vis();
    EXPECT_EQ(tekst("Label1"), "Du har intet scoret.");
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Label2"))->isVisible());
    EXPECT_FALSE(navnefelt().isVisible());
    EXPECT_TRUE(knap("Annuller").hasFocus());
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(genstartet()); // the time had run out
    EXPECT_EQ(s.RestTid, 300);
}

TEST_F(ScoreFormTest, ResultLineAndListOnActivation) {
    s.TotalScore = 20;
    s.MuligTotal = 30;
    s.Topti = tabel({50, 40, 40, 30, 25, 25, 25, 24, 22, 20}); // 20 does not beat row 10
    vis();
    EXPECT_EQ(tekst("Label1"), "Du scorede i alt 20 point ud af 30 mulige. Det svarer til  66.7%");
    EXPECT_EQ(tekst("Label2"), tilQString("Du er ikke på topscorerlisten"_w));
    EXPECT_FALSE(navnefelt().isVisible());
    const QStringList navne =
        f.findChild<QTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split('\n');
    const QStringList point =
        f.findChild<QTextEdit*>(QStringLiteral("Memo2"))->toPlainText().split('\n');
    ASSERT_EQ(navne.size(), 13);
    ASSERT_EQ(point.size(), 13);
    EXPECT_EQ(navne[0], "De bedstes score er:");
    EXPECT_EQ(navne[1], "");
    EXPECT_EQ(navne[2], "R1");
    EXPECT_EQ(navne[6], "R5");
    EXPECT_EQ(point[0], "Point");
    EXPECT_EQ(point[2], "50");
    EXPECT_EQ(point[11], "20");
    EXPECT_EQ(navne[12], "");

    // "Luk" with time left changes nothing.
    QTest::mouseClick(&knap("Annuller"), Qt::LeftButton);
    EXPECT_FALSE(genstartet());
    EXPECT_EQ(s.TotalScore, 20);
}

TEST_F(ScoreFormTest, NameFieldTakesTwentyFiveCharactersAndRefusesBlanks) {
    s.TotalScore = 10;
    s.MuligTotal = 10;
    s.RestTid = 0;
    vis();
    EXPECT_TRUE(navnefelt().isVisible());
    EXPECT_EQ(tekst("Label2"),
              tilQString("Hvis du vil ind på topscorerlisten, så skriv dit navn her:"_w));
    EXPECT_TRUE(navnefelt().hasFocus());

    QTest::keyClicks(&navnefelt(), QStringLiteral("   "));
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(tekst("Label2"), tilQString("Tryk på \"Luk\" hvis du ikke vil på topscorerlisten"_w));
    EXPECT_FALSE(genstartet());

    navnefelt().clear();
    const QString navn = tilQString("Søren Ærø Åsgård Kierkegård"_w); // 27 characters
    QTest::keyClicks(&navnefelt(), navn);
    EXPECT_EQ(navnefelt().text(), navn.left(25));
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.Topti[1].Navn, Tekst<100>("Søren Ærø Åsgård Kierkeg"_w + "å"_w));
    EXPECT_EQ(s.Topti[1].Point, 10);
    EXPECT_TRUE(genstartet());
    EXPECT_EQ(s.TotalScore, 0);
}

TEST_F(ScoreFormTest, ReactivationEmptiesAHalfTypedName) {
    s.TotalScore = 10;
    s.MuligTotal = 10;
    vis();
    QTest::keyClicks(&navnefelt(), QStringLiteral("Id"));
    f.vedAktivering();
    EXPECT_EQ(navnefelt().text(), "");
}

TEST_F(ScoreFormTest, HelpButtonOpensTheTopTenTopic) {
    vis();
    QTest::mouseClick(&knap("Hlp"), Qt::LeftButton);
    EXPECT_EQ(hjaelp, "topscore");
    EXPECT_TRUE(f.isVisible());
}

} // namespace
