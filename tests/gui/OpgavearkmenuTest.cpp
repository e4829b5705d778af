// "Filer" > "Udskriv opgaveark…" as the teacher uses it: the menu item, the
// real count dialog, the print dialog answered with a PDF file, and the file
// read back. The names expected are those `vexanomi-cli generate` gives for
// the sheet's number and the same options.
#include "ScorefilDialoger.h"

#include "dialogs/Opgavearkvalg.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vexa::test {
namespace {

using testhjaelp::ScriptedeDialoger;

std::optional<QString> koer(const QString& program, const QStringList& argumenter) {
    QProcess p;
    p.start(program, argumenter);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Fixtur {
    Fixtur() {
        StartTrin(s, 5, "");
        s.Niveau = 2;
        s.StofValg = 21;
        for (int kode = 1; kode <= 13; ++kode)
            s.TilladteSidegrupper[kode] = kode == 4 || kode == 5;
        d.udskriftValg = [this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        };
    }
    QTemporaryDir mappe;
    QString pdf = mappe.filePath(QStringLiteral("ark.pdf"));
    VexaAlment s;
    ScriptedeDialoger d;
    app::GrundForm vindue{s, d, QSize(1280, 1024)};

    /// Works the menu item; `svar` answers the count dialog while it is up.
    void udskriv(const std::function<void(app::Opgavearkvalg&)>& svar) {
        QTimer::singleShot(0, [&svar] {
            auto* valg = qobject_cast<app::Opgavearkvalg*>(QApplication::activeModalWidget());
            ASSERT_NE(valg, nullptr);
            svar(*valg);
        });
        auto* punkt = vindue.findChild<QAction*>(QStringLiteral("UdskrivOpgaveark1"));
        ASSERT_NE(punkt, nullptr);
        EXPECT_EQ(punkt->text(), QStringLiteral("Udskriv opgaveark…"));
        punkt->trigger();
    }
};

TEST(Opgavearkmenu, TheSheetGoesToThePdfWithTheKeyOfTheNamesPosed) {
    Fixtur f;
    f.vindue.show();
    QString betingelser;
    f.udskriv([&betingelser](app::Opgavearkvalg& valg) {
        auto* antal = valg.findChild<QSpinBox*>(QStringLiteral("Antal"));
        EXPECT_EQ(antal->value(), 10);
        EXPECT_EQ(antal->minimum(), 1);
        EXPECT_EQ(antal->maximum(), 1000);
        betingelser = valg.findChild<QLabel*>(QStringLiteral("Betingelser"))->text();
        antal->setValue(6);
        if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
            valg.grab().save(QString::fromLocal8Bit(mappe) + QStringLiteral("/opgavearkvalg.png"));
        valg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(f.d.bokse().empty());
    // The sheet's number is the seed it was posed from.
    const auto nummer =
        QRegularExpression(QStringLiteral("Ark nr. (\\d+)$")).match(betingelser).captured(1);
    EXPECT_EQ(betingelser.toStdString(), "Niveau: mellemgruppen  ·  Stoftype: kun alkoholer\n"
                                         "Sidegrupper: methyl, ethyl  ·  Ark nr. " +
                                             nummer.toStdString());

    if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
        QFile::copy(f.pdf, QString::fromLocal8Bit(mappe) + QStringLiteral("/opgaveark.pdf"));
    const auto info = koer(QStringLiteral("pdfinfo"), {f.pdf});
    ASSERT_TRUE(info.has_value());
    // Six formulas at four to a page, then the key.
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
        << info->toStdString();
    const auto tekst =
        koer(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("3"),
                                           QStringLiteral("-layout"), f.pdf, QStringLiteral("-")});
    ASSERT_TRUE(tekst.has_value());
    QStringList navne;
    for (const auto& m : QRegularExpression(QStringLiteral("(?m)^\\s*(\\d+)\\.\\s+(\\S+)\\s*$"))
                             .globalMatch(*tekst))
        navne << m.captured(1) + QStringLiteral(" ") + m.captured(2);
    // The sheets' random source of a program started from seed 5 is an
    // mt19937 seeded with 5 xor 0x41524B00, whose first word is the sheet's
    // number; `vexanomi-cli generate --seed 3542727264 --niveau 2
    // --stofvalg 21 --sidegrupper 4,5 --count 6` names these six.
    EXPECT_EQ(nummer, QStringLiteral("3542727264"));
    EXPECT_EQ(navne, QStringList({
                         QStringLiteral("1 2-methylbutan-2-ol"),
                         QStringLiteral("2 6,6-dimethyloctan-4-ol"),
                         QStringLiteral("3 3,7-dimethylnonan-4-ol"),
                         QStringLiteral("4 ethan-1-ol"),
                         QStringLiteral("5 4-methylhexan-3-ol"),
                         QStringLiteral("6 methan-1-ol"),
                     }))
        << tekst->toStdString();
}

// The teacher prints a sheet while a student's training is under way: the
// training's next compounds are those it poses without the sheet.
TEST(Opgavearkmenu, ASheetPrintedInTheMiddleLeavesTheTrainingsCompoundsAsTheyWere) {
    const auto tiStoffer = [](bool medArk) {
        Fixtur f;
        f.vindue.show();
        auto* ny = f.vindue.findChild<QPushButton*>(QStringLiteral("Ny"));
        std::vector<std::string> navne;
        for (int i = 0; i < 10; ++i) {
            if (medArk && i == 3)
                f.udskriv([](app::Opgavearkvalg& valg) {
                    valg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                });
            ny->click();
            navne.push_back(tilUtf8(f.s.StofNavn));
        }
        EXPECT_EQ(QFile::exists(f.pdf), medArk);
        return navne;
    };
    EXPECT_EQ(tiStoffer(true), tiStoffer(false));
}

TEST(Opgavearkmenu, TheSheetsFormulaKindIsChosenInTheDialogAndLeavesTheTrainingsAlone) {
    Fixtur f;
    f.s.Formel = Formelart::Begge;
    f.vindue.show();
    QString foer, efter;
    f.udskriv([&foer, &efter](app::Opgavearkvalg& valg) {
        auto* begge = valg.findChild<QRadioButton*>(QStringLiteral("Formelgruppe2"));
        auto* streg = valg.findChild<QRadioButton*>(QStringLiteral("Formelgruppe1"));
        ASSERT_NE(begge, nullptr);
        ASSERT_NE(streg, nullptr);
        // The training's kind is checked first.
        EXPECT_TRUE(begge->isChecked());
        EXPECT_EQ(streg->text(), QStringLiteral("Stregformel"));
        auto* betingelser = valg.findChild<QLabel*>(QStringLiteral("Betingelser"));
        foer = betingelser->text();
        streg->click();
        efter = betingelser->text();
        valg.findChild<QSpinBox*>(QStringLiteral("Antal"))->setValue(1);
        if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
            valg.grab().save(QString::fromLocal8Bit(mappe) +
                             QStringLiteral("/opgavearkvalg-streg.png"));
        valg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // The heading shown names the kind chosen, and so does the sheet's.
    EXPECT_TRUE(foer.startsWith(QStringLiteral("Niveau: mellemgruppen  ·  Stoftype: kun "
                                               "alkoholer\nSidegrupper: methyl, ethyl  ·  "
                                               "Struktur- og stregformler  ·  Ark nr. ")))
        << foer.toStdString();
    EXPECT_TRUE(efter.startsWith(QStringLiteral("Niveau: mellemgruppen  ·  Stoftype: kun "
                                                "alkoholer\nSidegrupper: methyl, ethyl  ·  "
                                                "Stregformler  ·  Ark nr. ")))
        << efter.toStdString();
    const auto side1 = koer(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"),
                                                          f.pdf, QStringLiteral("-")});
    ASSERT_TRUE(side1.has_value());
    EXPECT_TRUE(side1->contains(QStringLiteral("Stregformler"))) << side1->toStdString();
    EXPECT_FALSE(side1->contains(QStringLiteral("Struktur- og"))) << side1->toStdString();
    EXPECT_EQ(f.s.Formel, Formelart::Begge);
}

// The teacher asks for drawing tasks in turn with naming ones and a key with
// the solution: the heading shown says so, every second task gives the name
// to draw, and the key marks the parent chains in colour.
TEST(Opgavearkmenu, DrawingTasksAndTheKeyWithTheSolutionAreChosenInTheDialog) {
    Fixtur f;
    f.vindue.show();
    QString betingelser;
    f.udskriv([&betingelser](app::Opgavearkvalg& valg) {
        auto* navngiv = valg.findChild<QRadioButton*>(QStringLiteral("Opgavegruppe0"));
        auto* skiftevis = valg.findChild<QRadioButton*>(QStringLiteral("Opgavegruppe2"));
        auto* loesning = valg.findChild<QCheckBox*>(QStringLiteral("MedLoesning"));
        ASSERT_NE(navngiv, nullptr);
        ASSERT_NE(skiftevis, nullptr);
        ASSERT_NE(loesning, nullptr);
        // The training's "Navngiv formlen" first, and the key without the solution.
        EXPECT_TRUE(navngiv->isChecked());
        EXPECT_FALSE(loesning->isChecked());
        EXPECT_EQ(skiftevis->text(), QStringLiteral("Skiftevis"));
        skiftevis->click();
        loesning->click();
        EXPECT_TRUE(loesning->isChecked());
        betingelser = valg.findChild<QLabel*>(QStringLiteral("Betingelser"))->text();
        valg.findChild<QSpinBox*>(QStringLiteral("Antal"))->setValue(2);
        if (const char* mappe = std::getenv("VEXA_GEM_SKAERMBILLEDER"))
            valg.grab().save(QString::fromLocal8Bit(mappe) +
                             QStringLiteral("/opgavearkvalg-skiftevis.png"));
        valg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(betingelser.contains(QStringLiteral("Navngiv og tegn skiftevis  ·  Ark nr. ")))
        << betingelser.toStdString();
    EXPECT_EQ(f.s.Opgave, Opgaveart::Navngiv) << "the training's own is left alone";
    const auto side1 = koer(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"),
                                                          f.pdf, QStringLiteral("-")});
    const auto facit = koer(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"),
                                                          f.pdf, QStringLiteral("-")});
    ASSERT_TRUE(side1.has_value());
    ASSERT_TRUE(facit.has_value());
    // The same sheet number's first two compounds as in the test above.
    EXPECT_TRUE(side1->contains(QStringLiteral("Tegn strukturformlen for: 6,6-dimethyloctan-4-ol")))
        << side1->toStdString();
    EXPECT_FALSE(side1->contains(QStringLiteral("2-methylbutan-2-ol")));
    EXPECT_TRUE(facit->contains(QStringLiteral("2-methylbutan-2-ol")));
    // The key's pictures have the chain's colour.
    const QString rod = f.mappe.filePath(QStringLiteral("facit"));
    ASSERT_TRUE(
        koer(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
              QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-singlefile"), f.pdf, rod})
            .has_value());
    const QImage billede(rod + QStringLiteral(".png"));
    ASSERT_FALSE(billede.isNull());
    int gule = 0;
    for (int y = 0; y < billede.height(); ++y)
        for (int x = 0; x < billede.width(); ++x)
            gule += billede.pixelColor(x, y) == QColor(255, 214, 102);
    EXPECT_GT(gule, 100);
}

TEST(Opgavearkmenu, CancelInTheCountDialogPrintsNothing) {
    Fixtur f;
    f.vindue.show();
    f.udskriv([](app::Opgavearkvalg& valg) { valg.reject(); });
    EXPECT_FALSE(QFile::exists(f.pdf));
    EXPECT_TRUE(f.d.bokse().empty());
}

// The training's countdown waits while the teacher chooses and prints a
// sheet, through the print dialog, and goes on where it stood after it, as
// it does when the count dialog is cancelled.
TEST(Opgavearkmenu, TheCountdownWaitsWhileTheSheetIsChosenAndPrinted) {
    for (const bool udskrevet : {true, false}) {
        SCOPED_TRACE(udskrevet ? "printed" : "cancelled");
        Fixtur f;
        f.vindue.show();
        QTest::mouseClick(f.vindue.findChild<QPushButton*>(QStringLiteral("Ny")), Qt::LeftButton);
        ASSERT_TRUE(f.vindue.nedtaellingKoerer());
        bool ventedeIVinduet = false;
        bool ventedeIUdskriften = false;
        f.d.udskriftValg = [&](QPrinter& p) {
            ventedeIUdskriften = !f.vindue.nedtaellingKoerer();
            f.vindue.tik();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(f.pdf);
        };
        f.udskriv([&](app::Opgavearkvalg& valg) {
            ventedeIVinduet = !f.vindue.nedtaellingKoerer();
            for (int i = 0; i < 27; ++i)
                f.vindue.tik();
            if (udskrevet)
                valg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            else
                valg.reject();
        });
        EXPECT_TRUE(ventedeIVinduet);
        EXPECT_EQ(ventedeIUdskriften, udskrevet);
        EXPECT_EQ(QFile::exists(f.pdf), udskrevet);
        EXPECT_EQ(f.s.RestTid, 300);
        EXPECT_TRUE(f.vindue.nedtaellingKoerer());
        f.vindue.tik();
        EXPECT_EQ(f.s.RestTid, 299);
    }
}

/// For its lifetime, a file above `bytes` cannot be written, as on a full
/// disk: the write fails with "File too large" instead of ending the test.
class FuldDisk {
  public:
    explicit FuldDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &foer_);
        signal_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit lav{bytes, foer_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lav);
    }
    ~FuldDisk() {
        ::setrlimit(RLIMIT_FSIZE, &foer_);
        ::signal(SIGXFSZ, signal_);
    }
    FuldDisk(const FuldDisk&) = delete;
    FuldDisk& operator=(const FuldDisk&) = delete;

  private:
    rlimit foer_{};
    void (*signal_)(int) = SIG_DFL;
};

TEST(Opgavearkmenu, APdfThatCannotBeWrittenKeepsTheOldOneAndIsTold) {
    Fixtur f;
    f.vindue.show();
    const QByteArray gammel = QByteArray("the good old sheet\n").repeated(200);
    {
        QFile fil(f.pdf);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(gammel);
    }
    const auto ok = [](app::Opgavearkvalg& valg) {
        valg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    {
        const FuldDisk fuld(2000);
        f.udskriv(ok);
    }
    ASSERT_EQ(f.d.bokse().size(), 1u);
    EXPECT_EQ(f.d.bokse()[0].art, ScriptedeDialoger::Boks::Art::Fejl);
    EXPECT_TRUE(f.d.bokse()[0].tekst.startsWith(f.pdf + QStringLiteral(" kunne ikke gemmes: ")))
        << f.d.bokse()[0].tekst.toStdString();
    QFile fil(f.pdf);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    EXPECT_EQ(fil.readAll(), gammel);
    fil.close();
    EXPECT_EQ(QDir(f.mappe.path()).entryList(QDir::Files), QStringList{"ark.pdf"});

    // With room on the disk the same print replaces it.
    f.udskriv(ok);
    EXPECT_EQ(f.d.bokse().size(), 1u);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fil.readAll().startsWith("%PDF-"));
}

} // namespace
} // namespace vexa::test
