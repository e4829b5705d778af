#include "dialogs/Valg1.h"
#include "gui/Testmappe.h"

#include "generator/LavStof.h"
#include "gui/SvarendeDialoger.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "training/Startstoffer.h"
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::app;

namespace {

/// A click where the student clicks a radio button or check box: on its
/// indicator, which is inside the part of it that takes clicks however wide
/// its layout makes it.
void klik(QAbstractButton& knap) {
    QTest::mouseClick(&knap, Qt::LeftButton, {}, QPoint(knap.height() / 2, knap.height() / 2));
}

/// The student brings page `side` of the dialog to the front with its tab.
void visSide(Valg1& dialog, int side) {
    QTabBar& faner = *dialog.faneblade().tabBar();
    QTest::mouseClick(&faner, Qt::LeftButton, {}, faner.tabRect(side).center());
    ASSERT_EQ(dialog.faneblade().currentIndex(), side);
}

/// The controls of the dialog by their object names.
class Valg1Kontroller {
  public:
    Valg1& dialog() { return *dialog_; }
    QRadioButton& rb(int nr) { return barn<QRadioButton>(QStringLiteral("RB%1").arg(nr)); }
    QRadioButton& emne(const char* gruppe, int i) {
        return barn<QRadioButton>(QString::fromLatin1(gruppe) + QString::number(i));
    }
    QCheckBox& boks(int n) { return barn<QCheckBox>(QStringLiteral("Sidegruppe%1").arg(n)); }
    QPushButton& knap(const char* navn) { return barn<QPushButton>(QString::fromLatin1(navn)); }
    /// The class "kun denne" (mode 0) or "og ovenfor" (mode 1) chosen, as
    /// the student chooses it on its page.
    void vaelgKlasse(int tilstand, int nr) {
        visSide(dialog(), 1);
        klik(emne("Stofgruppe2", tilstand));
        klik(rb(nr));
    }

    bool sort(int nr) { return rb(nr).palette().color(QPalette::WindowText) == QColor(0, 0, 0); }
    bool graa(int nr) {
        return rb(nr).palette().color(QPalette::WindowText) == QColor(128, 128, 128);
    }
    std::set<int> sorte() {
        std::set<int> ud;
        for (int nr = 1; nr <= 12; ++nr) {
            EXPECT_TRUE(sort(nr) || graa(nr)) << nr;
            if (sort(nr))
                ud.insert(nr);
        }
        return ud;
    }
    std::set<int> slaaetFra() {
        std::set<int> ud;
        for (int n = 1; n <= 13; ++n)
            if (!boks(n).isEnabled())
                ud.insert(n);
        return ud;
    }

  protected:
    Valg1* dialog_ = nullptr;

  private:
    template <class W> W& barn(const QString& navn) {
        W* w = dialog_->findChild<W*>(navn);
        if (!w)
            throw std::runtime_error("no control " + navn.toStdString());
        return *w;
    }
};

class Valg1Test : public ::testing::Test, public Valg1Kontroller {
  protected:
    Valg1Test() {
        StartTrin(s, 1, mappe.start());
        eget_ = std::make_unique<Valg1>(
            traening, [this](const QString& emne) { emner.push_back(emne.toStdString()); });
        dialog_ = eget_.get();
    }

    /// Whether the dialog started a new training: the main window's countdown
    /// was switched on (the training itself was never started).
    bool genstartet() const { return hoved.Nedtaelling; }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    Hovedpost hoved;
    Traening traening{s, hoved};
    std::vector<std::string> emner;

  private:
    std::unique_ptr<Valg1> eget_;
};

} // namespace

TEST_F(Valg1Test, FirstShowingShowsTheStartOptions) {
    dialog().show();
    EXPECT_TRUE(rb(3).isChecked());
    EXPECT_TRUE(emne("Stofgruppe2", 1).isChecked());
    EXPECT_EQ(sorte(), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(slaaetFra(), std::set<int>{13});
    EXPECT_TRUE(emne("Niveaugruppe", 0).isChecked());
    EXPECT_TRUE(emne("Tidsgruppe", 0).isChecked());
    EXPECT_EQ(emne("Tidsgruppe", 0).text(), "5 minutter");
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(boks(n).isChecked(), n <= 4) << n;
    EXPECT_EQ(s.StofValg, 2); // showing writes nothing
    EXPECT_EQ(dialog().windowTitle(), QString::fromUtf8("Sæt startindstillinger"));
}

TEST_F(Valg1Test, ColouringEnablingAndTheChoiceFollowTheClicks) {
    struct Tilfaelde {
        int tilstand, nr; // mode 0 "kun denne", 1 "og ovenfor"; RB1..RB12
        std::set<int> sorte, slaaetFra;
        int stofValg;
    };
    const Tilfaelde tilfaelde[] = {
        {1, 1, {1}, {13}, 0},
        {1, 4, {1, 2, 3, 4}, {13}, 3},
        {1, 5, {1, 2, 3, 4, 5}, {}, 4},
        {1, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, 11},
        {0, 1, {1}, {13}, 17},
        {0, 2, {2}, {13}, 18},
        {0, 3, {3}, {10, 11, 13}, 19},
        {0, 4, {4}, {10, 11, 13}, 20},
        {0, 5, {5}, {}, 21},
        {0, 8, {8}, {}, 24},
        {0, 9, {9}, {1, 2, 3, 12, 13}, 25},
        {0, 10, {10}, {1, 2, 3, 12, 13}, 26},
        {0, 11, {11}, {}, 27},
        {0, 12, {12}, {}, 28},
    };
    dialog().show();
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(::testing::Message() << "mode " << t.tilstand << ", RB" << t.nr);
        vaelgKlasse(t.tilstand, t.nr);
        EXPECT_EQ(sorte(), t.sorte);
        EXPECT_EQ(slaaetFra(), t.slaaetFra);
        EXPECT_EQ(s.StofValg, t.stofValg);
    }
}

TEST_F(Valg1Test, AChoiceTheDialogNeverWritesShowsTheLastClass) {
    // Only something other than the dialog can leave 12..16 in the options:
    // RB12 alone is black, and the amino box keeps the state it had.
    s.StofValg = 4;
    dialog().show();
    ASSERT_TRUE(boks(13).isEnabled());
    dialog().hide();
    s.StofValg = 13;
    dialog().show();
    EXPECT_TRUE(rb(12).isChecked());
    EXPECT_EQ(sorte(), std::set<int>{12});
    EXPECT_TRUE(boks(13).isEnabled());
    EXPECT_EQ(s.StofValg, 13);
}

TEST_F(Valg1Test, DisabledButCheckedBoxIsStored) {
    dialog().show();
    // Carboxylic acids alone can carry an amino group: its box is enabled.
    vaelgKlasse(0, 8);
    visSide(dialog(), 2);
    klik(boks(13));
    ASSERT_TRUE(boks(13).isChecked());
    // Alkanes alone cannot; the box is disabled but keeps its mark.
    vaelgKlasse(0, 1);
    visSide(dialog(), 2);
    ASSERT_FALSE(boks(13).isEnabled());
    EXPECT_TRUE(boks(13).isChecked());
    QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(s.TilladteSidegrupper[13]);
    // Shown again, the box has its mark.
    dialog().show();
    EXPECT_TRUE(boks(13).isChecked());
}

TEST_F(Valg1Test, HelpOpensTheTopicOfThePageInFront) {
    dialog().show();
    for (int side = 0; side < 4; ++side) {
        visSide(dialog(), side);
        QTest::mouseClick(&knap("Hlp_Kn"), Qt::LeftButton);
    }
    EXPECT_EQ(emner, (std::vector<std::string>{"svaerhed", "stoftype", "sidegruppe", "tiden"}));
    EXPECT_TRUE(dialog().isVisible());
}

namespace {

/// The options dialog as the student reaches it: from the main window's menu,
/// over a training, whose next tasks show what the choices did.
class Valg1FraMenuen : public ::testing::Test, public Valg1Kontroller {
  protected:
    /// The tasks from the generator, or all the same compound from `kilde`.
    void aabn(Stofkilde kilde = LavStof) {
        StartTrin(s, 4711, mappe.start());
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600), std::move(kilde));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w->windowHandle(); }));
    }
    void TearDown() override { w.reset(); }

    /// "Sæt startbetingelser" from the menu; `valg` is what the student does
    /// in the dialog, and ends with OK or "Luk".
    void startbetingelser(const std::function<void()>& valg) {
        bool udfoert = false;
        QTimer::singleShot(0, [&] {
            dialog_ = qobject_cast<Valg1*>(QApplication::activeModalWidget());
            if (dialog_ == nullptr)
                return;
            valg();
            udfoert = true;
            // Whatever failed, the dialog must not stay open.
            if (dialog_->isVisible())
                dialog_->reject();
        });
        w->findChild<QAction*>(QStringLiteral("StStartbetingelser1"))->trigger();
        ASSERT_TRUE(udfoert);
    }

    QString etiket(const char* navn) { return w->findChild<QLabel*>(QLatin1String(navn))->text(); }
    QPushButton& hovedknap(const char* navn) {
        return *w->findChild<QPushButton*>(QLatin1String(navn));
    }
    QLineEdit& svarfelt() { return *w->findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    void svar(const QString& tekst) {
        QTest::keyClick(&svarfelt(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&svarfelt(), tekst);
        QTest::keyClick(&svarfelt(), Qt::Key_Return);
    }
    void nytStof() { QTest::mouseClick(&hovedknap("Ny"), Qt::LeftButton); }
    /// The name of the task just posed, as the student gets to see it: after
    /// three wrong answers.
    QString navnetVist() {
        for (int i = 0; i < 3; ++i)
            svar(QStringLiteral("x"));
        const QString linje = etiket("Ledetxt");
        return linje.left(linje.indexOf(QStringLiteral("  -  tryk")));
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    std::unique_ptr<GrundForm> w;
};

/// Every task posed from 2,3-dimethylbutan: worth (25 + 4 x 4 + 15 + 2 x 2 x 7)
/// x factor of the level x 30 / seconds, at the start 84 x 5 / 10 = 42.
void dimethylbutan(VexaAlment& st) {
    st.Stof = test::DimethylButan;
}

TEST_F(Valg1FraMenuen, TheClassesAndSideGroupsChosenAreThoseOfTheNextTasks) {
    aabn();
    // Ketones alone; "Luk" keeps the class, it was taken at the click.
    startbetingelser([this] {
        vaelgKlasse(0, 7);
        QTest::mouseClick(&knap("Luk"), Qt::LeftButton);
    });
    for (int i = 0; i < 4; ++i) {
        nytStof();
        const QString navn = navnetVist();
        EXPECT_TRUE(navn.endsWith(QStringLiteral("on"))) << navn.toStdString();
    }

    // Alkanes alone with bromine the only side group: every name is a chain
    // with at most bromine on it.
    startbetingelser([this] {
        vaelgKlasse(0, 1);
        visSide(dialog(), 2);
        for (int n : {2, 3, 4})
            klik(boks(n));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    const QRegularExpression alkan(QStringLiteral("^([0-9,]+-(di|tri|tetra|penta|hexa)?brom)?(meth|"
                                                  "eth|prop|but|pent|hex|hept|oct|non|dec)an$"));
    for (int i = 0; i < 6; ++i) {
        nytStof();
        const QString navn = navnetVist();
        EXPECT_TRUE(alkan.match(navn).hasMatch()) << navn.toStdString();
    }
}

TEST_F(Valg1FraMenuen, LevelAndTimeSetTheWorthOfTheNextTask) {
    aabn(dimethylbutan);
    // The hardest level, factor 10: 84 x 10 / 10.
    startbetingelser([this] {
        klik(emne("Niveaugruppe", 2));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    nytStof();
    EXPECT_EQ(etiket("Label4"), "Mulig score: 84");
    EXPECT_EQ(etiket("Panel5"), "300");

    // The middle level, factor 7, and 15 minutes: 84 x 7 x 30 / 900 = 19.6.
    startbetingelser([this] {
        // The hardest level is shown as the one in force.
        EXPECT_TRUE(emne("Niveaugruppe", 2).isChecked());
        klik(emne("Niveaugruppe", 1));
        visSide(dialog(), 3);
        klik(emne("Tidsgruppe", 2));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    EXPECT_EQ(etiket("Panel5"), "900");
    nytStof();
    EXPECT_EQ(etiket("Label4"), "Mulig score: 20");
}

TEST_F(Valg1FraMenuen, OkWithoutPointsRestartsTheCountEvenWithTheSameTime) {
    aabn(dimethylbutan);
    nytStof();
    for (int i = 0; i < 3; ++i)
        w->tik();
    ASSERT_EQ(etiket("Panel5"), "297");
    startbetingelser([this] { QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton); });
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(etiket("Panel5"), "300");
    EXPECT_TRUE(w->nedtaellingKoerer());
}

TEST_F(Valg1FraMenuen, OkWithPointsKeepsTheTrainingUnlessTheTimeChanged) {
    aabn(dimethylbutan);
    nytStof();
    svar(QStringLiteral("2,3-dimethylbutan"));
    for (int i = 0; i < 4; ++i)
        w->tik();
    ASSERT_EQ(etiket("Label6"), "Total: 42");

    // Another level with the same time: the training goes on, its next task
    // under the new level.
    startbetingelser([this] {
        klik(emne("Niveaugruppe", 2));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    EXPECT_EQ(etiket("Panel5"), "296");
    EXPECT_EQ(etiket("Label6"), "Total: 42");
    nytStof();
    EXPECT_EQ(etiket("Label4"), "Mulig score: 84");

    // Another time starts afresh; the open task wins nothing in the new one.
    startbetingelser([this] {
        visSide(dialog(), 3);
        klik(emne("Tidsgruppe", 1));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    EXPECT_EQ(etiket("Panel5"), "600");
    EXPECT_EQ(etiket("Label6"), "Total: 0");
    EXPECT_EQ(etiket("Label4"), "Mulig score: 0");
    svar(QStringLiteral("2,3-dimethylbutan"));
    EXPECT_EQ(etiket("Label6"), "Total: 0");
}

TEST_F(Valg1FraMenuen, LukDiscardsLevelSideGroupsAndTime) {
    aabn(dimethylbutan);
    w->tik();
    startbetingelser([this] {
        klik(emne("Niveaugruppe", 1));
        visSide(dialog(), 2);
        klik(boks(5));
        visSide(dialog(), 3);
        klik(emne("Tidsgruppe", 1));
        QTest::mouseClick(&knap("Luk"), Qt::LeftButton);
    });
    EXPECT_EQ(etiket("Panel5"), "299");
    nytStof();
    EXPECT_EQ(etiket("Label4"), "Mulig score: 42");
    // Shown again, the controls show the options in force.
    startbetingelser([this] {
        EXPECT_TRUE(emne("Niveaugruppe", 0).isChecked());
        EXPECT_FALSE(boks(5).isChecked());
        EXPECT_TRUE(emne("Tidsgruppe", 0).isChecked());
        QTest::keyClick(&dialog(), Qt::Key_Escape);
    });
    EXPECT_EQ(etiket("Panel5"), "299");
}

TEST_F(Valg1FraMenuen, TheTaskGroupChoosesWhatTheNextTasksAsk) {
    aabn(dimethylbutan);
    auto& bygger = w->byggerpanel();
    startbetingelser([this] {
        visSide(dialog(), 3);
        EXPECT_TRUE(emne("Opgavegruppe", 0).isChecked());
        EXPECT_EQ(emne("Opgavegruppe", 0).text(), "Navngiv formlen");
        EXPECT_EQ(emne("Opgavegruppe", 1).text(), "Tegn stoffet");
        EXPECT_EQ(emne("Opgavegruppe", 2).text(), "Skiftevis");
        klik(emne("Opgavegruppe", 1));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    EXPECT_EQ(s.Opgave, Opgaveart::Tegn);
    nytStof();
    EXPECT_TRUE(bygger.isVisible());
    EXPECT_FALSE(svarfelt().isVisible());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Opgavenavn"))->accessibleName(),
              "Tegn stoffet: 2,3-dimethylbutan");

    // Shown again it shows the choice in force; "Luk" keeps it.
    startbetingelser([this] {
        EXPECT_TRUE(emne("Opgavegruppe", 1).isChecked());
        visSide(dialog(), 3);
        klik(emne("Opgavegruppe", 2));
        QTest::mouseClick(&knap("Luk"), Qt::LeftButton);
    });
    EXPECT_EQ(s.Opgave, Opgaveart::Tegn);

    // Back to naming: the next task shows its formula and takes a name.
    startbetingelser([this] {
        klik(emne("Opgavegruppe", 0));
        QTest::mouseClick(&knap("OK_Knap"), Qt::LeftButton);
    });
    nytStof();
    EXPECT_FALSE(bygger.isVisible());
    EXPECT_TRUE(svarfelt().isVisible());
}

} // namespace

namespace {

// Every caption of the dialog is shown in full: with the fonts the dialog
// really gets, each radio button, check box, group box and label is at least
// as wide as its text needs, and lies inside its page.
TEST(Valg1Layout, EveryCaptionFitsOnItsPage) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    Hovedpost hoved;
    Traening traening(s, hoved);
    Valg1 dialog(traening, nullptr);
    dialog.show();
    QTabWidget& nb = dialog.faneblade();
    for (int i = 0; i < nb.count(); ++i) {
        nb.setCurrentIndex(i);
        QWidget* side = nb.widget(i);
        QApplication::processEvents();
        const QRect sideRamme = side->rect();
        for (QWidget* w : side->findChildren<QWidget*>()) {
            const auto* etiket = qobject_cast<QLabel*>(w);
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QGroupBox*>(w) && !etiket)
                continue;
            const std::string navn =
                nb.tabText(i).toStdString() + ": " +
                (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                 : qobject_cast<QGroupBox*>(w)     ? qobject_cast<QGroupBox*>(w)->title()
                                                   : etiket->text())
                    .toStdString();
            if (const auto* boks = qobject_cast<QGroupBox*>(w)) {
                // The title where the style draws it.
                QStyleOptionGroupBox valg;
                valg.initFrom(boks);
                valg.text = boks->title();
                valg.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect titel = boks->style()->subControlRect(QStyle::CC_GroupBox, &valg,
                                                                  QStyle::SC_GroupBoxLabel, boks);
                EXPECT_GE(titel.width(), boks->fontMetrics().horizontalAdvance(boks->title()))
                    << navn;
                EXPECT_TRUE(boks->rect().contains(titel)) << navn;
            } else if (etiket != nullptr && etiket->wordWrap()) {
                EXPECT_GE(w->height(), w->heightForWidth(w->width())) << navn;
            } else {
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << navn;
            }
            const QRect paaSiden(w->mapTo(side, QPoint(0, 0)), w->size());
            EXPECT_TRUE(sideRamme.contains(paaSiden)) << navn;
        }
    }
}

} // namespace
