// "Resultater" > "Mine fejl" as the student uses it: a training is played
// through the training model on compounds of a fixed list, the menu item
// opens the real window, a compound is chosen and shown large, and "Øv dem
// igen" starts the practise round. The hints are the check's own for these
// answers. At a training's end the window comes with the top-ten dialog:
// beside it where the screen holds both, else when it is closed.
#include "dialogs/MineFejl.h"
#include "common/Aktiveringsvagt.h"
#include "common/Placering.h"
#include "dialogs/ScoreForm.h"
#include "dialogs/StortStof.h"
#include "evaluation/Stofbygger.h"
#include "gui/SvarendeDialoger.h"
#include "mainwindow/GrundForm.h"
#include "mainwindow/Resultatmenu.h"
#include "state/Windows1252.h"
#include "training/Traening.h"
#include "training/Visningsposter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace vexa::test {
namespace {

Stofpost medFireTilladte(Stofpost p) {
    p.AntalTilladte = 4;
    return p;
}

const Stofpost DimethylButan =
    medFireTilladte(lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Methyl}, {3, Kode::Methyl}}));
const Stofpost MethylPropan = medFireTilladte(lavPost(Klasse::Alkan, 3, 0, 0, {{2, Kode::Methyl}}));
/// A butane with an ethyl group on 2, which the name builder makes
/// 3-methylpentan.
Stofpost ethylButan() {
    Stofpost p = medFireTilladte(lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Ethyl}}));
    p.Startforlaengelse = 1;
    return p;
}

/// A main window with the results menu over a training whose tasks are the
/// compounds of `stoffer` in turn.
struct Fixtur {
    Fixtur() {
        StartTrin(s, 1, "");
        t.start();
        hoved.menuBar()->addMenu(&menu.menu());
        hoved.show();
        QApplication::setActiveWindow(&hoved);
    }
    std::vector<Stofpost> stoffer{DimethylButan, MethylPropan, ethylButan(), DimethylButan};
    std::size_t stillet = 0;
    VexaAlment s;
    Hovedpost h;
    Traening t{s, h, [this](VexaAlment& st) { st.Stof = stoffer[stillet++ % stoffer.size()]; }};
    QMainWindow hoved;
    int nulstillinger = 0;
    app::Aktiveringsvagt vagt{hoved, Vindue::Hovedvindue, [this] {
                                  ++nulstillinger;
                                  t.hovedvindueAktiveret();
                              }};
    tegning::Skaermtilpasning tilpasning = tegning::VaelgSkaermtilpasning(1280, 1024);
    app::Resultatmenu menu{hoved, t, vagt, tilpasning};

    void svar(const char* tekst) { t.testSvar(fraUtf8(tekst)); }

    /// Four tasks: 2,3-dimethylbutan wrong three times, 2-methylpropan
    /// wrong once and stopped, 3-methylpentan left by "Nyt stof" after an
    /// empty answer, and 2,3-dimethylbutan again, right at the second try.
    void spilTraening() {
        t.nytStof();
        svar("2-methylbutan");
        svar("2,3-methylbutan");
        svar("23-dimethylbutan");
        t.nytStof();
        svar("2,2-methylpropan");
        t.stop();
        t.nytStof();
        svar("");
        t.nytStof();
        svar("2-methylbutan");
        svar("2,3-dimethylbutan");
    }

    app::MineFejl& aabnViaMenuen() {
        QAction* punkt = menu.menu().findChild<QAction*>(QStringLiteral("MineFejl1"));
        if (punkt == nullptr)
            for (QAction* a : menu.menu().actions())
                if (a->text() == QStringLiteral("Mine fejl"))
                    punkt = a;
        EXPECT_NE(punkt, nullptr);
        if (punkt != nullptr)
            punkt->trigger();
        return menu.vindue();
    }
};

QStringList raekker(const QTreeWidget& liste) {
    QStringList ud;
    for (int i = 0; i < liste.topLevelItemCount(); ++i)
        ud << liste.topLevelItem(i)->text(0) + QStringLiteral(" | ") +
                  liste.topLevelItem(i)->text(1);
    return ud;
}

QStringList raekker(const QListWidget& liste) {
    QStringList ud;
    for (int i = 0; i < liste.count(); ++i)
        ud << liste.item(i)->text();
    return ud;
}

TEST(MineFejl, TheMenuShowsTheHintsCountedAndTheCompoundsNotSolved) {
    Fixtur f;
    EXPECT_EQ(f.hoved.menuBar()->actions().front()->text(), QStringLiteral("&Resultater"));
    f.spilTraening();
    app::MineFejl& v = f.aabnViaMenuen();
    ASSERT_TRUE(v.isVisible());
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Mine fejl"));
    EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("Overskrift"))->text(),
              QStringLiteral("Denne træning: 4 opgaver, 1 løst."));
    EXPECT_EQ(raekker(*v.findChild<QTreeWidget*>(QStringLiteral("Fejlliste"))),
              QStringList({
                  QStringLiteral("2 | Du har overset en substituent"),
                  QStringLiteral("1 | Husk \"di\", \"tri\" osv. når samme substituent optræder "
                                 "flere gange"),
                  QStringLiteral("1 | Husk der skal \",\" mellem tallene"),
                  QStringLiteral("1 | Jeg tror du har fundet for mange substituenter"),
                  QStringLiteral("1 | Ingen pjat!"),
              }));
    auto* stoffer = v.findChild<QListWidget*>(QStringLiteral("Stofliste"));
    EXPECT_EQ(raekker(*stoffer), QStringList({
                                     QStringLiteral("2-methylpropan\n(ikke besvaret rigtigt)"),
                                     QStringLiteral("3-methylpentan\n(ikke besvaret rigtigt)"),
                                 }));
    EXPECT_TRUE(v.findChild<QLabel*>(QStringLiteral("VaelgTekst"))->isVisible());
    EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("VaelgTekst"))->text(),
              QStringLiteral("Vælg et stof for at se det stort."));
    EXPECT_TRUE(v.findChild<QPushButton*>(QStringLiteral("OevIgen"))->isEnabled());

    // One column narrow enough to stand beside the top-ten dialog (700
    // wide) on a screen 1280 pixels wide.
    EXPECT_LE(v.width(), 560);
    QApplication::processEvents();
    for (int i = 0; i < stoffer->count(); ++i) {
        SCOPED_TRACE(i);
        // Each row's picture is the formula at a readable size: the smallest
        // layout's atom font is 11 pixels high, and a chain of five or six
        // carbons needs no shrinking.
        const QList<QSize> stoerrelser = stoffer->item(i)->icon().availableSizes();
        ASSERT_EQ(stoerrelser.size(), 1);
        EXPECT_GT(stoerrelser.front().width(), 120);
        EXPECT_GT(stoerrelser.front().height(), 30);
        // The picture stands above the name, inside the list's width.
        const QRect rect = stoffer->visualItemRect(stoffer->item(i));
        EXPECT_GE(rect.height(),
                  stoerrelser.front().height() + 2 * stoffer->fontMetrics().height());
        EXPECT_LE(rect.right(), stoffer->viewport()->width());
    }
    if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
        v.grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/minefejl.png"));
}

TEST(MineFejl, ChoosingACompoundShowsItLargeUnderItsNameAndEscGoesBackToTheList) {
    Fixtur f;
    f.spilTraening();
    app::MineFejl& v = f.aabnViaMenuen();
    auto* stoffer = v.findChild<QListWidget*>(QStringLiteral("Stofliste"));
    auto* stort = v.findChild<app::StortStof*>(QStringLiteral("StortStof"));
    ASSERT_NE(stort, nullptr);
    EXPECT_FALSE(stort->isVisible());
    QApplication::processEvents();

    // A click on the second compound.
    QTest::mouseClick(stoffer->viewport(), Qt::LeftButton, {},
                      stoffer->visualItemRect(stoffer->item(1)).center());
    ASSERT_TRUE(stort->isVisible());
    EXPECT_EQ(stort->windowTitle(), QStringLiteral("3-methylpentan"));
    EXPECT_EQ(stort->findChild<QLabel*>(QStringLiteral("Navn"))->text(),
              QStringLiteral("3-methylpentan"));
    // The formula at the main window's size (its atom font 18 pixels high
    // on this screen), cut from the picture of 1250 x 810: wider and higher
    // than the list's picture of it, far smaller than the whole picture.
    const QPixmap billede = stort->findChild<QLabel*>(QStringLiteral("Billede"))->pixmap();
    ASSERT_FALSE(billede.isNull());
    const QSize lille = stoffer->item(1)->icon().availableSizes().front();
    EXPECT_GT(billede.width(), lille.width());
    EXPECT_GT(billede.height(), lille.height());
    EXPECT_LT(billede.width(), 700);
    EXPECT_LT(billede.height(), 400);
    // The list waits while the large view is open.
    EXPECT_TRUE(stort->isModal() || stort->windowModality() != Qt::NonModal);
    if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
        stort->grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/minefejl-stort.png"));

    // Esc closes it, and the list has the focus again.
    QTest::keyClick(stort, Qt::Key_Escape);
    EXPECT_FALSE(stort->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), stoffer);

    // Enter on the compound marked with the arrow keys.
    QTest::keyClick(stoffer, Qt::Key_Home);
    EXPECT_FALSE(stort->isVisible()) << "moving through the list only marks a compound";
    QTest::keyClick(stoffer, Qt::Key_Return);
    ASSERT_TRUE(stort->isVisible());
    EXPECT_EQ(stort->windowTitle(), QStringLiteral("2-methylpropan"));
    QTest::mouseClick(stort->findChild<QPushButton*>(QStringLiteral("Luk")), Qt::LeftButton);
    EXPECT_FALSE(stort->isVisible());
    EXPECT_TRUE(v.isVisible());

    // A double click.
    QTest::mouseDClick(stoffer->viewport(), Qt::LeftButton, {},
                       stoffer->visualItemRect(stoffer->item(1)).center());
    ASSERT_TRUE(stort->isVisible());
    EXPECT_EQ(stort->windowTitle(), QStringLiteral("3-methylpentan"));
    stort->close();
}

TEST(MineFejl, PractiseAgainStartsTheRoundInTheMainWindow) {
    Fixtur f;
    f.spilTraening();
    app::MineFejl& v = f.aabnViaMenuen();
    QApplication::processEvents();
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("OevIgen")), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(f.t.oevelseIgang());
    EXPECT_EQ(f.t.oevelseTilbage(), 2);
    EXPECT_EQ(f.t.opgave(), Opgavetilstand::Aaben);
    // The main window was reset for the return before the round posed its
    // compound, and the user's coming back does not wipe it.
    const int nulstillinger = f.nulstillinger;
    QTest::mouseClick(&f.hoved, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.nulstillinger, nulstillinger);
    ASSERT_TRUE(f.h.Billede.has_value());
    EXPECT_TRUE(f.h.SvarfeltVist);
    const NavneTekst navn = f.s.StofNavn;
    EXPECT_TRUE(tilUtf8(navn) == "2-methylpropan" || tilUtf8(navn) == "3-methylpentan");
}

TEST(MineFejl, NothingToPractiseAfterAFaultlessTraining) {
    Fixtur f;
    f.stoffer = {MethylPropan};
    f.t.nytStof();
    f.svar("2-methylpropan");
    app::MineFejl& v = f.aabnViaMenuen();
    EXPECT_EQ(raekker(*v.findChild<QTreeWidget*>(QStringLiteral("Fejlliste"))),
              QStringList({QStringLiteral(" | Ingen fejl.")}));
    EXPECT_EQ(raekker(*v.findChild<QListWidget*>(QStringLiteral("Stofliste"))),
              QStringList({QStringLiteral("Ingen - alle stoffer er løst.")}));
    EXPECT_FALSE(v.findChild<QLabel*>(QStringLiteral("VaelgTekst"))->isVisible());
    EXPECT_FALSE(v.findChild<QPushButton*>(QStringLiteral("OevIgen"))->isEnabled());
}

TEST(MineFejl, BesideTheTopTenDialogWhereTheScreenHoldsBoth) {
    // The frames as the program's windows have them (the top-ten dialog's
    // 700 x 475 and this window's 540 wide, with a title bar and a border),
    // and the room of a few screens.
    const QSize topti(702, 499);
    const QSize fejl(542, 724);
    struct Tilfaelde {
        const char* navn;
        QRect plads;
        std::optional<app::Sidestilling> par;
    };
    for (const auto& [navn, plads, par] : {
             // 702 + 8 + 542 = 1252 of 1280: 14 to either side; 724 of 1024
             // high: 150 above and below.
             Tilfaelde{"1280x1024", QRect(0, 0, 1280, 1024),
                       app::Sidestilling{QRect(14, 150, 702, 499), QRect(724, 150, 542, 724)}},
             // A task bar at the left and one at the top.
             Tilfaelde{"1280x1024 med paneler", QRect(20, 30, 1260, 994),
                       app::Sidestilling{QRect(24, 165, 702, 499), QRect(734, 165, 542, 724)}},
             Tilfaelde{"netop", QRect(0, 0, 1252, 724),
                       app::Sidestilling{QRect(0, 0, 702, 499), QRect(710, 0, 542, 724)}},
             Tilfaelde{"en pixel for smal", QRect(0, 0, 1251, 1024), std::nullopt},
             Tilfaelde{"for lav", QRect(0, 0, 1280, 723), std::nullopt},
             Tilfaelde{"1024x768", QRect(0, 0, 1024, 768), std::nullopt},
             Tilfaelde{"800x600", QRect(0, 0, 800, 600), std::nullopt},
         }) {
        SCOPED_TRACE(navn);
        const auto fundet = app::sideOmSide(plads, topti, fejl, 8);
        ASSERT_EQ(fundet.has_value(), par.has_value());
        if (fundet) {
            EXPECT_EQ(fundet->venstre, par->venstre);
            EXPECT_EQ(fundet->hoejre, par->hoejre);
        }
    }
}

/// The program's main window on this test's screen (the offscreen
/// platform's, 800 pixels wide: too narrow for the top-ten dialog and this
/// window side by side), through a training that runs out.
struct ProgramFixtur {
    ProgramFixtur() {
        StartTrin(s, 4711, "/tmp");
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    app::MineFejl* minefejl() { return w.findChild<app::MineFejl*>(QStringLiteral("MineFejl")); }

    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    app::GrundForm w{s, d, QSize(800, 600)};
};

TEST(MineFejl, OnASmallScreenItComesWhenTheTopTenDialogIsClosed) {
    ProgramFixtur p;
    const QRect skaerm = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(skaerm.width(), 1252);
    // The first task from seed 4711 is 1-chlorhept-2-yn; three answers too
    // short to be a name, and the time runs out.
    p.w.NyClick();
    auto* svarfelt = p.w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    for (int i = 0; i < 3; ++i) {
        svarfelt->setText(QStringLiteral("x"));
        QTest::keyClick(svarfelt, Qt::Key_Return);
    }
    while (p.s.RestTid > 0)
        p.w.Timer1Timer();
    p.w.NyClick();
    app::ScoreForm& topti = p.w.scoreForm();
    ASSERT_TRUE(topti.isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(p.minefejl() == nullptr || !p.minefejl()->isVisible())
        << "it would cover the top-ten dialog";

    QTest::mouseClick(topti.findChild<QPushButton*>(QStringLiteral("Annuller")), Qt::LeftButton);
    EXPECT_FALSE(topti.isVisible());
    app::MineFejl* v = p.minefejl();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("Overskrift"))->text(),
              QStringLiteral("Forrige træning: 1 opgave, 0 løst."));
    EXPECT_EQ(raekker(*v->findChild<QTreeWidget*>(QStringLiteral("Fejlliste"))),
              QStringList({QStringLiteral("3 | Ingen pjat!")}));
    EXPECT_EQ(raekker(*v->findChild<QListWidget*>(QStringLiteral("Stofliste"))),
              QStringList({QStringLiteral("1-chlorhept-2-yn\n(tre forkerte svar)")}));
    // On the screen, all of it.
    EXPECT_TRUE(skaerm.contains(v->frameGeometry()))
        << v->frameGeometry().x() << "," << v->frameGeometry().y() << " "
        << v->frameGeometry().width() << "x" << v->frameGeometry().height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == v; }));
    // The next training waits while the window is read, and runs from the
    // full time once it is closed.
    EXPECT_FALSE(p.w.nedtaellingKoerer());
    EXPECT_EQ(p.w.findChild<QLabel*>(QStringLiteral("Panel5"))->text(), QStringLiteral("300"));
    v->close();
    EXPECT_TRUE(p.w.nedtaellingKoerer());
    EXPECT_EQ(p.s.RestTid, 300);

    // Closing the top-ten dialog in the middle of the next training brings
    // nothing.
    QTest::mouseClick(p.w.findChild<QPushButton*>(QStringLiteral("VisTabel")), Qt::LeftButton);
    ASSERT_TRUE(topti.isVisible());
    QTest::mouseClick(topti.findChild<QPushButton*>(QStringLiteral("Annuller")), Qt::LeftButton);
    EXPECT_FALSE(v->isVisible());
}

TEST(MineFejl, NotShownAtTheEndOfAFaultlessTraining) {
    ProgramFixtur p;
    p.w.NyClick();
    auto* svarfelt = p.w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    svarfelt->setText(QStringLiteral("1-chlorhept-2-yn"));
    QTest::keyClick(svarfelt, Qt::Key_Return);
    ASSERT_EQ(p.s.TotalScore, p.s.MuligTotal);
    while (p.s.RestTid > 0)
        p.w.Timer1Timer();
    p.w.NyClick();
    app::ScoreForm& topti = p.w.scoreForm();
    ASSERT_TRUE(topti.isVisible());
    QTest::mouseClick(topti.findChild<QPushButton*>(QStringLiteral("Annuller")), Qt::LeftButton);
    EXPECT_TRUE(p.minefejl() == nullptr || !p.minefejl()->isVisible());
}

} // namespace
} // namespace vexa::test
