// `check` through the built tool: it judges as the program does (the same
// code, verdict, fault position and verdict text as the evaluator in process),
// carries Danish texts through UTF-8 both ways, and refuses bad lines one by one.
#include "Vaerktoej.h"

#include "evaluation/Stofbygger.h"
#include "state/Windows1252.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {
namespace {

// Builds one input line for `check`. The JSON is compact because the tool reads one object per
// line, so an indented object would be split into several bad lines.
QByteArray checkLinje(const Stofpost& stof, const QString& svar, int forsoeg = 0) {
    QJsonObject o{{"record", StofSomJson(stof)}, {"answer", svar}};
    // A forsoeg of 0 means that the field is left out. A line that really says 0 cannot be made
    // here, so the test of bad lines builds its own.
    if (forsoeg != 0)
        o["forsoeg"] = forsoeg;
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

const Stofpost MethylPropan = lavPost(Klasse::Alkan, 3, 0, 0, {{2, Kode::Methyl}});
const Stofpost Propan2ol = lavPost(Klasse::Alkohol, 3, 2);
const Stofpost EthylMethylEther = lavPost(Klasse::Ether, 3, 1, 0, {}, {Kode::Methyl, 0});
// The ring carries methyl on positions 1 and 3, so the answer it is tested with is a dimethyl
// name, not plain cyclohexan.
const Stofpost Cyclohexan =
    lavPost(Klasse::Cycloalkan, 6, 0, 0, {{1, Kode::Methyl}, {3, Kode::Methyl}});

TEST(Check, JudgesAsTheEvaluatorDoes) {
    // The rows point to the records above, which live as long as the program, so one record can
    // serve several answers.
    const struct {
        const Stofpost* stof;
        const char* svar;
    } raekker[] = {
        {&MethylPropan, "2-methyl-propan"},
        {&MethylPropan, "methylpropan"},
        {&MethylPropan, "isobutan"},
        {&MethylPropan, "2-methylpropæn"},
        {&Propan2ol, "2-propanol"},
        {&Propan2ol, "propan-3-ol"},
        {&Propan2ol, ""},
        {&EthylMethylEther, "ethylmethyl-ether"},
        {&EthylMethylEther, "ethyl-methylether"},
        {&Cyclohexan, "1,3-dimethylcyklohexan"},
    };
    QByteArray ind;
    for (const auto& r : raekker)
        ind += checkLinje(*r.stof, QString::fromUtf8(r.svar));
    // All answers go through one run, and verdicts are matched to rows by position. The exit code
    // must be 0 although some answers are wrong: a wrong answer is a result, not a bad line.
    const Koersel k = KoerVaerktoej({"check", "--seed", "5"}, ind);
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto linjer = k.udLinjer();
    // Must stop the test on a mismatch, because the loop below uses the row number as index into
    // the output.
    ASSERT_EQ(linjer.size(), static_cast<qsizetype>(std::size(raekker)));
    for (std::size_t i = 0; i < std::size(raekker); ++i) {
        const QJsonObject o = objekt(linjer[static_cast<qsizetype>(i)]);
        // A new task and new labels for each row, so that no verdict or position from the row
        // before can leak into the comparison.
        VexaAlment s = opgave(*raekker[i].stof);
        TekstEtiketter e;
        const Fejlkode kode = EvaluerSvar(s, e, fraUtf8(raekker[i].svar));
        // Has to run before the comparisons, since it is handed the same task and labels whose
        // fields are compared below.
        if (!s.Rigtigt)
            VisFejl(s, e, kode);
        EXPECT_EQ(o["name"].toString().toStdString(), tilUtf8(s.StofNavn)) << raekker[i].svar;
        EXPECT_EQ(o["code"].toInt(), Nummer(kode)) << raekker[i].svar;
        EXPECT_EQ(o["Rigtigt"].toBool(), s.Rigtigt) << raekker[i].svar;
        EXPECT_EQ(o["FejlPos"].toInt(), s.FejlPos) << raekker[i].svar;
        // A praise is drawn at random; every other verdict is fixed.
        if (!s.Rigtigt || e.RosRis == "Ja, det navn kan også godt bruges"_w) {
            EXPECT_EQ(o["Ros_Ris"].toString().toStdString(), tilUtf8(e.RosRis)) << raekker[i].svar;
        }
    }
    // Row 7, counted from 0, is "ethylmethyl-ether". Its text is written out here, so the test
    // does not rest only on tool and evaluator agreeing with each other.
    EXPECT_EQ(objekt(linjer[7])["Ros_Ris"].toString().toStdString(),
              "Der skal ikke \"-\" før ether");
}

TEST(Check, ARightAnswerGetsThePraiseOfItsTryAndTheSeedFixesIt) {
    // Praise for a line without forsoeg; the list after it belongs to lines with forsoeg 2.
    const std::vector<std::string> foerste = {"Ja, det er rigtigt",
                                              "Nemlig!",
                                              "Ja, det er bare sagen",
                                              "OK",
                                              "Godt",
                                              "Fint",
                                              "Ja, lige i plet",
                                              "Den er god nok",
                                              "Godt gået",
                                              "Ikke så ringe endda"};
    const std::vector<std::string> senere = {
        "Endelig, færdigt arbejde", "Ja, så fandt du da ud af det",
        "Godt nok - til sidst",     "Ja, så er det rigtigt",
        "Den er god nok - nu",      "Jah - helt ringe er det da ikke",
        "Ja, så er de klaret",      "OK - med lidt lykke og lidt held",
        "Så lykkedes det",          "Så blev det helt rigtigt"};
    QByteArray ind;
    // Even lines leave forsoeg out and odd lines send 2, so both lists are drawn from in turn
    // within one run. The loop that checks the output relies on the same even and odd split.
    for (int i = 0; i < 20; ++i)
        ind += checkLinje(MethylPropan, " 2-Methylpropan ", i % 2 == 0 ? 0 : 2);
    const Koersel a = KoerVaerktoej({"check", "--seed", "11"}, ind);
    ASSERT_EQ(a.udfald, 0) << a.fejl.toStdString();
    // The same seed and input must give the same output byte for byte, the drawn praises included.
    EXPECT_EQ(KoerVaerktoej({"check", "--seed", "11"}, ind).ud, a.ud);
    const auto linjer = a.udLinjer();
    ASSERT_EQ(linjer.size(), 20);
    for (qsizetype i = 0; i < linjer.size(); ++i) {
        const QJsonObject o = objekt(linjer[i]);
        EXPECT_EQ(o["name"].toString(), "2-methylpropan");
        EXPECT_EQ(o["code"].toInt(), 0);
        EXPECT_TRUE(o["Rigtigt"].toBool());
        // "2-methylpropan" has 14 characters, so 15 is the place just after the last one, counting
        // from 1. Counting the leading blank would have given 16.
        EXPECT_EQ(o["FejlPos"].toInt(), 15) << "counted without the leading blank";
        const auto& liste = i % 2 == 0 ? foerste : senere;
        const std::string ros = o["Ros_Ris"].toString().toStdString();
        // Only membership in the right list is checked, so the test does not depend on which
        // praise the seed picks.
        EXPECT_NE(std::find(liste.begin(), liste.end(), ros), liste.end()) << ros;
    }
}

TEST(Check, ACharacterWindows1252CannotHoldIsNotAllowed) {
    const Koersel k = KoerVaerktoej({"check"}, checkLinje(MethylPropan, "2-methylpr\u0153pan") +
                                                   checkLinje(MethylPropan, "2-methylprøpan"));
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), 2);
    EXPECT_EQ(objekt(linjer[0])["code"].toInt(), 48); // œ is in Windows-1252 but not allowed
    // "2-methylpr" is ten characters long, so the œ is the eleventh. Counting its UTF-8 bytes
    // would make no difference here, as everything before it is ASCII.
    EXPECT_EQ(objekt(linjer[0])["FejlPos"].toInt(), 11);
    EXPECT_EQ(objekt(linjer[1])["code"].toInt(), 14); // ø is allowed
    // The emoji is four bytes in UTF-8 and has no place in Windows-1252. It must be judged as a
    // character that is not allowed, like the œ, and not make the line a bad one.
    const Koersel emoji = KoerVaerktoej(
        {"check"}, checkLinje(MethylPropan, QString::fromUtf8("2-methylpropan\xF0\x9F\x98\x80")));
    EXPECT_EQ(objekt(emoji.udLinjer().value(0))["code"].toInt(), 48);
    EXPECT_EQ(objekt(emoji.udLinjer().value(0))["Ros_Ris"].toString().toStdString(),
              "Der er ulovlige tegn i navnet");
}

TEST(Check, EachBadLineIsReportedWithItsNumberAndTheOthersAreJudged) {
    const QByteArray god = checkLinje(Propan2ol, "propan-2-ol");
    QJsonObject udenSvar{{"record", StofSomJson(Propan2ol)}};
    QJsonObject talSomSvar{{"record", StofSomJson(Propan2ol)}, {"answer", 5}};
    QJsonObject forsoeg4{{"record", StofSomJson(Propan2ol)}, {"answer", "x"}, {"forsoeg", 4}};
    QJsonObject forsoeg0{{"record", StofSomJson(Propan2ol)}, {"answer", "x"}, {"forsoeg", 0}};
    QJsonObject daarligPost = StofSomJson(Propan2ol);
    // An alcohol with a Binding of 1 is not a valid record, so this line is refused for its record
    // while its answer is fine.
    daarligPost["Binding"] = 1;
    QJsonObject medDaarligPost{{"record", daarligPost}, {"answer", "x"}};
    const auto linje = [](const QJsonObject& o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    };
    const QByteArray ind = god + linje(udenSvar) + linje(talSomSvar) + "{\"record\":\n" +
                           linje(forsoeg4) + linje(forsoeg0) + linje(medDaarligPost) + god;
    const Koersel k = KoerVaerktoej({"check"}, ind);
    // Bad input lines give exit code 2, even though the two good lines are judged and printed.
    EXPECT_EQ(k.udfald, 2);
    EXPECT_EQ(k.udLinjer().size(), 2);
    const auto fejl = k.fejlLinjer();
    ASSERT_EQ(fejl.size(), 6) << k.fejl.toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(fejl[i].startsWith("line " + QByteArray::number(i + 2) + ":"))
            << fejl[i].toStdString();
    EXPECT_TRUE(fejl[0].contains("answer"));
    EXPECT_TRUE(fejl[3].contains("forsoeg"));
}

} // namespace
} // namespace vexa::test
