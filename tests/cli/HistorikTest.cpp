// `traen --historik` keeps the trainings it replays in a history store, as
// the program does, two runs at once losing nothing; `historik` prints them
// from a store or an exchange file; damaged, foreign and missing files are
// named and skipped.
#include "ToTraeninger.h"
#include "Vaerktoej.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

// Gives the file's bytes, or an empty array when it cannot be opened. A file that was never
// written thus fails the caller's check on the number of lines: splitting an empty array gives one
// element, not four.
QByteArray laes(const QString& fil) {
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Historik, TraenKeepsEveryEndedTrainingAndHistorikPrintsThem) {
    QTemporaryDir mappe;
    const QString fil = mappe.filePath(QString::fromUtf8("Åses historik"));
    const Koersel traen =
        KoerVaerktoej({"traen", "--seed", "2024", "--historik", fil}, ToTraeninger);
    ASSERT_EQ(traen.udfald, 0) << traen.fejl.toStdString();
    EXPECT_TRUE(laes(fil).startsWith(QByteArray("SQLite format 3\0", 16)));

    const Koersel k = KoerVaerktoej({"historik", fil});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 2);

    const QJsonObject foerste = objekt(linjer[0]);
    EXPECT_EQ(foerste["fil"].toString(), fil);
    EXPECT_TRUE(QDateTime::fromString(foerste["tidspunkt"].toString(), Qt::ISODate).isValid());
    EXPECT_EQ(foerste["stofvalg"].toInt(), 2);
    EXPECT_EQ(foerste["niveau"].toInt(), 1);
    EXPECT_EQ(foerste["sidegrupper"].toArray(), (QJsonArray{1, 2, 3, 4}));
    EXPECT_EQ(foerste["tidsgraense"].toInt(), 300);
    EXPECT_EQ(foerste["point"].toInt(), 56);
    EXPECT_EQ(foerste["mulige_point"].toInt(), 72);
    EXPECT_EQ(foerste["procent"].toDouble(), 77.8);
    EXPECT_FALSE(foerste["afbrudt"].toBool());
    const QJsonArray opgaver = foerste["opgaver"].toArray();
    ASSERT_EQ(opgaver.size(), 2);
    const QJsonObject o1 = opgaver[0].toObject();
    EXPECT_EQ(o1["navn"].toString(), "1-brom-1-methylcyclopropan");
    EXPECT_EQ(o1["klasse"].toInt(), 2);
    EXPECT_EQ(o1["stof"].toObject()["Stoftype"].toInt(), 2);
    EXPECT_EQ(o1["stof"].toObject()["Pladser"].toString().size(), 64);
    EXPECT_EQ(o1["tips"].toArray(), QJsonArray());
    EXPECT_EQ(o1["forsoeg"].toInt(), 1);
    EXPECT_EQ(o1["udfald"].toString(), "loest");
    const QJsonObject o2 = opgaver[1].toObject();
    EXPECT_EQ(o2["navn"].toString(), "1-chlorcyclopentan");
    EXPECT_EQ(o2["tips"].toArray(),
              (QJsonArray{QJsonObject{{"kode", 33},
                                      {"tekst", "Har du overset, at det er en cycloalkan?"},
                                      {"forskel", "ulaeseligt"}}}));
    EXPECT_EQ(o2["forsoeg"].toInt(), 2);
    EXPECT_EQ(o2["udfald"].toString(), "loest");

    const QJsonObject anden = objekt(linjer[1]);
    EXPECT_EQ(anden["point"].toInt(), 28);
    EXPECT_EQ(anden["mulige_point"].toInt(), 28);
    EXPECT_EQ(anden["procent"].toDouble(), 100.0);
    EXPECT_TRUE(anden["afbrudt"].toBool()) << "a name entered with time left cuts it short";
    ASSERT_EQ(anden["opgaver"].toArray().size(), 1);
    EXPECT_EQ(anden["opgaver"].toArray()[0].toObject()["navn"].toString(), "octan");

    // Another run adds to the same file.
    ASSERT_EQ(KoerVaerktoej({"traen", "--seed", "2024", "--historik", fil}, ToTraeninger).udfald,
              0);
    EXPECT_EQ(KoerVaerktoej({"historik", fil}).udLinjer().size(), 4);
}

/// The exchange file of the trainings `historik` printed: its header and
/// each line without the member "fil".
QByteArray udvekslingsfil(const QList<QByteArray>& linjer) {
    QByteArray ud = R"({"format":"vexanomi-historik","version":1})"
                    "\n";
    for (const QByteArray& l : linjer) {
        QJsonObject o = objekt(l);
        o.remove("fil");
        ud += QJsonDocument(o).toJson(QJsonDocument::Compact) + "\n";
    }
    return ud;
}

TEST(Historik, ATaskOpenWhenTheOptionsRestartTheTrainingStaysInTheTrainingThatPosedIt) {
    // Seed 5 poses cycloheptan (26 points), cyclohexan (26) and eth-1-yn
    // (14). Cyclohexan is open when the options dialog's OK with another
    // time starts a new training: it is broken off and recorded in the first
    // training, whose possible points are the sum of its two tasks; nothing
    // of it can be answered in the second, which starts with no task.
    QTemporaryDir mappe;
    const QString fil = mappe.filePath("h.jsonl");
    const QByteArray ind = R"({"event":"nyt"}
{"event":"svar","tekst":"cycloheptan"}
{"event":"nyt"}
{"event":"valg","tidsgraense":600}
{"event":"svar","tekst":"cyclohexan"}
{"event":"nyt"}
{"event":"svar","tekst":"eth-1-yn"}
{"event":"tik","antal":600}
{"event":"nyt"}
)";
    const Koersel k = KoerVaerktoej({"traen", "--seed", "5", "--historik", fil}, ind);
    EXPECT_EQ(k.udfald, 2);
    EXPECT_EQ(k.fejlLinjer(), QList<QByteArray>{"line 5: OK is disabled: no task is open"});
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 8);
    const QJsonObject efterValg = objekt(linjer[3]);
    EXPECT_FALSE(efterValg["OK_Kn"].toBool());
    EXPECT_TRUE(efterValg["record"].isNull()) << "the broken-off task's formula is gone";
    EXPECT_EQ(efterValg["MuligTotal"].toInt(), 0);

    // The lines as recorded, with the time of day left out.
    const Koersel h = KoerVaerktoej({"historik", fil});
    ASSERT_EQ(h.udfald, 0) << h.fejl.toStdString();
    // Each line as the file holds it: "historik" only puts "fil" in front.
    QString tekst = QStringLiteral(R"({"format":"vexanomi-historik","version":1})") + "\n";
    for (const QByteArray& l : h.udLinjer())
        tekst += "{" + QString::fromUtf8(l.mid(l.indexOf(R"("tidspunkt")"))) + "\n";
    tekst.replace(QRegularExpression(R"("tidspunkt":"[^"]*")"), R"("tidspunkt":"T")");
    const QStringList optegnet = tekst.split('\n');
    const QString cycloheptan =
        R"("stof":{"Stoftype":2,"Binding":0,"GruppeNr":0,"Kaedelaengde":7,"AntalTilladte":4,)"
        R"("AntalSidegrupper":0,"Startforlaengelse":-1,"Slutforlaengelse":-1,)"
        R"("Pladser":"000f0000000000000000000000ff000000000000000000000000000000000000"})";
    const QString cyclohexan =
        R"("stof":{"Stoftype":2,"Binding":0,"GruppeNr":0,"Kaedelaengde":6,"AntalTilladte":4,)"
        R"("AntalSidegrupper":0,"Startforlaengelse":-1,"Slutforlaengelse":-1,)"
        R"("Pladser":"000f000000000000000000ff0000000000000000000000000000000000000000"})";
    const QString ethyn =
        R"("stof":{"Stoftype":1,"Binding":3,"GruppeNr":1,"Kaedelaengde":2,"AntalTilladte":4,)"
        R"("AntalSidegrupper":0,"Startforlaengelse":-1,"Slutforlaengelse":-1,)"
        R"("Pladser":"ff00ff0000000000000000000000000000000000000000000000000000000000"})";
    const QString betingelser = R"("stofvalg":2,"niveau":1,"sidegrupper":[1,2,3,4],)";
    EXPECT_EQ(optegnet,
              (QStringList{
                  R"({"format":"vexanomi-historik","version":1})",
                  R"({"tidspunkt":"T",)" + betingelser +
                      R"("tidsgraense":300,"point":26,"mulige_point":52,"procent":50.0,)"
                      R"("afbrudt":true,"betingelser_skiftet":false,"opgaver":[)"
                      R"({"navn":"cycloheptan","klasse":2,)" +
                      betingelser + cycloheptan +
                      R"(,"tips":[],"forsoeg":1,"udfald":"loest"},)"
                      R"({"navn":"cyclohexan","klasse":2,)" +
                      betingelser + cyclohexan + R"(,"tips":[],"forsoeg":0,"udfald":"afbrudt"}]})",
                  R"({"tidspunkt":"T",)" + betingelser +
                      R"("tidsgraense":600,"point":14,"mulige_point":14,"procent":100.0,)"
                      R"("afbrudt":false,"betingelser_skiftet":false,"opgaver":[)"
                      R"({"navn":"eth-1-yn","klasse":1,)" +
                      betingelser + ethyn + R"(,"tips":[],"forsoeg":1,"udfald":"loest"}]})",
                  "",
              }));
}

TEST(Historik, OptionsChangedWithPointsEarnedAreKeptPerTaskAndTheTrainingMarked) {
    // One point earned at the easy level, then the medium level with the
    // same time: the training goes on, and its second task is posed at
    // level 2 without the methyl group.
    QTemporaryDir mappe;
    const QString fil = mappe.filePath("h.jsonl");
    const QByteArray ind = R"({"event":"nyt"}
{"event":"svar","tekst":"cycloheptan"}
{"event":"valg","niveau":2,"sidegrupper":[2,3,4]}
{"event":"nyt"}
{"event":"tik","antal":300}
{"event":"nyt"}
)";
    const Koersel k = KoerVaerktoej({"traen", "--seed", "5", "--historik", fil}, ind);
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const Koersel h = KoerVaerktoej({"historik", fil});
    ASSERT_EQ(h.udLinjer().size(), 1);
    const QJsonObject t = objekt(h.udLinjer()[0]);
    EXPECT_EQ(t["niveau"].toInt(), 1) << "the training started easy";
    EXPECT_TRUE(t["betingelser_skiftet"].toBool());
    const QJsonArray opgaver = t["opgaver"].toArray();
    ASSERT_EQ(opgaver.size(), 2);
    EXPECT_EQ(opgaver[0].toObject()["niveau"].toInt(), 1);
    EXPECT_EQ(opgaver[0].toObject()["sidegrupper"].toArray(), (QJsonArray{1, 2, 3, 4}));
    EXPECT_EQ(opgaver[1].toObject()["niveau"].toInt(), 2);
    EXPECT_EQ(opgaver[1].toObject()["sidegrupper"].toArray(), (QJsonArray{2, 3, 4}));
}

TEST(Historik, DamagedForeignAndMissingFilesAreNamedAndTheRestPrinted) {
    QTemporaryDir mappe;
    const QString lager = mappe.filePath("lager");
    ASSERT_EQ(KoerVaerktoej({"traen", "--seed", "2024", "--historik", lager}, ToTraeninger).udfald,
              0);
    const QString god = mappe.filePath("god.jsonl");
    QByteArray tekst = udvekslingsfil(KoerVaerktoej({"historik", lager}).udLinjer());
    // The first training's line made into what cannot be: points that
    // overflow, more points than possible (56 of 72 is the line), and a
    // time with markup after it.
    const int start = tekst.indexOf('\n') + 1;
    const QByteArray foerste = tekst.mid(start, tekst.indexOf('\n', start) + 1 - start);
    QByteArray tidspunkt = foerste.mid(foerste.indexOf("\"tidspunkt\":"), 39);
    QByteArray umulige =
        QByteArray(foerste).replace("\"point\":56", "\"point\":18446744073709551516") +
        QByteArray(foerste).replace("\"point\":56", "\"point\":73") +
        QByteArray(foerste).replace(tidspunkt,
                                    "\"tidspunkt\":\"2027-01-03T23:39:57<svg onload=alert(1)>\"");
    tekst.insert(start, "{\"tidspunkt\": 5}\n" + umulige);
    {
        QFile f(god);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    }
    const QString fremmed = mappe.filePath("hi-score.org");
    {
        QFile f(fremmed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1188, '\0'));
    }
    const QString mangler = mappe.filePath("ingen.jsonl");

    const Koersel k = KoerVaerktoej({"historik", fremmed, god, mangler});
    EXPECT_EQ(k.udfald, 2);
    EXPECT_EQ(k.udLinjer().size(), 2);
    EXPECT_EQ(k.fejlLinjer(),
              (QList<QByteArray>{
                  "vexanomi-cli historik: " + fremmed.toUtf8() +
                      ": filen er ikke en historik fra Vexanomi",
                  "vexanomi-cli historik: " + god.toUtf8() +
                      QByteArray(": linje 2: \"tidspunkt\" skal være en tekst"),
                  "vexanomi-cli historik: " + god.toUtf8() +
                      QByteArray(": linje 3: \"point\" skal være et helt tal fra 0 til 2147483647"),
                  "vexanomi-cli historik: " + god.toUtf8() +
                      QByteArray(": linje 4: \"point\" er flere end \"mulige_point\""),
                  "vexanomi-cli historik: " + god.toUtf8() +
                      QByteArray(": linje 5: \"tidspunkt\" er ikke et tidspunkt som "
                                 "2026-12-15T20:01:02+01:00"),
                  "vexanomi-cli historik: " + mangler.toUtf8() + ": filen findes ikke",
              }));
    EXPECT_FALSE(k.ud.contains("<svg")) << "nothing of a refused line is printed";

    // An exchange file is not taken for a store: recording into it is
    // refused, and the file, its refused lines included, stays as it was.
    const Koersel traen =
        KoerVaerktoej({"traen", "--seed", "2024", "--historik", god}, ToTraeninger);
    EXPECT_NE(traen.udfald, 0);
    EXPECT_TRUE(traen.fejl.contains("historik til udveksling")) << traen.fejl.toStdString();
    EXPECT_EQ(laes(god), tekst);
}

TEST(Historik, TwoRunsEndingTrainingsAtOnceKeepThemAll) {
    // 200 trainings each: a task posed, its time run out, "nyt" ending the
    // training, and the top-ten list closed, which starts the next.
    QByteArray traeninger;
    for (int i = 0; i < 200; ++i)
        traeninger += R"({"event": "nyt"}
{"event": "tik", "antal": 300}
{"event": "nyt"}
{"event": "top10_luk"}
)";
    QTemporaryDir mappe;
    const QString lager = mappe.filePath("historik.sqlite");
    std::unique_ptr<QProcess> koersler[2];
    int seed = 1;
    for (auto& p : koersler) {
        p = std::make_unique<QProcess>();
        p->start(QStringLiteral(VEXANOMI_CLI),
                 {"traen", "--seed", QString::number(seed++), "--historik", lager});
        ASSERT_TRUE(p->waitForStarted(10000));
    }
    for (auto& p : koersler) {
        p->write(traeninger);
        p->closeWriteChannel();
    }
    for (auto& p : koersler) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const Koersel k = KoerVaerktoej({"historik", lager});
    EXPECT_EQ(k.udfald, 0) << k.fejl.toStdString();
    EXPECT_EQ(k.udLinjer().size(), 400);
}

} // namespace
} // namespace vexa::test
