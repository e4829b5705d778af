// Files that fight back, met through the main window's file menu as a
// student meets them: names at the file system's limit, a folder that has
// become a file, FIFOs, devices and loops of links. Each must end at once in
// a Danish box that says what is wrong.
#include "gui/ScorefilDialoger.h"
#include "topten/Midlertidigtbibliotek.h"
#include "topten/Vagthund.h"

#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <QAction>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

using namespace vexa;
using namespace vexa::app;
using testhjaelp::MidlertidigtBibliotek;
using testhjaelp::ScriptedeDialoger;
using testhjaelp::Vagthund;
using Boks = ScriptedeDialoger::Boks;

namespace fs = std::filesystem;

namespace {

// fromStdString reads the path's bytes as UTF-8.
QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Rows 1 and 2 are filled and the rest is value-initialised. Each call gives an equal table, so
// comparing `s.Topti` with a fresh one shows whether a failed operation changed the list in
// memory.
ToptiTabel klasse() {
    ToptiTabel t{};
    t[1].Navn = "Søren"_w;
    t[1].Point = 321;
    t[2].Navn = "Ida";
    t[2].Point = 12;
    return t;
}

class ScorefilFejl : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(start);
        StartTrin(s, 1, fraUtf8(start.string()));
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600));
        // Set last, so that whatever the start-up put in the table is overwritten.
        s.Topti = klasse();
    }

    /// Chooses the menu item `punkt` with `sti` answered in its file dialog,
    /// and returns the one box it showed (an empty text when none).
    Boks vaelg(const char* punkt, const fs::path& sti) {
        // glem() drops the recorded boxes but not queued answers. Each call queues one path, and
        // the menu item must use it up, or the next call would be answered with the old one.
        d.glem();
        d.svar(q(sti));
        {
            // The watchdog lives only as long as the menu action, and its text names the item and
            // path. An action can truly hang here: opening a FIFO for reading normally blocks
            // until someone opens it for writing.
            Vagthund vagt(std::string(punkt) + " with " + sti.string());
            w->findChild<QAction*>(QLatin1String(punkt))->trigger();
        }
        EXPECT_LE(d.bokse().size(), 1u);
        return d.bokse().empty() ? Boks{Boks::Art::Advarsel, {}, {}} : d.bokse().front();
    }

    MidlertidigtBibliotek rod{
        "vexa-filfejl"}; // lower case: the start folder's case is another matter
    // Built from `rod`, which must therefore be declared first. This is only a path; SetUp creates
    // the folder.
    fs::path start = rod / "klasse";
    VexaAlment s;
    ScriptedeDialoger d;
    std::unique_ptr<GrundForm> w;
};

} // namespace

TEST_F(ScorefilFejl, NamesAtTheFileSystemsLimitSaveAndLongerOnesAreReported) {
    for (const std::size_t laengde : {235u, 250u, 255u}) {
        // The length includes the four characters of ".org": 255 gives 251 k's, the longest name
        // common Linux file systems take. `forLang` below has 252 and so comes to 256, one too
        // many.
        const fs::path fil = start / (std::string(laengde - 4, 'k') + ".org");
        const Boks boks = vaelg("GemScorefil1", fil);
        EXPECT_TRUE(boks.tekst.isEmpty()) << laengde << ": " << boks.tekst.toStdString();
        // A full list is 11 rows of 108 bytes, 1188 in all, whatever the number of rows in use.
        EXPECT_EQ(MidlertidigtBibliotek::laesAlt(fil).size(), 1188u) << laengde;
        fs::remove(fil);
    }
    const fs::path forLang = start / (std::string(252, 'k') + ".org");
    // Read after the loop, since the successful saves may have changed the name in use. The failed
    // save must leave it as it is here.
    const auto iBrug = s.Scorefilnavn;
    const Boks boks = vaelg("GemScorefil1", forLang);
    EXPECT_EQ(boks.art, Boks::Art::Fejl);
    EXPECT_EQ(boks.tekst.toStdString(),
              (QStringLiteral("Filen %1 kunne ikke gemmes: ind- eller udlæsningsfejl: "
                              "filnavnet er for langt. Den gamle fil er uændret.")
                   .arg(q(forLang)))
                  .toStdString());
    // The loop removed its own files, so an empty folder shows that the failed save left nothing
    // behind, not even a temporary file.
    EXPECT_TRUE(fs::is_empty(start));
    EXPECT_EQ(s.Scorefilnavn, iBrug);
}

TEST_F(ScorefilFejl, SavingWhenTheStartFolderHasBecomeAFileIsReported) {
    // fs::remove takes only an empty folder, so this relies on SetUp leaving no files in it. The
    // three bytes written under the same name are counted at the end to show that saving did not
    // touch them.
    fs::remove(start);
    MidlertidigtBibliotek::skrivAlt(start, {1, 2, 3});
    const Boks boks = vaelg("GemScorefil1", start / "hi-score.org");
    EXPECT_EQ(boks.art, Boks::Art::Fejl);
    EXPECT_EQ(boks.tekst.toStdString(),
              (QStringLiteral("Filen %1 kunne ikke gemmes: ind- eller udlæsningsfejl: en "
                              "del af stien er ikke et bibliotek. Den gamle fil er "
                              "uændret.")
                   .arg(q(start / "hi-score.org")))
                  .toStdString());
    EXPECT_EQ(MidlertidigtBibliotek::laesAlt(start).size(), 3u);
}

TEST_F(ScorefilFejl, OpeningAFifoOrADeviceSaysWhatItIs) {
    const fs::path fifo = start / "x.org";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const fs::path enhed = start / "nul.org";
    // The link leads to a character device. Reading /dev/null gives end of file at once, so unless
    // the type is checked it would pass for an empty file.
    fs::create_symlink("/dev/null", enhed);
    struct Tilfaelde {
        fs::path sti;
        QString hvad;
    };
    const Tilfaelde tilfaelde[] = {
        {fifo, QStringLiteral("navnet er en navngiven kanal (FIFO), ikke en almindelig fil")},
        {enhed, QStringLiteral("navnet er en tegnenhed, ikke en almindelig fil")},
    };
    for (const auto& t : tilfaelde) {
        // Set anew in each round to a name other than the default, so that "hi-score.org"
        // afterwards proves that a failed opening resets the name while the table stays.
        s.Scorefilnavn = "top.org";
        const Boks boks = vaelg("AabenScorefil1", t.sti);
        EXPECT_EQ(boks.art, Boks::Art::Fejl);
        // arg() with two strings fills both places in one pass, so a percent sign in the path
        // cannot be taken for a placeholder.
        EXPECT_EQ(boks.tekst.toStdString(),
                  (QStringLiteral("Filen %1 kunne ikke indlæses: %2. Intet er indlæst.")
                       .arg(q(t.sti), t.hvad))
                      .toStdString());
        EXPECT_EQ(s.Topti, klasse());
        EXPECT_EQ(s.Scorefilnavn, "hi-score.org");
    }
    // Saving does not put a file in the FIFO's place.
    const Boks boks = vaelg("GemScorefil1", fifo);
    EXPECT_EQ(boks.art, Boks::Art::Fejl);
    EXPECT_TRUE(boks.tekst.contains(QStringLiteral("navngiven kanal (FIFO)")));
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

TEST_F(ScorefilFejl, SystemErrorsReadInDanish) {
    const fs::path sloejfe = start / "sloejfe.org";
    // The relative target is resolved in the link's own folder, so the link points to itself and
    // following it ends in the system's error for too many links.
    fs::create_symlink("sloejfe.org", sloejfe);
    const QString aarsag = QStringLiteral(
        "ind- eller udlæsningsfejl: for mange symbolske henvisninger efter hinanden");
    Boks boks = vaelg("AabenScorefil1", sloejfe);
    EXPECT_EQ(boks.art, Boks::Art::Fejl);
    EXPECT_EQ(boks.tekst.toStdString(),
              (QStringLiteral("Filen %1 kunne ikke indlæses: %2. Intet er indlæst.")
                   .arg(q(sloejfe), aarsag))
                  .toStdString());
    // Saving meets the same loop and must give the same cause; only the sentence around it
    // differs.
    boks = vaelg("GemScorefil1", sloejfe);
    EXPECT_EQ(boks.art, Boks::Art::Fejl);
    EXPECT_EQ(boks.tekst.toStdString(),
              (QStringLiteral("Filen %1 kunne ikke gemmes: %2. Den gamle fil er uændret.")
                   .arg(q(sloejfe), aarsag))
                  .toStdString());
    EXPECT_EQ(s.Topti, klasse());
}
