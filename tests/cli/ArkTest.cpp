// `ark` through the built tool: the sheet's pages, its key read back from the
// PDF (each compound once, in the order posed), its formulas as vector drawings, a sheet the
// options cannot fill, and bad calls refused without a file.
#include "Vaerktoej.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

// The hardest start settings: level 4, choice 11 and all thirteen side groups. The tests append
// this list to a call that already holds seed, count or output path, and the heading test spells
// out in Danish what these three options must print, so a change here has to be followed there.
const QStringList Svaerest = {
    "--niveau", "4", "--stofvalg", "11", "--sidegrupper", "1,2,3,4,5,6,7,8,9,10,11,12,13"};

/// Runs one of poppler's tools and returns its standard output.
QByteArray poppler(const QString& program, const QStringList& argumenter) {
    // The tool is looked up on the search path first, so that a machine without poppler gets a
    // failure that names the missing package. ADD_FAILURE is used because GoogleTest's fatal
    // checks need a function that returns void; the caller goes on with empty output.
    const QString sti = QStandardPaths::findExecutable(program);
    if (sti.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing (poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(sti, argumenter);
    // Exit code and output are read only after this wait, which gives the tool up to 60 seconds.
    p.waitForFinished(60000);
    // A non-fatal check: a failing tool is reported with its own error text, and whatever it did
    // print still goes back to the caller.
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Takes the page count from pdfinfo's report, where a line such as "Pages:          3" gives 3.
// Without such a line the result is -1, which no test expects, so an unreadable PDF cannot pass
// for a sheet of the right length.
int sider(const QString& pdf) {
    // The multiline option lets ^ and $ match at each line of the report; without it the pattern
    // would have to match the whole report.
    static const QRegularExpression linje(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    const auto m = linje.match(QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Text of the pages fra to til, counted from 1 and both included. The -layout option keeps what
// stands on one line of the page on one line of text, which facit() needs to find number and name
// together; the final "-" sends the text to standard output instead of a file.
QString tekst(const QString& pdf, int fra, int til) {
    return QString::fromUtf8(
        poppler(QStringLiteral("pdftotext"),
                {"-layout", "-f", QString::number(fra), "-l", QString::number(til), pdf, "-"}));
}

/// The key's lines "N. name" as the names in order; the numbers must run 1, 2, ...
QStringList facit(const QString& sidetekst) {
    // A line counts only if it holds a number, a dot and one word without blanks, as in "12.
    // 1,1-diiodcyclobutan". Headings and page footers do not fit and are passed over. The leading
    // \s* also takes the form feed that pdftotext puts between pages.
    static const QRegularExpression linje(QStringLiteral("^\\s*(\\d+)\\.\\s+(\\S+)\\s*$"));
    QStringList navne;
    for (const QString& l : sidetekst.split(QLatin1Char('\n'))) {
        const auto m = linje.match(l);
        if (!m.hasMatch())
            continue;
        // With two names collected the next line must be number 3. Numbering has to run on over a
        // page break, so in a key of 45 names the second page starts at 41; a skipped or repeated
        // line shows up here as a wrong number.
        EXPECT_EQ(m.captured(1).toInt(), navne.size() + 1) << l.toStdString();
        navne << m.captured(2);
    }
    return navne;
}

// GoogleTest builds a new fixture object for each test, so each test has its own empty directory,
// and QTemporaryDir deletes it with its files when the test ends. Tests can therefore use plain
// file names without meeting each other's sheets.
class Ark : public ::testing::Test {
  protected:
    // Only joins the directory and the name; no file is created, which the checks that a refused
    // call leaves no file depend on.
    QString fil(const QString& navn) const { return mappe.filePath(navn); }
    QTemporaryDir mappe;
};

TEST_F(Ark, FourFormulasToAPageThenTheKeyFortyNamesToAPage) {
    struct Tilfaelde {
        int antal;
        int sider;
    };
    // The counts lie on both sides of each page limit. Four formulas fill one page and a fifth
    // opens another, so 4 gives 1 + 1 = 2 pages and 5 gives 2 + 1 = 3. Forty names fill one key
    // page, so 40 gives 10 + 1 = 11, while 41 needs an eleventh formula page and a second key
    // page, 13 in all.
    for (const auto& [antal, forventet] : {Tilfaelde{1, 2}, Tilfaelde{4, 2}, Tilfaelde{5, 3},
                                           Tilfaelde{40, 11}, Tilfaelde{41, 13}}) {
        SCOPED_TRACE(antal);
        const QString pdf = fil(QStringLiteral("ark%1.pdf").arg(antal));
        const Koersel k =
            KoerVaerktoej({"ark", "--count", QString::number(antal), "--seed", "5", "--out", pdf});
        // Stops the test on a failed run, since counting the pages of a sheet that was not written
        // would only add misleading failures.
        ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
        // The sheet goes to the file alone; standard output stays empty.
        EXPECT_TRUE(k.ud.isEmpty());
        EXPECT_EQ(sider(pdf), forventet);
    }
}

// The names are the generator's for the seed and options (those of
// `generate` with a name that came before left out); each fits its options:
// the start options' alkanes, alkenes, alkynes and cycloalkanes with brom,
// chlor, iod and methyl; amines with alkyl groups only; alcohols with the
// start side groups. Four formulas go to a page and forty names to a key page.
TEST_F(Ark, KeyHoldsEachCompoundPosedOnceInOrder) {
    struct Tilfaelde {
        // A label for the failure trace, not the name of a compound.
        const char* navn;
        QStringList tilvalg;
        // Splits the PDF in two: pages before this one must hold formulas without names, and the
        // pages from here to sidsteSide are read as the key.
        int foersteFacitside;
        int sidsteSide;
        QStringList facit;
    };
    // The page numbers follow from the length of each list. Seven amines take two formula pages,
    // so the key is page 3; 25 alcohols take seven, so it is page 8. A list that is made longer or
    // shorter may need new page numbers as well.
    const Tilfaelde tilfaelde[] = {
        // 12 formulas on 3 pages, the key on page 4.
        {"start settings",
         {"--seed", "42"},
         4,
         4,
         {"butan", "cyclopropan", "1-bromcyclooctan", "propan", "1-brom-2-chlorcycloheptan",
          "methan", "hex-2-yn", "2-chlorheptan", "1-chlorethan", "3-bromoctan", "cyclobutan",
          "1,1-diiodcyclobutan"}},
        // 45 formulas on 12 pages, the key on pages 13 and 14.
        {"hardest, key on two pages",
         QStringList{"--seed", "42"} + Svaerest,
         13,
         14,
         {"3,4-dimethylpentan-2-on",
          "1-brom-2,6-dichlor-7-iod-4-nitrododecan-5-on",
          "2-nitroethansyre",
          "2,3-dimethylpentan-1-ol",
          "methansyre-1-ethyl-1-iod-4-nitropentylester",
          "2,5,9-trimethyldecan-4-on",
          "2-methyl-4-nitronon-4-en",
          "1-iod-4-methyloctan-2-on",
          "2-methyl-6-nitrohex-3-ynsyre",
          "hex-2-yn",
          "6-iod-2,2,3,7-tetramethylnon-4-yn",
          "1-chlor-2-isobutyl-3-isopropylbenzen",
          "2-brom-3-butyl-6-iod-6-methyl-2-nitro-4-tert-butyldecan-1-ol",
          "1-bromethan",
          "2-bromhexansyre",
          "3-brom-3,4-diiodhexan-2-on",
          "ethylisobutylsec-butylamin",
          "7-ethyl-5-isobutyl-2,8-dimethyldecan-4-on",
          "propyltert-butylether",
          "3-amino-4-ethyl-2-isopropyl-5,5-dimethylhexansyre",
          "2-methylpentansyre-2-amino-3-chlor-4-methylhexylester",
          "1-chlor-4-isopropylbenzen",
          "1,1-dibrom-4-chlor-2,5-diethylcyclohexan",
          "1-brom-4-butyl-1-iod-3-isobutylcyclohexan",
          "1-isobutylbenzen",
          "ethylpropylsec-butylamin",
          "1-isopropyl-2-methyl-3,5-dipropylbenzen",
          "heptylmethylether",
          "1-chlor-2-ethyl-3-isobutylcyclohexan",
          "8-brom-5-chlor-11-methyl-5-propyl-6-tert-butyldodecan-4-ol",
          "heptylisobutylamin",
          "prop-2-ensyre",
          "2,5-dibrom-3-butyl-5-ethyl-2-isobutyl-4-isopropylnonansyre",
          "4-brom-4-chlorbutansyre-3-iod-2-isopropyl-4-methylhexylester",
          "1-brom-2-nitrobenzen",
          "ethyltert-butylether",
          "1-brom-4-nitrobenzen",
          "3-iodpentansyre-1-iod-3-propylheptylester",
          "ethylmethylpentylamin",
          "isopropylpropylether",
          "pentyltert-butylether",
          "4-brom-2-butyl-3-iod-2-isopropyl-5-nitrooctansyre",
          "3-propylheptanal",
          "1-isobutyl-2-isopropyl-6-methylbenzen",
          "1-nitrodecan"}},
        {"only amines",
         {"--seed", "3", "--stofvalg", "26", "--niveau", "2"},
         3,
         3,
         {"ethylamin", "butylpentylamin", "propylamin", "butylmethylpentylamin", "butylethylamin",
          "hexylamin", "ethyldimethylamin"}},
        // Level 1, alcohols only: the generator repeats four of its first 25.
        {"few compounds to choose from",
         {"--seed", "3", "--stofvalg", "21"},
         8,
         8,
         {"2,3,3-tribrompropan-1-ol",
          "6-bromhexan-2-ol",
          "hexan-1-ol",
          "1-brom-2-chlorpropan-2-ol",
          "2-methylbutan-1-ol",
          "pentan-3-ol",
          "ethan-1-ol",
          "methan-1-ol",
          "1-chlor-4-methylheptan-2-ol",
          "butan-2-ol",
          "pentan-1-ol",
          "propan-1-ol",
          "7-methyloctan-4-ol",
          "1-chlorpropan-2-ol",
          "2-iodethan-1-ol",
          "2-chlor-4-methylpentan-3-ol",
          "butan-1-ol",
          "4-bromheptan-1-ol",
          "pentan-2-ol",
          "hexan-2-ol",
          "2-chlorpentan-3-ol",
          "6-methyloctan-3-ol",
          "2-brom-2,2-dichlorethan-1-ol",
          "2,3-dibrombutan-1-ol",
          "propan-2-ol"}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        // The cases share one path, so the exit code must be checked before the PDF is read;
        // otherwise the sheet of an earlier case could be taken for this one's.
        const QString pdf = fil(QStringLiteral("facit.pdf"));
        // The count comes from the expected list, so the two cannot drift apart.
        const Koersel k = KoerVaerktoej(
            QStringList{"ark", "--out", pdf, "--count", QString::number(t.facit.size())} +
            t.tilvalg);
        ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
        // The last key page must also be the last page of the file, so nothing may follow the key.
        ASSERT_EQ(sider(pdf), t.sidsteSide);
        // Comparing whole lists checks order, length and repeats at once: a compound posed twice
        // would shift or replace a name.
        EXPECT_EQ(facit(tekst(pdf, t.foersteFacitside, t.sidsteSide)), t.facit);
        // The formula pages hold numbers and formulas, no names.
        const QString formelsider = tekst(pdf, 1, t.foersteFacitside - 1);
        for (const QString& navn : t.facit)
            EXPECT_FALSE(formelsider.contains(navn)) << navn.toStdString();
    }
}

TEST_F(Ark, PagesCarryTheHeadingsAndConditionsAndTheFormulasAreVectorDrawings) {
    const QString pdf = fil(QStringLiteral("svaer.pdf"));
    // Five formulas are the fewest that give a second formula page, so page 1 is full with numbers
    // 1 to 4 and the key is page 3.
    const Koersel k =
        KoerVaerktoej(QStringList{"ark", "--count", "5", "--seed", "42", "--out", pdf} + Svaerest);
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    ASSERT_EQ(sider(pdf), 3);

    const QString side1 = tekst(pdf, 1, 1);
    const QString facitside = tekst(pdf, 3, 3);
    // Formula page and key page must carry the same conditions, so that a printed key can be
    // matched to its sheet; the sheet number is the seed, here 42.
    for (const QString& side : {side1, facitside}) {
        EXPECT_TRUE(side.contains(QStringLiteral(
            "Niveau: den sværeste · Stoftype: umættede aldehyder og syrer og alle ovenforstående")))
            << side.toStdString();
        EXPECT_TRUE(side.contains(
            QStringLiteral("Sidegrupper: brom, chlor, iod, methyl, ethyl, propyl, isopropyl, "
                           "butyl, isobutyl, sec-butyl, tert-butyl, nitro, amino · Ark nr. 42")));
    }
    EXPECT_TRUE(side1.contains(QStringLiteral("Opgaveark")));
    EXPECT_TRUE(side1.contains(QStringLiteral("Navn:")));
    EXPECT_TRUE(side1.contains(QStringLiteral("Side 1 af 3")));
    EXPECT_TRUE(facitside.contains(QStringLiteral("Facitliste")));
    EXPECT_TRUE(facitside.contains(QStringLiteral("Side 3 af 3")));
    for (const QString nummer : {"1.", "2.", "3.", "4."})
        EXPECT_TRUE(side1.contains(nummer));

    // The formulas' atoms are text in the file, and nothing on any page is a
    // picture: pdfimages lists only its two heading lines.
    EXPECT_TRUE(side1.contains(QStringLiteral("CH")));
    const QByteArray billeder = poppler(QStringLiteral("pdfimages"), {"-list", pdf});
    EXPECT_EQ(billeder.count('\n'), 2) << billeder.toStdString();

    // The start settings and no seed: the conditions without a sheet number.
    const QString start = fil(QStringLiteral("start.pdf"));
    // Without a seed the compound is not known in advance, so only the heading is checked here.
    ASSERT_EQ(KoerVaerktoej({"ark", "--count", "1", "--out", start}).udfald, 0);
    const QString startside = tekst(start, 1, 1);
    EXPECT_TRUE(startside.contains(
        QStringLiteral("Niveau: den letteste · Stoftype: cycloalkaner og alle ovenforstående")));
    EXPECT_TRUE(startside.contains(QStringLiteral("Sidegrupper: brom, chlor, iod, methyl")));
    EXPECT_FALSE(startside.contains(QStringLiteral("Ark nr.")));
}

// Options that allow fewer compounds than asked for: each once, and the
// heading of every page says why the sheet is short.
TEST_F(Ark, ASheetTheOptionsCannotFillHasEachCompoundOnceAndSaysSo) {
    const QString pdf = fil(QStringLiteral("kort.pdf"));
    // Asks for 25 where only eight compounds exist. The sheet must stop at eight, which makes two
    // formula pages and one key page; 25 formulas would have made eight pages.
    const Koersel k = KoerVaerktoej({"ark", "--count", "25", "--seed", "9", "--niveau", "1",
                                     "--stofvalg", "17", "--sidegrupper", "", "--out", pdf});
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    ASSERT_EQ(sider(pdf), 3);
    QStringList navne = facit(tekst(pdf, 3, 3));
    // Sorted because this test is about which compounds come, not their order. Sorting keeps
    // repeats, so a compound posed twice would still make the lists differ.
    navne.sort();
    EXPECT_EQ(navne, QStringList({"butan", "ethan", "heptan", "hexan", "methan", "octan", "pentan",
                                  "propan"}));
    const QString linje = QStringLiteral(
        "Startbetingelserne giver kun 8 forskellige stoffer, så arket har 8 opgaver i stedet "
        "for 25.");
    for (int side = 1; side <= 3; ++side)
        EXPECT_TRUE(tekst(pdf, side, side).contains(linje)) << side;

    // A sheet the options can fill has no such line.
    const QString fuldt = fil(QStringLiteral("fuldt.pdf"));
    // Eight is the limit case: the same options and seed, with exactly as many compounds asked for
    // as there are. The sheet is then complete and must not carry the notice.
    ASSERT_EQ(KoerVaerktoej({"ark", "--count", "8", "--seed", "9", "--niveau", "1", "--stofvalg",
                             "17", "--sidegrupper", "", "--out", fuldt})
                  .udfald,
              0);
    EXPECT_FALSE(tekst(fuldt, 1, 3).contains(QStringLiteral("Startbetingelserne giver kun")));
}

// Level 1, only alkanes, no side groups: from seed 9 the sheet poses heptan,
// butan and hexan.
const QStringList Alkaner = {"--count",    "3",  "--seed",        "9", "--niveau", "1",
                             "--stofvalg", "17", "--sidegrupper", ""};

/// Page `side` rendered at 60 dpi: its width and its pixels, three bytes each.
std::pair<int, QByteArray> bildepunkter(const QString& pdf, int side, const QString& mappe) {
    const QString rod = mappe + QStringLiteral("/side");
    poppler(QStringLiteral("pdftoppm"), {"-r", "60", "-f", QString::number(side), "-l",
                                         QString::number(side), "-singlefile", pdf, rod});
    QFile fil(rod + QStringLiteral(".ppm"));
    EXPECT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray ppm = fil.readAll();
    // pdftoppm writes "P6\nWIDTH HEIGHT\n255\n" and then the pixels.
    EXPECT_TRUE(ppm.startsWith("P6\n"));
    const qsizetype maal = ppm.indexOf('\n') + 1;
    const qsizetype start = ppm.indexOf('\n', ppm.indexOf('\n', maal) + 1) + 1;
    const int bredde = ppm.mid(maal, ppm.indexOf(' ', maal) - maal).toInt();
    return {bredde, ppm.mid(start)};
}

bool naer(const QByteArray& p, qsizetype i, int r, int g, int b, int tolerance) {
    const auto v = [&](qsizetype j) { return int(static_cast<unsigned char>(p[j])); };
    return std::abs(v(i) - r) <= tolerance && std::abs(v(i + 1) - g) <= tolerance &&
           std::abs(v(i + 2) - b) <= tolerance;
}

/// The pixels in the colour the parent chain is marked in (a light yellow).
int kaedepixler(const QString& pdf, int side, const QString& mappe) {
    const QByteArray p = bildepunkter(pdf, side, mappe).second;
    int n = 0;
    for (qsizetype i = 0; i + 2 < p.size(); i += 3)
        n += naer(p, i, 255, 214, 102, 11);
    return n;
}

/// The blocks of 2 x 2 pixels in the program's picture's silver, which has no
/// place on paper (the edges of black letters on white pass through its grey
/// one pixel at a time).
int soelvblokke(const QString& pdf, int side, const QString& mappe) {
    const auto [bredde, p] = bildepunkter(pdf, side, mappe);
    const qsizetype linje = 3 * qsizetype(bredde);
    int n = 0;
    for (qsizetype i = 0; i + linje + 5 < p.size(); i += 3)
        n += naer(p, i, 192, 192, 192, 2) && naer(p, i + 3, 192, 192, 192, 2) &&
             naer(p, i + linje, 192, 192, 192, 2) && naer(p, i + linje + 3, 192, 192, 192, 2);
    return n;
}

/// The whole numbers on the line under the key's line "N. name".
QList<int> numreUnder(const QString& sidetekst, const QString& navnelinje) {
    const QStringList linjer = sidetekst.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < linjer.size(); ++i)
        if (linjer[i].trimmed() == navnelinje) {
            QList<int> numre;
            for (const QString& ord : linjer[i + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                numre << ord.toInt();
            return numre;
        }
    ADD_FAILURE() << navnelinje.toStdString() << " is not in the key";
    return {};
}

// "med løsning": the key shows each compound's formula with its parent chain
// marked and its carbons numbered along it; the sheet itself stays as it was.
TEST_F(Ark, TheKeyWithTheSolutionMarksAndNumbersEachParentChain) {
    const QString pdf = fil(QStringLiteral("loesning.pdf"));
    const Koersel k = KoerVaerktoej(QStringList{"ark", "--loesning", "--out", pdf} + Alkaner);
    ASSERT_EQ(k.udfald, 0) << k.fejl.toStdString();
    ASSERT_EQ(sider(pdf), 2);
    const QString facitside = tekst(pdf, 2, 2);
    EXPECT_EQ(facit(facitside), QStringList({"heptan", "butan", "hexan"}));
    // The condensed formulas' numbers stand above their carbons, one line
    // over the formula, counted from the left-hand end here.
    EXPECT_EQ(numreUnder(facitside, "1. heptan"), QList<int>({7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(numreUnder(facitside, "2. butan"), QList<int>({4, 3, 2, 1}));
    EXPECT_EQ(numreUnder(facitside, "3. hexan"), QList<int>({6, 5, 4, 3, 2, 1}));
    EXPECT_GT(kaedepixler(pdf, 2, mappe.path()), 300);
    EXPECT_EQ(kaedepixler(pdf, 1, mappe.path()), 0);
    EXPECT_EQ(soelvblokke(pdf, 2, mappe.path()), 0) << "the numbers stand on the paper";
    EXPECT_EQ(tekst(pdf, 1, 1), [&] {
        const QString uden = fil(QStringLiteral("uden.pdf"));
        EXPECT_EQ(KoerVaerktoej(QStringList{"ark", "--out", uden} + Alkaner).udfald, 0);
        return tekst(uden, 1, 1);
    }());

    // On skeletal formulas too, by the same drawing.
    const QString streg = fil(QStringLiteral("streg.pdf"));
    ASSERT_EQ(KoerVaerktoej(QStringList{"ark", "--loesning", "--formel", "streg", "--out", streg} +
                            Alkaner)
                  .udfald,
              0);
    const QString stregfacit = tekst(streg, 2, 2);
    for (const QString nummer : {"1", "2", "3", "4", "5", "6", "7"})
        EXPECT_TRUE(stregfacit.contains(QRegularExpression("(^|\\s)" + nummer + "(\\s|$)")))
            << nummer.toStdString();
    EXPECT_GT(kaedepixler(streg, 2, mappe.path()), 300);
    EXPECT_EQ(soelvblokke(streg, 2, mappe.path()), 0) << "the numbers stand on the paper";
}

// "Tegn stoffet" on the sheet: the task gives the name and room to draw, no
// formula; the key shows the formula under the name. In turn, the odd tasks
// ask the name and the even ones the drawing.
TEST_F(Ark, DrawingTasksGiveTheNameAndTheKeyTheFormula) {
    const QString tegn = fil(QStringLiteral("tegn.pdf"));
    ASSERT_EQ(KoerVaerktoej(QStringList{"ark", "--opgave", "tegn", "--out", tegn} + Alkaner).udfald,
              0);
    ASSERT_EQ(sider(tegn), 2);
    const QString side1 = tekst(tegn, 1, 1);
    for (const QString navn : {"heptan", "butan", "hexan"})
        EXPECT_TRUE(side1.contains(QStringLiteral("Tegn strukturformlen for: ") + navn))
            << side1.toStdString();
    EXPECT_FALSE(side1.contains(QStringLiteral("CH"))) << "no formula on the sheet";
    EXPECT_TRUE(side1.contains(QStringLiteral("Tegn stoffet · Ark nr. 9")));
    const QString facitside = tekst(tegn, 2, 2);
    EXPECT_EQ(facit(facitside), QStringList({"heptan", "butan", "hexan"}));
    EXPECT_EQ(facitside.count(QStringLiteral("CH3")), 6) << facitside.toStdString();
    EXPECT_EQ(kaedepixler(tegn, 2, mappe.path()), 0) << "the formulas only, no solution";

    const QString skiftevis = fil(QStringLiteral("skiftevis.pdf"));
    ASSERT_EQ(
        KoerVaerktoej(QStringList{"ark", "--opgave", "skiftevis", "--out", skiftevis} + Alkaner)
            .udfald,
        0);
    const QString arket = tekst(skiftevis, 1, 1);
    EXPECT_EQ(arket.count(QStringLiteral("Tegn strukturformlen for:")), 1);
    EXPECT_TRUE(arket.contains(QRegularExpression(
        QStringLiteral("(?m)^\\s*2\\.\\s+Tegn strukturformlen for: butan\\s*$"))));
    EXPECT_EQ(arket.count(QStringLiteral("CH3")), 4) << "heptan's and hexan's formulas";
    EXPECT_TRUE(arket.contains(QStringLiteral("Navngiv og tegn skiftevis")));
    const QString facit2 = tekst(skiftevis, 2, 2);
    EXPECT_EQ(facit(facit2), QStringList({"heptan", "butan", "hexan"}));
    EXPECT_EQ(facit2.count(QStringLiteral("CH3")), 2) << "butan's formula alone";

    // A sheet of skeletal formulas asks for the skeletal formula.
    const QString streg = fil(QStringLiteral("tegn-streg.pdf"));
    ASSERT_EQ(
        KoerVaerktoej(QStringList{"ark", "--opgave", "tegn", "--formel", "streg", "--out", streg} +
                      Alkaner)
            .udfald,
        0);
    EXPECT_TRUE(tekst(streg, 1, 1).contains(QStringLiteral("Tegn stregformlen for: heptan")));
}

TEST_F(Ark, BadCallsExitWithOneAndAUsageMessageAndWriteNoFile) {
    const QString pdf = fil(QStringLiteral("ikke.pdf"));
    const QStringList daarlige[] = {
        {"ark", "--out", pdf},
        {"ark", "--count", "0", "--out", pdf},
        {"ark", "--count", "1001", "--out", pdf},
        {"ark", "--count", "fem", "--out", pdf},
        {"ark", "--count", "3"},
        {"ark", "--count", "3", "--out", ""},
        {"ark", "--count", "3", "--out", pdf, "--niveau", "3"},
        {"ark", "--count", "3", "--out", pdf, "--sidegrupper", "0"},
        {"ark", "--count", "3", "--out", pdf, "--format", "A5"},
        {"ark", "--count", "3", "--out", pdf, "--opgave", "tegning"},
        {"ark", "--count", "3", "--out", pdf, "--loesning", "ja"},
        {"ark", "--count", "3", "--out", pdf, "ekstra.pdf"},
    };
    for (const QStringList& args : daarlige) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Koersel k = KoerVaerktoej(args);
        EXPECT_EQ(k.udfald, 1);
        EXPECT_TRUE(k.ud.isEmpty());
        EXPECT_TRUE(k.fejl.contains("Usage: vexanomi-cli ark")) << k.fejl.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }

    const QString umulig = fil(QStringLiteral("ingen mappe/ark.pdf"));
    const Koersel k = KoerVaerktoej({"ark", "--count", "2", "--out", umulig});
    EXPECT_EQ(k.udfald, 1);
    EXPECT_TRUE(k.fejl.contains("cannot write")) << k.fejl.toStdString();
    EXPECT_FALSE(QFile::exists(umulig));

    const Koersel hjaelp = KoerVaerktoej({"ark", "--help"});
    EXPECT_EQ(hjaelp.udfald, 0);
    EXPECT_TRUE(hjaelp.ud.contains("--count")) << hjaelp.ud.toStdString();
    EXPECT_TRUE(KoerVaerktoej({"--help"}).ud.contains("  ark "));
}

} // namespace
} // namespace vexa::test
