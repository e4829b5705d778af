// The tool's output for fixed seeds and options, byte for byte against files
// kept with the tests. Moving code between the core's libraries must not
// change a single task, name, code or verdict; a change that is meant (a new
// random mapping, a mended rule) rewrites the files in a commit of its own:
//   VEXANOMI_SKRIV_GULD=1 test_cli --gtest_filter='Guld.*'
#include "Vaerktoej.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vexa::test {
namespace {

/// One run of `generate`: its options, and how many tasks it poses.
struct Koerselsvalg {
    QStringList tilvalg;
    int antal;
};

// Start settings, the hardest level with every class and side group, esters
// with the long time, and ethers and amines alone (whose opposite prefix
// carries over from task to task).
const std::vector<Koerselsvalg> Valg = {
    {{"--seed", "1"}, 5},
    {{"--seed", "7", "--niveau", "4", "--stofvalg", "11", "--sidegrupper",
      "1,2,3,4,5,6,7,8,9,10,11,12,13"},
     5},
    {{"--seed", "42", "--niveau", "2", "--stofvalg", "27", "--sidegrupper", "4,5,6,7,8,9,10,11",
      "--tidsgraense", "600"},
     5},
    {{"--seed", "3", "--niveau", "4", "--stofvalg", "25", "--sidegrupper", "4,5,6,7,8,9,10,11"}, 5},
    {{"--seed", "9", "--niveau", "2", "--stofvalg", "26", "--sidegrupper", "4,5,6,7,8,9,10,11"}, 5},
};

QString guldsti(const char* fil) {
    return QStringLiteral(VEXANOMI_GULD "/") + QLatin1String(fil);
}

bool skrivGuld() {
    const char* v = std::getenv("VEXANOMI_SKRIV_GULD");
    return v != nullptr && std::string(v) == "1";
}

/// Compares `ud` with the golden file, or writes it there when asked to and
/// `skriver` (a file compared twice is written by one of the calls).
void sammenlign(const char* fil, const QByteArray& ud, bool skriver = true) {
    QFile f(guldsti(fil));
    if (skrivGuld() && skriver) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fil;
        f.write(ud);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fil;
    const QByteArray guld = f.readAll();
    // Line by line first, so that a difference shows where it is.
    const QList<QByteArray> a = guld.split('\n');
    const QList<QByteArray> b = ud.split('\n');
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(b[i].toStdString(), a[i].toStdString()) << fil << " line " << i + 1;
    EXPECT_EQ(ud, guld) << fil;
}

/// The output of `generate` for each run, in the order of `Valg`.
std::vector<QByteArray> genererede() {
    std::vector<QByteArray> ud;
    for (const Koerselsvalg& v : Valg) {
        const Koersel k =
            KoerVaerktoej(QStringList{"generate", "--count", QString::number(v.antal)} + v.tilvalg);
        EXPECT_EQ(k.udfald, 0) << k.fejl.toStdString();
        ud.push_back(k.ud);
    }
    return ud;
}

/// The options of a run without its seed, for `name` and `check`, which take
/// the seed separately.
QStringList udenFroe(const QStringList& tilvalg) {
    QStringList ud = tilvalg;
    ud.removeAt(0);
    ud.removeAt(0);
    return ud;
}

TEST(Guld, GenerateNameAndCheckGiveTheKeptOutput) {
    const std::vector<QByteArray> generet = genererede();
    QByteArray alleGenereret;
    for (const QByteArray& g : generet)
        alleGenereret += g;
    sammenlign("generate.jsonl", alleGenereret);

    QByteArray alleNavne;
    QByteArray alleSvar;
    for (std::size_t i = 0; i < Valg.size(); ++i) {
        QByteArray navnInd;
        QByteArray checkInd;
        const QList<QByteArray> linjer = Koersel{0, generet[i], {}}.udLinjer();
        for (qsizetype j = 0; j < linjer.size(); ++j) {
            const QJsonObject o = objekt(linjer[j]);
            const QJsonObject post{{"record", o["generated"]}};
            navnInd += QJsonDocument(post).toJson(QJsonDocument::Compact) + '\n';
            // The name as it is, in capitals between blanks, with one letter
            // dropped, and nothing at all; at every try.
            const QString navn = o["name"].toString();
            QString forkert = navn;
            forkert.remove(forkert.size() / 2, 1);
            const QString svar[] = {navn, "  " + navn.toUpper() + " ", forkert, QString()};
            int forsoeg = 1;
            for (const QString& sv : svar) {
                QJsonObject c = post;
                c["answer"] = sv;
                c["forsoeg"] = forsoeg;
                forsoeg = forsoeg % 3 + 1;
                checkInd += QJsonDocument(c).toJson(QJsonDocument::Compact) + '\n';
            }
        }
        const QStringList valg = udenFroe(Valg[i].tilvalg);
        const QString froe = Valg[i].tilvalg[1];
        const Koersel n = KoerVaerktoej(QStringList{"name", "--seed", froe} + valg, navnInd);
        EXPECT_EQ(n.udfald, 0) << n.fejl.toStdString();
        alleNavne += n.ud;
        const Koersel c = KoerVaerktoej(QStringList{"check", "--seed", froe} + valg, checkInd);
        EXPECT_EQ(c.udfald, 0) << c.fejl.toStdString();
        alleSvar += c.ud;
    }
    // `name` prints for a record what `generate` printed for the task it posed.
    sammenlign("generate.jsonl", alleNavne, false);
    sammenlign("check.jsonl", alleSvar);
}

} // namespace
} // namespace vexa::test
