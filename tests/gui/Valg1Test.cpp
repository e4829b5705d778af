#include "dialogs/Valg1.h"

#include "state/VexaAlment.h"
#include "training/Traening.h"
#include "training/Visningsposter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vexa;
using vexa::app::Valg1;

namespace {

class Valg1Test : public ::testing::Test {
  protected:
    Valg1Test() {
        StartTrin(s, 1, "/tmp");
        dialog = std::make_unique<Valg1>(
            traening, [this](const QString& emne) { emner.push_back(emne.toStdString()); });
    }

    QRadioButton& rb(int nr) { return barn<QRadioButton>(QStringLiteral("RB%1").arg(nr)); }
    QRadioButton& emne(const char* gruppe, int i) {
        return barn<QRadioButton>(QString::fromLatin1(gruppe) + QString::number(i));
    }
    QCheckBox& boks(int n) { return barn<QCheckBox>(QStringLiteral("Sidegruppe%1").arg(n)); }
    QPushButton& knap(const char* navn) { return barn<QPushButton>(QString::fromLatin1(navn)); }
    template <class W> W& barn(const QString& navn) {
        W* w = dialog->findChild<W*>(navn);
        if (!w)
            throw std::runtime_error("no control " + navn.toStdString());
        return *w;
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

    /// Whether the dialog started a new training: the main window's countdown
    /// was switched on (the training itself was never started).
    bool genstartet() const { return hoved.Nedtaelling; }

    VexaAlment s;
    Hovedpost hoved;
    Traening traening{s, hoved};
    std::vector<std::string> emner;
    std::unique_ptr<Valg1> dialog;
};

} // namespace

TEST_F(Valg1Test, FirstShowingShowsTheStartOptions) {
    dialog->show();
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
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Sæt startindstillinger"));
}

TEST_F(Valg1Test, ClassChoiceIsWrittenAtTheClick) {
    dialog->show();
    emne("Stofgruppe2", 0).click(); // only this class: cycloalkanes alone
    EXPECT_EQ(s.StofValg, 19);
    EXPECT_EQ(slaaetFra(), (std::set<int>{10, 11, 13}));
    rb(9).click();
    EXPECT_EQ(s.StofValg, 25);
    EXPECT_EQ(sorte(), std::set<int>{9});
    EXPECT_EQ(slaaetFra(), (std::set<int>{1, 2, 3, 12, 13}));

    emne("Stofgruppe2", 1).click();
    rb(12).click();
    EXPECT_EQ(s.StofValg, 11);
    EXPECT_EQ(sorte().size(), 12u);
    EXPECT_TRUE(slaaetFra().empty());

    // "Luk" keeps the class, it was written at the click.
    knap("Luk").click();
    EXPECT_EQ(s.StofValg, 11);
    EXPECT_FALSE(genstartet());
}

TEST_F(Valg1Test, ColouringAndEnablingFollowTheClassChoice) {
    struct Tilfaelde {
        int v;
        std::set<int> sorte, slaaetFra;
    };
    const Tilfaelde tilfaelde[] = {
        {0, {1}, {13}},
        {3, {1, 2, 3, 4}, {13}},
        {4, {1, 2, 3, 4, 5}, {}},
        {17, {1}, {13}},
        {18, {2}, {13}},
        {19, {3}, {10, 11, 13}},
        {20, {4}, {10, 11, 13}},
        {21, {5}, {}},
        {24, {8}, {}},
        {25, {9}, {1, 2, 3, 12, 13}},
        {26, {10}, {1, 2, 3, 12, 13}},
        {27, {11}, {}},
        {28, {12}, {}},
    };
    for (const auto& t : tilfaelde) {
        s.StofValg = static_cast<std::uint8_t>(t.v);
        dialog->vedAktivering();
        EXPECT_EQ(sorte(), t.sorte) << t.v;
        EXPECT_EQ(slaaetFra(), t.slaaetFra) << t.v;
        EXPECT_EQ(s.StofValg, t.v);
    }
    // A value never written: RB12 alone, and Amino keeps its state.
    s.StofValg = 4;
    dialog->vedAktivering();
    s.StofValg = 13;
    dialog->vedAktivering();
    EXPECT_TRUE(rb(12).isChecked());
    EXPECT_EQ(sorte(), std::set<int>{12});
    EXPECT_TRUE(boks(13).isEnabled());
}

TEST_F(Valg1Test, LevelFourShowsTheThirdItemAndTheThirdItemWritesFour) {
    s.Niveau = 4;
    dialog->show();
    EXPECT_TRUE(emne("Niveaugruppe", 2).isChecked());
    emne("Niveaugruppe", 1).click();
    knap("OK_Knap").click();
    EXPECT_EQ(s.Niveau, 2);
    dialog->show();
    emne("Niveaugruppe", 2).click();
    knap("OK_Knap").click();
    EXPECT_EQ(s.Niveau, 4);
}

TEST_F(Valg1Test, OkWithoutPointsRestartsTheCountEvenWithTheSameTime) {
    s.RestTid = 120;
    s.MuligTotal = 44;
    dialog->show();
    knap("OK_Knap").click();
    EXPECT_TRUE(genstartet());
    EXPECT_EQ(s.RestTid, 300);
    EXPECT_EQ(s.Tidsgraense, 300);
    EXPECT_EQ(s.MuligTotal, 0);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Valg1Test, OkWithPointsAndTheSameTimeKeepsTheTraining) {
    s.RestTid = 120;
    s.TotalScore = 50;
    s.MuligTotal = 80;
    dialog->show();
    emne("Niveaugruppe", 2).click();
    boks(1).click();
    boks(7).click();
    knap("OK_Knap").click();
    EXPECT_FALSE(genstartet());
    EXPECT_EQ(s.RestTid, 120);
    EXPECT_EQ(s.TotalScore, 50);
    EXPECT_EQ(s.MuligTotal, 80);
    EXPECT_EQ(s.Niveau, 4);
    EXPECT_FALSE(s.TilladteSidegrupper[1]);
    EXPECT_TRUE(s.TilladteSidegrupper[7]);
}

TEST_F(Valg1Test, OkWithPointsAndAnotherTimeStartsAfresh) {
    s.RestTid = 120;
    s.TotalScore = 50;
    s.MuligTotal = 80;
    s.MuligScore = 17;
    dialog->show();
    emne("Tidsgruppe", 2).click();
    knap("OK_Knap").click();
    EXPECT_TRUE(genstartet());
    EXPECT_EQ(s.Tidsgraense, 900);
    EXPECT_EQ(s.RestTid, 900);
    EXPECT_EQ(s.TotalScore, 0);
    EXPECT_EQ(s.MuligTotal, 0);
    // The open task wins nothing in the new training.
    EXPECT_EQ(s.MuligScore, 0);
}

TEST_F(Valg1Test, LukDiscardsLevelSideGroupsAndTime) {
    s.TotalScore = 5;
    s.RestTid = 99;
    dialog->show();
    emne("Niveaugruppe", 1).click();
    boks(5).click();
    emne("Tidsgruppe", 1).click();
    knap("Luk").click();
    EXPECT_EQ(s.Niveau, 1);
    EXPECT_FALSE(s.TilladteSidegrupper[5]);
    EXPECT_EQ(s.Tidsgraense, 300);
    EXPECT_EQ(s.RestTid, 99);
    EXPECT_FALSE(genstartet());
    EXPECT_FALSE(dialog->isVisible());
    // Shown again, the controls come from the state.
    dialog->show();
    EXPECT_TRUE(emne("Niveaugruppe", 0).isChecked());
    EXPECT_FALSE(boks(5).isChecked());
}

TEST_F(Valg1Test, DisabledButCheckedBoxIsStored) {
    s.StofValg = 17; // only alkanes: Amino is disabled
    s.TilladteSidegrupper[13] = true;
    dialog->show();
    ASSERT_FALSE(boks(13).isEnabled());
    EXPECT_TRUE(boks(13).isChecked());
    knap("OK_Knap").click();
    EXPECT_TRUE(s.TilladteSidegrupper[13]);
}

TEST_F(Valg1Test, HelpOpensTheTopicOfThePageInFront) {
    dialog->show();
    for (int side = 0; side < 4; ++side) {
        dialog->faneblade().setCurrentIndex(side);
        knap("Hlp_Kn").click();
    }
    EXPECT_EQ(emner, (std::vector<std::string>{"svaerhed", "stoftype", "sidegruppe", "tiden"}));
    EXPECT_TRUE(dialog->isVisible());
}

namespace {

// Every caption of the dialog is shown in full: with the fonts the dialog
// really gets, each radio button, check box, group box and label is at least
// as wide as its text needs, and lies inside its page.
TEST(Valg1Layout, EveryCaptionFitsOnItsPage) {
    VexaAlment s;
    StartTrin(s, 1, "/tmp");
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
