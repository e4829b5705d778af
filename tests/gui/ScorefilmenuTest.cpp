/*
 * Runs the open, save, delete and print actions of the top-ten list against real files in a
 * temporary folder, with scripted dialogs in place of the user. A test queues a path with d.svar,
 * calls the action, and then reads the recorded file choices and message boxes, the files on disk,
 * and the table and file name in s. Choices and boxes pile up until d.glem is called, so a test
 * with several steps clears them before it counts again. The last test leaves the dialogs out: it
 * draws the printed page into an image and finds the columns by their ink.
 */
#include "gui/ScorefilDialoger.h"
#include "topten/Midlertidigtbibliotek.h"
#include "topten/Skrivebeskyttelse.h"

#include "drawing/sheets/qt/Toptiudskrift.h"
#include "mainwindow/Scorefilmenu.h"
#include "state/Windows1252.h"
#include "topten/ToptiFil.h"
#include "training/views/Visningsposter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vexa;
using namespace vexa::app::scorefilmenu;
using testhjaelp::MidlertidigtBibliotek;
using testhjaelp::ScriptedeDialoger;
using testhjaelp::Skrivebeskyttelse;
using Boks = ScriptedeDialoger::Boks;

namespace fs = std::filesystem;

namespace {

// The file menu's refusals, as the student reads them.
const QString FiltypeForkert = QStringLiteral("Du har ændret filtypen - den går ikke. Om igen");
const QString IngenFil = QStringLiteral("Der findes ingen fil af det navn - intet er indlæst");
const QString UlovligtGemmested =
    QStringLiteral("Du forsøger at gemme i et ulovligt bibliotek - om igen");
const QString UlovligtSlettested =
    QStringLiteral("Du forsøger at slette i et andet bibliotek - den går ikke. Om igen");
const QString FlereFiler =
    QStringLiteral("Du kan ikke slette flere filer på een gang. Brug et eentydigt filnavn");
const QString IntetSlettet = QStringLiteral("Filen eksisterer ikke - intet er slettet");

// Gives a path the form that the scripted dialogs answer with; fraUtf8 is used instead where the
// path is compared with the file name in s.
QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Rows count from 1. The points fall from 110 in row 1 to 10 in row 11, and the names contain
// Danish letters, so a lost, swapped or wrongly encoded row breaks the comparison. Row 11 is
// filled too, because it must survive a save.
ToptiTabel fyldtTabel() {
    ToptiTabel t{};
    for (int r = 1; r <= 11; ++r) {
        t[r].Navn = "Elev nr. "_w.str() + std::to_string(r) + " Ærø"_w.str();
        t[r].Point = 120 - 10 * r;
    }
    return t;
}

class Scorefilmenu : public ::testing::Test {
  protected:
    void SetUp() override {
        // These two folders are the whole content of the root; the tests that expect exactly two
        // entries there rely on it.
        fs::create_directory(start);
        fs::create_directory(andet);
        // Makes "Lister" the start folder, the one where saving and deleting are allowed; "Andet"
        // serves as the forbidden one.
        StartTrin(s, 1, fraUtf8(start.string()));
    }

    std::vector<unsigned char> indhold(const fs::path& p) {
        return MidlertidigtBibliotek::laesAlt(p);
    }
    void advarselErNetop(const QString& tekst) {
        // Stops here if there is no box, since the next lines read the first one. Boxes from an
        // earlier step would also be counted.
        ASSERT_EQ(d.bokse().size(), 1u);
        EXPECT_EQ(d.bokse()[0].art, Boks::Art::Advarsel);
        EXPECT_EQ(d.bokse()[0].tekst, tekst);
    }

    // The order of the members matters: the two paths are built from the root, and the training
    // from the two objects declared before it.
    MidlertidigtBibliotek rod{"VexaTest"};
    fs::path start = rod / "Lister";
    fs::path andet = rod / "Andet";
    VexaAlment s;
    Hovedpost h;
    Traening traening{s, h};
    ScriptedeDialoger d;
};

} // namespace

TEST_F(Scorefilmenu, SaveUnderTheProposedNameThenOpenRestoresAllRows) {
    s.Topti = fyldtTabel();
    const fs::path fil = start / "hi-score.org";
    d.svar(q(fil));
    // The parent window may be null because the scripted dialogs ignore it.
    gemScorefil(traening, d, nullptr);
    ASSERT_EQ(d.filvalg().size(), 1u);
    const auto& gem = d.filvalg()[0];
    EXPECT_EQ(gem.titel, "Gem top-ti-listen");
    EXPECT_EQ(gem.filter, " High-score-filer (*.org)");
    EXPECT_EQ(gem.bibliotek, q(start)); // capitals kept
    EXPECT_EQ(gem.filnavn, "hi-score.org");
    EXPECT_TRUE(gem.advarOverskrivning);
    EXPECT_EQ(gem.standardEndelse, "org");
    EXPECT_TRUE(d.bokse().empty());
    // Eleven rows of 108 bytes each, so the last row is in the file as well.
    EXPECT_EQ(indhold(fil).size(), 1188u);
    EXPECT_EQ(s.Scorefilnavn, fraUtf8(fil.string()));

    // The table is emptied so that the rows compared below must have come from the file.
    s.Topti = ToptiTabel{};
    d.glem();
    d.svar(q(fil));
    aabnScorefil(traening, d, nullptr);
    ASSERT_EQ(d.filvalg().size(), 1u);
    const auto& aaben = d.filvalg()[0];
    EXPECT_EQ(aaben.titel, QString::fromUtf8("Indlæs Hi-score-fil"));
    EXPECT_EQ(aaben.filter, "Hi-score-filer (*.org)");
    EXPECT_EQ(aaben.bibliotek, q(start));
    EXPECT_EQ(aaben.filnavn, "hi-score.org");
    EXPECT_TRUE(aaben.skalFindes);
    EXPECT_TRUE(d.bokse().empty());
    EXPECT_EQ(s.Topti, fyldtTabel()); // row 11 included
    EXPECT_EQ(s.Scorefilnavn, fraUtf8(fil.string()));

    // The next save proposes the name of the file in use, without its folder.
    d.glem();
    // The answer queue is empty, so the dialog is cancelled; only the name it proposed is of
    // interest.
    gemScorefil(traening, d, nullptr);
    EXPECT_EQ(d.filvalg().at(0).filnavn, "hi-score.org");
}

TEST_F(Scorefilmenu, SaveRefusesWrongExtensionsAndOtherFolders) {
    // A folder whose own name ends in ".org". A file inside it is refused with the message about
    // the file type, not the one about the folder.
    fs::create_directory(start / "a.org");
    struct Tilfaelde {
        fs::path sti;
        QString tekst;
    };
    const Tilfaelde tilfaelde[] = {
        {start / "top.txt", FiltypeForkert},
        {start / "top", FiltypeForkert},
        {start / "a.org" / "top.org", FiltypeForkert},
        {andet / "top.org", UlovligtGemmested},
        {rod / "lister" / "top.org", UlovligtGemmested}, // case differs: another folder here
    };
    for (const auto& t : tilfaelde) {
        d.glem();
        d.svar(q(t.sti));
        gemScorefil(traening, d, nullptr);
        advarselErNetop(t.tekst);
        // A refusal must come before anything is written.
        EXPECT_FALSE(fs::exists(t.sti)) << t.sti;
        // After a refused save the name in use is the standard one, not the path that was refused.
        EXPECT_EQ(s.Scorefilnavn, "hi-score.org");
    }
}

TEST_F(Scorefilmenu, SavingAgainExactlyWhereTheFileInUseLiesSkipsTheChecks) {
    // A file opened from another folder is the file in use; saving it back
    // under exactly its path is allowed, any other spelling is checked.
    const fs::path fremmed = andet / "Fremmed.org";
    // Written directly, past the menu, which would refuse this folder.
    ASSERT_TRUE(topti::gem(fremmed, ToptiTabel{}).ok());
    d.svar(q(fremmed));
    aabnScorefil(traening, d, nullptr);
    ASSERT_TRUE(d.bokse().empty());

    s.Topti = fyldtTabel();
    d.svar(q(fremmed));
    gemScorefil(traening, d, nullptr);
    EXPECT_TRUE(d.bokse().empty());
    ToptiTabel laest{};
    ASSERT_TRUE(topti::laes(fremmed, laest).ok());
    EXPECT_EQ(laest, fyldtTabel());

    // Only the capital F differs, yet this is no longer the path of the file in use, so the folder
    // check applies and refuses it. No box has been recorded so far, so nothing needs clearing.
    d.svar(q(andet / "fremmed.org"));
    gemScorefil(traening, d, nullptr);
    advarselErNetop(UlovligtGemmested);
}

TEST_F(Scorefilmenu, OpenRefusalsAndFaults) {
    // Compared once at the end: none of the three failed attempts may touch the table.
    const ToptiTabel foer = fyldtTabel();
    s.Topti = foer;

    // Wrong extension: refused, the chosen path stays recorded.
    d.svar(q(start / "top.txt"));
    aabnScorefil(traening, d, nullptr);
    advarselErNetop(FiltypeForkert);
    EXPECT_EQ(s.Scorefilnavn, fraUtf8((start / "top.txt").string()));

    // Missing file.
    d.glem();
    d.svar(q(start / "mangler.org"));
    aabnScorefil(traening, d, nullptr);
    advarselErNetop(IngenFil);
    // Unlike the wrong extension above, a missing file sets the name back to the standard one.
    EXPECT_EQ(s.Scorefilnavn, "hi-score.org");

    // Damaged file: an error box that says what is wrong; nothing is taken.
    d.glem();
    // A whole list is 1188 bytes, so 1000 is too short, and the message has to state the size
    // found.
    MidlertidigtBibliotek::skrivAlt(start / "kort.org", std::vector<unsigned char>(1000, 0));
    d.svar(q(start / "kort.org"));
    aabnScorefil(traening, d, nullptr);
    ASSERT_EQ(d.bokse().size(), 1u);
    EXPECT_EQ(d.bokse()[0].art, Boks::Art::Fejl);
    EXPECT_TRUE(d.bokse()[0].tekst.contains("1000 byte")) << d.bokse()[0].tekst.toStdString();
    EXPECT_TRUE(d.bokse()[0].tekst.contains("kort.org"));
    EXPECT_EQ(s.Scorefilnavn, "hi-score.org");

    EXPECT_EQ(s.Topti, foer);
}

TEST_F(Scorefilmenu, WriteProtectedFileOpens) {
    const fs::path fil = start / "Laast.org";
    // The file must be written before it is protected; opening it needs no right to write.
    ASSERT_TRUE(topti::gem(fil, fyldtTabel()).ok());
    Skrivebeskyttelse laas(fil);
    d.svar(q(fil));
    aabnScorefil(traening, d, nullptr);
    EXPECT_TRUE(d.bokse().empty());
    EXPECT_EQ(s.Topti, fyldtTabel());
    EXPECT_EQ(s.Scorefilnavn, fraUtf8(fil.string()));
}

TEST_F(Scorefilmenu, FailingSaveKeepsTheOldFile) {
    const fs::path fil = start / "top.org";
    ASSERT_TRUE(topti::gem(fil, ToptiTabel{}).ok());
    // The old file holds an empty table and the save would write a filled one, so even a partly
    // written file would differ from these bytes.
    const auto foer = indhold(fil);
    s.Topti = fyldtTabel();
    {
        // The folder is protected, not the file, so no new file can be made beside the old one
        // either. The block limits the protection to the save itself.
        Skrivebeskyttelse laas(start);
        // Some accounts, such as root, write in spite of the folder's permissions; the save would
        // then succeed and prove nothing.
        if (!laas.virker())
            GTEST_SKIP() << "cannot write-protect a folder here";
        d.svar(q(fil));
        gemScorefil(traening, d, nullptr);
    }
    ASSERT_EQ(d.bokse().size(), 1u);
    EXPECT_EQ(d.bokse()[0].art, Boks::Art::Fejl);
    EXPECT_TRUE(d.bokse()[0].tekst.contains("top.org"));
    EXPECT_EQ(indhold(fil), foer);
    EXPECT_EQ(s.Scorefilnavn, "hi-score.org");
    // Together with the next line, a check that the failed save left no extra file behind in the
    // root or in place of the list.
    EXPECT_EQ(rod.indhold().size(), 2u);
    EXPECT_EQ(fs::directory_iterator(start)->path().filename(), "top.org");
}

TEST_F(Scorefilmenu, DeleteRefusalsAndARealDeletion) {
    const fs::path fil = start / "gammel.org";
    ASSERT_TRUE(topti::gem(fil, ToptiTabel{}).ok());
    // This file exists, so its refusal below must be due to its folder and not to a missing file.
    ASSERT_TRUE(topti::gem(andet / "top.org", ToptiTabel{}).ok());
    s.Topti = fyldtTabel();
    s.Scorefilnavn = fraUtf8(fil.string());

    struct Tilfaelde {
        fs::path sti;
        QString tekst;
    };
    // The patterns with * and ? end in ".org" and lie in the start folder, so it is the wildcard
    // that stops them. The last path has nothing wrong but that it does not exist.
    const Tilfaelde tilfaelde[] = {
        {start / "*.org", FlereFiler},         {start / "top?.org", FlereFiler},
        {start / "top.txt", FiltypeForkert},   {andet / "top.org", UlovligtSlettested},
        {start / "mangler.org", IntetSlettet},
    };
    for (const auto& t : tilfaelde) {
        d.glem();
        d.svar(q(t.sti));
        sletScorefil(traening, d, nullptr);
        advarselErNetop(t.tekst);
    }
    EXPECT_TRUE(fs::exists(andet / "top.org"));

    d.glem();
    d.svar(q(fil));
    sletScorefil(traening, d, nullptr);
    ASSERT_EQ(d.filvalg().size(), 1u);
    EXPECT_EQ(d.filvalg()[0].titel, "Slet Hi-score fil");
    EXPECT_EQ(d.filvalg()[0].filter, "Hi-score-filer (*.org)");
    // Delete proposes a pattern, not the file in use; accepted unchanged, it is refused as more
    // than one file.
    EXPECT_EQ(d.filvalg()[0].filnavn, "*.org");
    EXPECT_EQ(d.filvalg()[0].bibliotek, q(start));
    // The dialog does not demand an existing file, so a missing one is reported by the menu's own
    // warning.
    EXPECT_FALSE(d.filvalg()[0].skalFindes);
    EXPECT_TRUE(d.bokse().empty());
    EXPECT_FALSE(fs::exists(fil));
    // Deleting the file in use changes neither the table nor the name.
    EXPECT_EQ(s.Topti, fyldtTabel());
    EXPECT_EQ(s.Scorefilnavn, fraUtf8(fil.string()));
}

TEST_F(Scorefilmenu, CancelDoesNothing) {
    s.Topti = fyldtTabel();
    // No answer has been queued, so each of the three file dialogs returns an empty path, which
    // means Cancel.
    aabnScorefil(traening, d, nullptr);
    gemScorefil(traening, d, nullptr);
    sletScorefil(traening, d, nullptr);
    EXPECT_EQ(d.filvalg().size(), 3u);
    EXPECT_TRUE(d.bokse().empty());
    EXPECT_EQ(s.Topti, fyldtTabel());
    EXPECT_EQ(s.Scorefilnavn, "hi-score.org");
    EXPECT_TRUE(rod.indhold().size() == 2u && fs::is_empty(start));
}

TEST_F(Scorefilmenu, PrintingToPdfGivesOnePage) {
    s.Topti = fyldtTabel();
    const fs::path pdf = rod / "liste.pdf";
    QPrinter printer(QPrinter::HighResolution);
    // Output goes to a PDF file, so the test needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(q(pdf));

    // Print is declined first: no file may appear. The same printer object is then used for the
    // accepted print.
    d.udskriftSvar(false);
    printTopscoreliste(s, d, nullptr, printer);
    EXPECT_FALSE(fs::exists(pdf));

    vaelgPrinter(s, d, nullptr, printer);
    EXPECT_EQ(d.printeropsaetninger(), 1);

    d.udskriftSvar(true);
    printTopscoreliste(s, d, nullptr, printer);
    EXPECT_TRUE(d.bokse().empty());
    ASSERT_TRUE(fs::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {q(pdf)});
    // The exit code is read only once the program has finished. If pdfinfo is missing or fails,
    // the page count is skipped, after the checks above have been made.
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        GTEST_SKIP() << "pdfinfo is not available";
    // The line break in the pattern keeps a count such as 10 from passing as 1.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
    // The variable names a file that receives a copy of the PDF, for looking at the page
    // afterwards.
    if (const char* gem = std::getenv("VEXA_GEM_UDSKRIFT"))
        fs::copy_file(pdf, gem, fs::copy_options::overwrite_existing);
}

TEST_F(Scorefilmenu, PrinterThatCannotBeOpenedIsReported) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder is never made, so the printer cannot create its file there. The scripted print
    // dialog accepts unless told otherwise.
    printer.setOutputFileName(q(rod / "findes-ikke" / "liste.pdf"));
    printTopscoreliste(s, d, nullptr, printer);
    ASSERT_EQ(d.bokse().size(), 1u);
    EXPECT_EQ(d.bokse()[0].art, Boks::Art::Fejl);
}

TEST(Scorefiludskrift, PointsEndInOneColumnRightOfTheWidestName) {
    ToptiTabel t{};
    const char* navne[] = {
        "Ida",  "Bo",   "Magnus Ærøskøbing Christiansen", "", "Li", "Sofie", "Anders", "Ea",
        "Karl", "Mette"};
    // Numbers of one to ten digits, zero and negative ones: their left edges vary widely, so only
    // right-aligned points end in the same column. Row 3 has the widest name, and row 4 has none.
    const int point[] = {12345, 999, 800, 75, 7, 0, -3, -40, 2000000000, 1};
    for (int i = 1; i <= 10; ++i) {
        t[i].Navn = fraUtf8(navne[i - 1]);
        t[i].Point = point[i - 1];
    }
    // Row 11 gets visible content, so a page that printed it would show ink in its band.
    t[11].Navn = "Skjult";
    t[11].Point = 99999;

    // A page of a 300-dpi printer, the resolution the list is laid out for.
    QImage billede(2000, 1400, QImage::Format_RGB32);
    // 300 dots per inch divided by 0.0254 metres per inch is 11811 dots per metre.
    billede.setDotsPerMeterX(11811);
    billede.setDotsPerMeterY(11811);
    billede.fill(Qt::white);
    {
        // The painter ends with its block, before the pixels are read.
        QPainter maler(&billede);
        tegning::TegnToptiudskriftside(maler, t);
    }
    // Bold Arial (Liberation Sans) of 14 points: an em of 58 dots.
    QFont skrift(QStringLiteral("Liberation Sans"));
    // 14 points of 1/72 inch at 300 dots per inch make 58.3, rounded to 58.
    skrift.setPixelSize(58);
    skrift.setBold(true);
    const QFontMetrics maal(skrift);
    const int trin = maal.height() + 20;
    const int widest = maal.horizontalAdvance(QString::fromUtf8(navne[2]));
    const auto moerk = [&billede](int x, int y) { return qGray(billede.pixel(x, y)) < 128; };
    // The rightmost ink of each row band is the last digit of its points.
    int antalRaekker = 0;
    for (int i = 1; i <= 11; ++i) {
        const int y0 = 200 + i * trin;
        // -1 stands for a band without ink.
        int hoejre = -1;
        // Each line is scanned from the right edge and no further left than the best column so
        // far, so the value can only grow.
        for (int y = y0; y < y0 + maal.height(); ++y)
            for (int x = billede.width() - 1; x > hoejre; --x)
                if (moerk(x, y))
                    hoejre = x;
        if (i == 11) {
            EXPECT_EQ(hoejre, -1) << "row 11 is never printed";
            continue;
        }
        ++antalRaekker;
        // The points end 600 dots beyond the width of the widest name. The six dots of slack below
        // that allow for the gap between a digit's ink and the end of its cell.
        EXPECT_LE(hoejre, widest + 600) << i;
        EXPECT_GE(hoejre, widest + 600 - 6) << i;
    }
    EXPECT_EQ(antalRaekker, 10);
    // The heading's ink starts near (100, 100).
    bool overskrift = false;
    for (int x = 100; x < 130 && !overskrift; ++x)
        for (int y = 100; y < 100 + maal.height(); ++y)
            overskrift = overskrift || moerk(x, y);
    EXPECT_TRUE(overskrift);
}
