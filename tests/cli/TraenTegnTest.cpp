// `traen` with drawing tasks: --opgave and the options dialog choose them,
// a "tegn" event answers one with a molfile, and a name typed to it, or a
// drawing to a naming task, is refused by line number.
#include "Vaerktoej.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

// Feeds `traen` a list of events, one JSON object per line, and checks the lines it answers with
// and the errors it reports. Compact JSON keeps an event on one line, and the line breaks of a
// molfile are escaped inside its string. To draw a right answer, a test first runs the tool to
// learn the task's name, has `laes` turn that name into a molfile, and then replays the training
// with the same options. Refused events give an error but no output line, so output indexes and
// input line numbers drift apart.
QByteArray linje(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

/// The molfile of the compound named, as the tool's name reader draws it.
QString molfilAf(const QString& navn) {
    // Needs a name that `laes` can read: at(0) requires an output line, and a reply without a
    // molfile would give an empty string here.
    const Koersel k = KoerVaerktoej({"laes"}, linje({{"name", navn}}));
    return objekt(k.udLinjer().at(0))["molfile"].toString();
}

TEST(TraenTegn, ASkiftevisTrainingAlternatesAndJudgesTheDrawings) {
    // Both runs below must use these same options, or the names found in the first would not fit
    // the tasks of the second.
    const QStringList tilvalg{"traen", "--opgave", "skiftevis", "--seed", "3", "--stofvalg", "17"};
    const QByteArray nyt = linje({{"event", "nyt"}});
    // The same seed poses the same tasks: the first run finds their names.
    const Koersel foer = KoerVaerktoej(tilvalg, nyt + linje({{"event", "stop"}}) + nyt);
    ASSERT_EQ(foer.udfald, 0) << foer.fejl.toStdString();
    const QString foersteNavn = objekt(foer.udLinjer()[0])["name"].toString();
    const QString tegneNavn = objekt(foer.udLinjer()[2])["name"].toString();
    EXPECT_FALSE(objekt(foer.udLinjer()[0])["drawing"].toBool());
    EXPECT_TRUE(objekt(foer.udLinjer()[2])["drawing"].toBool());

    const QByteArray ind = nyt + linje({{"event", "svar"}, {"tekst", foersteNavn}}) + nyt +
                           linje({{"event", "svar"}, {"tekst", tegneNavn}}) +
                           linje({{"event", "tegn"}, {"molfile", molfilAf("nonan")}}) +
                           linje({{"event", "tegn"}, {"molfile", molfilAf(tegneNavn)}}) + nyt +
                           linje({{"event", "tegn"}, {"molfile", molfilAf("nonan")}});
    const Koersel k = KoerVaerktoej(tilvalg, ind);
    EXPECT_EQ(k.udfald, 2);
    const auto ud = k.udLinjer();
    ASSERT_EQ(ud.size(), 6) << k.ud.toStdString();
    // The points on offer before any attempt, read when the drawing task is posed.
    const int point = objekt(ud[2])["MuligScore"].toInt();
    const QJsonObject forkert = objekt(ud[3]);
    EXPECT_EQ(forkert["Forsoeg"].toInt(), 1);
    // A wrong drawing halves the points, rounded up: 28 would become 14, and 29 would become 15.
    EXPECT_EQ(forkert["MuligScore"].toInt(), (point + 1) / 2);
    EXPECT_EQ(forkert["Ledetxt"].toString(), "Det, du har tegnet, hedder nonan");
    EXPECT_FALSE(forkert["Ros_Ris"].toString().isEmpty());
    const QJsonObject rigtig = objekt(ud[4]);
    // The right drawing earns the halved points on top of the total left by the first task.
    EXPECT_EQ(rigtig["TotalScore"].toInt(),
              objekt(ud[1])["TotalScore"].toInt() + forkert["MuligScore"].toInt());
    EXPECT_EQ(rigtig["OK_Kn"].toBool(), false);
    // The third task asks for a name again, so the kinds run name, drawing, name.
    EXPECT_FALSE(objekt(ud[5])["drawing"].toBool());
    const auto fejl = k.fejlLinjer();
    ASSERT_EQ(fejl.size(), 2) << k.fejl.toStdString();
    EXPECT_TRUE(fejl[0].contains("line 4: the task asks for a drawing")) << fejl[0].toStdString();
    EXPECT_TRUE(fejl[1].contains("line 8: the task asks for the name")) << fejl[1].toStdString();
}

TEST(TraenTegn, TheKindIsAnOptionAndAChoiceOfTheOptionsDialog) {
    // A bad value on the command line ends the run with code 1; a bad event further down gives 2,
    // and the events around it are still answered.
    const Koersel forkert = KoerVaerktoej({"traen", "--opgave", "draw"}, {});
    EXPECT_EQ(forkert.udfald, 1);
    EXPECT_TRUE(forkert.fejl.contains("--opgave must be navn, tegn or skiftevis"));

    const Koersel k =
        KoerVaerktoej({"traen", "--seed", "5"},
                      linje({{"event", "valg"}, {"opgave", "tegn"}}) + linje({{"event", "nyt"}}) +
                          linje({{"event", "tegn"}, {"molfile", "ingen molfil"}}) +
                          linje({{"event", "valg"}, {"opgave", "tegne"}}));
    EXPECT_EQ(k.udfald, 2);
    const auto ud = k.udLinjer();
    // Only the accepted "valg" and "nyt" are answered; the unreadable molfile and the unknown kind
    // are not.
    ASSERT_EQ(ud.size(), 2);
    EXPECT_EQ(objekt(ud[0])["Opgave"].toString(), "tegn");
    EXPECT_TRUE(objekt(ud[1])["drawing"].toBool());
    const auto fejl = k.fejlLinjer();
    ASSERT_EQ(fejl.size(), 2);
    // The second "line" counts within the molfile, not in the events; its number is left open
    // here.
    EXPECT_TRUE(fejl[0].contains("line 3: the molfile cannot be read: line "));
    EXPECT_TRUE(fejl[1].contains("line 4: opgave must be"));
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

// Kept with --historik, a drawing task says so, and its wrong drawing what it
// was beside the task: nonan for a shorter chain is a chain too long.
TEST(TraenTegn, TheHistoryKeepsTheDrawingTaskAndWhatTheWrongDrawingWas) {
    QTemporaryDir mappe;
    const QString fil = mappe.filePath("h.db");
    const QStringList tilvalg{"traen", "--opgave", "tegn", "--seed", "3", "--stofvalg", "17"};
    const QByteArray nyt = linje({{"event", "nyt"}});
    // Run without --historik, so that this trial training is not kept in the file read below.
    const Koersel foer = KoerVaerktoej(tilvalg, nyt);
    const QString navn = objekt(foer.udLinjer()[0])["name"].toString();
    ASSERT_FALSE(navn.isEmpty());
    // A wrong drawing, the right one, then 300 ticks to use up the time, so that the last "nyt"
    // ends the training instead of posing another task.
    const QByteArray ind = nyt + linje({{"event", "tegn"}, {"molfile", molfilAf("nonan")}}) +
                           linje({{"event", "tegn"}, {"molfile", molfilAf(navn)}}) +
                           linje({{"event", "tik"}, {"antal", 300}}) + nyt;
    ASSERT_EQ(KoerVaerktoej(tilvalg + QStringList{"--historik", fil}, ind).udfald, 0);
    const Koersel h = KoerVaerktoej({"historik", fil});
    ASSERT_EQ(h.udfald, 0) << h.fejl.toStdString();
    // The first training in the file and its first task.
    const QJsonObject opgave = objekt(h.udLinjer().at(0))["opgaver"].toArray().at(0).toObject();
    EXPECT_EQ(opgave["navn"].toString(), navn);
    EXPECT_EQ(opgave["opgave"].toString(), "tegn");
    const QJsonArray tips = opgave["tips"].toArray();
    // One wrong drawing leaves one entry; the right one adds none.
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips[0].toObject()["forskel"].toString(), "kaede_for_lang");
}

} // namespace
} // namespace vexa::test
