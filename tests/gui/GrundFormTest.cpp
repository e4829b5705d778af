// Scenarios of the main window: posing tasks, answering them, the countdown,
// the end of a training, activation and the keys of the answer field.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "dialogs/Loesningsvindue.h"
#include "dialogs/ScoreForm.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/Hovedscenarier.h"
#include "training/Startstoffer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace vexa;
using namespace vexa::app;

namespace {

/// Brings `vindue` to the front as the window manager would, and waits until
/// the program has seen the focus arrive there.
void aktiver(QWidget& vindue) {
    vindue.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == vindue.windowHandle(); }));
}

class GrundFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartTrin(s, 4711, mappe.start());
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600));
        w->show();
        aktiver(*w);
    }
    /// The main window anew, its tasks posed by `kilde`.
    void nytVindue(Stofkilde kilde) {
        w.reset();
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600), std::move(kilde));
        w->show();
        aktiver(*w);
    }
    void TearDown() override { w.reset(); }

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

    /// Types `tekst` over what the answer field holds and presses Enter.
    void svar(const QString& tekst) {
        QTest::keyClick(&edit1(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit1(), Qt::Key_Backspace);
        QTest::keyClicks(&edit1(), tekst);
        QTest::keyClick(&edit1(), Qt::Key_Return);
    }
    /// A training played to its end: a task posed and answered with what
    /// `svaret` gives once it is posed, the countdown run out, and "Nyt stof"
    /// ends the training.
    template <class Svar> void spilTilEnde(Svar svaret) {
        QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
        svar(svaret());
        while (w->nedtaellingKoerer())
            w->tik();
        QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
        ASSERT_TRUE(w->scoreForm().isVisible());
    }
    void spilTilEnde(const QString& navn) {
        spilTilEnde([&navn] { return navn; });
    }
    /// `navn` typed into the top-ten dialog's name field, and Enter.
    void skrivPaaListen(const QString& navn) {
        aktiver(w->scoreForm());
        auto* felt = w->scoreForm().findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_TRUE(felt->isVisible());
        QTest::keyClicks(felt, navn);
        QTest::keyClick(felt, Qt::Key_Return);
        ASSERT_FALSE(w->scoreForm().isVisible());
    }
    /// A name entered in the top-ten dialog at the end of a training, as the
    /// student enters it.
    void navnPaaListen() {
        spilTilEnde([this] { return stofnavn(); });
        skrivPaaListen(QStringLiteral("Ida"));
    }
    /// The lines of one of the top-ten dialog's columns.
    QStringList toptiKolonne(const char* navn) {
        return w->scoreForm().findChild<QTextEdit*>(QLatin1String(navn))->toPlainText().split('\n');
    }
    bool billedetErTomt() {
        const QImage& b = felt<QWidget>("Grafikfelt").grab().toImage();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixelColor(x, y) != QColor(192, 192, 192))
                    return false;
        return true;
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    std::unique_ptr<GrundForm> w;
};

/// The model's main-window scenarios played on the real window: each action
/// done as the student does it (a click on the button, the answer typed into
/// the field and Enter, Insert in the field, another window in front and back),
/// and after each step what the window shows compared with the table.
class Hovedscenarie {
  public:
    Hovedscenarie() {
        StartTrin(s, 1, "");
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600), [this](VexaAlment& st) {
            st.Stof = stillet++ % 2 == 0 ? test::DimethylButan : test::MethylPropan;
        });
        w->show();
        aktiver(*w);
    }

    void udfoer(const test::Trin& trin) {
        using test::Handling;
        switch (trin.handling) {
        case Handling::Nyt:
            QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
            break;
        case Handling::Svar:
            if (svarfelt().isVisible()) {
                // The old answer selected and typed over.
                QTest::keyClick(&svarfelt(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(&svarfelt(), Qt::Key_Backspace);
                QTest::keyClicks(&svarfelt(), QString::fromUtf8(trin.tekst));
                QTest::keyClick(&svarfelt(), Qt::Key_Return);
            } else {
                // Nothing can be typed into the hidden field; OK checks it
                // empty, if it is enabled.
                if (knap("OK_Kn").isEnabled()) {
                    ASSERT_STREQ(trin.tekst, "");
                }
                QTest::mouseClick(&knap("OK_Kn"), Qt::LeftButton);
            }
            break;
        case Handling::Stop:
            QTest::mouseClick(&knap("Stop_Kn"), Qt::LeftButton);
            break;
        case Handling::Tik:
            // As the countdown's timer would: only while it runs.
            for (int i = 0; i < trin.antal; ++i)
                if (w->nedtaellingKoerer())
                    w->tik();
            break;
        case Handling::VisTop10:
            QTest::mouseClick(&knap("VisTabel"), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([this] {
                return QGuiApplication::focusWindow() == w->scoreForm().windowHandle();
            }));
            break;
        case Handling::Aktiveret:
            // Another window of the program in front first, unless one is:
            // the About box from the menu, closed as soon as it is up.
            if (QGuiApplication::focusWindow() == w->windowHandle()) {
                QTimer::singleShot(0, [] {
                    if (QWidget* boks = QApplication::activeModalWidget())
                        boks->close();
                });
                w->findChild<QAction*>(QStringLiteral("OmVEXANOMI"))->trigger();
            }
            aktiver(*w);
            break;
        case Handling::Skrivemaade:
            QTest::keyClick(&svarfelt(), Qt::Key_Insert);
            break;
        }
    }

    void sammenlign(const test::Trin& trin) {
        const auto tekst = [this](const char* navn) {
            return w->findChild<QLabel*>(QLatin1String(navn))->text();
        };
        EXPECT_EQ(tekst("Ros_Ris"), QString::fromUtf8(trin.rosRis));
        EXPECT_EQ(tekst("Ledetxt"), QString::fromUtf8(trin.ledetxt));
        EXPECT_EQ(tekst("Panel4"), QString::fromUtf8(trin.panel4));
        EXPECT_EQ(tekst("Panel5"), QString::fromUtf8(trin.panel5));
        EXPECT_EQ(tekst("Label4"), QString::fromUtf8(trin.label4));
        EXPECT_EQ(tekst("Label6"), QString::fromUtf8(trin.label6));
        EXPECT_EQ(knap("OK_Kn").isEnabled(), trin.ok);
        EXPECT_EQ(knap("Stop_Kn").isEnabled(), trin.stopKnap);
        EXPECT_EQ(svarfelt().isVisible(), trin.svarfelt);
        // The hidden field cannot hold the focus.
        if (trin.svarfelt || trin.fokus == Hovedfokus::NytStof) {
            QWidget* const fokus = trin.fokus == Hovedfokus::NytStof
                                       ? static_cast<QWidget*>(&knap("Ny"))
                                       : &svarfelt();
            EXPECT_EQ(w->focusWidget(), fokus);
        }
        // Where a wrong answer put the caret; after other steps it is where
        // the typing left it.
        if (trin.handling == test::Handling::Svar && trin.ok && trin.markoer >= 0) {
            EXPECT_EQ(svarfelt().cursorPosition(), trin.markoer);
        }
        EXPECT_EQ(w->nedtaellingKoerer(), trin.nedtaelling);
        EXPECT_EQ(w->scoreForm().isVisible(), trin.topti);
        EXPECT_EQ(s.Forsoeg, trin.forsoeg);
        EXPECT_EQ(s.MuligTotal, trin.muligTotal);
    }

  private:
    QPushButton& knap(const char* navn) { return *w->findChild<QPushButton*>(QLatin1String(navn)); }
    QLineEdit& svarfelt() { return *w->findChild<QLineEdit*>(QStringLiteral("Edit1")); }

    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    int stillet = 0;
    std::unique_ptr<GrundForm> w;
};

TEST(GrundFormScenarier, TheModelsScenariosThroughTheRealWindow) {
    for (const test::Scenarie& scenarie : test::Scenarier) {
        SCOPED_TRACE(scenarie.navn);
        Hovedscenarie h;
        int nummer = 0;
        for (const test::Trin& trin : scenarie.trin) {
            SCOPED_TRACE(::testing::Message() << "step " << ++nummer);
            h.udfoer(trin);
            h.sammenlign(trin);
        }
    }
}

const QString PaaNyOpgave = tilQString("Tryk <RETUR> for at få en ny opgave"_w);
/// The first task from seed 4711 is 1-chlorhept-2-yn: an alkyne with one chlor
/// group, on the start options worth (25 + 4 x 4 + 15 + 2 x 7) x 5 / 10 = 35. An
/// answer shorter than a third of its name gets this hint, with the fault at
/// its first character. A second task posed without a praise drawn in between
/// is but-1-yn, worth (25 + 16 + 15) / 2 = 28.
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
    EXPECT_EQ(s.MuligTotal, 35);
    EXPECT_EQ(etiket("Label4"), "Mulig score: 35");
    EXPECT_EQ(etiket("Ledetxt"),
              tilQString("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w));
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_TRUE(edit1().hasFocus());
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
    EXPECT_TRUE(knap("Stop_Kn").isEnabled());
    EXPECT_FALSE(billedetErTomt());

    svar(QStringLiteral("  1-CHLORHEPT-2-YN "));

    EXPECT_TRUE(s.Rigtigt);
    EXPECT_EQ(s.TotalScore, 35);
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_EQ(etiket("Label6"), "Total: 35");
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_TRUE(knap("Ny").hasFocus());
    EXPECT_EQ(etiket("Ledetxt"), PaaNyOpgave);
    EXPECT_NE(etiket("Ros_Ris"), ""); // the praise
    EXPECT_TRUE(edit1().isVisible()); // finished: the last answer stays

    // Enter on the focused "Nyt stof" poses the next task: after the praise
    // drew its word, cyclobutan, a cycloalkane without side groups, worth
    // (25 + 16 + 10) / 2 = 25.5, rounded to the even 26.
    QTest::keyClick(&knap("Ny"), Qt::Key_Return);
    EXPECT_TRUE(knap("OK_Kn").isEnabled());
    EXPECT_EQ(stofnavn(), "cyclobutan");
    EXPECT_EQ(etiket("Label4"), "Mulig score: 26");
    EXPECT_EQ(s.MuligTotal, 35 + 26);
}

TEST_F(GrundFormTest, LongNameLineIsCutAt140Characters) {
    // A dodecane with 22 side groups of ten kinds, every alkyl group too short
    // to make a longer chain. Numbered from the end whose carbon carries two
    // groups (1,1,2,2,... beats 1,2,2,...), the kinds in alphabetical order,
    // its name is 133 characters long: the line after the third wrong answer
    // has room for 7 characters of what follows it.
    const Stofpost dodecan =
        test::lavPost(Klasse::Alkan, 12, 0, 0,
                      {{1, Kode::Brom},     {1, Kode::Chlor},   {2, Kode::Iod},    {2, Kode::Nitro},
                       {3, Kode::Methyl},   {3, Kode::Brom},    {4, Kode::Ethyl},  {4, Kode::Chlor},
                       {5, Kode::Isobutyl}, {5, Kode::Iod},     {6, Kode::Butyl},  {6, Kode::Nitro},
                       {7, Kode::Propyl},   {7, Kode::Brom},    {8, Kode::Chlor},  {9, Kode::Ethyl},
                       {9, Kode::Iod},      {10, Kode::Methyl}, {10, Kode::Nitro}, {11, Kode::Brom},
                       {11, Kode::Chlor},   {12, Kode::Iod}});
    nytVindue([dodecan](VexaAlment& st) { st.Stof = dodecan; });
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        svar(QStringLiteral("xyz"));
    EXPECT_EQ(etiket("Ros_Ris"), "Stoffet er");
    EXPECT_EQ(etiket("Ledetxt"),
              QStringLiteral("1,3,7,11-tetrabrom-6-butyl-1,4,8,11-tetrachlor-4,9-diethyl-"
                             "2,5,9,12-tetraiod-5-isobutyl-3,10-dimethyl-2,6,10-trinitro-"
                             "7-propyldodecan  -  tr"));
}

// "Sådan findes navnet" from the main window, for a compound drawn as a
// butane with an ethyl branch, whose parent chain runs through that branch:
// offered after the third wrong answer, and opened at once by "Vis løsning",
// which gives the task up as "Stop" does. Reading it costs no time.
TEST_F(GrundFormTest, HowTheNameIsFoundAfterTheThirdWrongAnswerAndWhenTheTaskIsGivenUp) {
    Stofpost ethylbutan =
        test::medFireTilladte(test::lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Ethyl}}));
    ethylbutan.Startforlaengelse = 1;
    int stillet = 0;
    nytVindue([ethylbutan, stillet](VexaAlment& st) mutable {
        st.Stof = stillet++ % 2 == 0 ? ethylbutan : test::MethylPropan;
    });
    QPushButton& visLoesning = knap("VisLoesning_Kn");
    QPushButton& loesning = knap("Loesning_Kn");
    EXPECT_FALSE(visLoesning.isVisible());
    EXPECT_FALSE(loesning.isVisible());
    EXPECT_EQ(visLoesning.text(), tilQString("Vis løsning"_w));

    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    ASSERT_EQ(stofnavn(), "3-methylpentan");
    EXPECT_TRUE(visLoesning.isVisible());
    // In the picture's corner, clear of the button row and the message lines.
    const QRect billede = felt<QWidget>("Grafikfelt").geometry();
    EXPECT_TRUE(billede.contains(visLoesning.geometry())) << billede.width();
    EXPECT_GE(visLoesning.geometry().top(), 0);
    EXPECT_FALSE(visLoesning.geometry().intersects(felt<QLabel>("Ros_Ris").geometry()));
    for (int i = 0; i < 2; ++i) {
        svar(QStringLiteral("2-ethylbutan"));
        EXPECT_FALSE(loesning.isVisible()) << i;
        EXPECT_TRUE(visLoesning.isVisible()) << i;
    }
    svar(QStringLiteral("2-ethylbutan"));
    EXPECT_EQ(etiket("Ros_Ris"), "Stoffet er");
    EXPECT_FALSE(visLoesning.isVisible());
    ASSERT_TRUE(loesning.isVisible());
    EXPECT_EQ(loesning.text(), tilQString("Sådan findes navnet"_w));

    QTest::mouseClick(&loesning, Qt::LeftButton);
    auto* l = w->findChild<Loesningsvindue*>(QStringLiteral("Loesningsvindue"));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->isVisible());
    aktiver(*l);
    const auto tekst = [&](const char* navn) {
        return l->findChild<QLabel*>(QLatin1String(navn))->text();
    };
    EXPECT_EQ(tekst("Navn"), QStringLiteral("3-methylpentan"));
    EXPECT_EQ(tekst("Taeller"), QStringLiteral("Trin 1 af 6"));
    EXPECT_TRUE(tekst("Trintekst").contains(QStringLiteral("gennem en sidegren")));
    const std::int32_t tid = s.RestTid;
    w->tik();
    EXPECT_EQ(s.RestTid, tid) << "the countdown waits while the solution is read";
    QTest::keyClick(l, Qt::Key_End);
    EXPECT_EQ(tekst("Trintekst"), QStringLiteral("3-methylpentan"));
    QTest::mouseClick(l->findChild<QPushButton*>(QStringLiteral("Luk")), Qt::LeftButton);
    EXPECT_FALSE(l->isVisible());
    aktiver(*w);
    w->tik();
    EXPECT_EQ(s.RestTid, tid - 1);
    // Back in the main window the picture is cleared, and the offer with it.
    EXPECT_FALSE(loesning.isVisible());

    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    const std::int32_t total = s.TotalScore;
    ASSERT_TRUE(visLoesning.isVisible());
    QTest::mouseClick(&visLoesning, Qt::LeftButton);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(tekst("Navn"), QStringLiteral("2-methylpropan"));
    EXPECT_TRUE(tekst("Taeller").startsWith(QStringLiteral("Trin 1 af ")));
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_FALSE(w->nedtaellingKoerer());
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_EQ(s.TotalScore, total);
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    EXPECT_EQ(etiket("Ros_Ris"), "Stoffet er");
    EXPECT_EQ(etiket("Ledetxt"),
              tilQString("2-methylpropan  -  tryk <RETUR> for at få en ny opgave"_w));
    EXPECT_FALSE(visLoesning.isVisible());
    EXPECT_TRUE(loesning.isVisible());
    l->close();
    aktiver(*w);
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    EXPECT_TRUE(w->nedtaellingKoerer());
    EXPECT_TRUE(visLoesning.isVisible());
}

// The largest screen's layout keeps the button inside the picture too.
TEST(GrundFormLayout, GiveUpButtonSitsInThePictureCornerOnEveryScreenSize) {
    for (const QSize skaerm :
         {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(skaerm.width());
        testhjaelp::Testmappe mappe;
        VexaAlment s;
        StartTrin(s, 4711, mappe.start());
        testhjaelp::SvarendeDialoger d;
        GrundForm w(s, d, skaerm);
        w.show();
        aktiver(w);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
        const auto* knap = w.findChild<QPushButton*>(QStringLiteral("VisLoesning_Kn"));
        const QRect billede = w.findChild<QWidget*>(QStringLiteral("Grafikfelt"))->geometry();
        ASSERT_TRUE(knap->isVisible());
        if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
            w.grab().save(
                QString::fromLocal8Bit(mappe) +
                QStringLiteral("/vis-loesning-%1x%2.png").arg(skaerm.width()).arg(skaerm.height()));
        EXPECT_TRUE(billede.contains(knap->geometry()));
        EXPECT_GE(knap->geometry().top(), 0);
        EXPECT_GE(knap->width(), knap->fontMetrics().horizontalAdvance(knap->text()));
        for (const char* linje : {"Ros_Ris", "Ledetxt", "Edit1"})
            EXPECT_FALSE(knap->geometry().intersects(
                w.findChild<QWidget*>(QLatin1String(linje))->geometry()))
                << linje;
    }
}

// "Vis løsning" for a generated compound of each kind that draws differently
// (chains, rings, esters, benzene compounds), on each screen and on the
// condensed and the skeletal formula: every step marks its atoms (the name
// step its parts) in colour on the picture the student chose, and the window
// fits the screen.
TEST(GrundFormLoesning, EveryStepMarksItsAtomsForEachKindOnEveryScreen) {
    const std::uint8_t klasser[] = {Klasse::Alkan, Klasse::Cycloalkan, Klasse::Ester,
                                    Klasse::Benzen};
    for (const QSize skaerm : {QSize(800, 600), QSize(1366, 768), QSize(1920, 1080)})
        for (const std::uint8_t klasse : klasser) {
            std::vector<QImage> foersteTrin;
            for (const Formelart formel : {Formelart::Struktur, Formelart::Streg}) {
                SCOPED_TRACE(testing::Message() << skaerm.width() << " class " << int(klasse)
                                                << " formula " << int(formel));
                testhjaelp::Testmappe mappe;
                VexaAlment s;
                StartTrin(s, 4711, mappe.start());
                s.StofValg = static_cast<std::uint8_t>(17 + klasse);
                s.Niveau = 4;
                s.Formel = formel;
                testhjaelp::SvarendeDialoger d;
                GrundForm w(s, d, skaerm);
                w.show();
                aktiver(w);
                QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
                QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("VisLoesning_Kn")),
                                  Qt::LeftButton);
                auto* l = w.findChild<Loesningsvindue*>(QStringLiteral("Loesningsvindue"));
                ASSERT_NE(l, nullptr);
                ASSERT_TRUE(l->isVisible());
                EXPECT_LE(l->frameGeometry().width(), skaerm.width());
                EXPECT_LE(l->frameGeometry().height(), skaerm.height());
                for (int trin = 0; trin < l->antalTrin(); ++trin) {
                    SCOPED_TRACE(trin);
                    const QImage b =
                        l->findChild<QLabel*>(QStringLiteral("Billede"))->pixmap().toImage();
                    if (trin == 0)
                        foersteTrin.push_back(b);
                    int farvede = 0;
                    for (int y = 0; y < b.height(); y += 2)
                        for (int x = 0; x < b.width(); x += 2) {
                            const QColor c = b.pixelColor(x, y);
                            farvede += std::max({c.red(), c.green(), c.blue()}) -
                                           std::min({c.red(), c.green(), c.blue()}) >
                                       60;
                        }
                    EXPECT_GT(farvede, 20) << tilUtf8(s.StofNavn);
                    // The step's sentence is read whole, however many lines it takes.
                    const auto* tekst = l->findChild<QLabel*>(QStringLiteral("Trintekst"));
                    EXPECT_GE(tekst->height(), tekst->heightForWidth(tekst->width()))
                        << tekst->text().toStdString();
                    if (const char* mappeSti = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
                        l->grab().save(QString::fromLocal8Bit(mappeSti) +
                                       QStringLiteral("/loesning-%1-%2-%3x%4-trin%5.png")
                                           .arg(int(klasse))
                                           .arg(int(formel))
                                           .arg(skaerm.width())
                                           .arg(skaerm.height())
                                           .arg(trin + 1));
                    QTest::keyClick(l, Qt::Key_Right);
                }
                l->close();
            }
            // The condensed formula is marked, not the skeletal one in its place.
            ASSERT_EQ(foersteTrin.size(), 2u);
            EXPECT_NE(foersteTrin[0], foersteTrin[1]);
        }
}

TEST_F(GrundFormTest, CaretLandsAtTheFaultAndTheFieldKeepsTheFocus) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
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
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    ASSERT_EQ(stofnavn(), "but-1-yn");
    svar(QStringLiteral("  but-2-yn"));
    EXPECT_EQ(edit1().cursorPosition(), 6);
    // Past 74 leading blanks the caret goes to the start.
    svar(QString(80, ' ') + QStringLiteral("x"));
    EXPECT_EQ(edit1().cursorPosition(), 0);
}

TEST_F(GrundFormTest, StopForfeitsTheTaskButKeepsTheTraining) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    w->tik();
    QTest::keyClick(&edit1(), Qt::Key_Escape); // Esc works "Stop"
    EXPECT_EQ(s.MuligScore, 0);
    EXPECT_EQ(s.MuligTotal, 35);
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
    QTest::keyClick(&knap("Ny"), Qt::Key_Return);
    EXPECT_TRUE(w->nedtaellingKoerer());
    EXPECT_EQ(s.RestTid, 299);
    EXPECT_EQ(etiket("Panel5"), "299");
    EXPECT_EQ(stofnavn(), "but-1-yn");
    EXPECT_EQ(s.MuligTotal, 35 + 28);
}

TEST_F(GrundFormTest, CountdownEndKeepsTheTaskAndNextTaskEndsTheTraining) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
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
    svar(QStringLiteral("1-chlorhept-2-yn"));
    EXPECT_EQ(s.TotalScore, 35);
    EXPECT_EQ(etiket("Label6"), "Total: 35");

    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    EXPECT_FALSE(felt<QLabel>("Meddelelse").isVisible());
    EXPECT_TRUE(w->scoreForm().isVisible());
    EXPECT_FALSE(w->scoreForm().isModal());
    EXPECT_FALSE(knap("OK_Kn").isEnabled());
    EXPECT_FALSE(knap("Stop_Kn").isEnabled());
    EXPECT_EQ(s.MuligTotal, 35); // no new task was posed
}

TEST_F(GrundFormTest, NamesEnteredAfterTrainingsRestartThemAndFillTheList) {
    struct Spillet {
        const char* svar;
        const char* resultat;
        const char* navn;
        const char* plads;
    };
    const Spillet traeninger[] = {
        // 1-chlorhept-2-yn named at once: 35 of 35 points, first on the
        // empty list.
        {"1-chlorhept-2-yn", "Du scorede i alt 35 point ud af 35 mulige. Det svarer til 100.0%",
         "Bo", "Du kom på plads 1 på topscorerlisten"},
        // The praise drew its word, so cyclobutan: 26 points, below the 35;
        // the blanks around the name are not kept.
        {"cyclobutan", "Du scorede i alt 26 point ud af 26 mulige. Det svarer til 100.0%",
         "  Ida  ", "Du kom på plads 2 på topscorerlisten"},
    };
    ScoreForm& f = w->scoreForm();
    for (const Spillet& t : traeninger) {
        SCOPED_TRACE(t.svar);
        spilTilEnde(QString::fromUtf8(t.svar));
        aktiver(f);
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(), t.resultat);
        skrivPaaListen(QString::fromUtf8(t.navn));
        // A new training at the full time, its countdown running.
        EXPECT_EQ(etiket("Panel5"), "300");
        EXPECT_TRUE(w->nedtaellingKoerer());
        aktiver(*w);
        EXPECT_EQ(etiket("Label6"), "Total: 0");
        EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
        EXPECT_TRUE(felt<QLabel>("Meddelelse").isVisible());
        EXPECT_EQ(etiket("Meddelelse"), QString::fromUtf8(t.plads));
    }

    // "Vis top10" shows the list with both names.
    QTest::mouseClick(&knap("VisTabel"), Qt::LeftButton);
    aktiver(f);
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(), "Du har intet scoret.");
    const QStringList navne = toptiKolonne("Memo1");
    const QStringList point = toptiKolonne("Memo2");
    ASSERT_EQ(navne.size(), 13);
    ASSERT_EQ(point.size(), 13);
    EXPECT_EQ(navne.mid(2, 3), (QStringList{"Bo", "Ida", ""}));
    EXPECT_EQ(point.mid(2, 3), (QStringList{"35", "26", "0"}));
}

TEST_F(GrundFormTest, CloseAfterShowTopTenWithTimeLeftKeepsTheTraining) {
    // 35 points won, and the next task, cyclobutan, open at 26.
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    svar(QStringLiteral("1-chlorhept-2-yn"));
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    w->tik();
    ASSERT_EQ(etiket("Label4"), "Mulig score: 26");
    QTest::mouseClick(&knap("VisTabel"), Qt::LeftButton);
    ScoreForm& f = w->scoreForm();
    aktiver(f);
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              "Du scorede i alt 35 point ud af 61 mulige. Det svarer til  57.4%");
    // The open task was broken off.
    EXPECT_FALSE(w->nedtaellingKoerer());
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");

    QTest::keyClick(&f, Qt::Key_Escape); // Esc works "Luk"
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(etiket("Panel5"), "299");
    EXPECT_EQ(etiket("Label6"), "Total: 35");
    EXPECT_FALSE(w->nedtaellingKoerer());
}

TEST_F(GrundFormTest, ReturnFromAnotherWindowClearsPictureAndAnswer) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    QTest::keyClicks(&edit1(), QStringLiteral("halvskrevet"));
    ASSERT_FALSE(billedetErTomt());

    // The About box from the menu; closed as soon as it is up.
    QTimer::singleShot(0, [] {
        if (QWidget* boks = QApplication::activeModalWidget())
            boks->close();
    });
    w->findChild<QAction*>(QStringLiteral("OmVEXANOMI"))->trigger();
    aktiver(*w);

    EXPECT_TRUE(billedetErTomt());
    EXPECT_FALSE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "");
    EXPECT_EQ(etiket("Ledetxt"), "");
    EXPECT_TRUE(knap("OK_Kn").isEnabled()); // the task stays open
    EXPECT_EQ(etiket("Label4"), "Mulig score: 35");
    // The notice line says why the window is blank.
    const auto& meddelelse = *w->findChild<QLabel*>(QStringLiteral("Meddelelse"));
    EXPECT_TRUE(meddelelse.isVisible());
    EXPECT_EQ(meddelelse.text(), tilQString("Formlen blev skjult, da du skiftede vindue – tryk "
                                            "Nyt stof"_w));

    // Enter works the focused "Nyt stof": the open task is given up and a
    // new one is posed and drawn.
    QTest::keyClick(&knap("Ny"), Qt::Key_Return);
    EXPECT_EQ(stofnavn(), "but-1-yn");
    EXPECT_EQ(etiket("Label4"), "Mulig score: 28");
    EXPECT_EQ(s.Forsoeg, 0);
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_TRUE(edit1().hasFocus());
    EXPECT_FALSE(billedetErTomt());
    EXPECT_EQ(etiket("Ledetxt"),
              tilQString("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"_w));
    EXPECT_FALSE(meddelelse.isVisible());
}

TEST_F(GrundFormTest, ReturnFromAnotherApplicationKeepsEverything) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    QTest::keyClicks(&edit1(), QStringLiteral("halvskrevet"));
    // The focus leaves the program and comes back to the same window.
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(w->windowHandle());
    EXPECT_FALSE(billedetErTomt());
    EXPECT_TRUE(edit1().isVisible());
    EXPECT_EQ(edit1().text(), "halvskrevet");
}

TEST_F(GrundFormTest, InsertTogglesTheModeAndOverwriteReplaces) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    QTest::keyClick(&edit1(), Qt::Key_Insert);
    EXPECT_FALSE(s.Indsaet);
    EXPECT_EQ(etiket("Panel4"), "Overskriv");
    // At the end nothing is overwritten.
    QTest::keyClicks(&edit1(), QStringLiteral("abc"));
    EXPECT_EQ(edit1().text(), "abc");
    QTest::keyClick(&edit1(), Qt::Key_Home);
    QTest::keyClicks(&edit1(), QStringLiteral("x"));
    EXPECT_EQ(edit1().text(), "xbc");
    QTest::keyClick(&edit1(), Qt::Key_End);
    QTest::keyClicks(&edit1(), QStringLiteral("d"));
    EXPECT_EQ(edit1().text(), "xbcd");

    QTest::keyClick(&edit1(), Qt::Key_Insert);
    EXPECT_TRUE(s.Indsaet);
    EXPECT_EQ(etiket("Panel4"), tilQString("Indsæt"_w));
    QTest::keyClick(&edit1(), Qt::Key_Home);
    QTest::keyClicks(&edit1(), QStringLiteral("y"));
    EXPECT_EQ(edit1().text(), "yxbcd");
}

TEST_F(GrundFormTest, TypingOverASelectionReplacesItInBothModes) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    /// Selects `antal` characters from `fra` with the arrow keys.
    const auto marker = [this](int fra, int antal) {
        QTest::keyClick(&edit1(), Qt::Key_Home);
        for (int i = 0; i < fra; ++i)
            QTest::keyClick(&edit1(), Qt::Key_Right);
        for (int i = 0; i < antal; ++i)
            QTest::keyClick(&edit1(), Qt::Key_Right, Qt::ShiftModifier);
    };
    for (const bool indsaet : {false, true}) {
        SCOPED_TRACE(indsaet ? "Indsæt" : "Overskriv");
        if (s.Indsaet != indsaet)
            QTest::keyClick(&edit1(), Qt::Key_Insert);
        QTest::keyClicks(&edit1(), QStringLiteral("heptane"));
        QTest::keyClick(&edit1(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit1(), QStringLiteral("x"));
        EXPECT_EQ(edit1().text(), "x");
        // A selection in the middle typed over.
        QTest::keyClick(&edit1(), Qt::Key_Backspace);
        QTest::keyClicks(&edit1(), QStringLiteral("heptane"));
        marker(1, 3);
        QTest::keyClicks(&edit1(), QStringLiteral("x"));
        EXPECT_EQ(edit1().text(), "hxane");
        // Backspace takes the selection only.
        marker(2, 2);
        QTest::keyClick(&edit1(), Qt::Key_Backspace);
        EXPECT_EQ(edit1().text(), "hxe");
        QTest::keyClick(&edit1(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit1(), Qt::Key_Backspace);
    }
}

TEST_F(GrundFormTest, ExitQuestion) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    const VexaAlment foer = s;
    d.svarJa = false;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0], tilQString("Dette vil afbryde programmet. Vil du stoppe, tryk <Ja>, "
                                       "vil du fortsætte, tryk <Nej>"_w));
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
                   "Dette vil afbryde programmet. Vil du stoppe, tryk <Ja>, vil du fortsætte, "
                   "tryk <Nej>"_w);
    const QString sti = mappe.fil(QStringLiteral("afslut.org"));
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
}

TEST_F(GrundFormTest, ExitAfterTheListWasSavedOrWithYesAsksAsBefore) {
    const QString sti = mappe.fil(QStringLiteral("gemt.org"));
    navnPaaListen();
    d.gemSti = sti;
    w->findChild<QAction*>(QStringLiteral("GemScorefil1"))->trigger();
    ASSERT_TRUE(QFile::exists(sti));
    d.svarJa = false;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0], tilQString("Dette vil afbryde programmet. Vil du stoppe, tryk <Ja>, "
                                       "vil du fortsætte, tryk <Nej>"_w));
    QFile::remove(sti);

    // Changed again, and Yes stops without saving.
    aktiver(*w);
    navnPaaListen();
    d.gemsvar = Dialogtjeneste::Gemsvar::Ja;
    QTest::mouseClick(&knap("Button1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFile::exists(sti));
}

TEST_F(GrundFormTest, MenuShortcutsOpenTheOverviewsWhereverTheFocusIs) {
    QTest::mouseClick(&knap("Ny"), Qt::LeftButton);
    const std::pair<QKeyCombination, const char*> genveje[] = {
        {Qt::CTRL | Qt::Key_F, "HjlpForm2"},
        {Qt::CTRL | Qt::Key_S, "hjlpForm1"},
    };
    for (const auto& [genvej, vindue] : genveje) {
        for (QWidget* fokus :
             {static_cast<QWidget*>(&edit1()), static_cast<QWidget*>(&knap("Ny"))}) {
            SCOPED_TRACE(vindue);
            fokus->setFocus();
            QString aabnet;
            QTimer::singleShot(0, [&aabnet] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    aabnet = dialog->objectName();
                    dialog->close();
                }
            });
            QTest::keyClick(fokus, genvej.key(), genvej.keyboardModifiers());
            EXPECT_EQ(aabnet, QLatin1String(vindue));
            aktiver(*w);
        }
    }
}

} // namespace
