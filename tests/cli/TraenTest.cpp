// `traen` through the built tool: a training replayed from events shows what
// the windows show, the top-ten table when it changes and the options after a
// "valg"; lines it cannot take are refused one by one and change nothing.
#include "Vaerktoej.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

QString tekst(const QJsonObject& o, const char* felt) {
    return o[QLatin1String(felt)].toString();
}

TEST(Traen, ATrainingFromTheFirstTaskToTheTopTenEntryAndNewOptions) {
    const QByteArray ind = R"({"event": "nyt"}
{"event": "svar", "tekst": "1-brom-1-methylcyclopropan"}
{"event": "tik", "antal": 300}
{"event": "nyt"}
{"event": "top10_navn", "tekst": "  Åse  "}
{"event": "valg", "niveau": 2, "tidsgraense": 600, "stofvalg": 25, "sidegrupper": [5, 4]}
)";
    const Koersel k = KoerVaerktoej({"traen", "--seed", "2024"}, ind);
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    EXPECT_TRUE(k.fejl.isEmpty());
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 6);

    const QJsonObject nyt = objekt(linjer[0]);
    EXPECT_EQ(tekst(nyt, "event"), "nyt");
    EXPECT_EQ(tekst(nyt, "name"), "1-brom-1-methylcyclopropan");
    EXPECT_EQ(tekst(nyt, "Ledetxt"),
              QString::fromUtf8("Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"));
    EXPECT_EQ(tekst(nyt, "Panel4"), QString::fromUtf8("Indsæt"));
    EXPECT_EQ(tekst(nyt, "Panel5"), "300");
    EXPECT_EQ(tekst(nyt, "Label4"), "Mulig score: 40");
    EXPECT_EQ(nyt["MuligScore"].toInt(), 40);
    EXPECT_EQ(nyt["Forsoeg"].toInt(), 0);
    EXPECT_EQ(nyt["record"].toObject()["Stoftype"].toInt(), 2); // a cycloalkane on the picture
    EXPECT_TRUE(nyt["OK_Kn"].toBool());
    EXPECT_TRUE(nyt["Stop_Kn"].toBool());
    EXPECT_TRUE(nyt["Edit1"].toBool());
    EXPECT_TRUE(nyt["caret"].isNull());
    EXPECT_EQ(tekst(nyt, "focus"), "Edit1");
    EXPECT_TRUE(nyt["ScoreForm"].isNull());
    EXPECT_FALSE(nyt.contains("Topti"));

    const QJsonObject svar = objekt(linjer[1]);
    EXPECT_EQ(tekst(svar, "Ros_Ris"), QString::fromUtf8("Ikke så ringe endda"));
    EXPECT_EQ(tekst(svar, "Ledetxt"), QString::fromUtf8("Tryk <RETUR> for at få en ny opgave"));
    EXPECT_EQ(tekst(svar, "Label6"), "Total: 40");
    EXPECT_EQ(svar["TotalScore"].toInt(), 40);
    EXPECT_FALSE(svar["OK_Kn"].toBool());
    EXPECT_EQ(tekst(svar, "focus"), "Ny");

    const QJsonObject tik = objekt(linjer[2]);
    EXPECT_EQ(tekst(tik, "Panel5"), "0");
    EXPECT_EQ(tik["RestTid"].toInt(), 0);
    EXPECT_FALSE(tik["countdown"].toBool());

    // The time is up: the training ends in the top-ten dialog.
    const QJsonObject slut = objekt(linjer[3]);
    const QJsonObject dialog = slut["ScoreForm"].toObject();
    EXPECT_EQ(tekst(dialog, "Label1"),
              "Du scorede i alt 40 point ud af 40 mulige. Det svarer til 100.0%");
    EXPECT_EQ(tekst(dialog, "Label2"),
              QString::fromUtf8("Hvis du vil ind på topscorerlisten, så skriv dit navn her:"));
    EXPECT_TRUE(dialog["Edit1"].toBool());
    EXPECT_EQ(tekst(dialog, "focus"), "Edit1");
    EXPECT_FALSE(slut["Edit1"].toBool());

    // The entry changes the table and starts the next training; the main
    // window, back in front, is cleared.
    const QJsonObject navn = objekt(linjer[4]);
    EXPECT_TRUE(navn["ScoreForm"].isNull());
    const QJsonArray tabel = navn["Topti"].toArray();
    ASSERT_EQ(tabel.size(), 11);
    EXPECT_EQ(tabel[0].toObject()["Navn"].toString(), QString::fromUtf8("Åse"));
    EXPECT_EQ(tabel[0].toObject()["Point"].toInt(), 40);
    EXPECT_EQ(tabel[1].toObject()["Navn"].toString(), "");
    EXPECT_EQ(tekst(navn, "Panel5"), "300");
    EXPECT_EQ(tekst(navn, "Label6"), "Total: 0");
    EXPECT_TRUE(navn["countdown"].toBool());
    EXPECT_TRUE(navn["record"].isNull());
    EXPECT_EQ(tekst(navn, "Ros_Ris"), "");

    // Nothing earned in the new training: OK restarts it at the new time.
    const QJsonObject valg = objekt(linjer[5]);
    EXPECT_FALSE(valg.contains("Topti"));
    EXPECT_EQ(valg["StofValg"].toInt(), 25);
    EXPECT_EQ(valg["Niveau"].toInt(), 2);
    EXPECT_EQ(valg["Sidegrupper"].toArray(), (QJsonArray{4, 5}));
    EXPECT_EQ(valg["Tidsgraense"].toInt(), 600);
    EXPECT_EQ(tekst(valg, "Panel5"), "600");
}

TEST(Traen, LinesTheWindowsWouldNotTakeAreRefusedAndChangeNothing) {
    const QByteArray ind = R"({"event": "svar", "tekst": "propan"}
{"event": "stop"}
{"event": "top10_navn", "tekst": "Ida"}
{"event": "top10_luk"}
{"event": "hop"}
{"tekst": "propan"}
{"event": "tik", "antal": 0}
{"event": "svar"}
{"event": "valg", "niveau": 3}
{"event": "valg", "stofvalg": 14}
{"event": "valg", "tidsgraense": 450}
{"event": "valg", "sidegrupper": [4, 14]}
{"event": "valg", "luk": 1}
[1, 2]
{"event": "vis_top10"}
{"event": "top10_navn", "tekst": "Ida"}

{"event": "top10_luk"}
{"event": "nyt"}
)";
    const Koersel k = KoerVaerktoej({"traen", "--seed", "2024"}, ind);
    EXPECT_EQ(k.udfald, 2);
    const QList<QByteArray> forventet = {
        "line 1: OK is disabled: no task is open",
        "line 2: Stop is disabled: no task is open",
        "line 3: the top-ten dialog is not open",
        "line 4: the top-ten dialog is not open",
        "line 5: unknown event \"hop\" (nyt, svar, tegn, stop, tik, vis_top10, top10_navn, "
        "top10_luk, "
        "valg, mine_fejl, oev_igen)",
        "line 6: field \"event\" is missing",
        "line 7: antal 0 is outside its range 1..1000000",
        "line 8: field \"tekst\" is missing",
        "line 9: niveau must be 1, 2 or 4",
        "line 10: stofvalg must be 0..11 or 17..28",
        "line 11: tidsgraense must be 300, 600 or 900",
        "line 12: sidegrupper must be an array of side-group codes 1..13",
        "line 13: luk must be true or false",
        "line 14: the line must hold one JSON object",
        // Nothing scored: the dialog has no name field.
        "line 16: the top-ten dialog shows no name field: the total does not enter the list",
    };
    EXPECT_EQ(k.fejlLinjer(), forventet);

    // Only the accepted lines are answered, and the first task is the one a
    // fresh start poses: the refused lines drew nothing and changed nothing.
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 3);
    EXPECT_EQ(tekst(objekt(linjer[0]), "event"), "vis_top10");
    EXPECT_EQ(tekst(objekt(linjer[0])["ScoreForm"].toObject(), "Label1"), "Du har intet scoret.");
    EXPECT_TRUE(objekt(linjer[0])["ScoreForm"].toObject()["Label2"].isNull());
    EXPECT_EQ(tekst(objekt(linjer[1]), "event"), "top10_luk");
    const QJsonObject nyt = objekt(linjer[2]);
    EXPECT_EQ(tekst(nyt, "name"), "1-brom-1-methylcyclopropan");
    EXPECT_EQ(tekst(nyt, "Panel5"), "300");
    EXPECT_EQ(nyt["MuligTotal"].toInt(), 40);
}

TEST(Traen, AnAnswerCannotBeTypedIntoTheHiddenFieldButEnterChecksItEmpty) {
    const QByteArray ind = R"({"event": "nyt"}
{"event": "valg", "luk": true}
{"event": "svar", "tekst": "propan"}
{"event": "svar", "tekst": ""}
)";
    const Koersel k = KoerVaerktoej({"traen", "--seed", "2024"}, ind);
    EXPECT_EQ(k.udfald, 2);
    ASSERT_EQ(k.fejlLinjer().size(), 1);
    EXPECT_TRUE(k.fejlLinjer()[0].startsWith("line 3: the answer field is hidden"));
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 3);
    // Back from the options dialog closed with Luk: the same training, the
    // task still open behind a hidden field and its picture cleared.
    const QJsonObject valg = objekt(linjer[1]);
    EXPECT_TRUE(valg["OK_Kn"].toBool());
    EXPECT_FALSE(valg["Edit1"].toBool());
    EXPECT_TRUE(valg["record"].isNull());
    EXPECT_EQ(tekst(valg, "Label4"), "Mulig score: 40");
    EXPECT_EQ(valg["MuligTotal"].toInt(), 40);
    const QJsonObject tomt = objekt(linjer[2]);
    EXPECT_EQ(tekst(tomt, "Ros_Ris"), "Ingen pjat!");
    EXPECT_EQ(tomt["Forsoeg"].toInt(), 1);
    EXPECT_EQ(tekst(tomt, "Label4"), "Mulig score: 20");
}

TEST(Traen, MineFejlListsTheFaultsAndOevIgenPractisesTheUnsolved) {
    // The first task of seed 2024 is 1-brom-1-methylcyclopropan (worth 40).
    const QByteArray ind = R"({"event": "oev_igen"}
{"event": "nyt"}
{"event": "svar", "tekst": ""}
{"event": "svar", "tekst": "   "}
{"event": "stop"}
{"event": "nyt"}
{"event": "mine_fejl"}
{"event": "svar", "tekst": "propan"}
{"event": "oev_igen"}
{"event": "tik", "antal": 7}
{"event": "svar", "tekst": ""}
{"event": "svar", "tekst": "1-brom-1-methylcyclopropan"}
{"event": "nyt"}
)";
    const Koersel k = KoerVaerktoej({"traen", "--seed", "2024"}, ind);
    EXPECT_EQ(k.udfald, 2);
    const QList<QByteArray> forventet = {
        "line 1: there is nothing to practise: no compound was left unsolved",
        // "Mine fejl" is in front: the main window's answer field is hidden
        // until it comes back.
        "line 8: the answer field is hidden (another window was in front since the task was "
        "posed), so only an empty answer can be checked",
    };
    EXPECT_EQ(k.fejlLinjer(), forventet);
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 11);

    // The second task is open, so it is not decided yet and not listed.
    const QJsonObject fejl = objekt(linjer[5]);
    EXPECT_EQ(tekst(fejl, "event"), "mine_fejl");
    const QJsonObject mine = fejl["mine_fejl"].toObject();
    EXPECT_FALSE(mine["previous_training"].toBool());
    EXPECT_EQ(mine["tasks"].toInt(), 2);
    EXPECT_EQ(mine["solved"].toInt(), 0);
    const QJsonArray hints = mine["faults"].toArray();
    ASSERT_EQ(hints.size(), 1);
    EXPECT_EQ(tekst(hints[0].toObject(), "hint"), "Ingen pjat!");
    EXPECT_EQ(hints[0].toObject()["code"].toInt(), 27);
    EXPECT_EQ(hints[0].toObject()["count"].toInt(), 2);
    const QJsonArray uloeste = mine["unsolved"].toArray();
    ASSERT_EQ(uloeste.size(), 1);
    const QJsonObject stof = uloeste[0].toObject();
    EXPECT_EQ(tekst(stof, "name"), "1-brom-1-methylcyclopropan");
    EXPECT_EQ(tekst(stof, "ended"), "broken off");
    EXPECT_EQ(stof["record"].toObject()["Stoftype"].toInt(), 2);
    EXPECT_EQ(stof["named"].toObject()["Kaedelaengde"].toInt(), 3);
    EXPECT_TRUE(objekt(linjer[3])["practise"].isNull());
    EXPECT_FALSE(objekt(linjer[3]).contains("mine_fejl"));

    // The second task, ethan, an alkane without side groups, is worth
    // (25 + 4 x 4 + 15) / 2 = 28 on the start options: 40 + 28 possible.
    EXPECT_EQ(tekst(fejl, "name"), "ethan");
    EXPECT_EQ(fejl["MuligTotal"].toInt(), 68);

    // The round breaks the open task off and poses the listed compound
    // again, for no points and no time.
    const QJsonObject oev = objekt(linjer[6]);
    EXPECT_EQ(tekst(oev, "practise"), QString::fromUtf8("Øv dem igen: 1 stof tilbage"));
    EXPECT_EQ(tekst(oev, "name"), "1-brom-1-methylcyclopropan");
    EXPECT_EQ(oev["record"].toObject()["Kaedelaengde"].toInt(), 3);
    EXPECT_TRUE(oev["OK_Kn"].toBool());
    EXPECT_TRUE(oev["Edit1"].toBool());
    EXPECT_EQ(tekst(oev, "Label4"), "Mulig score: 0");
    EXPECT_FALSE(oev["countdown"].toBool());
    EXPECT_EQ(tekst(objekt(linjer[7]), "Panel5"), "300");
    EXPECT_EQ(tekst(objekt(linjer[8]), "Ros_Ris"), "Ingen pjat!");
    const QJsonObject rigtigt = objekt(linjer[9]);
    EXPECT_EQ(tekst(rigtigt, "Ledetxt"),
              QString::fromUtf8("Du har nu navngivet alle stofferne rigtigt - tryk <RETUR> for "
                                "at fortsætte træningen"));
    EXPECT_TRUE(rigtigt["practise"].isNull());
    EXPECT_EQ(rigtigt["TotalScore"].toInt(), 0);
    EXPECT_EQ(rigtigt["MuligTotal"].toInt(), 68);

    // Back to the training: the next task, heptan, again an alkane without
    // side groups, has its 28 points, and the countdown runs.
    const QJsonObject nyt = objekt(linjer[10]);
    EXPECT_TRUE(nyt["countdown"].toBool());
    EXPECT_TRUE(nyt["practise"].isNull());
    EXPECT_EQ(tekst(nyt, "name"), "heptan");
    EXPECT_EQ(nyt["MuligScore"].toInt(), 28);
    EXPECT_EQ(nyt["MuligTotal"].toInt(), 68 + 28);
}

// A program that drives the replay writes one event, reads what the windows
// then show, and only then writes the next: each line must come while the
// tool's input is still open.
class Fjernstyring {
  public:
    Fjernstyring() {
        p_.start(QStringLiteral(VEXANOMI_CLI), {"traen", "--seed", "2024"});
        p_.waitForStarted(10000);
    }
    ~Fjernstyring() {
        p_.kill();
        p_.waitForFinished();
    }
    /// Writes `haendelse` and waits for the line it gets (an empty object
    /// when none comes within a minute).
    QJsonObject send(const QJsonObject& haendelse) {
        p_.write(QJsonDocument(haendelse).toJson(QJsonDocument::Compact) + "\n");
        while (!p_.canReadLine())
            if (!p_.waitForReadyRead(60000))
                return {};
        return objekt(p_.readLine().trimmed());
    }
    int slut() {
        p_.closeWriteChannel();
        p_.waitForFinished(60000);
        return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
    }

  private:
    QProcess p_;
};

TEST(Traen, ADriverThroughAPipeAnswersTheCompoundItWasJustShown) {
    Fjernstyring traen;
    const QJsonObject nyt = traen.send({{"event", "nyt"}});
    ASSERT_FALSE(nyt.isEmpty()) << "no line before the next event";
    EXPECT_EQ(tekst(nyt, "name"), "1-brom-1-methylcyclopropan");

    // A wrong answer first, then the name the picture was shown with.
    const QJsonObject forkert = traen.send({{"event", "svar"}, {"tekst", "propan"}});
    EXPECT_EQ(forkert["Forsoeg"].toInt(), 1);
    EXPECT_EQ(tekst(forkert, "Label4"), "Mulig score: 20");
    const QJsonObject rigtigt = traen.send({{"event", "svar"}, {"tekst", nyt["name"]}});
    EXPECT_EQ(rigtigt["TotalScore"].toInt(), 20);
    EXPECT_FALSE(rigtigt["OK_Kn"].toBool());

    // "Luk" in the options dialog: the class chosen takes effect at once, the
    // level chosen does not.
    const QJsonObject luk =
        traen.send({{"event", "valg"}, {"stofvalg", 21}, {"niveau", 2}, {"luk", true}});
    EXPECT_EQ(luk["StofValg"].toInt(), 21);
    EXPECT_EQ(luk["Niveau"].toInt(), 1);

    // The time runs out and the training ends in the top-ten dialog; closed,
    // it starts the next training, and "Mine fejl" then shows the one that
    // ended until the next task is posed.
    traen.send({{"event", "tik"}, {"antal", 300}});
    traen.send({{"event", "nyt"}});
    traen.send({{"event", "top10_luk"}});
    const QJsonObject mine = traen.send({{"event", "mine_fejl"}})["mine_fejl"].toObject();
    EXPECT_TRUE(mine["previous_training"].toBool());
    EXPECT_EQ(mine["tasks"].toInt(), 1);
    EXPECT_EQ(mine["solved"].toInt(), 1);
    ASSERT_EQ(mine["faults"].toArray().size(), 1);
    EXPECT_TRUE(mine["unsolved"].toArray().isEmpty());
    EXPECT_EQ(traen.slut(), 0);
}

TEST(Traen, HelpNamesTheEvents) {
    const Koersel hjaelp = KoerVaerktoej({"traen", "--help"});
    EXPECT_EQ(hjaelp.udfald, 0);
    for (const char* ord : {"nyt", "svar", "stop", "tik", "vis_top10", "top10_navn", "top10_luk",
                            "valg", "mine_fejl", "oev_igen", "--seed"})
        EXPECT_TRUE(hjaelp.ud.contains(ord)) << ord;
    EXPECT_TRUE(KoerVaerktoej({"--help"}).ud.contains("traen"));
}

} // namespace
} // namespace vexa::test
