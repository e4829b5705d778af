// `topti` through the built tool: text and JSON output of top-ten files, and
// damaged or missing files among good ones.
#include "Vaerktoej.h"

#include "state/Windows1252.h"
#include "topten/Midlertidigtbibliotek.h"
#include "topten/ToptiFil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace vexa::test {
namespace {

using testhjaelp::MidlertidigtBibliotek;

// fromStdString reads the bytes as UTF-8, so this suits only paths that are valid UTF-8; the test
// with a Latin-1 name passes its bytes directly instead.
QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Rows count from 1. Rows 4 to 10 stay value-initialised and so print as an empty name with 0
// points; row 11 is the one that the text output leaves out by default.
ToptiTabel tabel() {
    ToptiTabel t{};
    t[1].Navn = "Søren"_w;
    t[1].Point = 1234;
    t[2].Navn = "Ida Marie Kristensen"_w;
    t[2].Point = 50;
    t[3].Point = -7; // a row without a name
    t[11].Navn = "Skubbet ud";
    t[11].Point = 3;
    return t;
}

// Each test gets a fresh folder with one good table and one file of 100 zero bytes, which the tool
// must refuse. `mappe` has to stay declared before the two paths, because members are initialised
// in that order and both paths are built from it.
class Topti : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs against a table
        // that was not written.
        ASSERT_TRUE(topti::gem(god, tabel()).ok());
        MidlertidigtBibliotek::skrivAlt(kort, std::vector<unsigned char>(100, 0));
    }
    MidlertidigtBibliotek mappe{"VexaCli"};
    std::filesystem::path god = mappe / "Klasse 2b.org";
    std::filesystem::path kort = mappe / "kort.org";
};

TEST_F(Topti, TextShowsTenAlignedRowsAndRowElevenOnlyOnRequest) {
    const Koersel k = KoerVaerktoej({"topti", q(god)});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto linjer = k.udLinjer();
    // One line with the file's name, then ten rows.
    ASSERT_EQ(linjer.size(), 11);
    EXPECT_EQ(linjer[0], q(god).toUtf8());
    // Names padded to the longest (20 characters), points in one column.
    EXPECT_EQ(linjer[1], QString::fromUtf8(" 1  Søren                        1234").toUtf8());
    // The name field is 20 wide and the points are right-aligned in the 13 columns after it: 11
    // spaces and "50" here, 12 spaces and "0" in row 10.
    EXPECT_EQ(linjer[2], QByteArray(" 2  Ida Marie Kristensen           50"));
    EXPECT_EQ(linjer[3], QByteArray(" 3                                 -7"));
    EXPECT_EQ(linjer[10], QByteArray("10                                  0"));
    EXPECT_FALSE(k.ud.contains("Skubbet"));

    const Koersel alle = KoerVaerktoej({"topti", "--alle", q(god)});
    ASSERT_EQ(alle.udLinjer().size(), 12);
    EXPECT_EQ(alle.udLinjer()[11], QByteArray("11  Skubbet ud                      3"));
}

TEST_F(Topti, JsonHoldsAllElevenRowsPerFile) {
    // The same file given twice must give two lines: one JSON object per argument, with no merging
    // of duplicates.
    const Koersel k = KoerVaerktoej({"topti", "--json", q(god), q(god)});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    ASSERT_EQ(k.udLinjer().size(), 2);
    const QJsonObject o = QJsonDocument::fromJson(k.udLinjer()[0]).object();
    EXPECT_EQ(o["file"].toString(), q(god));
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[0].toObject()["Navn"].toString(), QString::fromUtf8("Søren"));
    EXPECT_EQ(rows[0].toObject()["Point"].toInt(), 1234);
    // The JSON array counts from 0, so table row 3, the one without a name, is rows[2].
    EXPECT_EQ(rows[2].toObject()["Navn"].toString(), "");
    EXPECT_EQ(rows[2].toObject()["Point"].toInt(), -7);
    EXPECT_EQ(rows[10].toObject()["Navn"].toString(), "Skubbet ud");
}

TEST_F(Topti, BadFilesAreReportedAndTheOthersStillShown) {
    const auto mangler = mappe / "mangler.org";
    // The good file stands between two bad ones, which shows that the tool goes on after a
    // failure. The messages come in argument order, and the exit code is 2 although one file was
    // shown.
    const Koersel k = KoerVaerktoej({"topti", "--json", q(kort), q(god), q(mangler)});
    EXPECT_EQ(k.udfald, 2);
    ASSERT_EQ(k.udLinjer().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(k.udLinjer()[0]).object()["file"].toString(), q(god));
    const auto fejl = k.fejlLinjer();
    ASSERT_EQ(fejl.size(), 2);
    EXPECT_TRUE(fejl[0].contains(q(kort).toUtf8()));
    EXPECT_TRUE(fejl[0].contains("100 byte"));
    EXPECT_TRUE(fejl[1].contains(q(mangler).toUtf8()));
    EXPECT_TRUE(fejl[1].contains("findes ikke"));
}

TEST_F(Topti, FifosDevicesAndFoldersAreNamedNotRead) {
    // A FIFO would make the tool wait for a writer for ever.
    const auto fifo = mappe / "x.org";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const auto enhed = mappe / "nul.org";
    // The message expected below names a character device, so the tool has to judge what the link
    // points to and not the link itself.
    std::filesystem::create_symlink("/dev/null", enhed);
    // The limit is 20 seconds instead of the default 120. If the tool did open the FIFO and hang,
    // the run would be killed and `udfald` would be -1, not 2.
    const Koersel k =
        KoerVaerktoej({"topti", q(fifo), q(enhed), q(mappe.sti()), q(god)}, {}, 20000);
    EXPECT_EQ(k.udfald, 2) << k.fejl.toStdString();
    EXPECT_EQ(k.udLinjer().size(), 11); // the good file
    const auto fejl = k.fejlLinjer();
    ASSERT_EQ(fejl.size(), 3);
    EXPECT_EQ(
        QString::fromUtf8(fejl[0]),
        "vexanomi-cli topti: " + q(fifo) +
            QString::fromUtf8(": navnet er en navngiven kanal (FIFO), ikke en almindelig fil"));
    EXPECT_EQ(QString::fromUtf8(fejl[1]),
              "vexanomi-cli topti: " + q(enhed) +
                  QString::fromUtf8(": navnet er en tegnenhed, ikke en almindelig fil"));
    EXPECT_EQ(QString::fromUtf8(fejl[2]),
              "vexanomi-cli topti: " + q(mappe.sti()) +
                  QString::fromUtf8(": navnet er et bibliotek, ikke en fil"));
}

TEST_F(Topti, SystemErrorsAreReportedInDanish) {
    const auto sloejfe = mappe / "sloejfe.org";
    // The relative target is looked up in the link's own folder, so the link points to itself and
    // resolving it fails with the system's "too many symbolic links" error.
    std::filesystem::create_symlink("sloejfe.org", sloejfe);
    const Koersel k = KoerVaerktoej({"topti", q(sloejfe)});
    EXPECT_EQ(k.udfald, 2);
    EXPECT_EQ(QString::fromUtf8(k.fejl),
              "vexanomi-cli topti: " + q(sloejfe) +
                  QString::fromUtf8(": ind- eller udlæsningsfejl: for mange symbolske henvisninger "
                                    "efter hinanden\n"));
}

TEST_F(Topti, ControlCharactersAreShownEscapedInText) {
    // A student's name, or a file's name, must not send commands to the
    // teacher's terminal: ESC, BEL, backspace, DEL and the C1 controls.
    ToptiTabel t{};
    t[1].Navn = std::string("Ida\x1b]0;hej\x07\x1b[2J") + "Ø"_w.str();
    t[1].Point = 10;
    // 0x9d and 0x81 have no character in Windows-1252, so they are expected as escapes. The real
    // backslash comes out doubled, which keeps it apart from the start of an escape.
    t[2].Navn = std::string("a\x08\x7f\x9d\x81\\b\tc");
    t[2].Point = 5;
    const auto fil = mappe / "klasse\x1b[31m.org";
    ASSERT_TRUE(topti::gem(fil, t).ok());

    const Koersel k = KoerVaerktoej({"topti", q(fil)});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    for (const char c : k.ud) {
        // Plain char may be signed, and then the UTF-8 bytes of "Ø" would be negative and fail the
        // comparison with 0x20.
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(b == '\n' || (b >= 0x20 && b != 0x7f)) << int(b);
    }
    // The loop above lets bytes from 0x80 up pass, since letters outside ASCII need them, so an
    // encoded C1 control has to be looked for separately.
    EXPECT_FALSE(k.ud.contains("\xc2\x9d")); // C1 control in UTF-8
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 11);
    EXPECT_EQ(linjer[0], q(mappe.sti()).toUtf8() + "/klasse\\x1b[31m.org");
    // Both names show as 25 characters.
    EXPECT_EQ(QString::fromUtf8(linjer[1]),
              QString::fromUtf8(" 1  Ida\\x1b]0;hej\\x07\\x1b[2JØ           10"));
    EXPECT_EQ(linjer[2], QByteArray(" 2  a\\x08\\x7f\\x9d\\x81\\\\b\\x09c            5"));

    // JSON escapes by its own rules; the name comes back unchanged.
    const Koersel json = KoerVaerktoej({"topti", "--json", q(fil)});
    ASSERT_EQ(json.udfald, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.ud).object();
    EXPECT_EQ(o["rows"].toArray()[0].toObject()["Navn"].toString(),
              QString::fromStdString(tilUtf8(t[1].Navn)));
    // JSON does not allow raw control characters inside strings, so ESC may appear only as an
    // escape.
    EXPECT_FALSE(json.ud.contains('\x1b'));
}

TEST_F(Topti, FileNamesThatAreNotUtf8AreUsedAsGiven) {
    // "Klasse 7æ.org" written by a system that names files in Latin-1.
    const std::string navn = (mappe.sti() / "Klasse 7\xe6.org").string();
    ASSERT_TRUE(topti::gem(navn, tabel()).ok());
    // A QStringList could not carry the lone 0xe6 byte. The option after the file name also shows
    // that the order of the two does not matter.
    const Koersel k = KoerVaerktoejMedBytes({"topti", navn, "--alle"});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 12);
    // 0xe6 opens a three-byte UTF-8 sequence, but a dot follows, so the byte is invalid on its own
    // and is shown as an escape.
    EXPECT_EQ(linjer[0], q(mappe.sti()).toUtf8() + "/Klasse 7\\xe6.org");
    EXPECT_EQ(linjer[11], QByteArray("11  Skubbet ud                      3"));

    // A missing one is reported under its name as given, shown the same way.
    const Koersel mangler = KoerVaerktoejMedBytes({"topti", navn + "x"});
    EXPECT_EQ(mangler.udfald, 2);
    EXPECT_EQ(mangler.fejl, "vexanomi-cli topti: " + q(mappe.sti()).toUtf8() +
                                "/Klasse 7\\xe6.orgx: filen findes ikke\n");
}

// A bad call exits with 1, which keeps it apart from the 2 given for files that could not be read.
// An unknown option counts as one even next to a good file.
TEST_F(Topti, NoFileOrAnUnknownOptionIsABadCall) {
    EXPECT_EQ(KoerVaerktoej({"topti"}).udfald, 1);
    EXPECT_EQ(KoerVaerktoej({"topti", "--bogus", q(god)}).udfald, 1);
    const Koersel hjaelp = KoerVaerktoej({"topti", "--help"});
    EXPECT_EQ(hjaelp.udfald, 0);
    EXPECT_TRUE(hjaelp.ud.contains("--alle"));
}

} // namespace
} // namespace vexa::test
