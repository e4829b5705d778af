// `generate` and `name` through the built tool: reproducible output, names of
// known records, and the handling of bad input lines and bad options.
#include "Vaerktoej.h"

#include "naming/Fixtur.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

// Two runs with equal arguments must print the same bytes, a third with another seed must differ,
// and the records of the first are then fed to `name`, whose answers are held against the tasks
// line by line.
TEST(Generate, SameSeedSameTasksAndNameAgreesWithThem) {
    const QStringList args = {"generate",
                              "--count",
                              "300",
                              "--seed",
                              "7",
                              "--niveau",
                              "4",
                              "--stofvalg",
                              "11",
                              "--sidegrupper",
                              "4,5,6,7,8,9,10,11,12,13"};
    const Koersel a = KoerVaerktoej(args);
    const Koersel b = KoerVaerktoej(args);
    ASSERT_EQ(a.udfald, 0) << a.fejl.toStdString();
    EXPECT_TRUE(a.fejl.isEmpty());
    EXPECT_EQ(a.ud, b.ud);
    ASSERT_EQ(a.udLinjer().size(), 300);

    QStringList andetFroe = args;
    // Index 4 is the value after "--seed": "generate", "--count", "300", "--seed", "7". An option
    // put in before it in `args` moves the index, and the line would then alter something other
    // than the seed.
    andetFroe[4] = "8";
    EXPECT_NE(KoerVaerktoej(andetFroe).ud, a.ud);

    // Every generated record, named by `name`, gives the task's name, record
    // and points again.
    QByteArray ind;
    // The tool reads one JSON object per line, so the compact form matters: indented JSON would
    // spread a record over several lines. The task's "generated" object goes in under the key
    // "record", which is where `name` looks for it.
    for (const QByteArray& linje : a.udLinjer())
        ind += QJsonDocument(QJsonObject{{"record", objekt(linje)["generated"]}})
                   .toJson(QJsonDocument::Compact) +
               '\n';
    // The level, class choice and side groups repeat those of `args`, but no seed is passed. The
    // fields compared below must therefore follow from the records and these options alone. Change
    // the options in both places together.
    const Koersel navngivet = KoerVaerktoej(
        {"name", "--niveau", "4", "--stofvalg", "11", "--sidegrupper", "4,5,6,7,8,9,10,11,12,13"},
        ind);
    ASSERT_EQ(navngivet.udfald, 0) << navngivet.fejl.toStdString();
    const auto generet = a.udLinjer();
    const auto navne = navngivet.udLinjer();
    // An assertion rather than an expectation, since the loop indexes `navne` by the length of
    // `generet`.
    ASSERT_EQ(navne.size(), generet.size());
    for (qsizetype i = 0; i < generet.size(); ++i) {
        const QJsonObject g = objekt(generet[i]);
        const QJsonObject n = objekt(navne[i]);
        for (const char* felt : {"generated", "named", "name", "score", "Forled", "Stedtal",
                                 "Stamme", "Bindingsendelse", "Endelse", "Uafgjort"})
            EXPECT_EQ(g[felt], n[felt]) << "line " << i + 1 << ", " << felt;
    }
}

// With class choice 20 and an empty side group list the only name is benzen, so three tasks must
// repeat it. A generator that insisted on a new name for the next task would come up short here or
// never finish.
TEST(Generate, OnlyOneNamePossibleStillGivesEveryTask) {
    const Koersel k = KoerVaerktoej(
        {"generate", "--count", "3", "--seed", "1", "--stofvalg", "20", "--sidegrupper", ""});
    ASSERT_EQ(k.udfald, 0);
    ASSERT_EQ(k.udLinjer().size(), 3);
    for (const QByteArray& linje : k.udLinjer())
        EXPECT_EQ(objekt(linje)["name"].toString(), "benzen");
}

// The records go through a single run, because the third row's opposite prefix depends on the
// second having been named just before it.
TEST(Name, NamesKnownRecordsInOrderWithThePreviousOppositePrefix) {
    using K = Skelet;
    // A branch is written as position, place, code, and the name may count from the other end of
    // the chain. In the second row the chain is 4 long with the group at 3 and a methyl at 2;
    // counted from the far end these become 5 - 3 = 2 and 5 - 2 = 3, hence 3-methylbutan-2-ol.
    const struct {
        Stofpost stof;
        const char* navn;
    } raekker[] = {
        {LavStofpost(K{.laengde = 5}, {{2, 1, 4}, {3, 1, 4}}), "2,3-dimethylpentan"},
        {LavStofpost(K{.klasse = 4, .laengde = 4, .gruppeNr = 3}, {{2, 2, 4}}),
         "3-methylbutan-2-ol"},
        {LavStofpost(K{.klasse = 9, .laengde = 3, .gruppeNr = 1}, {{1, 1, 5}}), "diethylamin"},
        {LavStofpost(K{.klasse = 10, .laengde = 6, .gruppeNr = 4}, {{2, 1, 4}, {5, 2, 4}}),
         "2-methylpropansyre-2-methylpropylester"},
        {LavStofpost(K{.klasse = 2, .laengde = 6}, {{3, 1, 4}, {4, 2, 4}}),
         "1,2-dimethylcyclohexan"},
        {LavStofpost(K{.laengde = 3, .startforlaengelse = 2}, {{1, 1, 7}}), "2-methylpentan"},
    };
    QByteArray ind;
    for (const auto& r : raekker)
        ind += PostLinje(r.stof);
    const Koersel k = KoerVaerktoej({"name", "--stofvalg", "0"}, ind);
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto linjer = k.udLinjer();
    ASSERT_EQ(linjer.size(), static_cast<qsizetype>(std::size(raekker)));
    for (std::size_t i = 0; i < std::size(raekker); ++i) {
        const QJsonObject o = objekt(linjer[static_cast<qsizetype>(i)]);
        EXPECT_EQ(o["name"].toString().toStdString(), raekker[i].navn);
        // "generated" gives the input record back unchanged, even where the name is built on
        // another chain; that other reading stands under "named".
        EXPECT_EQ(o["generated"].toObject(), StofSomJson(raekker[i].stof));
    }
    // The amine keeps the alcohol's opposite prefix, like successive tasks.
    EXPECT_EQ(objekt(linjer[2])["ModsatForled"].toString(), "2-methyl");
    // The last row has a chain of 3 that its branch on position 1 extends by 2, so the named chain
    // is 3 + 2 = 5 carbons, the pentan of the name.
    EXPECT_EQ(objekt(linjer[5])["named"].toObject()["Kaedelaengde"].toInt(), 5);
}

// Fifteen bad lines stand between two good ones, so the test shows both that a refusal does not
// end the run and that line numbers go on counting past refused lines.
TEST(Name, EachBadLineIsReportedWithItsNumberAndTheOthersAreNamed) {
    const Stofpost god = LavStofpost(Skelet{.laengde = 4}, {{2, 1, 4}});
    QJsonObject post = StofSomJson(god);
    // Works on a copy of `post`, so a row carries just the one change and its message cannot stem
    // from an earlier row. An undefined value stands for leaving the field out altogether.
    const auto medFelt = [&](const char* felt, const QJsonValue& v) {
        QJsonObject o = post;
        if (v.isUndefined())
            o.remove(felt);
        else
            o[felt] = v;
        return QJsonDocument(QJsonObject{{"record", o}}).toJson(QJsonDocument::Compact);
    };
    QJsonArray pladser = post["Pladser"].toArray();
    QJsonArray kortPladser = pladser;
    kortPladser.removeLast();
    QJsonArray forHoejKode = pladser;
    // Index 0 in both arrays is reported as position 1 place 1, since the messages count from 1.
    forHoejKode[0] = QJsonArray{16, 0, 0, 0};
    QJsonArray udenforKaeden = pladser;
    // Index 8 is position 9, while the chain of `god` has only 4 carbons. The code 4 itself is a
    // good one, used by the branch in `god`, so it is the position that gets refused.
    udenforKaeden[8] = QJsonArray{4, 0, 0, 0};

    const struct {
        QByteArray linje;
        const char* fejl; // a piece of the message
    } daarlige[] = {
        {"{\"record\": ", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {"{\"post\": {}}", "\"record\" is missing"},
        {medFelt("Kaedelaengde", QJsonValue::Undefined), "\"Kaedelaengde\" is missing"},
        {medFelt("Stoftype", 11), "Stoftype 11 is outside"},
        {medFelt("Binding", 1), "Binding 1"},
        {medFelt("Kaedelaengde", 13), "Kaedelaengde 13 is outside"},
        {medFelt("Kaedelaengde", 2.5), "Kaedelaengde must be a whole number"},
        {medFelt("GruppeNr", "2"), "GruppeNr must be a number"},
        {medFelt("Startforlaengelse", -2), "Startforlaengelse -2 is outside"},
        {medFelt("Pladser", kortPladser), "Pladser must be an array of 16"},
        {medFelt("Pladser", forHoejKode), "position 1 place 1 16 is outside"},
        {medFelt("Pladser", udenforKaeden), "beyond the chain"},
        {medFelt("Stoftype", 6), "GruppeNr 0 does not fit"},
        {medFelt("Startforlaengelse", 3), "does not match the branch"},
    };
    QByteArray ind = PostLinje(god);
    for (const auto& d : daarlige) {
        ind += d.linje;
        ind += '\n';
    }
    ind += "\n"; // a blank line is skipped, not refused
    ind += PostLinje(god);

    const Koersel k = KoerVaerktoej({"name"}, ind);
    // Exit code 2 means that some lines were refused while the rest were answered; bad options
    // give 1 and no output.
    EXPECT_EQ(k.udfald, 2);
    const auto ud = k.udLinjer();
    ASSERT_EQ(ud.size(), 2);
    EXPECT_EQ(objekt(ud[0])["name"].toString(), "2-methylbutan");
    EXPECT_EQ(objekt(ud[1])["name"].toString(), "2-methylbutan");

    const auto fejl = k.fejlLinjer();
    // The equal count also shows that the blank line produced no message.
    ASSERT_EQ(fejl.size(), static_cast<qsizetype>(std::size(daarlige)));
    for (std::size_t i = 0; i < std::size(daarlige); ++i) {
        const std::string linje = fejl[static_cast<qsizetype>(i)].toStdString();
        EXPECT_TRUE(linje.starts_with("line " + std::to_string(i + 2) + ": ")) << linje;
        EXPECT_NE(linje.find(daarlige[i].fejl), std::string::npos) << linje;
    }
}

// Covers values out of range, values that are no number, unknown options and commands, a surplus
// argument and no arguments at all. Seed 4294967296 is 2^32, one more than 32 unsigned bits hold.
TEST(Vaerktoej, BadOptionsExitWithOneAndAUsageMessage) {
    const QStringList daarlige[] = {
        {"generate", "--niveau", "3"},
        {"generate", "--stofvalg", "12"},
        {"generate", "--stofvalg", "29"},
        {"generate", "--sidegrupper", "1,14"},
        {"generate", "--sidegrupper", "x"},
        {"generate", "--tidsgraense", "100"},
        {"generate", "--seed", "-1"},
        {"generate", "--seed", "4294967296"},
        {"generate", "--count", "many"},
        {"generate", "--unknown"},
        {"name", "surplus"},
        {"rename"},
        {},
    };
    for (const QStringList& args : daarlige) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Koersel k = KoerVaerktoej(args);
        EXPECT_EQ(k.udfald, 1);
        // Options are to be refused before anything is printed, so a caller reading standard
        // output never takes part of a run for a result.
        EXPECT_TRUE(k.ud.isEmpty());
        EXPECT_TRUE(k.fejl.contains("Usage")) << k.fejl.toStdString();
    }
    // Help that was asked for is no error: it exits 0 and goes to standard output, also after a
    // command.
    const Koersel hjaelp = KoerVaerktoej({"--help"});
    EXPECT_EQ(hjaelp.udfald, 0);
    EXPECT_TRUE(hjaelp.ud.contains("generate"));
    EXPECT_EQ(KoerVaerktoej({"name", "--help"}).udfald, 0);
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

TEST(Name, MolfilGivesTheDrawnCompoundsSkeletalFormulaAsAMolfile) {
    // Ethanoic acid: C2 at the left, C1 up to the right with its OH going on
    // along the zigzag and its =O up on the free side; bond length 1.5.
    const Stofpost syre = LavStofpost(Skelet{.klasse = 7, .laengde = 2}, {});
    const Koersel k = KoerVaerktoej({"name", "--molfil"}, PostLinje(syre));
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    // The bonds lie 30 degrees off the horizontal: 1.5 cos 30° = 1.2990 and 1.5 sin 30° = 0.7500.
    // The third atom's 2.5981 is twice the unrounded 1.29904, so rounding must come last. Bond
    // rows name atoms by their row, "2 4 2" being the double bond from C1 to the second O. Columns
    // have fixed widths, so the blanks count.
    EXPECT_EQ(objekt(k.udLinjer().at(0))["molfile"].toString().toStdString(),
              "ethansyre\n"
              "  Vexanomi          2D\n"
              "\n"
              "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
              "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
              "    1.2990    0.7500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
              "    2.5981    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
              "    1.2990    2.2500    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
              "  1  2  1  0\n"
              "  2  3  1  0\n"
              "  2  4  2  0\n"
              "M  END\n");
    // Without the option there is no molfile; generate takes it as well, and
    // a chain double bond is marked as of unknown cis/trans (stereo 3).
    EXPECT_FALSE(
        objekt(KoerVaerktoej({"name"}, PostLinje(syre)).udLinjer().at(0)).contains("molfile"));
    const Stofpost buten =
        LavStofpost(Skelet{.klasse = 1, .laengde = 4, .gruppeNr = 2, .binding = 2}, {});
    const Koersel b = KoerVaerktoej({"name", "--molfil"}, PostLinje(buten));
    ASSERT_EQ(b.udfald, 0);
    // The line break in the pattern pins the end of the row: atoms 2 and 3, order 2, stereo 3.
    EXPECT_NE(objekt(b.udLinjer().at(0))["molfile"].toString().indexOf("  2  3  2  3\n"), -1);
    // Without a seed the tasks are not known beforehand, so only the closing line of the molfile
    // is checked.
    const Koersel g = KoerVaerktoej({"generate", "--count", "2", "--molfil"});
    ASSERT_EQ(g.udLinjer().size(), 2);
    EXPECT_TRUE(objekt(g.udLinjer().at(1))["molfile"].toString().endsWith("M  END\n"));
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

TEST(Draw, SkeletalFormulaAsSvgAndBadChoicesRefused) {
    // Propan-1-ol as the page's worksheets take it: lines for the bonds, the
    // OH label, and none of the condensed formula's carbon texts.
    const Stofpost propanol = LavStofpost(Skelet{.klasse = 4, .laengde = 3, .gruppeNr = 1}, {});
    const QTemporaryDir mappe;
    const QString fil = mappe.filePath("streg.svg");
    const Koersel k = KoerVaerktoej(
        {"draw", "--screen", "800x600", "--formel", "streg", "--format", "svg", "--out", fil},
        PostLinje(propanol));
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    QFile svg(fil);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray tekst = svg.readAll();
    EXPECT_TRUE(tekst.startsWith("<?xml")) << tekst.left(200).toStdString();
    // The closing tag is part of the pattern, so that only drawn text counts and not the same
    // letters elsewhere in the markup.
    EXPECT_TRUE(tekst.contains(">OH</text>"));
    EXPECT_FALSE(tekst.contains(">C</text>"));
    EXPECT_EQ(tekst.count("<line"), 3); // C3-C2, C2-C1, C1-O
    // A QFile that is already open refuses a second open, and the next run writes to the same
    // path. Closing here lets the later open read the new drawing from its start.
    svg.close();
    // Both: the condensed formula's texts as well.
    ASSERT_EQ(KoerVaerktoej({"draw", "--screen", "800x600", "--formel", "begge", "--format", "svg",
                             "--out", fil},
                            PostLinje(propanol))
                  .udfald,
              0);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">C</text>"));
    // The loop below checks that no file appears, which the drawing left from the run above would
    // spoil.
    QFile::remove(fil);

    for (const QStringList& forkert :
         {QStringList{"--formel", "stregformel"}, QStringList{"--format", "jpg"}}) {
        // The other options are good ones, so the refusal can only be due to the pair appended
        // last.
        const Koersel f =
            KoerVaerktoej(QStringList{"draw", "--screen", "800x600", "--out", fil} + forkert,
                          PostLinje(propanol));
        EXPECT_EQ(f.udfald, 1) << forkert.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(fil));
    }
}

} // namespace
} // namespace vexa::test
