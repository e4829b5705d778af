// "Resultater" > "Mine fejl" as the student uses it: a training is played
// through the program's main window on compounds of a fixed list, the item
// clicked in its menu bar opens the real window, a compound is chosen and shown large, and "Øv dem
// igen" starts the practise round. The hints are the check's own for these
// answers. At a training's end the window comes with the top-ten dialog:
// beside it where the screen holds both, else when it is closed.
#include "dialogs/MineFejl.h"
#include "common/Placering.h"
#include "dialogs/Loesningsvindue.h"
#include "dialogs/ScoreForm.h"
#include "dialogs/StortStof.h"
#include "drawing/feedback/DitNavnbillede.h"
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"
#include "mainwindow/GrundForm.h"
#include "state/Windows1252.h"
#include "training/Startstoffer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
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

/// A butane with an ethyl group on 2, which the name builder makes
/// 3-methylpentan.
Stofpost ethylButan() {
    Stofpost p = medFireTilladte(lavPost(Klasse::Alkan, 4, 0, 0, {{2, Kode::Ethyl}}));
    p.Startforlaengelse = 1;
    return p;
}

/// The program's main window over a training whose tasks are the compounds
/// of `stoffer` in turn, played through its buttons and answer field.
struct Fixtur {
    Fixtur() {
        StartTrin(s, 1, "");
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &w; }));
    }
    std::vector<Stofpost> stoffer{DimethylButan, MethylPropan, ethylButan(), DimethylButan};
    std::size_t stillet = 0;
    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    app::GrundForm w{s, d, QSize(1280, 1024),
                     [this](VexaAlment& st) { st.Stof = stoffer[stillet++ % stoffer.size()]; }};

    template <class T> T& felt(const char* navn) {
        T* p = w.findChild<T*>(QLatin1String(navn));
        if (p == nullptr)
            throw std::runtime_error(navn);
        return *p;
    }
    void klik(const char* knap) { QTest::mouseClick(&felt<QPushButton>(knap), Qt::LeftButton); }
    void nyt() { klik("Ny"); }
    /// Types `tekst` over the answer field's text and presses Enter.
    void svar(const char* tekst) {
        auto& svarfelt = felt<QLineEdit>("Edit1");
        QTest::keyClick(&svarfelt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&svarfelt, Qt::Key_Backspace);
        QTest::keyClicks(&svarfelt, QString::fromUtf8(tekst));
        QTest::keyClick(&svarfelt, Qt::Key_Return);
    }

    /// Four tasks: 2,3-dimethylbutan wrong three times, 2-methylpropan
    /// wrong once and stopped, 3-methylpentan left by "Nyt stof" after an
    /// empty answer, and 2,3-dimethylbutan again, right at the second try.
    void spilTraening() {
        nyt();
        svar("2-methylbutan");
        svar("2,3-methylbutan");
        svar("23-dimethylbutan");
        nyt();
        svar("2,2-methylpropan");
        klik("Stop_Kn");
        nyt();
        svar("");
        nyt();
        svar("2-methylbutan");
        svar("2,3-dimethylbutan");
    }

    /// "Resultater" > "Mine fejl" clicked in the menu bar.
    app::MineFejl& aabnViaMenuen() {
        const auto medTekst = [](const QList<QAction*>& punkter, const QString& tekst) {
            for (QAction* a : punkter)
                if (a->text() == tekst)
                    return a;
            throw std::runtime_error("no item " + tekst.toStdString());
        };
        QMenuBar* bjaelke = w.menuBar();
        QAction* resultater = medTekst(bjaelke->actions(), QStringLiteral("&Resultater"));
        QTest::mouseClick(bjaelke, Qt::LeftButton, {},
                          bjaelke->actionGeometry(resultater).center());
        QMenu* menu = resultater->menu();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* punkt = medTekst(menu->actions(), QStringLiteral("Mine fejl"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(punkt).center());
        return felt<app::MineFejl>("MineFejl");
    }
};

bool billedetErTomt(QWidget& grafikfelt) {
    const QImage b = grafikfelt.grab().toImage();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixelColor(x, y) != QColor(192, 192, 192))
                return false;
    return true;
}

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
    // Each wrong answer with what its name describes, as the main window
    // said it after that answer.
    auto* svar = v.findChild<QListWidget*>(QStringLiteral("Svarliste"));
    const QString mangler = QStringLiteral("Dit navn mangler en methylgruppe");
    const QString ingenTalord = QStringLiteral("Dit navn kan ikke læses fra tegn 5: Der står "
                                               "flere stedtal, men intet talord (di, tri ...) "
                                               "foran navnet");
    EXPECT_EQ(raekker(*svar),
              QStringList({
                  "Du skrev \"2-methylbutan\"\n" + mangler,
                  "Du skrev \"2,3-methylbutan\"\n" + ingenTalord,
                  QStringLiteral("Du skrev \"23-dimethylbutan\"\nDit navn kan ikke læses fra "
                                 "tegn 1: Stedtallet må her højst være 4"),
                  "Du skrev \"2,2-methylpropan\"\n" + ingenTalord,
                  QStringLiteral("Du skrev \"\"\nDit navn kan ikke læses fra tegn 1: Der står "
                                 "intet navn"),
                  "Du skrev \"2-methylbutan\"\n" + mangler,
              }));
    // The name of another compound is drawn beside the task's, the methyl
    // group it lacks marked on the task's; the others show the task's alone.
    const auto markerede = [](const QListWidgetItem* r) {
        const QImage b = r->icon().pixmap(r->icon().availableSizes().front()).toImage();
        const tegning::Farve f = tegning::Forskelsfarve();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixelColor(x, y) == QColor(f.r, f.g, f.b);
        return n;
    };
    EXPECT_GT(markerede(svar->item(0)), 30);
    EXPECT_EQ(markerede(svar->item(1)), 0);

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
    auto* luk = stort->findChild<QPushButton*>(QStringLiteral("Luk"));
    EXPECT_EQ(luk->text(), QStringLiteral("Luk"));
    QTest::mouseClick(luk, Qt::LeftButton);
    EXPECT_FALSE(stort->isVisible());
    EXPECT_TRUE(v.isVisible());

    // A double click.
    QTest::mouseDClick(stoffer->viewport(), Qt::LeftButton, {},
                       stoffer->visualItemRect(stoffer->item(1)).center());
    ASSERT_TRUE(stort->isVisible());
    EXPECT_EQ(stort->windowTitle(), QStringLiteral("3-methylpentan"));
    stort->close();
}

// From the large view, "Sådan findes navnet" works the name out on the
// compound whose parent chain runs through its drawn branch: the steps
// follow with "Næste trin", the arrow keys and End, and the last one leaves
// only "Forrige trin" and "Luk".
TEST(MineFejl, HowTheNameIsFoundStepsThroughTheSolutionOfTheCompoundShownLarge) {
    Fixtur f;
    f.spilTraening();
    app::MineFejl& v = f.aabnViaMenuen();
    auto* stoffer = v.findChild<QListWidget*>(QStringLiteral("Stofliste"));
    auto* stort = v.findChild<app::StortStof*>(QStringLiteral("StortStof"));
    QApplication::processEvents();
    QTest::mouseClick(stoffer->viewport(), Qt::LeftButton, {},
                      stoffer->visualItemRect(stoffer->item(1)).center());
    ASSERT_TRUE(stort->isVisible());
    auto* knap = stort->findChild<QPushButton*>(QStringLiteral("Loesning"));
    ASSERT_NE(knap, nullptr);
    EXPECT_EQ(knap->text(), QStringLiteral("Sådan findes navnet"));
    QTest::mouseClick(knap, Qt::LeftButton);

    auto* l = v.findChild<app::Loesningsvindue*>(QStringLiteral("Loesningsvindue"));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->isVisible());
    const auto tekst = [&](const char* navn) {
        return l->findChild<QLabel*>(QLatin1String(navn))->text();
    };
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Sådan findes navnet"));
    EXPECT_EQ(tekst("Navn"), QStringLiteral("3-methylpentan"));
    EXPECT_EQ(tekst("Taeller"), QStringLiteral("Trin 1 af 6"));
    EXPECT_EQ(tekst("Trintekst"),
              QStringLiteral("Stamkæden er den længste kæde af C-atomer: 5 C, stammen pent. Den "
                             "går ikke kun langs den vandrette kæde, men gennem en sidegren"));
    auto* forrige = l->findChild<QPushButton*>(QStringLiteral("Forrige"));
    auto* naeste = l->findChild<QPushButton*>(QStringLiteral("Naeste"));
    EXPECT_FALSE(forrige->isEnabled());
    QTest::mouseClick(naeste, Qt::LeftButton);
    EXPECT_EQ(tekst("Taeller"), QStringLiteral("Trin 2 af 6"));
    QTest::keyClick(l, Qt::Key_Right);
    EXPECT_EQ(tekst("Taeller"), QStringLiteral("Trin 3 af 6"));
    if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
        l->grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/loesning-nummerering.png"));
    QTest::keyClick(l, Qt::Key_End);
    EXPECT_EQ(tekst("Taeller"), QStringLiteral("Trin 6 af 6"));
    EXPECT_EQ(tekst("Trintekst"), QStringLiteral("3-methylpentan"));
    EXPECT_FALSE(naeste->isEnabled());
    EXPECT_TRUE(forrige->isEnabled());
    if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
        l->grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/loesning-navn.png"));
    QTest::keyClick(l, Qt::Key_Left);
    EXPECT_EQ(tekst("Taeller"), QStringLiteral("Trin 5 af 6"));
    QTest::mouseClick(l->findChild<QPushButton*>(QStringLiteral("Luk")), Qt::LeftButton);
    EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(stort->isVisible());
    stort->close();
}

TEST(MineFejl, PractiseAgainStartsTheRoundInTheMainWindow) {
    Fixtur f;
    f.spilTraening();
    app::MineFejl& v = f.aabnViaMenuen();
    QApplication::processEvents();
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("OevIgen")), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    // The round is on in the main window: its first compound drawn, the
    // answer field open, no points and no countdown.
    const auto& oevelse = f.felt<QLabel>("Oevelsesfelt");
    EXPECT_TRUE(oevelse.isVisible());
    EXPECT_EQ(oevelse.text(), QStringLiteral("Øv dem igen: 2 stoffer tilbage"));
    EXPECT_EQ(f.felt<QLabel>("Label4").text(), QStringLiteral("Mulig score: 0"));
    EXPECT_FALSE(f.w.nedtaellingKoerer());
    EXPECT_TRUE(f.felt<QPushButton>("OK_Kn").isEnabled());
    // The window was reset for the return before the round posed its
    // compound, and the student's coming back to it does not wipe it.
    f.w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f.w; }));
    QApplication::processEvents();
    EXPECT_TRUE(f.felt<QLineEdit>("Edit1").isVisible());
    EXPECT_FALSE(billedetErTomt(f.felt<QWidget>("Grafikfelt")));
    const std::string navn = tilUtf8(f.s.StofNavn);
    EXPECT_TRUE(navn == "2-methylpropan" || navn == "3-methylpentan") << navn;
}

TEST(MineFejl, NothingToPractiseAfterAFaultlessTraining) {
    Fixtur f;
    f.stoffer = {MethylPropan};
    f.nyt();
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
        StartTrin(s, 4711, mappe.start());
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    app::MineFejl* minefejl() { return w.findChild<app::MineFejl*>(QStringLiteral("MineFejl")); }

    testhjaelp::Testmappe mappe;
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
    QTest::mouseClick(p.w.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
    auto* svarfelt = p.w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(svarfelt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(svarfelt, QStringLiteral("x"));
        QTest::keyClick(svarfelt, Qt::Key_Return);
    }
    while (p.s.RestTid > 0)
        p.w.tik();
    p.w.nytStof();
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

// A training cut short by "Vis top10" and a name, after a hint and with a
// compound left unsolved, offers "Mine fejl" as one that ran out does; the
// new training waits while it is read.
TEST(MineFejl, OfferedAfterATrainingCutShortByAName) {
    ProgramFixtur p;
    QTest::mouseClick(p.w.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
    auto* svarfelt = p.w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QTest::keyClicks(svarfelt, QStringLiteral("1-chlorhept-3-yn"));
    QTest::keyClick(svarfelt, Qt::Key_Return);
    QTest::keyClick(svarfelt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(svarfelt, QStringLiteral("1-chlorhept-2-yn"));
    QTest::keyClick(svarfelt, Qt::Key_Return);
    ASSERT_EQ(p.s.TotalScore, 18);
    QTest::mouseClick(p.w.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        p.w.tik();
    QTest::mouseClick(p.w.findChild<QPushButton*>(QStringLiteral("VisTabel")), Qt::LeftButton);
    app::ScoreForm& topti = p.w.scoreForm();
    ASSERT_TRUE(topti.isVisible());
    QTest::keyClicks(topti.findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("Ida"));
    QTest::mouseClick(topti.findChild<QPushButton*>(QStringLiteral("OK_Knap")), Qt::LeftButton);
    EXPECT_FALSE(topti.isVisible());
    EXPECT_EQ(p.s.Topti[1].Navn, "Ida");

    app::MineFejl* v = p.minefejl();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("Overskrift"))->text(),
              QStringLiteral("Forrige træning: 2 opgaver, 1 løst."));
    EXPECT_EQ(v->findChild<QTreeWidget*>(QStringLiteral("Fejlliste"))->topLevelItemCount(), 1);
    EXPECT_EQ(v->findChild<QListWidget*>(QStringLiteral("Stofliste"))->count(), 1);
    EXPECT_FALSE(p.w.nedtaellingKoerer());
    EXPECT_EQ(p.s.RestTid, 300);
    v->close();
    EXPECT_TRUE(p.w.nedtaellingKoerer());
}

TEST(MineFejl, NotShownAtTheEndOfAFaultlessTraining) {
    ProgramFixtur p;
    QTest::mouseClick(p.w.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
    auto* svarfelt = p.w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QTest::keyClicks(svarfelt, QStringLiteral("1-chlorhept-2-yn"));
    QTest::keyClick(svarfelt, Qt::Key_Return);
    // All of the task's 35 points won.
    ASSERT_EQ(p.w.findChild<QLabel*>(QStringLiteral("Label6"))->text(),
              QStringLiteral("Total: 35"));
    while (p.s.RestTid > 0)
        p.w.tik();
    p.w.nytStof();
    app::ScoreForm& topti = p.w.scoreForm();
    ASSERT_TRUE(topti.isVisible());
    QTest::mouseClick(topti.findChild<QPushButton*>(QStringLiteral("Annuller")), Qt::LeftButton);
    EXPECT_TRUE(p.minefejl() == nullptr || !p.minefejl()->isVisible());
}

} // namespace
} // namespace vexa::test
