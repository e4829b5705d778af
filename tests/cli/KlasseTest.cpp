// `klasse` on the histories of a class of thirty, made by `traen` from
// seeds: every number of the report is worked out again here from the
// trainings `historik` prints, one student's by hand; a foreign file is named
// and skipped.
#include "ToTraeninger.h"
#include "Vaerktoej.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vexa::test {
namespace {

// Three trainings of six tasks each, the answers the same whatever is posed
// (a wrong one, where needed, followed by "cyclopentan"),
// so that the seeds give the students different results.
QByteArray traeninger() {
    const char* svar[] = {"octan",      "2-methylpropan",   "x", "1-chlorcyclopentan",
                          "cyclohexan", "methylcyclopentan"};
    QByteArray ind;
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 6; ++k)
            ind += QByteArray(R"({"event": "nyt"})") + "\n" + R"({"event": "svar", "tekst": ")" +
                   svar[(k + t) % 6] + "\"}\n" + R"({"event": "svar", "tekst": "cyclopentan"})" +
                   "\n";
        ind += "{\"event\": \"tik\", \"antal\": 300}\n{\"event\": \"nyt\"}\n"
               "{\"event\": \"top10_luk\"}\n";
    }
    return ind;
}

double enDecimal(double v) {
    return std::round(v * 10) / 10;
}

TEST(Klasse, TheReportOfThirtyStudentsAddsUp) {
    QTemporaryDir mappe;
    QStringList filer;
    ASSERT_EQ(KoerVaerktoej({"traen", "--seed", "2024", "--historik", mappe.filePath("ida.jsonl")},
                            ToTraeninger)
                  .udfald,
              0);
    filer << mappe.filePath("ida.jsonl");
    const QByteArray ind = traeninger();
    for (int i = 1; i < 30; ++i) {
        const QString fil = mappe.filePath(QString("elev%1.jsonl").arg(i, 2, 10, QChar('0')));
        // A second answer to a task solved at once is refused (status 2) and
        // changes nothing.
        const int udfald =
            KoerVaerktoej({"traen", "--seed", QString::number(500 + i), "--historik", fil}, ind)
                .udfald;
        ASSERT_TRUE(udfald == 0 || udfald == 2) << udfald;
        filer << fil;
    }
    const QString fremmed = mappe.filePath("noter.txt");
    {
        QFile f(fremmed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Husk lektier\n");
    }
    const QString pdf = mappe.filePath("rapport.pdf");
    const Koersel k =
        KoerVaerktoej(QStringList{"klasse"} + filer + QStringList{fremmed, "--out", pdf});
    EXPECT_EQ(k.udfald, 2);
    // Only the foreign file is named (Qt may add a word of its own on the
    // display it does without).
    QList<QByteArray> navngivet = k.fejlLinjer();
    navngivet.removeIf([](const QByteArray& l) { return !l.startsWith("vexanomi-cli"); });
    EXPECT_EQ(navngivet, QList<QByteArray>{"vexanomi-cli klasse: " + fremmed.toUtf8() +
                                           ": filen er ikke en historik fra Vexanomi"});
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 31);

    // The student worked out by hand.
    const QJsonObject ida = objekt(linjer[0]);
    EXPECT_EQ(ida["elev"].toString(), "ida");
    EXPECT_EQ(ida["traeninger"].toInt(), 2);
    // 56 of 72 and 28 of 28: 84 of 100, each training weighed by its
    // possible points (the plain mean of 77.8 and 100.0 would be 88.9).
    EXPECT_EQ(ida["gennemsnit"].toDouble(), 84.0);

    // Every number again from the trainings as `historik` prints them.
    const Koersel alle = KoerVaerktoej(QStringList{"historik"} + filer);
    ASSERT_EQ(alle.udfald, 0);
    QMap<QString, QPair<int, int>> point; // file -> points won, possible
    QMap<int, QPair<int, int>> klasser;   // class -> tasks answered, right first time
    QMap<QString, int> tips;
    QMap<QString, int> forskelle; // what the wrong names described
    int antalTraeninger = 0;
    for (const QByteArray& l : alle.udLinjer()) {
        const QJsonObject t = objekt(l);
        ++antalTraeninger;
        point[t["fil"].toString()].first += t["point"].toInt();
        point[t["fil"].toString()].second += t["mulige_point"].toInt();
        for (const auto o : t["opgaver"].toArray()) {
            const QJsonObject opgave = o.toObject();
            if (opgave["forsoeg"].toInt() == 0)
                continue;
            auto& k = klasser[opgave["klasse"].toInt()];
            ++k.first;
            k.second += opgave["udfald"].toString() == "loest" && opgave["forsoeg"].toInt() == 1;
            for (const auto tip : opgave["tips"].toArray()) {
                ++tips[tip.toObject()["tekst"].toString()];
                EXPECT_FALSE(opgave.contains("opgave")) << "naming tasks only";
                if (tip.toObject().contains("forskel"))
                    ++forskelle[tip.toObject()["forskel"].toString()];
            }
        }
    }
    for (int i = 0; i < 30; ++i) {
        const QJsonObject elev = objekt(linjer[i]);
        EXPECT_EQ(elev["fil"].toString(), filer[i]);
        const QPair<int, int> p = point[filer[i]];
        EXPECT_EQ(elev["traeninger"].toInt(), i == 0 ? 2 : 3) << i;
        EXPECT_DOUBLE_EQ(elev["gennemsnit"].toDouble(), enDecimal(p.first * 100.0 / p.second)) << i;
    }

    const QJsonObject hold = objekt(linjer[30])["hold"].toObject();
    EXPECT_EQ(hold["elever"].toInt(), 30);
    EXPECT_EQ(hold["traeninger"].toInt(), antalTraeninger);
    EXPECT_EQ(antalTraeninger, 2 + 29 * 3);
    const QJsonArray svageste = hold["svageste_klasser"].toArray();
    ASSERT_EQ(svageste.size(), klasser.size());
    double forrige = -1;
    for (const auto v : svageste) {
        const QJsonObject r = v.toObject();
        const auto k = klasser.value(r["klasse"].toInt());
        EXPECT_EQ(r["opgaver"].toInt(), k.first);
        EXPECT_EQ(r["rigtig_foerste_gang"].toInt(), k.second);
        const double procent = k.second * 100.0 / k.first;
        EXPECT_DOUBLE_EQ(r["procent"].toDouble(), enDecimal(procent));
        EXPECT_GE(procent, forrige) << "the weakest first";
        forrige = procent;
    }
    const QJsonArray hyppigste = hold["hyppigste_tips"].toArray();
    ASSERT_EQ(hyppigste.size(), std::min<qsizetype>(10, tips.size()));
    int forrigeAntal = 1 << 30;
    for (const auto v : hyppigste) {
        const QJsonObject tip = v.toObject();
        EXPECT_EQ(tip["antal"].toInt(), tips.value(tip["tekst"].toString()));
        EXPECT_LE(tip["antal"].toInt(), forrigeAntal);
        forrigeAntal = tip["antal"].toInt();
    }
    // No hint left out counts more than the last one listed.
    for (auto i = tips.cbegin(); i != tips.cend(); ++i) {
        const bool med = std::any_of(hyppigste.begin(), hyppigste.end(), [&](const auto& v) {
            return v.toObject()["tekst"].toString() == i.key();
        });
        if (!med) {
            EXPECT_LE(i.value(), forrigeAntal) << i.key().toStdString();
        }
    }

    // What the wrong names described, every kind counted, the most frequent
    // first; no drawing task, so no list for drawings.
    const QJsonObject hyppigsteForskelle = hold["hyppigste_forskelle"].toObject();
    EXPECT_EQ(hyppigsteForskelle.keys(), QStringList{"navn"});
    const QJsonArray navne = hyppigsteForskelle["navn"].toArray();
    ASSERT_EQ(navne.size(), forskelle.size());
    ASSERT_FALSE(navne.isEmpty());
    forrigeAntal = 1 << 30;
    for (const auto v : navne) {
        const QJsonObject f = v.toObject();
        EXPECT_EQ(f["antal"].toInt(), forskelle.value(f["forskel"].toString()));
        EXPECT_FALSE(f["tekst"].toString().isEmpty());
        EXPECT_LE(f["antal"].toInt(), forrigeAntal);
        forrigeAntal = f["antal"].toInt();
    }

    QFile rapport(pdf);
    ASSERT_TRUE(rapport.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rapport.read(5) == "%PDF-");
}

TEST(Klasse, AFileGivenTwiceIsOneStudentCountedOnce) {
    QTemporaryDir mappe;
    const QString h3 = mappe.filePath("h3.jsonl");
    ASSERT_EQ(KoerVaerktoej({"traen", "--seed", "2024", "--historik", h3}, ToTraeninger).udfald, 0);
    // The same file by its name, again, and by another way to it.
    const QString omvej = mappe.filePath("./h3.jsonl");
    const Koersel k = KoerVaerktoej({"klasse", h3, h3, omvej});
    EXPECT_EQ(k.udfald, 2);
    EXPECT_EQ(k.fejlLinjer(), (QList<QByteArray>{
                                  "vexanomi-cli klasse: " + h3.toUtf8() +
                                      QByteArray(": filen er givet før og tælles kun én gang"),
                                  "vexanomi-cli klasse: " + omvej.toUtf8() +
                                      QByteArray(": filen er givet før og tælles kun én gang"),
                              }));
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 2);
    // One student under her own name (not "mappe/h3" for a name met twice),
    // 56 of 72 and 28 of 28.
    EXPECT_EQ(linjer[0], "{\"fil\":\"" + h3.toUtf8() +
                             "\",\"elev\":\"h3\",\"traeninger\":2,\"gennemsnit\":84.0}");
    EXPECT_EQ(objekt(linjer[1])["hold"].toObject()["elever"].toInt(), 1);
    EXPECT_EQ(objekt(linjer[1])["hold"].toObject()["traeninger"].toInt(), 2);
}

// Two files of one name in two folders are two students, each named with
// her folder; a file of that name that is skipped (not a history) is no
// one's namesake, so the student beside it keeps her own name.
TEST(Klasse, AStudentGetsHerFolderOnlyBesideAnotherStudentOfHerName) {
    QTemporaryDir mappe;
    for (const char* undermappe : {"elever", "hold2", "andet"})
        ASSERT_TRUE(QDir(mappe.path()).mkdir(undermappe));
    const QString elever = mappe.filePath("elever/ida.jsonl");
    const QString hold2 = mappe.filePath("hold2/ida.jsonl");
    const QString fremmed = mappe.filePath("andet/ida.jsonl");
    for (const QString& fil : {elever, hold2})
        ASSERT_EQ(
            KoerVaerktoej({"traen", "--seed", "2024", "--historik", fil}, ToTraeninger).udfald, 0);
    QFile f(fremmed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("noter til timen\n");
    f.close();

    struct Tilfaelde {
        QStringList filer;
        QStringList navne;
    };
    for (const Tilfaelde& t : {Tilfaelde{{elever, fremmed}, {"ida"}},
                               Tilfaelde{{elever, hold2}, {"elever/ida", "hold2/ida"}},
                               Tilfaelde{{fremmed, elever, hold2}, {"elever/ida", "hold2/ida"}}}) {
        SCOPED_TRACE(t.filer.join(" ").toStdString());
        QStringList argumenter{"klasse"};
        argumenter << t.filer;
        const Koersel k = KoerVaerktoej(argumenter);
        const auto linjer = k.udLinjer();
        ASSERT_EQ(linjer.size(), t.navne.size() + 1);
        for (qsizetype i = 0; i < t.navne.size(); ++i)
            EXPECT_EQ(objekt(linjer[i])["elev"].toString(), t.navne[i]);
    }
}

/// The text of page `side` of `pdf` as pdftotext reads it; empty where it
/// cannot.
QString pdfTekst(const QString& pdf, int side) {
    QProcess p;
    p.start("pdftotext", {"-f", QString::number(side), "-l", QString::number(side), pdf, "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A small class's report: its first page carries the title and the day and,
// below the table of its three students, the class as a whole, so that it is
// not almost empty; then one page of the students' curves, also dated.
TEST(Klasse, ASmallClassesFirstPageHoldsTheTableAndTheClass) {
    QTemporaryDir mappe;
    QStringList argumenter{"klasse"};
    for (int i = 0; i < 3; ++i) {
        const QString fil = mappe.filePath(QString("elev%1.jsonl").arg(i));
        ASSERT_EQ(KoerVaerktoej({"traen", "--seed", QString::number(100 + i), "--historik", fil},
                                traeninger())
                      .udfald,
                  0);
        argumenter << fil;
    }
    const QString pdf = mappe.filePath("rapport.pdf");
    ASSERT_EQ(KoerVaerktoej(argumenter + QStringList{"--out", pdf}).udfald, 0);
    const QString side1 = pdfTekst(pdf, 1);
    if (side1.isEmpty())
        GTEST_SKIP() << "pdftotext could not read the report";
    const QRegularExpression dato(
        "\\d{1,2}\\. (januar|februar|marts|april|maj|juni|juli|august|september|oktober|"
        "november|december) \\d{4}");
    EXPECT_TRUE(side1.contains("Holdrapport: Min udvikling")) << side1.toStdString();
    EXPECT_TRUE(side1.contains(dato)) << side1.toStdString();
    EXPECT_TRUE(side1.contains("elev2")) << side1.toStdString();
    EXPECT_TRUE(side1.contains(QString::fromUtf8("Sværeste stofklasser"))) << side1.toStdString();
    // The wrong answers ("x" cannot be read, the others are other compounds)
    // are counted by what they described.
    EXPECT_TRUE(side1.contains("Hvad de forkerte svar betegnede")) << side1.toStdString();
    EXPECT_TRUE(side1.contains(QString::fromUtf8("Kan ikke læses"))) << side1.toStdString();
    const QString side2 = pdfTekst(pdf, 2);
    EXPECT_TRUE(side2.contains(QString::fromUtf8("Procent pr. træning, elev for elev")))
        << side2.toStdString();
    EXPECT_TRUE(side2.contains(dato));
    EXPECT_TRUE(pdfTekst(pdf, 3).isEmpty()) << "two pages, no more";
}

} // namespace
} // namespace vexa::test
