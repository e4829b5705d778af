// The start folder keeps its case where file names are case-sensitive, so
// the file menu saves, opens and deletes in a start folder such as
// "Klasse7B/Ærø".
#include "gui/ScorefilDialoger.h"
#include "gui/SvarendeDialoger.h"
#include "topten/Midlertidigtbibliotek.h"

#include "mainwindow/GrundForm.h"
#include "mainwindow/Startbibliotek.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vexa;
using namespace vexa::app;
using testhjaelp::MidlertidigtBibliotek;
using testhjaelp::ScriptedeDialoger;

namespace fs = std::filesystem;

namespace {

TEST(Startbibliotek, KeepsItsCaseWhereFileNamesAreCaseSensitive) {
    const scorefilmenu::Stiregler posix{true, false};
    const scorefilmenu::Stiregler windows{false, true};
    struct Tilfaelde {
        const char* start;
        scorefilmenu::Stiregler regler;
        const char* forventet;
    };
    const Tilfaelde tilfaelde[] = {
        {"/home/Elev/Klasse7B/Ærø", posix, "/home/Elev/Klasse7B/Ærø"},
        {"/Tmp/ÆBLE/Øst", posix, "/Tmp/ÆBLE/Øst"},
        {"/", posix, "/"},
        {"C:\\Elever\\Klasse7B\\ÆRØ", windows, "c:\\elever\\klasse7b\\ærø"},
        {"C:\\", windows, "c:\\"},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(tilpassetStartbibliotek(Tekst<100>(fraUtf8(t.start)), t.regler),
                  Tekst<100>(fraUtf8(t.forventet)))
            << t.start;
}

TEST(Startbibliotek, TheMainWindowKeepsTheStartFoldersCase) {
    VexaAlment s;
    StartTrin(s, 1, fraUtf8("/Tmp/ÆBLE/Øst"));
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    EXPECT_EQ(s.Startbibliotek, Tekst<100>(fraUtf8("/Tmp/ÆBLE/Øst")));
}

QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

/// The program started in a folder with capitals and Danish letters.
class StartIKlassemappe : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(start);
        foer_ = fs::current_path();
        fs::current_path(start);
        StartTrin(s); // the start step reads the current folder
        w = std::make_unique<GrundForm>(s, d, QSize(800, 600));
        w->show();
    }
    void TearDown() override {
        w.reset();
        fs::current_path(foer_);
    }

    void menupunkt(const char* navn) { w->findChild<QAction*>(QLatin1String(navn))->trigger(); }
    /// The file dialog of the last menu item opened in the start folder.
    void dialogenAabnedeIStartmappen() {
        ASSERT_FALSE(d.filvalg().empty());
        EXPECT_EQ(d.filvalg().back().bibliotek.toStdString(), start.string());
        EXPECT_TRUE(fs::is_directory(fs::path(d.filvalg().back().bibliotek.toStdString())));
    }

    MidlertidigtBibliotek rod{"VexaTest"};
    const fs::path start = rod / "Klasse7B" / "Ærø";
    const fs::path fil = start / "hi-score.org";
    VexaAlment s;
    ScriptedeDialoger d;
    std::unique_ptr<GrundForm> w;

  private:
    fs::path foer_;
};

TEST_F(StartIKlassemappe, SaveOpenAndDeleteThroughTheMenu) {
    ToptiTabel tabel{};
    tabel[1] = ToptiRaekke{Tekst<100>("Ida"_w), 75};
    tabel[2] = ToptiRaekke{Tekst<100>("Søren"_w), 40};
    s.Topti = tabel;

    // "Gem Scorefil" under the proposed name in the proposed folder.
    d.svar(q(fil));
    menupunkt("GemScorefil1");
    dialogenAabnedeIStartmappen();
    EXPECT_EQ(d.filvalg().back().filnavn, "hi-score.org");
    EXPECT_TRUE(d.bokse().empty()) << d.bokse().front().tekst.toStdString();
    ASSERT_TRUE(fs::exists(fil));
    EXPECT_EQ(fs::file_size(fil), 1188u);

    // "Åbn Scorefil" brings the rows back.
    s.Topti = ToptiTabel{};
    d.glem();
    d.svar(q(fil));
    menupunkt("AabenScorefil1");
    dialogenAabnedeIStartmappen();
    EXPECT_TRUE(d.bokse().empty()) << d.bokse().front().tekst.toStdString();
    EXPECT_EQ(s.Topti, tabel);

    // "Slet Scorefil" removes the file.
    d.glem();
    d.svar(q(fil));
    menupunkt("SletScorefil1");
    dialogenAabnedeIStartmappen();
    EXPECT_TRUE(d.bokse().empty()) << d.bokse().front().tekst.toStdString();
    EXPECT_FALSE(fs::exists(fil));
}

} // namespace
