// The main window's menu: the bar with its three menus is in place when the
// window first paints, and the two overview windows open from it.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "common/Billedfelt.h"
#include "dialogs/Hjlp1.h"
#include "dialogs/Hjlp2.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

namespace {

/// What the window looked like at the first paint of its central part.
class FoersteMaling : public QObject {
  public:
    explicit FoersteMaling(GrundForm& w) : w_(w) { w.centralWidget()->installEventFilter(this); }

    bool malet = false;
    QStringList menuer;
    int menulinjensHoejde = 0;
    int fladensTop = 0;

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !malet) {
            malet = true;
            const QMenuBar* linje = w_.findChild<QMenuBar*>();
            if (linje != nullptr && linje->isVisible()) {
                for (const QAction* a : linje->actions())
                    menuer << a->text();
                menulinjensHoejde = linje->height();
            }
            fladensTop = w_.centralWidget()->y();
        }
        return false;
    }

  private:
    GrundForm& w_;
};

TEST(Menu, TheBarWithItsFourMenusIsInPlaceAtTheFirstPaint) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    FoersteMaling maaling(w);
    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return maaling.malet; }));

    EXPECT_EQ(maaling.menuer,
              (QStringList{QStringLiteral("&Filer"), tilQString("&Sæt startbetingelser"_w),
                           QStringLiteral("&Resultater"), tilQString("&Hjælp"_w)}));
    EXPECT_GT(maaling.menulinjensHoejde, 10);
    // The window's own part begins right under the bar.
    EXPECT_EQ(maaling.fladensTop, maaling.menulinjensHoejde);
}

/// Triggers the menu item `punkt` of `w`; the modal window it opens is
/// checked by `tjek` and closed.
template <class Vindue, class Tjek> void aabnFraMenuen(GrundForm& w, const char* punkt, Tjek tjek) {
    bool set = false;
    QTimer::singleShot(0, [&] {
        auto* vindue = qobject_cast<Vindue*>(QApplication::activeModalWidget());
        ASSERT_NE(vindue, nullptr) << punkt;
        set = true;
        EXPECT_EQ(vindue->parentWidget(), &w);
        tjek(*vindue);
        vindue->close();
    });
    w.findChild<QAction*>(QLatin1String(punkt))->trigger();
    EXPECT_TRUE(set) << punkt;
}

/// The number of pixels of `b` that are neither the picture's silver nor white.
int tegnedePunkter(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            n += c != QColor(192, 192, 192) && c != QColor(Qt::white);
        }
    return n;
}

TEST(Menu, TheOverviewWindowsOpenFromTheMenuAndDrawWhatTheOptionsAllow) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    w.show();

    // At start brom, chlor, iod and methyl are allowed: all in the left picture.
    int venstreVedStart = 0;
    aabnFraMenuen<HjlpForm1>(w, "mulige_sidegrupper", [&](HjlpForm1& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Mulige sidegrupper"));
        venstreVedStart = tegnedePunkter(f.venstreBillede());
    });
    // Opened again after the options changed, the same window draws afresh:
    // with no group allowed only the frames are left.
    for (int k = 1; k <= 13; ++k)
        s.TilladteSidegrupper[k] = false;
    int venstreTom = 0;
    aabnFraMenuen<HjlpForm1>(w, "mulige_sidegrupper", [&](HjlpForm1& f) {
        venstreTom = tegnedePunkter(f.venstreBillede());
    });
    EXPECT_GT(venstreVedStart, venstreTom + 500);

    aabnFraMenuen<HjlpForm2>(w, "Mulige_funk_grupper", [&](HjlpForm2& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("OVERSIGT OVER FUNKTIONELLE GRUPPER"));
        EXPECT_GT(tegnedePunkter(f.billede()), 100);
    });
}

} // namespace

TEST(Menu, ResultaterMineFejlOpensTheWindowOfFaults) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 1, mappe.start());
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QMenu* resultater = nullptr;
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == QStringLiteral("&Resultater"))
            resultater = a->menu();
    ASSERT_NE(resultater, nullptr);
    QStringList punkter;
    for (const QAction* a : resultater->actions())
        punkter << a->text(); // a separator has no text
    EXPECT_EQ(punkter, (QStringList{"Mine fejl", "", "Min udvikling", "Øv mine svage sider",
                                    "Gem min historik…", "Indlæs historik…", "Slet min historik"}));
    resultater->actions().front()->trigger();

    QWidget* vindue = nullptr;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->objectName() == QStringLiteral("MineFejl") && v->isVisible())
            vindue = v;
    ASSERT_NE(vindue, nullptr);
    vindue->close();
}
