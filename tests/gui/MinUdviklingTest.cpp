// The student's history in the program, the way she uses it: trainings
// played in the real main window end and are kept; "Resultater" > "Min
// udvikling" shows them; "Gem min historik..." writes the spreadsheet and
// the history file; "Indlæs historik..." takes one in; "Slet min historik"
// asks first. The first training is the one of seed 2024 whose tasks are
// known: 1-brom-1-methylcyclopropan right (40 of 40) and 1-chlorcyclopentan
// right at the second try (16 of 32), 56 of 72 points.
#include "dialogs/MinUdvikling.h"
#include "common/Billedfelt.h"
#include "generator/LavStof.h"
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"
#include "history/DanskLokale.h"
#include "history/Historikfil.h"
#include "history/sqlite/SqliteLager.h"
#include "mainwindow/GrundForm.h"
#include "mainwindow/Historikmenu.h"
#include "state/Windows1252.h"
#include "training/Skiftevistraening.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace vexa::test {
namespace {

using namespace vexa::app;

/// Answers the file dialogs with the paths the test chose.
struct FilDialoger : testhjaelp::SvarendeDialoger {
    QString gemSom;
    QString aabn;
    QString gemFil(QWidget*, const FilValg&) override { return gemSom; }
    QString aabenFil(QWidget*, const FilValg&) override { return aabn; }
    /// Where the print dialog prints, as a PDF file; empty is Cancel.
    QString pdf;
    bool udskrift(QWidget*, QPrinter& p) override {
        if (pdf.isEmpty())
            return false;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    }
    /// Done while a choice is up, before it is answered.
    std::function<void()> imens = [] {};
    int vaelg(QWidget* e, const QString& t, const QString& x, const QStringList& k) override {
        imens();
        return SvarendeDialoger::vaelg(e, t, x, k);
    }
};

/// The trainings the program's store keeps.
std::vector<Traeningspost> gemte() {
    const historik::Historiklaesning h = historik::LaesHistorikfil(Historikmenu::lagerfil());
    EXPECT_EQ(h.fejl, "");
    return h.traeninger;
}

class MinUdviklingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A home of its own, so that test programs run side by side do not
        // share the history (the tests' data folder lies under the home).
        hjem_ = qgetenv("HOME");
        qputenv("HOME", hjem.path().toLocal8Bit());
        ASSERT_FALSE(std::filesystem::exists(Historikmenu::lagerfil()));
        StartTrin(s, 2024, mappe.start());
        w = std::make_unique<GrundForm>(s, d, QSize(1280, 1024));
        w->show();
    }
    void TearDown() override {
        w.reset();
        qputenv("HOME", hjem_);
    }

    template <class T> T& felt(QObject& i, const char* navn) {
        T* p = i.findChild<T*>(QLatin1String(navn));
        if (p == nullptr)
            throw std::runtime_error(navn);
        return *p;
    }
    void svar(const char* tekst) {
        auto& edit1 = felt<QLineEdit>(*w, "Edit1");
        edit1.setText(QString::fromUtf8(tekst));
        QTest::keyClick(&edit1, Qt::Key_Return);
    }
    void ny() { QTest::mouseClick(&felt<QPushButton>(*w, "Ny"), Qt::LeftButton); }
    /// Chooses the item `navn` of the menu "Resultater" of the menu bar.
    void menupunkt(const char* navn) {
        for (QAction* m : w->menuBar()->actions())
            if (m->menu() != nullptr && m->menu()->objectName() == "Resultater1")
                for (QAction* a : m->menu()->actions())
                    if (a->objectName() == QLatin1String(navn)) {
                        a->trigger();
                        return;
                    }
        throw std::runtime_error(navn);
    }
    /// The training of seed 2024, to the end of its time.
    void traenOgSlut() {
        ny();
        svar("1-brom-1-methylcyclopropan");
        ny();
        svar("1-chlorcylopentan");
        svar("1-chlorcyclopentan");
        for (int i = 0; i < 300; ++i)
            w->tik();
        ny();
    }
    QString status() {
        return felt<QLabel>(felt<MinUdvikling>(*w, "MinUdvikling"), "Statuslinje").text();
    }

    QTemporaryDir hjem;
    QByteArray hjem_;
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    FilDialoger d;
    std::unique_ptr<GrundForm> w;
};

TEST_F(MinUdviklingTest, AnEndedTrainingIsKeptAndShown) {
    traenOgSlut();
    const std::vector<Traeningspost> t = gemte();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].point, 56);
    EXPECT_EQ(t[0].muligePoint, 72);
    EXPECT_EQ(t[0].tidspunkt.size(), 25u); // 2026-12-15T20:01:02+01:00

    menupunkt("MinUdvikling1");
    auto& vindue = felt<MinUdvikling>(*w, "MinUdvikling");
    EXPECT_TRUE(vindue.isVisible());
    EXPECT_EQ(status(), QStringLiteral("1 træning"));
    // The plots are drawn: the blue of the class bars is on the picture.
    const QImage billede = felt<QWidget>(vindue, "Felt").grab().toImage();
    bool blaa = false;
    for (int y = 0; y < billede.height() && !blaa; ++y)
        for (int x = 0; x < billede.width() && !blaa; ++x)
            blaa = billede.pixelColor(x, y) == QColor(20, 70, 200);
    EXPECT_TRUE(blaa);
}

TEST_F(MinUdviklingTest, UnderADanishLocaleTheHistoryWritesThePercentageTheDialogShows) {
    // The program takes the C library's locale from the environment; a
    // decimal comma there must not reach the file.
    QTemporaryDir mappe;
    const DanskLokale dansk(mappe.path().toStdString());
    ASSERT_TRUE(dansk.virker()) << "no da_DK.UTF-8, and localedef could not make it";
    traenOgSlut();
    d.gemSom = mappe.filePath("min-historik.jsonl");
    menupunkt("GemHistorik1");
    QFile fil(d.gemSom);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QList<QByteArray> linjer = fil.readAll().split('\n');
    ASSERT_EQ(linjer.size(), 3);
    EXPECT_TRUE(linjer[1].contains(R"("point":56,"mulige_point":72,"procent":77.8,)"))
        << linjer[1].toStdString();
    EXPECT_EQ(gemte().at(0).point, 56);

    d.gemSom = mappe.filePath("min-historik.csv");
    menupunkt("GemHistorik1");
    QFile csv(d.gemSom);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().contains(";56;72;77,8;nej;"));
}

TEST_F(MinUdviklingTest, AForeignFileWhereTheHistoryShouldBeIsNamedAndMovedAsideWhenAsked) {
    namespace fs = std::filesystem;
    const fs::path fil = Historikmenu::lagerfil();
    const fs::path tilSide = fs::path(fil.string() + ".fremmed");
    fs::create_directories(fil.parent_path());
    const auto skrivNoter = [&] {
        QFile f(QString::fromStdString(fil.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Husk lektier\n");
    };
    const auto storrelse = [](const fs::path& p) {
        std::error_code ec;
        return fs::file_size(p, ec);
    };
    skrivNoter();

    // At the training's end the file is named, and moved aside when asked:
    // the training begins the new history.
    d.valg = 0;
    traenOgSlut();
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(
        d.tekster[0],
        QStringLiteral("Træningen kunne ikke gemmes i din historik: filen %1 er ikke en "
                       "historik fra Vexanomi.\nSkal det flyttes til %2, så en ny historik "
                       "kan begynde med denne træning? Intet bliver slettet.")
            .arg(QString::fromStdString(fil.string()), QString::fromStdString(tilSide.string())));
    EXPECT_EQ(d.knapper, (QStringList{"Flyt og begynd en ny historik", "Lad være"}));
    EXPECT_EQ(storrelse(tilSide), 13u) << "moved whole";
    const std::vector<Traeningspost> gemt = gemte();
    ASSERT_EQ(gemt.size(), 1u);
    EXPECT_EQ(gemt[0].point, 56);

    // "Slet min historik" with another foreign file offers no "0 træninger":
    // there is nothing of the student's to delete, and the file is moved,
    // not deleted, beside the first one. "Lad være" leaves it.
    w.reset();
    fs::remove(fil);
    fs::remove(fs::path(fil.string() + "-wal"));
    fs::remove(fs::path(fil.string() + "-shm"));
    skrivNoter();
    w = std::make_unique<GrundForm>(s, d, QSize(1280, 1024));
    w->show();
    const fs::path tilSide2 = fs::path(fil.string() + ".fremmed-2");
    const QString sletSpoergsmaal =
        QStringLiteral("Der er ingen træninger at slette: filen %1 er ikke en historik fra "
                       "Vexanomi.\nSkal det flyttes til %2, så en ny historik kan begynde? "
                       "Intet bliver slettet.")
            .arg(QString::fromStdString(fil.string()), QString::fromStdString(tilSide2.string()));
    d.tekster.clear();
    d.valg = 1;
    menupunkt("SletHistorik1");
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0], sletSpoergsmaal);
    EXPECT_EQ(storrelse(fil), 13u);
    EXPECT_FALSE(fs::exists(tilSide2));
    d.valg = 0;
    menupunkt("SletHistorik1");
    EXPECT_FALSE(fs::exists(fil));
    EXPECT_EQ(storrelse(tilSide2), 13u);
    EXPECT_EQ(storrelse(tilSide), 13u);
}

TEST_F(MinUdviklingTest, AnotherProgramsDatabaseWhereTheHistoryShouldBeIsMovedAsideUntouched) {
    namespace fs = std::filesystem;
    const fs::path fil = Historikmenu::lagerfil();
    const fs::path tilSide = fs::path(fil.string() + ".fremmed");
    fs::create_directories(fil.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fil.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE noter (id INTEGER PRIMARY KEY, tekst TEXT);"
                           "INSERT INTO noter (tekst) VALUES ('Husk lektier');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const auto indhold = [](const fs::path& p) {
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray foer = indhold(fil);

    // Its name is given at the training's end, it moves whole, with nothing
    // of ours written into it, and the training begins a new history.
    d.valg = 0;
    traenOgSlut();
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(
        d.tekster[0],
        QStringLiteral("Træningen kunne ikke gemmes i din historik: filen %1 er ikke en "
                       "historik fra Vexanomi.\nSkal det flyttes til %2, så en ny historik "
                       "kan begynde med denne træning? Intet bliver slettet.")
            .arg(QString::fromStdString(fil.string()), QString::fromStdString(tilSide.string())));
    EXPECT_EQ(indhold(tilSide), foer);
    const std::vector<Traeningspost> gemt = gemte();
    ASSERT_EQ(gemt.size(), 1u);
    EXPECT_EQ(gemt[0].point, 56);
}

TEST_F(MinUdviklingTest, AForeignEarlierHistoryFileIsNotTakenOverAndIsNamedOnce) {
    namespace fs = std::filesystem;
    const fs::path gammel = Historikmenu::gammelHistorikfil();
    const fs::path tilSide = fs::path(gammel.string() + ".fremmed");
    fs::create_directories(gammel.parent_path());
    {
        QFile f(QString::fromStdString(gammel.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Husk lektier\n");
    }

    // The first start's take-over finds it: named, moved whole when asked,
    // and the training begins the new history without a line of it.
    d.valg = 0;
    traenOgSlut();
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0],
              QStringLiteral("Din tidligere historik kunne ikke overtages: filen %1 er ikke en "
                             "historik fra Vexanomi.\nSkal det flyttes til %2, så en ny "
                             "historik kan begynde? Intet bliver slettet.")
                  .arg(QString::fromStdString(gammel.string()),
                       QString::fromStdString(tilSide.string())));
    EXPECT_EQ(d.knapper, (QStringList{"Flyt og begynd en ny historik", "Lad være"}));
    EXPECT_FALSE(fs::exists(gammel));
    std::error_code ec;
    EXPECT_EQ(fs::file_size(tilSide, ec), 13u);
    ASSERT_EQ(gemte().size(), 1u);

    // Told once: a later start with another such file asks no more.
    w.reset();
    fs::copy_file(tilSide, gammel);
    w = std::make_unique<GrundForm>(s, d, QSize(1280, 1024));
    w->show();
    d.tekster.clear();
    menupunkt("MinUdvikling1");
    EXPECT_EQ(status(), QStringLiteral("1 træning"));
    EXPECT_TRUE(d.tekster.empty());
    EXPECT_TRUE(fs::exists(gammel));
}

TEST_F(MinUdviklingTest, SavedAsASpreadsheetAndAsAHistoryThatImportsAgain) {
    traenOgSlut();
    QTemporaryDir mappe;
    d.gemSom = mappe.filePath("min-historik.csv");
    menupunkt("GemHistorik1");
    QFile csv(d.gemSom);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> linjer = csv.readAll().split('\n');
    ASSERT_EQ(linjer.size(), 3);
    EXPECT_TRUE(linjer[0].startsWith("\xEF\xBB\xBFTidspunkt;Niveau;"));
    EXPECT_TRUE(linjer[1].endsWith(";let;2;\"1,2,3,4\";5;56;72;77,8;nej;2;1;2;1;nej\r"))
        << linjer[1].toStdString();

    d.gemSom = mappe.filePath("min-historik.jsonl");
    menupunkt("GemHistorik1");
    // Deleted, asked first: "No" keeps it, "Yes" deletes it.
    d.svarJa = false;
    menupunkt("SletHistorik1");
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0],
              QStringLiteral("Vil du slette din historik med 1 træning? Den kan ikke fås tilbage, "
                             "medmindre du har gemt den som fil."));
    EXPECT_EQ(gemte().size(), 1u);
    d.svarJa = true;
    menupunkt("SletHistorik1");
    EXPECT_TRUE(gemte().empty());
    d.tekster.clear();
    menupunkt("SletHistorik1");
    EXPECT_EQ(d.tekster, std::vector<QString>{QStringLiteral("Du har ingen historik endnu.")});

    // The saved history comes back, and a second import adds nothing twice.
    d.aabn = d.gemSom;
    menupunkt("IndlaesHistorik1");
    menupunkt("IndlaesHistorik1");
    EXPECT_EQ(status(), QStringLiteral("1 træning"));
    EXPECT_EQ(gemte().size(), 1u);

    // The spreadsheet holds no tasks to rebuild the trainings from: it is
    // named for what it is, and nothing changes.
    d.tekster.clear();
    d.aabn = mappe.filePath("min-historik.csv");
    menupunkt("IndlaesHistorik1");
    ASSERT_EQ(d.tekster.size(), 1u);
    EXPECT_EQ(d.tekster[0],
              QStringLiteral("Intet er indlæst: filen er det regneark, \"Gem min historik…\" "
                             "gemmer. Det har kun én linje pr. træning og ikke dens opgaver, så "
                             "historikken kan ikke bygges op af det. Gem og indlæs historikfilen "
                             "(.jsonl) i stedet"));
    EXPECT_EQ(gemte().size(), 1u);
}

TEST_F(MinUdviklingTest, AnImportNamesTheFilesDamagedLinesAndKeepsTheStudentsOwn) {
    // Her own history, taken over from the file of earlier versions, holds
    // a line this version cannot read.
    const std::string egen = R"({"tidspunkt":"2026-12-01T10:00:00+01:00","noget nyt":true})";
    std::filesystem::create_directories(Historikmenu::gammelHistorikfil().parent_path());
    ASSERT_TRUE(historik::SkrivFil(Historikmenu::gammelHistorikfil(),
                                   historik::Hovedlinje() + "\n" + egen + "\n")
                    .ok());
    traenOgSlut();
    QTemporaryDir mappe;
    d.gemSom = mappe.filePath("min-historik.jsonl");
    menupunkt("GemHistorik1");
    // The file handed back by a friend: her training again, another one,
    // and a line cut off.
    QFile fil(d.gemSom);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    QList<QByteArray> linjer = fil.readAll().split('\n');
    fil.close();
    ASSERT_EQ(linjer.size(), 4); // header, her own line, the training, the end
    const QByteArray traening = linjer[2];
    QByteArray anden = traening;
    anden.replace(traening.mid(14, 19), "2026-12-02T10:00:00");
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fil.write(linjer[0] + "\n" + traening + "\n" + traening.left(50) + "\n" + anden + "\n");
    fil.close();

    d.tekster.clear();
    d.aabn = d.gemSom;
    menupunkt("IndlaesHistorik1");
    EXPECT_EQ(d.tekster, std::vector<QString>{QStringLiteral(
                             "1 træning er lagt til din historik. 1 beskadiget linje i filen er "
                             "sprunget over: linje 3 (linjen er ikke gyldig JSON).")});
    EXPECT_EQ(status(), QStringLiteral("2 træninger (1 beskadiget linje er sprunget over)"));
    const historik::Historiklaesning h = historik::LaesHistorikfil(Historikmenu::lagerfil());
    EXPECT_EQ(h.traeninger.size(), 2u);
    ASSERT_EQ(h.skader.size(), 1u) << "her own unreadable line is kept";
    EXPECT_EQ(h.skader[0].linje, 2);
}

/// A history in which ketones with brom went wrong three times and alkanes
/// went right, in the file of earlier versions, which the program takes
/// over when it first opens its store.
void skrivSvagHistorik() {
    Traeningspost gammel;
    gammel.tidspunkt = "2026-12-14T10:00:00+01:00";
    gammel.point = 60;
    gammel.muligePoint = 200;
    for (int i = 0; i < 6; ++i) {
        Opgavepost o;
        o.stof.Stoftype = i < 3 ? Klasse::Keton : Klasse::Alkan;
        o.stof.Kaedelaengde = 5;
        o.stof.Startforlaengelse = o.stof.Slutforlaengelse = -1;
        if (i < 3) {
            o.stof.GruppeNr = 3;
            o.stof.Pladser[3][1] = o.stof.Pladser[3][2] = Kode::Optaget;
            o.stof.Pladser[2][1] = Kode::Brom;
        }
        o.forsoeg = i < 3 ? 3 : 1;
        o.udfald = i < 3 ? Opgaveudfald::TreForkerte : Opgaveudfald::Loest;
        gammel.opgaver.push_back(o);
    }
    std::filesystem::create_directories(Historikmenu::gammelHistorikfil().parent_path());
    ASSERT_TRUE(
        historik::SkrivFil(Historikmenu::gammelHistorikfil(), historik::SomTekst({gammel})).ok());
}

TEST_F(MinUdviklingTest, PractisingTheWeakSpotsOffersATrainingOrARoundWithoutPoints) {
    skrivSvagHistorik();
    // Points earned in the training going on.
    ny();
    svar("1-brom-1-methylcyclopropan");
    ASSERT_EQ(s.TotalScore, 40);

    // The program poses drawing tasks too: the way is asked first, and
    // naming is chosen each time.
    d.foerst = {0};
    d.valg = 2; // Annuller
    menupunkt("OevSvageSider1");
    ASSERT_EQ(d.tekster.size(), 2u);
    EXPECT_EQ(d.tekster[1],
              QStringLiteral("Du øver: Ketoner (0 % rigtigt første gang) med Brom.\n"
                             "Niveauet er som før. En træning med point begynder forfra med din "
                             "tid; en øvelse uden point stiller 10 stoffer uden tid, og din "
                             "træning venter imens."));
    EXPECT_EQ(d.knapper, (QStringList{"Træning med point", "Øvelse uden point", "Annuller"}));
    EXPECT_EQ(s.StofValg, 2) << "Annuller changes nothing";
    EXPECT_EQ(s.TotalScore, 40);

    // Without points: ketones with brom, the training and its options waiting.
    d.foerst = {0};
    d.valg = 1;
    menupunkt("OevSvageSider1");
    auto& oevelse = felt<QLabel>(*w, "Oevelsesfelt");
    EXPECT_TRUE(oevelse.isVisible());
    EXPECT_EQ(oevelse.text(), QStringLiteral("Svage sider: 10 stoffer tilbage"));
    EXPECT_EQ(felt<QLabel>(*w, "Meddelelse").text(), QStringLiteral("Du øver: Ketoner med Brom"));
    EXPECT_EQ(s.Stof.Stoftype, Klasse::Keton);
    EXPECT_TRUE(felt<QLineEdit>(*w, "Edit1").isVisible());
    EXPECT_EQ(s.StofValg, 2);
    const QString foerste = QString::fromStdString(tilUtf8(s.StofNavn));
    svar(foerste.toUtf8().constData());
    EXPECT_EQ(oevelse.text(), QStringLiteral("Svage sider: 9 stoffer tilbage"));
    EXPECT_EQ(s.TotalScore, 40);
    EXPECT_EQ(s.RestTid, 300);

    // With points: a new training on ketones with brom; the round ends.
    d.foerst = {0};
    d.valg = 0;
    menupunkt("OevSvageSider1");
    EXPECT_EQ(s.StofValg, 17 + Klasse::Keton);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(s.TilladteSidegrupper[n], n == Kode::Brom) << n;
    EXPECT_EQ(s.Niveau, 1);
    EXPECT_EQ(s.TotalScore, 0);
    EXPECT_EQ(s.RestTid, 300);
    // The training cut short is in the history, marked so.
    const std::vector<Traeningspost> t = gemte();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[1].afbrudt);
    EXPECT_EQ(t[1].point, 40);
    EXPECT_TRUE(std::filesystem::exists(Historikmenu::gammelHistorikfil())) << "left in place";
}

// The countdown waits while "Min udvikling" is read and while the question
// of "Øv mine svage sider" is up, and goes on where it stood: when the window
// is closed, or when the student goes back to the main window and leaves it
// open beside it; coming to it again makes the clock wait again.
TEST_F(MinUdviklingTest, TheCountdownWaitsInMinUdviklingAndInTheWeakSpotsQuestion) {
    skrivSvagHistorik();
    ny();
    w->tik();
    ASSERT_EQ(s.RestTid, 299);

    menupunkt("MinUdvikling1");
    auto& vindue = felt<MinUdvikling>(*w, "MinUdvikling");
    ASSERT_TRUE(vindue.isVisible());
    EXPECT_FALSE(w->nedtaellingKoerer());
    w->tik();
    EXPECT_EQ(s.RestTid, 299);
    vindue.close();
    EXPECT_TRUE(w->nedtaellingKoerer());
    w->tik();
    EXPECT_EQ(s.RestTid, 298);

    // Left open, back in the main window: the clock runs; to it again: it waits.
    menupunkt("MinUdvikling1");
    EXPECT_FALSE(w->nedtaellingKoerer());
    QTest::mouseClick(&felt<QPushButton>(*w, "Ny"), Qt::LeftButton);
    EXPECT_TRUE(vindue.isVisible());
    EXPECT_TRUE(w->nedtaellingKoerer());
    w->tik();
    EXPECT_EQ(s.RestTid, 297);
    QEvent aktiveret(QEvent::WindowActivate);
    QApplication::sendEvent(&vindue, &aktiveret);
    EXPECT_FALSE(w->nedtaellingKoerer());
    vindue.close();

    // The question: thirteen seconds of reading cost nothing.
    bool ventede = false;
    ASSERT_TRUE(w->nedtaellingKoerer());
    d.valg = 2; // Annuller
    d.imens = [&] {
        ventede = !w->nedtaellingKoerer();
        for (int i = 0; i < 13; ++i)
            w->tik();
    };
    menupunkt("OevSvageSider1");
    EXPECT_TRUE(ventede);
    EXPECT_EQ(s.RestTid, 297);
    EXPECT_TRUE(w->nedtaellingKoerer());
}

// With tasks in all eleven classes and the window as large as an 800 x 600
// screen leaves it, the plots are as tall as the eleven bars need and the
// wheel, as the help promises, scrolls down to the last of them.
TEST_F(MinUdviklingTest, TheWheelScrollsDownToEveryClass) {
    Traeningspost post;
    post.tidspunkt = "2026-12-14T10:00:00+01:00";
    post.point = 60;
    post.muligePoint = 200;
    for (std::uint8_t k = Klasse::Alkan; k <= Klasse::Ester; ++k) {
        // A compound of the class as the generator poses it, which the
        // history's record check accepts.
        VexaAlment kilde;
        StartTrin(kilde, 7 + k, "");
        kilde.StofValg = 17 + k; // only this class
        LavStof(kilde);
        Opgavepost o;
        o.stof = kilde.Stof;
        o.navn = kilde.StofNavn;
        o.forsoeg = 1;
        o.udfald = Opgaveudfald::Loest;
        post.opgaver.push_back(o);
    }
    std::filesystem::create_directories(Historikmenu::gammelHistorikfil().parent_path());
    ASSERT_TRUE(
        historik::SkrivFil(Historikmenu::gammelHistorikfil(), historik::SomTekst({post})).ok());
    menupunkt("MinUdvikling1");
    auto& vindue = felt<MinUdvikling>(*w, "MinUdvikling");
    vindue.resize(720, 540);
    QApplication::processEvents();
    auto& rulle = felt<QScrollArea>(vindue, "Rulle");
    auto& plots = felt<QWidget>(vindue, "Felt");
    QScrollBar& bar = *rulle.verticalScrollBar();
    ASSERT_GT(plots.height(), rulle.viewport()->height());
    EXPECT_EQ(plots.width() + bar.width(), rulle.width());
    EXPECT_EQ(bar.value(), 0);
    for (int i = 0; i < 20 && bar.value() < bar.maximum(); ++i) {
        const QPointF midt = QRectF(rulle.viewport()->rect()).center();
        QWheelEvent hjul(midt, rulle.viewport()->mapToGlobal(midt), {}, {0, -120}, Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(rulle.viewport(), &hjul);
    }
    EXPECT_EQ(bar.value(), bar.maximum());
    // The last class's bar, blue, is in the part now seen.
    const QImage seet = rulle.viewport()->grab().toImage();
    int blaaRaekker = 0;
    for (int y = 0; y < seet.height(); ++y)
        for (int x = 0; x < seet.width() / 2; ++x)
            if (seet.pixelColor(x, y) == QColor(20, 70, 200)) {
                ++blaaRaekker;
                break;
            }
    EXPECT_GT(blaaRaekker, 0);
}

TEST_F(MinUdviklingTest, ATrainingOfTheWeakSpotsStartedWithATaskOpenLeavesItWhereItWasPosed) {
    skrivSvagHistorik();
    // 1-brom-1-methylcyclopropan (40 points) open after a wrong answer, no
    // points yet: the training with points starts anew at once.
    ny();
    svar("1-brommethylcyclopropan");
    d.valg = 0; // Træning med point
    menupunkt("OevSvageSider1");
    EXPECT_EQ(s.StofValg, 17 + Klasse::Keton);

    // The task is broken off: no field to answer it in, no OK, no formula.
    EXPECT_FALSE(felt<QLineEdit>(*w, "Edit1").isVisible());
    EXPECT_FALSE(felt<QPushButton>(*w, "OK_Kn").isEnabled());
    const QImage billede = felt<Billedfelt>(*w, "Grafikfelt").billede();
    bool ens = true;
    for (int y = 0; y < billede.height() && ens; ++y)
        for (int x = 0; x < billede.width() && ens; ++x)
            ens = billede.pixel(x, y) == billede.pixel(0, 0);
    EXPECT_TRUE(ens) << "the old formula is gone";

    // Recorded in the training that posed it, as it stood.
    const std::vector<Traeningspost> laest = gemte();
    ASSERT_EQ(laest.size(), 2u);
    std::string linje = historik::TilLinje(laest[1]);
    linje.replace(0, linje.find(",\"stofvalg\""), "{\"tidspunkt\":\"T\"");
    EXPECT_EQ(
        linje,
        R"({"tidspunkt":"T","stofvalg":2,"niveau":1,"sidegrupper":[1,2,3,4],)"
        R"("tidsgraense":300,"point":0,"mulige_point":40,"procent":0.0,"afbrudt":true,)"
        R"("betingelser_skiftet":false,"opgaver":[{"navn":"1-brom-1-methylcyclopropan",)"
        R"("klasse":2,"stofvalg":2,"niveau":1,"sidegrupper":[1,2,3,4],"stof":{"Stoftype":2,)"
        R"("Binding":0,"GruppeNr":0,"Kaedelaengde":3,"AntalTilladte":4,"AntalSidegrupper":2,)"
        R"("Startforlaengelse":-1,"Slutforlaengelse":-1,)"
        R"("Pladser":"140f000000ff0000000000000000000000000000000000000000000000000000"},)"
        R"("tips":[{"kode":15,"tekst":"Stavefejl eller glemt nummer","forskel":"ulaeseligt"}],)"
        R"("forsoeg":1,"udfald":"afbrudt"}]})");

    // The new training's first task is its own: a ketone with brom.
    ny();
    EXPECT_EQ(s.Stof.Stoftype, Klasse::Keton);
    for (int i = 0; i < 300; ++i)
        w->tik();
    ny();
    const std::vector<Traeningspost> efter = gemte();
    ASSERT_EQ(efter.size(), 3u);
    ASSERT_EQ(efter[2].opgaver.size(), 1u);
    EXPECT_EQ(efter[2].opgaver[0].klasse(), Klasse::Keton);
    EXPECT_EQ(efter[2].muligePoint, s.MuligTotal);
}

// "Udskriv…" prints one page that says what it is and when it was printed.
TEST_F(MinUdviklingTest, ThePrintoutCarriesATitleAndTheDay) {
    traenOgSlut();
    menupunkt("MinUdvikling1");
    d.pdf = hjem.filePath("udvikling.pdf");
    QTest::mouseClick(&felt<QPushButton>(felt<MinUdvikling>(*w, "MinUdvikling"), "Udskriv"),
                      Qt::LeftButton);
    QProcess p;
    p.start("pdftotext", {d.pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    if (p.exitCode() != 0)
        GTEST_SKIP() << "pdftotext could not read the printout";
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList maaneder{"januar", "februar", "marts",     "april",   "maj",      "juni",
                               "juli",   "august",  "september", "oktober", "november", "december"};
    const QDate idag = QDate::currentDate();
    const QString dato = QStringLiteral("%1. %2 %3")
                             .arg(idag.day())
                             .arg(maaneder[idag.month() - 1])
                             .arg(idag.year());
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Min udvikling"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(dato)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Procent pr. træning"))) << tekst.toStdString();
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

// A training of the program's own (naming, one answer that cannot be read)
// and two of both ways taken in from a history file: the window keeps the
// ways apart in the class bars, each in its colour, and shows what the wrong
// answers described, which it also says in words. A history without drawing
// tasks or kinds shows neither.
TEST_F(MinUdviklingTest, TheTwoWaysAndWhatTheWrongAnswersDescribedAreShown) {
    traenOgSlut();
    menupunkt("MinUdvikling1");
    auto& vindue = felt<MinUdvikling>(*w, "MinUdvikling");
    auto& plots = felt<QWidget>(vindue, "Felt");
    const QColor tegnet(0, 130, 110), navngivet(20, 70, 200);
    const auto har = [&](const QColor& farve) {
        const QImage billede = plots.grab().toImage();
        for (int y = 0; y < billede.height(); ++y)
            for (int x = 0; x < billede.width(); ++x)
                if (billede.pixelColor(x, y) == farve)
                    return true;
        return false;
    };
    EXPECT_EQ(plots.accessibleDescription(),
              QStringLiteral("Dine forkerte navne betegnede oftest et navn, der ikke kan læses "
                             "(1 af 1 gang)."));
    EXPECT_FALSE(har(tegnet));
    vindue.close();

    Traeningspost a = SkiftevisMedFejl(), b = a;
    a.tidspunkt = "2026-12-14T10:00:00+01:00";
    b.tidspunkt = "2026-12-15T10:00:00+01:00";
    QTemporaryDir fra;
    d.aabn = fra.filePath("fra-siden.jsonl");
    ASSERT_TRUE(historik::SkrivFil(d.aabn.toStdString(), historik::SomTekst({a, b})).ok());
    menupunkt("IndlaesHistorik1");
    menupunkt("MinUdvikling1");
    EXPECT_EQ(status(), QStringLiteral("3 træninger"));
    EXPECT_EQ(plots.accessibleDescription(),
              QStringLiteral("Dine forkerte navne betegnede oftest en kæde med for mange C (2 af "
                             "5 gange). Dine forkerte tegninger viste oftest en kæde med for mange "
                             "C (2 af 2 gange)."));
    for (const QSize stoerrelse : {QSize(800, 600), QSize(1920, 1080)}) {
        vindue.resize(stoerrelse);
        QApplication::processEvents();
        EXPECT_TRUE(har(tegnet)) << stoerrelse.width();
        EXPECT_TRUE(har(navngivet)) << stoerrelse.width();
        if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
            vindue.grab().save(QString::fromLocal8Bit(mappe) +
                               QStringLiteral("/min-udvikling-to-maader-%1x%2.png")
                                   .arg(stoerrelse.width())
                                   .arg(stoerrelse.height()));
    }
}

} // namespace
} // namespace vexa::test
