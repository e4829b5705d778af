// Every verdict and prompt of the main window can be read in full at every
// layout row: measured with the fonts the lines really get, each text fits
// its line's width and height (wrapping where it must), stays within the
// message area, which is as wide as the picture, and neither line runs into
// the other or into the answer field. The texts are the longest names the
// generator makes at the hardest level, every hint and every praise.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "drawing/canvas/qt/Tekstbro.h"
#include "evaluation/VexaEvaluer.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::app;

namespace {

const QString Efter = tilQString("  -  tryk <RETUR> for at få en ny opgave"_w);

/// The names of tasks posed at the hardest level with every side group
/// allowed, over every class choice, without repeats.
std::vector<QString> genereredeNavne() {
    std::set<std::string> navne;
    std::vector<int> valg{11};
    for (int v = 17; v <= 28; ++v)
        valg.push_back(v);
    for (const int stofvalg : valg) {
        testhjaelp::Testmappe mappe;
        VexaAlment g;
        StartTrin(g, 1000 + static_cast<std::uint32_t>(stofvalg), mappe.start());
        g.Niveau = 4;
        g.StofValg = static_cast<std::uint8_t>(stofvalg);
        for (int n = 1; n <= 13; ++n)
            g.TilladteSidegrupper[n] = true;
        for (int i = 0; i < 3000; ++i) {
            StilOpgave(g);
            navne.insert(std::string(g.StofNavn.bytes()));
        }
    }
    std::vector<QString> ud;
    for (const auto& n : navne)
        ud.push_back(tilQString(n));
    return ud;
}

/// The `antal` names whose third-answer line is widest in `skrift`, and the
/// `antal` longest in characters.
std::vector<QString> laengste(const std::vector<QString>& navne, const QFont& skrift, int antal) {
    const QFontMetrics maal(skrift);
    std::vector<std::pair<int, QString>> efterBredde, efterLaengde;
    for (const QString& n : navne) {
        efterBredde.emplace_back(maal.horizontalAdvance(n), n);
        efterLaengde.emplace_back(static_cast<int>(n.size()), n);
    }
    const auto stoerstFoerst = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::partial_sort(efterBredde.begin(), efterBredde.begin() + antal, efterBredde.end(),
                      stoerstFoerst);
    std::partial_sort(efterLaengde.begin(), efterLaengde.begin() + antal, efterLaengde.end(),
                      stoerstFoerst);
    std::vector<QString> ud;
    for (int i = 0; i < antal; ++i) {
        ud.push_back(efterBredde[static_cast<std::size_t>(i)].second);
        ud.push_back(efterLaengde[static_cast<std::size_t>(i)].second);
    }
    return ud;
}

/// The screen of each layout row, by its width.
QSize skaerm(int bredde) {
    switch (bredde) {
    case 640:
        return {640, 480};
    case 800:
        return {800, 600};
    case 1024:
        return {1024, 768};
    default:
        return {1280, 1024};
    }
}

class Beskedlinjer : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        StartTrin(s, 4711, mappe.start());
        s.Niveau = 4;
        s.StofValg = 11;
        w = std::make_unique<GrundForm>(s, d, skaerm(GetParam()));
        w->show();
    }

    template <class T> T& felt(const char* navn) {
        T* p = w->findChild<T*>(QLatin1String(navn));
        if (p == nullptr)
            throw std::runtime_error(navn);
        return *p;
    }
    void svar(const QString& tekst) {
        felt<QLineEdit>("Edit1").setText(tekst);
        QTest::keyClick(&felt<QLineEdit>("Edit1"), Qt::Key_Return);
    }

    /// Where the text of `linje` lies when laid out in it, in the
    /// coordinates of the line's parent.
    static QRect tekstfelt(const QLabel& linje) {
        const QRect behov = QFontMetrics(linje.font())
                                .boundingRect(QRect(0, 0, linje.width(), 10000),
                                              Qt::AlignLeft | Qt::TextWordWrap, linje.text());
        return QStyle::alignedRect(Qt::LeftToRight, linje.alignment(), behov.size(),
                                   linje.geometry());
    }

    /// Both lines can be read in full.
    void erLaesbare(const std::string& hvad) {
        const QLabel& ros = felt<QLabel>("Ros_Ris");
        const QLabel& lede = felt<QLabel>("Ledetxt");
        const QWidget& billede = felt<QWidget>("Grafikfelt");
        const QWidget& edit1 = felt<QWidget>("Edit1");
        const std::string sted = std::to_string(GetParam()) + ": " + hvad;
        std::vector<QRect> felter;
        for (const QLabel* linje : {&ros, &lede}) {
            if (linje->text().isEmpty())
                continue;
            const QRect t = tekstfelt(*linje);
            EXPECT_TRUE(linje->geometry().contains(t))
                << sted << "\n"
                << linje->objectName().toStdString() << " needs " << t.width() << " x "
                << t.height() << ", has " << linje->width() << " x " << linje->height();
            EXPECT_GE(t.left(), 0) << sted;
            EXPECT_LE(t.right(), billede.geometry().right()) << sted;
            EXPECT_GE(t.top(), billede.geometry().top()) << sted;
            felter.push_back(t);
        }
        if (felter.size() == 2) {
            EXPECT_LT(felter[0].bottom(), felter[1].top()) << sted << ": the lines overlap";
        }
        if (!felter.empty() && edit1.isVisible()) {
            EXPECT_LT(felter.back().bottom(), edit1.geometry().top())
                << sted << ": the answer field covers the text";
        }
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    std::unique_ptr<GrundForm> w;
};

TEST_P(Beskedlinjer, TheLongestNamesAfterTheThirdWrongAnswer) {
    static const std::vector<QString> navne = genereredeNavne();
    const QFont skrift = felt<QLabel>("Ledetxt").font();
    for (const QString& navn : laengste(navne, skrift, 5)) {
        w->nytStof();
        s.StofNavn = fraQString(navn);
        for (int i = 1; i <= 3; ++i) {
            svar(QStringLiteral("xyz"));
            erLaesbare("try " + std::to_string(i) + " of " + navn.toStdString());
        }
        EXPECT_EQ(felt<QLabel>("Ros_Ris").text(), "Stoffet er");
        EXPECT_EQ(felt<QLabel>("Ledetxt").text(), (navn + Efter).left(140));
    }
    // The longest line there can be: a name of 100 characters, cut at 140.
    w->nytStof();
    s.StofNavn = fraQString(navne.front().repeated(10).left(100));
    for (int i = 1; i <= 3; ++i)
        svar(QStringLiteral("xyz"));
    EXPECT_EQ(felt<QLabel>("Ledetxt").text().size(), 140);
    erLaesbare("140 characters");
}

TEST_P(Beskedlinjer, EveryHintAndEveryPraise) {
    w->nytStof();
    for (int kode = 0; kode <= 49; ++kode) {
        const NavneTekst hint = FejlTekst(s.Navn, static_cast<Fejlkode>(kode));
        w->visRosRis(hint);
        erLaesbare("hint " + std::to_string(kode) + ": " + tilUtf8(hint.bytes()));
    }
    svar(tilQString(s.StofNavn)); // right: the praise and "Tryk <RETUR> ..."
    ASSERT_TRUE(s.Rigtigt);
    erLaesbare("right answer");
    for (int forsoeg = 1; forsoeg <= 3; ++forsoeg) {
        s.Forsoeg = static_cast<std::uint8_t>(forsoeg);
        for (int i = 0; i < 60; ++i) {
            VisRos(s, *w);
            erLaesbare("praise " + felt<QLabel>("Ros_Ris").text().toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Skaermraekker, Beskedlinjer, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
