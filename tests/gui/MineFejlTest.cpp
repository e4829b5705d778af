// "Resultater" > "Mine fejl" as the student uses it: a training is played
// through the training model on compounds of a fixed list, the menu item
// opens the real window, a compound is chosen and "Øv dem igen" starts the
// practise round. The hints are the check's own for these answers.
#include "dialogs/MineFejl.h"
#include "common/Aktiveringsvagt.h"
#include "evaluation/Stofbygger.h"
#include "mainwindow/Resultatmenu.h"
#include "state/Windows1252.h"
#include "training/Traening.h"
#include "training/Visningsposter.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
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
    app::Aktiveringsvagt vagt{hoved, [this] {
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
    // Each row has its picture.
    for (int i = 0; i < stoffer->count(); ++i)
        EXPECT_FALSE(stoffer->item(i)->icon().isNull());
    EXPECT_TRUE(v.findChild<QPushButton*>(QStringLiteral("OevIgen"))->isEnabled());
}

TEST(MineFejl, ChoosingACompoundShowsItLarge) {
    Fixtur f;
    f.spilTraening();
    app::MineFejl& v = f.aabnViaMenuen();
    auto* stoffer = v.findChild<QListWidget*>(QStringLiteral("Stofliste"));
    auto* stort = v.findChild<QLabel*>(QStringLiteral("StortBillede"));
    auto* navn = v.findChild<QLabel*>(QStringLiteral("StortNavn"));
    EXPECT_EQ(stort->text(), QStringLiteral("Vælg et stof for at se det stort."));
    const QRect raekke = stoffer->visualItemRect(stoffer->item(1));
    QTest::mouseClick(stoffer->viewport(), Qt::LeftButton, {}, raekke.center());
    EXPECT_EQ(navn->text(), QStringLiteral("3-methylpentan"));
    // The large picture is the formula at the main window's size: larger
    // than the list's small one.
    ASSERT_FALSE(stort->pixmap().isNull());
    EXPECT_GT(stort->pixmap().height(), stoffer->iconSize().height());
    EXPECT_EQ(stort->pixmap().size(), app::Stofbillede(ethylButan(), f.tilpasning).size());
    if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER")) {
        QApplication::processEvents();
        v.grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/minefejl.png"));
    }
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
    EXPECT_FALSE(v.findChild<QPushButton*>(QStringLiteral("OevIgen"))->isEnabled());
}

} // namespace
} // namespace vexa::test
