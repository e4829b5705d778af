// "Tegn stoffet" through the main window on a real X server. On a screen of
// 1366 x 768 with the keyboard alone: a compound built with a mistake, the
// hint and the name of what was drawn read, a refusal heard, and the right
// drawing finished; and a whole "Skiftevis" training played to the top-ten
// list. On the smallest screen, 800 x 600, with the mouse: atoms clicked
// where the shared hit test finds them, the palette's buttons clicked, on the
// skeletal formula and on the condensed one, whose atoms are their texts. The
// compounds come in turn: 2,3-dimethylbutan, then 2-methylpropan.
#include "KlikGennemX.h"

#include "common/QtDialogtjeneste.h"
#include "dialogs/ScoreForm.h"
#include "gui/Testmappe.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "training/Startstoffer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::app;
using molekyle::Markering;
using testhjaelp::klikGennemX;

namespace {

class TegnStoffetPaaX : public ::testing::Test {
  protected:
    void start(Opgaveart art, Formelart formel = Formelart::Struktur) {
        StartTrin(s, 4711, mappe.start());
        s.Opgave = art;
        s.Formel = formel;
        w = std::make_unique<GrundForm>(
            s, dialoger, QGuiApplication::primaryScreen()->availableGeometry().size(),
            [this](VexaAlment& st) {
                st.Stof = stillet++ % 2 == 0 ? test::DimethylButan : test::MethylPropan;
            });
        w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        w->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 5000));
        QTest::qWait(300);
    }
    void TearDown() override {
        w.reset();
        QTest::qWait(100);
    }

    template <class T> T& felt(QWidget& vindue, const char* navn) {
        T* p = vindue.findChild<T*>(QLatin1String(navn));
        if (p == nullptr)
            throw std::runtime_error(navn);
        return *p;
    }
    QString tekst(const char* navn) { return felt<QLabel>(*w, navn).text(); }
    Byggerpanel& bygger() { return w->byggerpanel(); }

    /// A key pressed where the keyboard's focus is, as the student presses it.
    void tast(int key, Qt::KeyboardModifiers mod = {}) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr) << "nothing has the keyboard";
        QTest::keyClick(fokus, static_cast<Qt::Key>(key), mod);
        QTest::qWait(20);
    }
    void skriv(const QString& t) { QTest::keyClicks(QApplication::focusWidget(), t); }

    /// From the start choice with the keyboard: a chain of `antal`.
    void begyndKaede(int antal) {
        ASSERT_EQ(QApplication::focusWidget(), &felt<QComboBox>(bygger(), "Startvalg"));
        tast(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &felt<QSpinBox>(bygger(), "Antal"));
        tast(Qt::Key_A, Qt::ControlModifier);
        skriv(QString::number(antal));
        tast(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &felt<QPushButton>(bygger(), "Begynd"));
        tast(Qt::Key_Space);
        ASSERT_EQ(QApplication::focusWidget(), &bygger().laerred());
        ASSERT_EQ(bygger().markering(), Markering::atom(0)) << "C1 is selected";
    }

    /// The arrow that leads from the selected atom towards `atom`, as the
    /// student picks it looking at the picture; the selection must get there.
    void pilTil(int atom) {
        pilMod(atom);
        ASSERT_EQ(bygger().markering(), Markering::atom(atom));
    }
    /// The same, where the arrow may as well reach another atom near it.
    void pilMod(int atom) {
        const auto& b = bygger().billede();
        const Markering fra = bygger().markering();
        ASSERT_TRUE(fra.erAtom());
        const double dx = b.x(atom) - b.x(fra.indeks), dy = b.y(atom) - b.y(fra.indeks);
        const struct {
            int key, x, y;
        } pile[] = {{Qt::Key_Right, 1, 0},
                    {Qt::Key_Left, -1, 0},
                    {Qt::Key_Down, 0, 1},
                    {Qt::Key_Up, 0, -1}};
        int bedst = Qt::Key_Right;
        double bedstCos = -2;
        for (const auto& p : pile) {
            const double c = (dx * p.x + dy * p.y) / std::hypot(dx, dy);
            if (c > bedstCos) {
                bedstCos = c;
                bedst = p.key;
            }
        }
        tast(bedst);
    }

    void naesteOpgave() {
        QWidget* fokus = QApplication::focusWidget();
        // After a verdict "Nyt stof" has the focus, and Enter asks for the next.
        ASSERT_EQ(fokus, &felt<QPushButton>(*w, "Ny"));
        tast(Qt::Key_Return);
    }

    /// What a screen reader reads of the picture: the selection and the
    /// last change.
    QString sagt() { return bygger().laerred().accessibleDescription(); }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    QtDialogtjeneste dialoger;
    int stillet = 0;
    std::unique_ptr<GrundForm> w;
};

using TegnStoffet = TegnStoffetPaaX;

TEST_F(TegnStoffet, BuiltWithTheKeyboardAMistakeItsHintARefusalThenTheRightDrawing) {
    start(Opgaveart::Tegn);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    tast(Qt::Key_Return); // "Nyt stof" has the focus at the start
    ASSERT_TRUE(bygger().isVisible());
    EXPECT_EQ(felt<QLabel>(*w, "Opgavenavn").accessibleName(), "Tegn stoffet: 2,3-dimethylbutan");
    EXPECT_EQ(tekst("Label4"), "Mulig score: 42");
    EXPECT_FALSE(felt<QLineEdit>(*w, "Edit1").isVisible());

    begyndKaede(4);
    EXPECT_EQ(sagt(), "C1 markeret. Kæde med 4 carbonatomer");
    // One methyl, on C2: a methyl short.
    pilTil(1);
    tast(Qt::Key_M);
    EXPECT_EQ(felt<QLabel>(bygger(), "Byggerbesked").text(), "Methylgruppe sat på C2");
    EXPECT_EQ(sagt(), "C2 markeret. Methylgruppe sat på C2");
    tast(Qt::Key_Return);
    EXPECT_EQ(tekst("Ros_Ris"), "Der mangler en methylgruppe");
    EXPECT_EQ(tekst("Ledetxt"), "Det, du har tegnet, hedder 2-methylbutan");
    EXPECT_EQ(tekst("Label4"), "Mulig score: 21");
    EXPECT_EQ(QApplication::focusWidget(), &bygger().laerred()) << "she builds on";

    // C1 takes three methyls and refuses a fourth; undo takes them back.
    pilTil(0);
    for (int i = 0; i < 3; ++i)
        tast(Qt::Key_M);
    tast(Qt::Key_M);
    EXPECT_EQ(felt<QLabel>(bygger(), "Byggerbesked").text(),
              "C1 har ikke plads til en methylgruppe: et carbonatom har fire bindinger");
    EXPECT_EQ(felt<QLabel>(bygger(), "Byggerbesked").accessibleName(),
              "C1 har ikke plads til en methylgruppe: et carbonatom har fire bindinger");
    EXPECT_EQ(w->byggerpanel().billede().tegnet.size(), 8u);
    for (int i = 0; i < 3; ++i)
        tast(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->byggerpanel().billede().tegnet.size(), 5u);

    // A letter that stands for nothing on a carbon does nothing.
    tast(Qt::Key_Q);
    EXPECT_EQ(w->byggerpanel().billede().tegnet.size(), 5u);

    // Shift and an arrow choose a bond; 2 makes it double, undo single again.
    pilTil(1);
    const auto& bb = bygger().billede();
    tast(bb.x(2) > bb.x(1) ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(bygger().markering().erBinding());
    tast(Qt::Key_2);
    EXPECT_EQ(felt<QLabel>(bygger(), "Byggerbesked").text(), "Dobbeltbinding mellem C2 og C3");
    tast(Qt::Key_Z, Qt::ControlModifier);

    // A second methyl on C2, taken off again with Delete: C2 is selected.
    tast(bb.x(1) > bb.x(2) ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(bygger().markering(), Markering::atom(1));
    tast(Qt::Key_M);
    // Either methyl, splayed about C2, is the one the arrow reaches.
    pilMod(5);
    ASSERT_TRUE(bygger().markering() == Markering::atom(4) ||
                bygger().markering() == Markering::atom(5));
    tast(Qt::Key_Delete);
    EXPECT_EQ(felt<QLabel>(bygger(), "Byggerbesked").text(), "Fjernet: methylgruppe på C2");
    EXPECT_EQ(bygger().markering(), Markering::atom(1));
    EXPECT_EQ(bygger().billede().tegnet.size(), 5u);

    // The menu key offers the choices for C3; the ninth is the methyl.
    pilTil(2);
    tast(Qt::Key_Menu);
    QMenu& menu = bygger().valgmenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 5000));
    ASSERT_EQ(menu.actions().size(), 16);
    EXPECT_EQ(menu.actions()[8]->text(), "Methyl\tM");
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 5000));
    EXPECT_EQ(felt<QLabel>(bygger(), "Byggerbesked").text(), "Methylgruppe sat på C3");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == &bygger().laerred(); }, 5000));
    tast(Qt::Key_Return);
    EXPECT_EQ(tekst("Label6"), "Total: 21");
    EXPECT_EQ(tekst("Label4"), "Mulig score: 0");
    EXPECT_FALSE(felt<QPushButton>(*w, "OK_Kn").isEnabled());
    EXPECT_FALSE(felt<QPushButton>(bygger(), "Palet_M").isEnabled()) << "the task is over";
}

TEST_F(TegnStoffet, AWholeSkiftevisTrainingPlayedThroughTheWindow) {
    start(Opgaveart::Skiftevis);
    // 1: a name to give (2,3-dimethylbutan).
    tast(Qt::Key_Return);
    ASSERT_FALSE(bygger().isVisible());
    auto& svar = felt<QLineEdit>(*w, "Edit1");
    ASSERT_EQ(QApplication::focusWidget(), &svar);
    skriv(QStringLiteral("2,3-dimethylbutan"));
    tast(Qt::Key_Return);
    EXPECT_EQ(tekst("Label6"), "Total: 42");
    naesteOpgave();

    // 2: a drawing (2-methylpropan), wrong first: propane alone.
    ASSERT_TRUE(bygger().isVisible());
    EXPECT_EQ(felt<QLabel>(*w, "Opgavenavn").accessibleName(), "Tegn stoffet: 2-methylpropan");
    begyndKaede(3);
    tast(Qt::Key_Return);
    EXPECT_EQ(tekst("Ros_Ris"), "Der mangler en methylgruppe");
    EXPECT_EQ(tekst("Ledetxt"), "Det, du har tegnet, hedder propan");
    pilTil(1);
    tast(Qt::Key_M);
    tast(Qt::Key_Return);
    // Its 35 points halved: 17.5 to the even neighbour.
    const int efterTo = 42 + 18;
    EXPECT_EQ(s.TotalScore, efterTo);
    naesteOpgave();

    // 3: a name again, given up with Stop; 4: a drawing, given up three times.
    ASSERT_FALSE(bygger().isVisible());
    ASSERT_EQ(QApplication::focusWidget(), &svar);
    tast(Qt::Key_Escape);
    EXPECT_FALSE(felt<QPushButton>(*w, "OK_Kn").isEnabled());
    klikGennemX(felt<QPushButton>(*w, "Ny"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().isVisible(); }, 5000));
    EXPECT_EQ(felt<QLabel>(*w, "Opgavenavn").accessibleName(), "Tegn stoffet: 2-methylpropan");
    klikGennemX(felt<QPushButton>(bygger(), "Begynd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 3; }, 5000));
    for (int i = 0; i < 3; ++i)
        tast(Qt::Key_Return);
    EXPECT_EQ(tekst("Ros_Ris"), "Stoffet ser sådan ud");
    EXPECT_FALSE(bygger().isVisible()) << "the right molecule is shown in the picture";
    EXPECT_EQ(s.TotalScore, efterTo);

    // The time runs out; the next "Nyt stof" ends the training.
    while (s.RestTid > 0)
        w->tik();
    klikGennemX(felt<QPushButton>(*w, "Ny"));
    ScoreForm& topti = w->scoreForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return topti.isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::focusWindow() == topti.windowHandle(); }, 5000));
    auto& navn = felt<QLineEdit>(topti, "Edit1");
    QTest::keyClicks(&navn, QStringLiteral("Ida"));
    QTest::keyClick(&navn, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !topti.isVisible(); }, 5000));
    EXPECT_EQ(std::string(s.Topti[1].Navn.bytes()), "Ida");
    EXPECT_EQ(s.Topti[1].Point, efterTo);
}

using TegnStoffetMus = TegnStoffetPaaX;

TEST_F(TegnStoffetMus, AtomsAndThePaletteClickedOnTheSmallestScreen) {
    start(Opgaveart::Tegn, Formelart::Streg);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
    stillet = 1; // 2-methylpropan
    klikGennemX(felt<QPushButton>(*w, "Ny"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().isVisible(); }, 5000));
    auto& antal = felt<QSpinBox>(bygger(), "Antal");
    antal.setValue(3);
    klikGennemX(felt<QPushButton>(bygger(), "Begynd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 3; }, 5000));
    const auto klikAtom = [&](int atom, int forskydning) {
        const auto& b = bygger().billede();
        // A finger's breadth off the atom still hits it.
        klikGennemX(bygger().laerred(),
                    QPoint(static_cast<int>(std::lround(b.x(atom))) + forskydning,
                           static_cast<int>(std::lround(b.y(atom)))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bygger().markering() == Markering::atom(atom); }, 5000));
    };
    // A bromine on C1, which is wrong, and removed again.
    klikAtom(0, 0);
    klikGennemX(felt<QPushButton>(bygger(), "Palet_B"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 4; }, 5000));
    klikAtom(3, 15);
    EXPECT_TRUE(felt<QPushButton>(bygger(), "Palet_F").isEnabled());
    EXPECT_FALSE(felt<QPushButton>(bygger(), "Palet_M").isEnabled());
    klikGennemX(felt<QPushButton>(bygger(), "Palet_F"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 3; }, 5000));
    EXPECT_EQ(bygger().markering(), Markering::atom(0)) << "the carbon it hung on";

    // A click between the atoms selects the bond; it becomes double, then
    // single again.
    const auto& b = bygger().billede();
    klikGennemX(bygger().laerred(), QPoint(static_cast<int>((b.x(0) + b.x(1)) / 2),
                                           static_cast<int>((b.y(0) + b.y(1)) / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().markering().erBinding(); }, 5000));
    klikGennemX(felt<QPushButton>(bygger(), "Palet_2_binding"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return felt<QLabel>(bygger(), "Byggerbesked").text().startsWith("Dobbeltbinding"); },
        5000));
    klikGennemX(felt<QPushButton>(bygger(), "Palet_1_binding"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return felt<QLabel>(bygger(), "Byggerbesked").text().startsWith("Enkeltbinding"); },
        5000));

    klikAtom(1, -18);
    klikGennemX(felt<QPushButton>(bygger(), "Palet_M"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 4; }, 5000));
    klikGennemX(felt<QPushButton>(*w, "OK_Kn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.TotalScore > 0; }, 5000));
    EXPECT_EQ(s.TotalScore, 35);
}

TEST_F(TegnStoffetMus, TheCondensedFormulasTextsAndBondsClickedWithStrukturformelChosen) {
    start(Opgaveart::Tegn, Formelart::Struktur);
    stillet = 1; // 2-methylpropan
    klikGennemX(felt<QPushButton>(*w, "Ny"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().isVisible(); }, 5000));
    felt<QSpinBox>(bygger(), "Antal").setValue(3);
    klikGennemX(felt<QPushButton>(bygger(), "Begynd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 3; }, 5000));
    ASSERT_TRUE(bygger().billede().struktur.has_value()) << "propane, drawn as CH3-CH2-CH3";
    // Each carbon clicked on its text, a little off its centre, as a
    // finger lands.
    const auto klikAtom = [&](int atom, int dx, int dy) {
        const auto& b = bygger().billede();
        klikGennemX(bygger().laerred(), QPoint(static_cast<int>(std::lround(b.x(atom))) + dx,
                                               static_cast<int>(std::lround(b.y(atom))) + dy));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bygger().markering() == Markering::atom(atom); }, 5000))
            << "atom " << atom;
    };
    for (const int atom : {2, 0, 1})
        klikAtom(atom, 4, -3);

    // Two OH groups make a diol no record holds: the skeletal formula with
    // the line that says why; undone, the condensed formula again.
    klikAtom(0, 0, 0);
    klikGennemX(felt<QPushButton>(bygger(), "Palet_H"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 4; }, 5000));
    EXPECT_TRUE(bygger().billede().struktur.has_value()) << "propan-1-ol";
    klikAtom(1, 0, 0);
    klikGennemX(felt<QPushButton>(bygger(), "Palet_H"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 5; }, 5000));
    EXPECT_FALSE(bygger().billede().struktur.has_value());
    EXPECT_FALSE(bygger().billede().forklaring.empty());
    klikGennemX(felt<QPushButton>(bygger(), "Fortryd"));
    klikGennemX(felt<QPushButton>(bygger(), "Fortryd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 3; }, 5000));
    EXPECT_TRUE(bygger().billede().struktur.has_value());
    EXPECT_TRUE(bygger().billede().forklaring.empty());

    // The bond C1-C2 clicked on the line between the two texts: it becomes
    // double, then single again.
    {
        const auto& b = bygger().billede();
        const auto& p = b.struktur->kasser[static_cast<std::size_t>(b.tegnet[0])];
        const auto& q = b.struktur->kasser[static_cast<std::size_t>(b.tegnet[1])];
        const int x = static_cast<int>(p.x1 < q.x1 ? (p.x2 + q.x1) / 2 : (q.x2 + p.x1) / 2);
        klikGennemX(bygger().laerred(), QPoint(x, static_cast<int>((p.cy() + q.cy()) / 2)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().markering().erBinding(); }, 5000));
    klikGennemX(felt<QPushButton>(bygger(), "Palet_2_binding"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return felt<QLabel>(bygger(), "Byggerbesked").text().startsWith("Dobbeltbinding"); },
        5000));
    EXPECT_TRUE(bygger().billede().struktur.has_value()) << "propene";
    klikGennemX(felt<QPushButton>(bygger(), "Palet_1_binding"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return felt<QLabel>(bygger(), "Byggerbesked").text().startsWith("Enkeltbinding"); },
        5000));

    // The methyl group on C2, clicked on its text, and the drawing judged.
    klikAtom(1, 0, 0);
    klikGennemX(felt<QPushButton>(bygger(), "Palet_M"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bygger().billede().tegnet.size() == 4; }, 5000));
    klikAtom(3, 0, 0);
    EXPECT_TRUE(felt<QPushButton>(bygger(), "Palet_F").isEnabled()) << "the methyl's text";
    klikGennemX(felt<QPushButton>(*w, "OK_Kn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.TotalScore > 0; }, 5000));
}

} // namespace
