// The About box, the fonts, the screen adaptation of the main window and the
// help window.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "common/Billedfelt.h"
#include "common/Skrifttyper.h"
#include "dialogs/AboutBox.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "help/Hjaelpevindue.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

namespace {

// The dialog is shown for real and then read back through its child widgets, so the strings given
// to findChild must match the object names the dialog sets.
TEST(AboutBox, TextsAndLogo) {
    AboutBox boks;
    boks.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boks));
    EXPECT_EQ(boks.windowTitle(), tilQString("Vedrørende programmet VEXANOMI"_w));
    const auto tekst = [&](const char* navn) {
        return boks.findChild<QLabel*>(QLatin1String(navn))->text();
    };
    EXPECT_EQ(tekst("ProductName"), "Programmet VEXANOMI");
    EXPECT_EQ(tekst("Version"), "Version 4,1");
    EXPECT_TRUE(tekst("Copyright").contains("GPL-3.0-or-later"));
    EXPECT_EQ(tekst("Kommentarer"),
              tilQString("Programmet bruges til træning af navngivning ud fra formel i "
                         "organisk kemi"_w));
    EXPECT_EQ(boks.size(), QSize(404, 285));

    const QImage logo = boks.findChild<Billedfelt*>(QStringLiteral("Grafikfelt"))->billede();
    // ASSERT rather than EXPECT: with another size the test stops here, since the coordinates
    // below are only meaningful, and sure to lie inside the image, at 120 by 88.
    ASSERT_EQ(logo.size(), QSize(120, 88));
    const QColor roed(255, 0, 0), gul(255, 255, 0), sort(0, 0, 0);
    struct Punkt {
        int x, y;
        QColor farve;
    };
    // Colours are compared exactly, so a blended edge pixel would fail. The centre (60, 44) must
    // be red while points around it, such as (60, 9) and (100, 44), are yellow; (10, 44), further
    // left than the yellow (32, 44), is red again.
    for (const auto& p :
         {Punkt{0, 0, sort}, Punkt{5, 5, roed}, Punkt{60, 44, roed}, Punkt{40, 9, gul},
          Punkt{60, 9, gul}, Punkt{100, 44, gul}, Punkt{60, 79, gul}, Punkt{60, 17, gul},
          Punkt{32, 44, gul}, Punkt{10, 44, roed}})
        EXPECT_EQ(logo.pixelColor(p.x, p.y), p.farve) << p.x << "," << p.y;
}

TEST(Skrifttyper, WindowsFontsResolveToTheirMetricTwins) {
    // QFontInfo tells which family the system really matched, while the QFont itself only repeats
    // the request. The result therefore depends on the Liberation fonts being installed.
    EXPECT_EQ(QFontInfo(skrift(QStringLiteral("Arial"), 17, true)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(skrift(QStringLiteral("Courier New"), 13)).family(), "Liberation Mono");
    const QFont system = skrift(QStringLiteral("System"), 16);
    EXPECT_EQ(system.pixelSize(), 16);
    EXPECT_EQ(QFontInfo(system).styleHint(), QFont::AnyStyle); // whatever the desktop has
    EXPECT_FALSE(QFontInfo(system).fixedPitch());
}

TEST(GrundFormSkaerm, LayoutFollowsTheScreen) {
    struct Tilfaelde {
        QSize skaerm;
        QSize billede;
        int rosRis, ledetxt, edit1Top, edit1Bredde;
    };
    // Both font sizes are 18 on the two largest screens, while the picture and the answer field go
    // on growing. On the two smallest the field is 5 pixels narrower than the picture (620 against
    // 625), on the others equally wide.
    const Tilfaelde tilfaelde[] = {
        {{640, 480}, {625, 298}, 17, 12, 360, 620},
        {{800, 600}, {764, 399}, 16, 16, 468, 759},
        {{1366, 768}, {1010, 556}, 18, 18, 635, 1010},
        {{1920, 1080}, {1250, 810}, 18, 18, 890, 1250},
    };
    for (const auto& t : tilfaelde) {
        // Each case gets its own directory, state and window, so nothing carries over from the
        // previous screen. The window is declared last and so destroyed first, before the state
        // and dialogs it was given.
        testhjaelp::Testmappe mappe;
        VexaAlment s;
        StartTrin(s, 1, mappe.start());
        testhjaelp::SvarendeDialoger d;
        // The screen size is passed in, which lets one run cover four screens whatever the display
        // is.
        GrundForm w(s, d, t.skaerm);
        const auto* billede = w.findChild<Billedfelt*>(QStringLiteral("Grafikfelt"));
        EXPECT_EQ(billede->billede().size(), t.billede) << t.skaerm.width();
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Ros_Ris"))->font().pixelSize(), t.rosRis);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Ledetxt"))->font().pixelSize(), t.ledetxt);
        const auto* edit1 = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        // Positions in the client area: the part holding the picture begins
        // below the 41-pixel button bar.
        EXPECT_EQ(edit1->y() + 41, t.edit1Top);
        EXPECT_EQ(edit1->width(), t.edit1Bredde);
        // The picture's own y is thus -8.
        EXPECT_EQ(billede->y() + 41, 33);
        // Integer division: a height of 399 gives 199 - 3 = 196.
        EXPECT_EQ(w.tilpasning().geometri().Midtlinje, t.billede.height() / 2 - 3);
    }
}

TEST(Hjaelp, EveryTopicHasItsPageAndTheWindowSearches) {
    testhjaelp::SvarendeDialoger d;
    Hjaelpevindue h(d);
    for (const QString& emne : hjaelpeEmner()) {
        h.visEmne(emne);
        EXPECT_TRUE(h.isVisible());
        EXPECT_EQ(h.browser().source().fileName(), emne + ".html");
        EXPECT_FALSE(h.browser().documentTitle().isEmpty()) << emne.toStdString();
        // A minimum length catches a page that has a title but hardly any text.
        EXPECT_GT(h.browser().toPlainText().size(), 300) << emne.toStdString();
    }
    // An unknown topic must lead to the contents page, not leave the last topic standing.
    h.visEmne(QStringLiteral("ukendt"));
    EXPECT_EQ(h.browser().source().fileName(), "indhold.html");

    h.visEmne(QStringLiteral("oversigt"));
    auto* felt = h.findChild<QLineEdit*>(QStringLiteral("Soegefelt"));
    // soeg() takes no argument; the term reaches it through this field, and a hit shows as the
    // browser's selection.
    felt->setText(QStringLiteral("propan-2-ol"));
    EXPECT_TRUE(h.soeg());
    EXPECT_EQ(h.browser().textCursor().selectedText(), "propan-2-ol");
    felt->setText(QStringLiteral("findes-ikke-i-teksten"));
    EXPECT_FALSE(h.soeg());
}

} // namespace
