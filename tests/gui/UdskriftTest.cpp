// The printed top-ten list, printed the way a teacher does it: a class's file
// opened through the main window's menu, "Print Topsoreliste" chosen, and a
// PDF file of some resolution and paper size picked in the print dialog. The
// words and where they stand are read back from the PDF with pdftotext.
#include "gui/ScorefilDialoger.h"
#include "topten/Midlertidigtbibliotek.h"

#include "common/QtDialogtjeneste.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

using namespace vexa;
using namespace vexa::app;
using testhjaelp::MidlertidigtBibliotek;
using testhjaelp::ScriptedeDialoger;

namespace fs = std::filesystem;

namespace {

QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

/// One word of the PDF's text and its box, in points from the page's top left.
struct Ord {
    QString tekst;
    double x0, y0, x1, y1;
};

struct Side {
    int sider = 0;
    std::vector<Ord> ord;
};

/// The words of the PDF as pdftotext finds them; nothing when it is missing.
std::optional<Side> laesOrd(const fs::path& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), q(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    Side side;
    side.sider = static_cast<int>(html.count(QStringLiteral("<page ")));
    static const QRegularExpression ordMoenster(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = ordMoenster.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString tekst = m.captured(5);
        tekst.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        side.ord.push_back({tekst, m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return side;
}

/// The names of the fonts the PDF embeds, as pdffonts lists them.
QStringList skrifter(const fs::path& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {q(pdf)});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("pdffonts could not read the file")};
    QStringList navne;
    const QStringList linjer = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    for (qsizetype i = 2; i < linjer.size(); ++i) // after the heading and its rule
        if (!linjer[i].isEmpty())
            navne << linjer[i].section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    return navne;
}

/// The words grouped into lines (same top), top to bottom, left to right.
std::vector<std::vector<Ord>> linjer(std::vector<Ord> ord) {
    std::sort(ord.begin(), ord.end(), [](const Ord& a, const Ord& b) {
        return std::abs(a.y0 - b.y0) > 1.0 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    std::vector<std::vector<Ord>> ud;
    for (const Ord& o : ord) {
        if (ud.empty() || std::abs(ud.back().front().y0 - o.y0) > 1.0)
            ud.emplace_back();
        ud.back().push_back(o);
    }
    return ud;
}

QString samlet(const std::vector<Ord>& linje, std::size_t fra, std::size_t til) {
    QStringList dele;
    for (std::size_t i = fra; i < til; ++i)
        dele << linje[i].tekst;
    return dele.join(QLatin1Char(' '));
}

/// Where the parts of one printout stand, for comparing printouts.
struct Maal {
    double overskriftX = 0, overskriftY = 0, pointHoejre = 0, bredestNavnHoejre = 0,
           linjehoejde = 0;
};

struct Udskrift {
    const char* hvad;
    int dpi;
    QPageSize::PageSizeId papir;
};

ToptiTabel klasse25() {
    const char* navne[] = {"Anne-Sofie Ærø Kristianse", "Magnus Bjørnsgaard Holmer",
                           "Ida Marie Wøldike Jensens", "Mathias Østergaard Lunden",
                           "William Mølgaard Westhoff", "Emma Frederikke Åbergsens",
                           "Oliver Mikkelsen Winthers", "Clara Søgaard Rasmussen W",
                           "Noah Wilhelm Sørensen MMW", "WWWWWWWWWWWWWWWWWWWWWWWWW"};
    const std::int32_t point[] = {2000000000, 45678, 1234, 999, 120, 75, 7, 0, -3, -2147483647};
    ToptiTabel t{};
    for (int i = 1; i <= 10; ++i) {
        t[i].Navn = fraUtf8(navne[i - 1]);
        t[i].Point = point[i - 1];
    }
    t[11].Navn = "Skjult";
    t[11].Point = 5;
    return t;
}

ToptiTabel klasse100() {
    ToptiTabel t{};
    for (int i = 1; i <= 9; ++i) {
        std::string navn = "Elev " + std::to_string(i) + " ";
        while (navn.size() < 100)
            navn += "Ærøskøbing Wøldike Christiansen "_w.str();
        navn.resize(100);
        if (navn.back() == ' ')
            navn.back() = 'x';
        t[i].Navn = navn;
        t[i].Point = 1000 * (10 - i);
    }
    t[10].Navn = std::string(100, 'W');
    t[10].Point = -99999;
    return t;
}

class Udskrivning : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(start);
        StartTrin(s, 1, fraUtf8(start.string()));
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600));
    }

    void udloes(const char* navn) { w->findChild<QAction*>(QLatin1String(navn))->trigger(); }

    /// Opens `fil` through the menu.
    void aaben(const fs::path& fil) {
        d.svar(q(fil));
        udloes("AabenScorefil1");
        ASSERT_TRUE(d.bokse().empty());
    }

    /// Prints through the menu into `pdf` as `u` says; returns the printable
    /// area of the page in points.
    QRectF udskriv(const Udskrift& u, const fs::path& pdf) {
        QRectF omraade;
        d.udskriftValg = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(q(pdf));
            printer.setPageSize(QPageSize(u.papir));
            printer.setResolution(u.dpi);
            omraade = printer.pageLayout().paintRect(QPageLayout::Point);
        };
        udloes("PrintTopsoreliste1");
        return omraade;
    }

    /// Checks one printout of `tabel` and returns where its parts stand.
    Maal tjek(const Udskrift& u, const fs::path& pdf, const QRectF& omraade,
              const ToptiTabel& tabel) {
        Maal maal;
        const std::string hvad = std::string(u.hvad) + " at " + std::to_string(u.dpi) + " dpi";
        const auto side = laesOrd(pdf);
        if (!side) {
            ADD_FAILURE() << "pdftotext could not read " << pdf;
            return maal;
        }
        EXPECT_EQ(side->sider, 1) << hvad;
        // In the top-ten dialog's bold Arial, whose metrics Liberation Sans has.
        EXPECT_EQ(skrifter(pdf), QStringList{QStringLiteral("LiberationSans-Bold")}) << hvad;
        // Every word lies inside the printable area.
        for (const Ord& o : side->ord) {
            EXPECT_GE(o.x0, omraade.left() - 0.5) << hvad << ": " << o.tekst.toStdString();
            EXPECT_LE(o.x1, omraade.right() + 0.5) << hvad << ": " << o.tekst.toStdString();
            EXPECT_GE(o.y0, omraade.top() - 0.5) << hvad << ": " << o.tekst.toStdString();
            EXPECT_LE(o.y1, omraade.bottom() + 0.5) << hvad << ": " << o.tekst.toStdString();
        }
        const auto l = linjer(side->ord);
        if (l.size() != 11) {
            ADD_FAILURE() << hvad << ": " << l.size()
                          << " lines instead of the heading and ten rows";
            return maal;
        }
        EXPECT_EQ(samlet(l[0], 0, l[0].size()).toStdString(), "De bedstes score er:") << hvad;
        maal.overskriftX = l[0].front().x0;
        maal.overskriftY = l[0].front().y0;
        maal.linjehoejde = l[2].front().y0 - l[1].front().y0;
        double venstreForPoint = 1e9;
        for (int i = 1; i <= 10; ++i) {
            const auto& linje = l[static_cast<std::size_t>(i)];
            // Every name whole, and its points as the last word of its row.
            EXPECT_EQ(samlet(linje, 0, linje.size() - 1).toStdString(), tilUtf8(tabel[i].Navn))
                << hvad << ", row " << i;
            EXPECT_EQ(linje.back().tekst.toStdString(), std::to_string(tabel[i].Point))
                << hvad << ", row " << i;
            // The points end in one column, right of every name, within the
            // dot of the 300-dpi page (0.24 points) that the list is laid out
            // in: each text's width is measured in whole dots.
            if (i == 1)
                maal.pointHoejre = linje.back().x1;
            EXPECT_NEAR(linje.back().x1, maal.pointHoejre, 0.25) << hvad << ", row " << i;
            venstreForPoint = std::min(venstreForPoint, linje.back().x0);
            maal.bredestNavnHoejre = std::max(maal.bredestNavnHoejre, linje[linje.size() - 2].x1);
            EXPECT_NEAR(linje.front().x0, maal.overskriftX, 1.5) << hvad << ", row " << i;
        }
        EXPECT_GT(venstreForPoint, maal.bredestNavnHoejre) << hvad;
        return maal;
    }

    MidlertidigtBibliotek rod{
        "vexa-udskrift"}; // lower case: the start folder's case is another matter
    fs::path start = rod / "klasse";
    VexaAlment s;
    ScriptedeDialoger d;
    std::unique_ptr<GrundForm> w;
};

const Udskrift Udskrifter[] = {
    {"A4", 96, QPageSize::A4},          {"A4", 300, QPageSize::A4},
    {"A4", 600, QPageSize::A4},         {"A4", 1200, QPageSize::A4},
    {"Letter", 96, QPageSize::Letter},  {"Letter", 300, QPageSize::Letter},
    {"Letter", 600, QPageSize::Letter}, {"Letter", 1200, QPageSize::Letter},
};

} // namespace

TEST_F(Udskrivning, TwentyFiveCharacterNamesPrintAlikeOnEveryPrinter) {
    const fs::path fil = start / "7b.org";
    ASSERT_TRUE(topti::gem(fil, klasse25()).ok());
    aaben(fil);
    std::optional<Maal> ved300;
    std::vector<std::pair<Udskrift, Maal>> alle;
    for (const Udskrift& u : Udskrifter) {
        const fs::path pdf =
            rod / (std::string("25-") + u.hvad + "-" + std::to_string(u.dpi) + ".pdf");
        const QRectF omraade = udskriv(u, pdf);
        ASSERT_TRUE(d.bokse().empty());
        const Maal m = tjek(u, pdf, omraade, s.Topti);
        alle.emplace_back(u, m);
        // The page is laid out in the dots of a 300-dpi printer: the heading
        // a third of an inch (24 points) in from the printable area's corner,
        // the points ending 500 dots (120 points) right of the widest name.
        EXPECT_NEAR(m.overskriftX - omraade.left(), 24.0, 2.0) << u.hvad << " " << u.dpi;
        EXPECT_NEAR(m.pointHoejre - m.bredestNavnHoejre, 120.0, 1.0) << u.hvad << " " << u.dpi;
        if (const char* gem = std::getenv("VEXA_UDSKRIFTSMAPPE"))
            fs::copy_file(pdf, fs::path(gem) / pdf.filename(),
                          fs::copy_options::overwrite_existing);
    }
    // The same on every printer: the same places within a point.
    for (const auto& [u, m] : alle) {
        const Maal& a = alle.front().second;
        EXPECT_NEAR(m.overskriftY - a.overskriftY, 0.0, 1.0) << u.hvad << " " << u.dpi;
        EXPECT_NEAR(m.linjehoejde, a.linjehoejde, 0.5) << u.hvad << " " << u.dpi;
        EXPECT_NEAR(m.pointHoejre - m.overskriftX, a.pointHoejre - a.overskriftX, 1.0)
            << u.hvad << " " << u.dpi;
    }
}

TEST_F(Udskrivning, HundredCharacterNamesFromAFileStayOnThePage) {
    // The top-ten dialog takes 25 characters, but a file may hold 100.
    const fs::path fil = start / "lange.org";
    ASSERT_TRUE(topti::gem(fil, klasse100()).ok());
    aaben(fil);
    ASSERT_EQ(s.Topti, klasse100());
    for (const Udskrift& u : Udskrifter) {
        const fs::path pdf =
            rod / (std::string("100-") + u.hvad + "-" + std::to_string(u.dpi) + ".pdf");
        const QRectF omraade = udskriv(u, pdf);
        ASSERT_TRUE(d.bokse().empty());
        tjek(u, pdf, omraade, s.Topti);
        if (const char* gem = std::getenv("VEXA_UDSKRIFTSMAPPE"))
            fs::copy_file(pdf, fs::path(gem) / pdf.filename(),
                          fs::copy_options::overwrite_existing);
    }
}

TEST(UdskriftGennemPrintdialogen, TheListPrintedToAFileInThePrintDialogIsInThePdf) {
    // The program's own print dialog, as a student without a printer uses
    // it: "Print to File (PDF)", a file name typed, "Print".
    MidlertidigtBibliotek rod{"vexa-printdialog"};
    VexaAlment s;
    StartTrin(s, 1, fraUtf8(rod.sti().string()));
    s.Topti = klasse25();
    QtDialogtjeneste dialoger;
    GrundForm w(s, dialoger, QSize(800, 600));
    const fs::path pdf = rod / "top-ti.pdf";
    bool udfyldt = false;
    QTimer udfylder;
    QObject::connect(&udfylder, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        udfylder.stop();
        auto* printere = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* filnavn = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QAbstractButton* udskriv = nullptr;
        for (auto* knap : dialog->findChildren<QAbstractButton*>())
            if (knap->text() == QStringLiteral("&Print"))
                udskriv = knap;
        if (printere == nullptr || filnavn == nullptr || udskriv == nullptr) {
            dialog->reject();
            return;
        }
        printere->setCurrentIndex(printere->findText(QStringLiteral("Print to File (PDF)")));
        filnavn->setText(q(pdf));
        udfyldt = true;
        udskriv->click();
    });
    udfylder.start(20);
    QTimer::singleShot(20000, &w, [] { // a dialog that was never filled in
        if (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    w.findChild<QAction*>(QStringLiteral("PrintTopsoreliste1"))->trigger();
    ASSERT_TRUE(udfyldt) << "the print dialog had no printer list, file name or Print button";

    const auto side = laesOrd(pdf);
    ASSERT_TRUE(side) << "pdftotext could not read " << pdf;
    EXPECT_EQ(side->sider, 1);
    const auto l = linjer(side->ord);
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(samlet(l[0], 0, l[0].size()).toStdString(), "De bedstes score er:");
    for (int i = 1; i <= 10; ++i) {
        const auto& linje = l[static_cast<std::size_t>(i)];
        EXPECT_EQ(samlet(linje, 0, linje.size() - 1).toStdString(), tilUtf8(s.Topti[i].Navn)) << i;
        EXPECT_EQ(linje.back().tekst.toStdString(), std::to_string(s.Topti[i].Point)) << i;
    }
    EXPECT_EQ(skrifter(pdf), QStringList{QStringLiteral("LiberationSans-Bold")});
    if (const char* gem = std::getenv("VEXA_UDSKRIFTSMAPPE"))
        fs::copy_file(pdf, fs::path(gem) / pdf.filename(), fs::copy_options::overwrite_existing);
}
