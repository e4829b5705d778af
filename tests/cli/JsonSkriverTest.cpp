// The direct JSON writer: escaping, Windows-1252 to UTF-8, and a record that
// a JSON parser reads back field for field.
#include "JsonSkriver.h"

#include "state/Windows1252.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vexa::cli {
namespace {

// Runs `skriv` on a writer over a temporary file and gives back the bytes written. The inner block
// ends the writer's life before the file is read, so nothing it does at its end comes too late.
template <class Skriv> std::string skrevet(Skriv&& skriv) {
    std::FILE* fil = std::tmpfile();
    {
        JsonSkriver ud(fil);
        skriv(ud);
    }
    // C asks for a repositioning between writing and reading the same stream, and reading must
    // start at the first byte.
    std::rewind(fil);
    std::string ind;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, fil))
        ind.append(buffer, n);
    std::fclose(fil);
    return ind;
}

TEST(JsonSkriver, EscapesAndConvertsTexts) {
    const std::string ud = skrevet([](JsonSkriver& j) {
        j.begyndObjekt();
        j.noegle("a");
        j.tekst("Indsæt \"x\"\\\n\t\x01"_w);
        j.noegle("b");
        j.sandhed(false);
        j.noegle("c");
        j.begyndListe();
        j.tal(-1);
        j.tal(2);
        j.slutListe();
        j.slutObjekt();
        j.linjeslut();
    });
    // The calls above give no commas or colons, so the writer sets them itself, also between the
    // list's numbers.
    EXPECT_EQ(ud, "{\"a\":\"Indsæt \\\"x\\\"\\\\\\n\\t\\u0001\",\"b\":false,\"c\":[-1,2]}\n");
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(ud)).object();
    EXPECT_EQ(o["a"].toString(), QString::fromUtf8("Indsæt \"x\"\\\n\t\x01"));
}

TEST(JsonSkriver, WritesTheRecordWithItsFieldNames) {
    Stofpost s;
    s.Stoftype = 4;
    s.GruppeNr = 2;
    s.Kaedelaengde = 3;
    s.Startforlaengelse = -1;
    s.Slutforlaengelse = 0;
    // The record's places are used from index 1 and the JSON lists count from 0: [2][1] here is
    // read back as [1][0] below, and [3][3] as [2][2].
    s.Pladser[2][1] = Kode::Hydroxy;
    s.Pladser[3][3] = Kode::Methyl;
    const std::string ud = skrevet([&](JsonSkriver& j) {
        j.stof(s);
        j.linjeslut();
    });
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(ud)).object();
    EXPECT_EQ(o["Stoftype"].toInt(), 4);
    EXPECT_EQ(o["GruppeNr"].toInt(), 2);
    EXPECT_EQ(o["Startforlaengelse"].toInt(), -1);
    EXPECT_EQ(o["Slutforlaengelse"].toInt(), 0);
    const QJsonArray pladser = o["Pladser"].toArray();
    ASSERT_EQ(pladser.size(), 16);
    EXPECT_EQ(pladser[1].toArray()[0].toInt(), Kode::Hydroxy);
    EXPECT_EQ(pladser[2].toArray()[2].toInt(), Kode::Methyl);
}

} // namespace
} // namespace vexa::cli
