// "Dit navn betegner ..." in the main window: after a wrong answer the
// picture shows, beside the task's formula, the molecule the student's name
// describes with the differences marked on both, and the core's sentence
// stands above the verdict; a name that describes the task's own compound or
// cannot be read is told in words, and the picture stays the task's.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/feedback/DitNavnbillede.h"
#include "mainwindow/GrundForm.h"
#include "naming/LaesNavn.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vexa;
using namespace vexa::app;

namespace {

struct Hovedvindue {
    Hovedvindue(const char* opgave, Formelart formel, QSize skaerm) {
        StartTrin(s, 4711, mappe.start());
        s.Formel = formel;
        const Stofpost stof = LaesNavn(opgave).stof;
        w = std::make_unique<GrundForm>(s, d, skaerm, [stof](VexaAlment& st) { st.Stof = stof; });
        w->show();
        w->activateWindow();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w->windowHandle(); }));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
    }
    QLineEdit& edit1() { return *w->findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QLabel& linje(const char* navn) { return *w->findChild<QLabel*>(QLatin1String(navn)); }
    void svar(const char* tekst) {
        QTest::keyClick(&edit1(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit1(), Qt::Key_Backspace);
        QTest::keyClicks(&edit1(), QString::fromUtf8(tekst));
        QTest::keyClick(&edit1(), Qt::Key_Return);
    }
    QImage billede() {
        return w->findChild<QWidget*>(QStringLiteral("Grafikfelt"))->grab().toImage();
    }

    testhjaelp::Testmappe mappe;
    VexaAlment s;
    testhjaelp::SvarendeDialoger d;
    std::unique_ptr<GrundForm> w;
};

/// The pixels of the marking colour in the columns x1..x2 of the picture.
int markerede(const QImage& b, int x1, int x2) {
    const tegning::Farve f = tegning::Forskelsfarve();
    const QColor farve(f.r, f.g, f.b);
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = x1; x < x2 && x < b.width(); ++x)
            n += b.pixelColor(x, y) == farve;
    return n;
}

void gem(QWidget& w, const QString& navn) {
    const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER");
    if (mappe == nullptr)
        return;
    w.grab().save(QString::fromLocal8Bit(mappe) + QLatin1Char('/') + navn + ".png");
    // On a real X server, the whole screen too, with a window manager's frames.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString::fromLocal8Bit(mappe) + QStringLiteral("/skaerm-") + navn + ".png");
    }
}

} // namespace

// A readable name of another compound: its sentence above the verdict, whose
// hint stays the judge's, and its molecule beside the task's, the bromine
// atom that moved marked on both, for each formula kind and on a small and a
// large screen; on neither is anything cut off.
TEST(DitNavn, AnotherCompoundIsDrawnBesideTheTasksWithTheDifferenceMarked) {
    for (const QSize skaerm : {QSize(800, 600), QSize(1920, 1080)})
        for (const Formelart formel : {Formelart::Struktur, Formelart::Streg, Formelart::Begge}) {
            SCOPED_TRACE(testing::Message() << skaerm.width() << " kind " << int(formel));
            Hovedvindue h("2-brombutan", formel, skaerm);
            const QImage foer = h.billede();
            EXPECT_EQ(markerede(foer, 0, foer.width()), 0);
            h.svar("1-brombutan");
            EXPECT_EQ(h.linje("Ros_Ris").text(), QStringLiteral("Gal nummerering"))
                << h.linje("Ros_Ris").text().toStdString();
            QLabel& ditNavn = h.linje("DitNavn");
            ASSERT_TRUE(ditNavn.isVisible());
            EXPECT_EQ(ditNavn.text(),
                      QStringLiteral("Dit navn betegner et stof med bromatomet på C1; her sidder "
                                     "det på C2"));
            const QImage b = h.billede();
            // The task's formula in the left three fifths, the student's in
            // the rest.
            EXPECT_GT(markerede(b, 0, b.width() * 3 / 5), 30);
            EXPECT_GT(markerede(b, b.width() * 3 / 5, b.width()), 30);
            const QRect vindue = h.w->rect();
            for (const char* navn : {"DitNavn", "Ros_Ris", "Ledetxt", "Edit1"}) {
                const QWidget* f = h.w->findChild<QWidget*>(QLatin1String(navn));
                EXPECT_TRUE(vindue.contains(QRect(f->mapTo(h.w.get(), QPoint(0, 0)), f->size())))
                    << navn;
            }
            EXPECT_FALSE(ditNavn.geometry().intersects(h.linje("Ros_Ris").geometry()));
            EXPECT_GE(ditNavn.height(), ditNavn.heightForWidth(ditNavn.width()));
            gem(*h.w, QStringLiteral("ditnavn-brombutan-%1x%2-%3")
                          .arg(skaerm.width())
                          .arg(skaerm.height())
                          .arg(int(formel)));
            // The next task draws its own picture, and the sentence goes.
            QTest::mouseClick(h.w->findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
            EXPECT_FALSE(ditNavn.isVisible());
            const QImage efter = h.billede();
            EXPECT_EQ(markerede(efter, 0, efter.width()), 0);
        }
}

// A name of the task's own compound written wrongly, and a name that cannot
// be read: said in words, and the picture stays the task's alone.
TEST(DitNavn, TheRightCompoundWrittenWronglyAndAnUnreadableNameAreToldInWords) {
    struct Tilfaelde {
        const char* opgave;
        const char* svar;
        const char* tekst;
    };
    const Tilfaelde tabel[] = {
        {"3-methylhexan", "4-methylhexan",
         "Dit navn betegner det rigtige stof, men stedtallene skal være de lavest mulige: "
         "3-methylhexan"},
        {"2-methylpropan", "2-methyl propan",
         "Dit navn kan ikke læses fra tegn 9: Mellemrum hører ikke hjemme i et navn"},
    };
    for (const auto& t : tabel) {
        SCOPED_TRACE(t.svar);
        Hovedvindue h(t.opgave, Formelart::Struktur, QSize(800, 600));
        const QImage foer = h.billede();
        h.svar(t.svar);
        EXPECT_EQ(h.linje("DitNavn").text(), QString::fromUtf8(t.tekst));
        EXPECT_TRUE(h.linje("DitNavn").isVisible());
        EXPECT_EQ(h.billede(), foer);
    }
}

// For a chain drawn so that its parent chain runs through a branch, a ring
// with two groups, an ester and a benzene compound, in condensed and
// skeletal formulas, on a small, a middling and a large screen: both
// formulas drawn with their differences marked, and nothing runs off the
// picture's right edge or under the lines below it.
TEST(DitNavn, EachKindOfCompoundFitsThePictureOnEveryScreen) {
    struct Tilfaelde {
        const char* navn;
        const char* opgave; // read, or empty for the drawn ethylbutane
        const char* svar;
    };
    const Tilfaelde tabel[] = {
        {"kaede", "", "2-methylbutan"},
        {"ring", "1-brom-2-methylcyclohexan", "1-brom-3-methylcyclohexan"},
        {"ester", "2-methylbutansyreethylester", "3-methylbutansyreethylester"},
        {"benzen", "1-chlor-3-nitrobenzen", "1-chlor-4-nitrobenzen"}};
    for (const QSize skaerm : {QSize(800, 600), QSize(1366, 768), QSize(1920, 1080)})
        for (const Formelart formel : {Formelart::Struktur, Formelart::Streg})
            for (const auto& t : tabel) {
                SCOPED_TRACE(testing::Message()
                             << skaerm.width() << " " << t.navn << " " << int(formel));
                Hovedvindue h(*t.opgave != 0 ? t.opgave : "butan", formel, skaerm);
                if (*t.opgave == 0) {
                    // Drawn as butane with an ethyl group on C2: 3-methylpentan.
                    Stofpost ethylbutan = LaesNavn("2-methylbutan").stof;
                    ethylbutan.Pladser[2][1] = Kode::Ethyl;
                    ethylbutan.Startforlaengelse = 1;
                    h.w = std::make_unique<GrundForm>(
                        h.s, h.d, skaerm, [ethylbutan](VexaAlment& st) { st.Stof = ethylbutan; });
                    h.w->show();
                    QTest::mouseClick(h.w->findChild<QPushButton*>(QStringLiteral("Ny")),
                                      Qt::LeftButton);
                    ASSERT_EQ(tilUtf8(h.s.StofNavn), "3-methylpentan");
                }
                h.svar(t.svar);
                const QLabel& ditNavn = h.linje("DitNavn");
                ASSERT_TRUE(ditNavn.isVisible());
                const QImage b = h.billede();
                EXPECT_GT(markerede(b, 0, b.width() * 3 / 5), 20) << ditNavn.text().toStdString();
                EXPECT_GT(markerede(b, b.width() * 3 / 5, b.width()), 20);
                // The picture's last columns and the rows the sentence leaves
                // above it hold only the background.
                const QColor soelv(192, 192, 192);
                const int bund =
                    ditNavn.y() - h.w->findChild<QWidget*>(QStringLiteral("Grafikfelt"))->y();
                for (int y = 0; y < bund; ++y)
                    for (int x = b.width() - 3; x < b.width(); ++x)
                        ASSERT_EQ(b.pixelColor(x, y), soelv) << x << "," << y;
                for (int x = 0; x < b.width(); ++x)
                    ASSERT_EQ(b.pixelColor(x, bund - 1), soelv) << x;
                gem(*h.w, QStringLiteral("ditnavn-%1-%2-%3x%4")
                              .arg(QLatin1String(t.navn))
                              .arg(formel == Formelart::Struktur ? "struktur" : "streg")
                              .arg(skaerm.width())
                              .arg(skaerm.height()));
            }
}
