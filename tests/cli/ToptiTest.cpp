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

namespace vexa::test {
namespace {

using testhjaelp::MidlertidigtBibliotek;

QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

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

class Topti : public ::testing::Test {
  protected:
    void SetUp() override {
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
    ASSERT_EQ(linjer.size(), 11);
    EXPECT_EQ(linjer[0], q(god).toUtf8());
    // Names padded to the longest (20 characters), points in one column.
    EXPECT_EQ(linjer[1], QString::fromUtf8(" 1  Søren                        1234").toUtf8());
    EXPECT_EQ(linjer[2], QByteArray(" 2  Ida Marie Kristensen           50"));
    EXPECT_EQ(linjer[3], QByteArray(" 3                                 -7"));
    EXPECT_EQ(linjer[10], QByteArray("10                                  0"));
    EXPECT_FALSE(k.ud.contains("Skubbet"));

    const Koersel alle = KoerVaerktoej({"topti", "--alle", q(god)});
    ASSERT_EQ(alle.udLinjer().size(), 12);
    EXPECT_EQ(alle.udLinjer()[11], QByteArray("11  Skubbet ud                      3"));
}

TEST_F(Topti, JsonHoldsAllElevenRowsPerFile) {
    const Koersel k = KoerVaerktoej({"topti", "--json", q(god), q(god)});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    ASSERT_EQ(k.udLinjer().size(), 2);
    const QJsonObject o = QJsonDocument::fromJson(k.udLinjer()[0]).object();
    EXPECT_EQ(o["file"].toString(), q(god));
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[0].toObject()["Navn"].toString(), QString::fromUtf8("Søren"));
    EXPECT_EQ(rows[0].toObject()["Point"].toInt(), 1234);
    EXPECT_EQ(rows[2].toObject()["Navn"].toString(), "");
    EXPECT_EQ(rows[2].toObject()["Point"].toInt(), -7);
    EXPECT_EQ(rows[10].toObject()["Navn"].toString(), "Skubbet ud");
}

TEST_F(Topti, BadFilesAreReportedAndTheOthersStillShown) {
    const auto mangler = mappe / "mangler.org";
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

TEST_F(Topti, NoFileOrAnUnknownOptionIsABadCall) {
    EXPECT_EQ(KoerVaerktoej({"topti"}).udfald, 1);
    EXPECT_EQ(KoerVaerktoej({"topti", "--bogus", q(god)}).udfald, 1);
    const Koersel hjaelp = KoerVaerktoej({"topti", "--help"});
    EXPECT_EQ(hjaelp.udfald, 0);
    EXPECT_TRUE(hjaelp.ud.contains("--alle"));
}

} // namespace
} // namespace vexa::test
