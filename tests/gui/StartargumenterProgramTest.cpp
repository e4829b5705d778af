// The start options on the program itself: a bad value is refused on
// standard error with exit status 1 before any window is made, and good ones
// start it (the start measurement ends it once the About box is painted).
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

struct Koersel {
    // -1 stands for a run that crashed or had to be stopped, so it matches neither 0 nor 1 in the
    // tests.
    int udfald = -1;
    QString fejl;
    QString ud;
};

Koersel koerProgram(const QStringList& argumenter) {
    QProcess p;
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform needs no display, so the tests run on a machine without a screen.
    miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    miljoe.insert(QStringLiteral("VEXANOMI_START_MAALING"), QStringLiteral("1"));
    p.setProcessEnvironment(miljoe);
    p.start(QStringLiteral(VEXANOMI_PROGRAM), argumenter);
    Koersel k;
    // After 30 seconds the program is stopped. The second wait lets it end before the process
    // object goes, and the result keeps -1 and empty texts.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return k;
    }
    // The exit code has a meaning only after a normal exit.
    k.udfald = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    k.fejl = QString::fromUtf8(p.readAllStandardError());
    k.ud = QString::fromUtf8(p.readAllStandardOutput());
    return k;
}

TEST(StartargumenterProgram, EachBadValueIsRefusedAndNothingStarts) {
    struct Tilfaelde {
        QStringList argumenter;
        QString fejl;
    };
    // The long negative number equals 5 - 2^62. Times 60 it is 300 - 15 * 2^64, which leaves 300
    // in 64 bits, the seconds of five minutes, so the minutes must be checked before they are
    // multiplied. The last row has two faults and expects both messages, in the order of the
    // arguments.
    const Tilfaelde tilfaelde[] = {
        {{"--niveau", "3"}, "vexanomi: --niveau skal være 1, 2 eller 4, ikke '3'\n"},
        {{"--stofvalg", "12"}, "vexanomi: --stofvalg skal være 0..11 eller 17..28, ikke '12'\n"},
        {{"--sidegrupper", "4,14"},
         "vexanomi: --sidegrupper skal være koder 1..13 adskilt af komma, f.eks. 1,2,3,4, "
         "ikke '4,14'\n"},
        {{"--tid", "20"}, "vexanomi: --tid skal være 5, 10 eller 15 (minutter), ikke '20'\n"},
        // Five minutes, once its seconds wrap around a 64-bit number.
        {{"--tid", "-4611686018427387899"},
         "vexanomi: --tid skal være 5, 10 eller 15 (minutter), ikke '-4611686018427387899'\n"},
        {{"--niveau", "2", "--tid"},
         "vexanomi: --tid mangler en værdi: 5, 10 eller 15 (minutter)\n"},
        {{"--opgave", "tegne"},
         "vexanomi: --opgave skal være navn, tegn eller skiftevis, ikke 'tegne'\n"},
        {{"--level", "2"}, "vexanomi: ukendt tilvalg '--level' (se vexanomi --help)\n"},
        {{"-x"}, "vexanomi: ukendt tilvalg '-x' (se vexanomi --help)\n"},
        {{"--niveau", "2", ""}, "vexanomi: uventet argument '' (se vexanomi --help)\n"},
        {{"--niveau", "2", "hi-score.org"},
         "vexanomi: uventet argument 'hi-score.org' (se vexanomi --help)\n"},
        {{"-q", "--niveau=3"},
         "vexanomi: ukendt tilvalg '-q' (se vexanomi --help)\n"
         "vexanomi: --niveau skal være 1, 2 eller 4, ikke '3'\n"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        // Adds the arguments to a failure message, which would otherwise not tell the rows apart.
        SCOPED_TRACE(t.argumenter.join(' ').toStdString());
        const Koersel k = koerProgram(t.argumenter);
        EXPECT_EQ(k.udfald, 1);
        // The whole text is compared, so an extra line on standard error fails the test as well.
        EXPECT_EQ(k.fejl, t.fejl);
        EXPECT_EQ(k.ud, QString());
    }
}

TEST(StartargumenterProgram, GoodValuesStartTheProgram) {
    // Values inside the ranges that the refusals above state, for example 21 within 17..28 and the
    // codes 4 and 5 within 1..13.
    const Koersel k = koerProgram({"--niveau", "2", "--stofvalg", "21", "--sidegrupper", "4,5",
                                   "--tid", "10", "--opgave", "skiftevis"});
    EXPECT_EQ(k.udfald, 0);
    // The toolkit may note things about the environment; the program says
    // nothing.
    EXPECT_FALSE(k.fejl.contains(QStringLiteral("vexanomi:"))) << k.fejl.toStdString();
}

TEST(StartargumenterProgram, TheWindowSystemsOwnArgumentsAreLeftToIt) {
    // Qt takes "-platform" with its value, and "-reverse". They must not meet the check that
    // refuses "-x" as unknown, nor may "offscreen" count as an unexpected argument.
    const Koersel k = koerProgram({"-platform", "offscreen", "--niveau", "2", "-reverse"});
    EXPECT_EQ(k.udfald, 0);
    EXPECT_FALSE(k.fejl.contains(QStringLiteral("vexanomi:"))) << k.fejl.toStdString();
}

TEST(StartargumenterProgram, HelpShowsTheOptionsInDanish) {
    // The long and the short form must give the same result: status 0, the text on standard output
    // and nothing on standard error.
    for (const char* hjaelp : {"--help", "-h"}) {
        SCOPED_TRACE(hjaelp);
        const Koersel k = koerProgram({QString::fromLatin1(hjaelp)});
        EXPECT_EQ(k.udfald, 0);
        // Only the beginning and one later line are compared, so other parts of the help can
        // change without breaking the test.
        EXPECT_TRUE(k.ud.startsWith(QStringLiteral(
            "Brug: vexanomi [--niveau N] [--stofvalg V] [--sidegrupper L] [--tid M]\n")))
            << k.ud.toStdString();
        EXPECT_TRUE(k.ud.contains(QStringLiteral("0..11 er den type og alle typer over den i\n")))
            << k.ud.toStdString();
        EXPECT_EQ(k.fejl, QString());
    }
}

} // namespace
} // namespace vexa::test
