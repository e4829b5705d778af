// The options of the built tool: the ways a value may be written, the
// messages for bad options word for word, and the help's table of options.
#include "Vaerktoej.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

// Runs the tool with one argument list after another and compares exit code, output and error text
// with what is expected. Two tests loop over tables: in one, each row names the error it must
// give, in the other, each row must repeat the output of a reference run. The other two pin down
// how undecodable bytes are echoed and how the option tables are laid out. A fault must give exit
// code 1, and its message is read from the first line of the error text, which this helper cuts
// off before the usage that follows.
std::string foersteLinje(const QByteArray& b) {
    return b.left(b.indexOf('\n')).toStdString();
}

TEST(Tilvalg, BadOptionsGetTheirOwnMessage) {
    // Each row pairs an argument list with the whole first line of its error. Several unknown
    // options are gathered into one message in the order given, with dashes and values dropped, so
    // '--y=3' is reported as y. For topti '-help' is split into h, e, l and p; h is known there,
    // so three names remain. The seed row lies one above the highest value accepted, 4294967295.
    const struct {
        QStringList argumenter;
        const char* fejl;
    } raekker[] = {
        {{"generate", "--niveau"}, "vexanomi-cli: Missing value after '--niveau'."},
        {{"generate", "--help=3"}, "vexanomi-cli: Unexpected value after '--help'."},
        {{"generate", "--bogus", "-x", "--y=3"}, "vexanomi-cli: Unknown options: bogus, x, y."},
        // A word after one dash is one option's name...
        {{"generate", "-hx"}, "vexanomi-cli: Unknown option 'hx'."},
        {{"generate", "-=4"}, "vexanomi-cli: Unknown option ''."},
        // ... except for topti, where it is letters, each an option.
        {{"topti", "-hx"}, "vexanomi-cli: Unknown option 'x'."},
        {{"topti", "-help"}, "vexanomi-cli: Unknown options: e, l, p."},
        {{"generate", "--count", "2", "--", "--x"}, "vexanomi-cli: unexpected argument '--x'"},
        {{"generate", "-"}, "vexanomi-cli: unexpected argument '-'"},
        {{"generate", "--sidegrupper", " 1, 2 ,,3"},
         "vexanomi-cli: --sidegrupper takes codes 1..13 separated by commas, not ''"},
        {{"generate", "--sidegrupper", "1,"},
         "vexanomi-cli: --sidegrupper takes codes 1..13 separated by commas, not ''"},
        {{"generate", "--sidegrupper", "4, 14"},
         "vexanomi-cli: --sidegrupper takes codes 1..13 separated by commas, not ' 14'"},
        // Inside the list the blanks the program takes, space and tab; other
        // white space only around the whole value.
        {{"generate", "--sidegrupper", "4,\u00a05"},
         "vexanomi-cli: --sidegrupper takes codes 1..13 separated by commas, not '\u00a05'"},
        {{"generate", "--seed", "4294967296"},
         "vexanomi-cli: --seed must be a whole number 0..4294967295"},
        {{"generate", "--seed", "1e3"},
         "vexanomi-cli: --seed must be a whole number 0..4294967295"},
        {{"generate", "--count", "+-2"}, "vexanomi-cli: --count must be a whole number 0 or more"},
        {{"generate", "--count", "\u0662"}, // an Arabic-Indic digit is no digit here
         "vexanomi-cli: --count must be a whole number 0 or more"},
    };
    for (const auto& r : raekker) {
        // The rows share the checks below, so a failure would not tell which arguments caused it
        // without this trace.
        SCOPED_TRACE(r.argumenter.join(' ').toStdString());
        const Koersel k = KoerVaerktoej(r.argumenter);
        EXPECT_EQ(k.udfald, 1);
        // A bad option must stop the command before it writes any result; the message and usage
        // belong in the error text alone.
        EXPECT_TRUE(k.ud.isEmpty());
        EXPECT_EQ(foersteLinje(k.fejl), r.fejl);
        // The two line breaks stand for one blank line between message and usage.
        EXPECT_TRUE(k.fejl.contains("\n\nUsage: vexanomi-cli ")) << k.fejl.toStdString();
    }
}

TEST(Tilvalg, AValueMayBeWrittenInEveryAcceptedWay) {
    // The reference spelling: two dashes, the value as an argument of its own, no blanks, signs or
    // leading zeros. The fixed seed makes runs repeatable, so the outputs can be compared byte for
    // byte.
    const QStringList tilvalg = {"generate", "--count",       "2",  "--seed", "7", "--niveau",
                                 "4",        "--sidegrupper", "5,6"};
    const Koersel forventet = KoerVaerktoej(tilvalg);
    // Checked before the loop, because a reference run that failed with empty output would equal
    // any other run that failed the same way. Two lines are expected for '--count 2'.
    ASSERT_EQ(forventet.udfald, 0);
    ASSERT_EQ(forventet.udLinjer().size(), 2);
    // Each row must come to count 2, seed 7, niveau 4 and the side groups 5 and 6. In the last row
    // '02' and '0007' are read as decimal 2 and 7, and '6,5,6' shows that neither the order nor a
    // repeated code changes the tasks.
    const QStringList saetninger[] = {
        {"generate", "-count", "2", "--seed=7", "-niveau=4", "--sidegrupper", "5,6"},
        {"generate", "--count", "2", "--seed", "1", "--seed", "7", "--niveau", "4", "--sidegrupper",
         "5,6"}, // the last value counts
        {"generate", "--count", "\u00a02 ", "--seed", "+7", "--niveau", "\t4\u3000",
         "--sidegrupper", " 5, 6 "}, // white space around values, a sign
        {"generate", "--count", "02", "--seed", "0007", "--niveau", "4", "--sidegrupper", "6,5,6"},
    };
    for (const QStringList& s : saetninger) {
        SCOPED_TRACE(s.join(' ').toStdString());
        const Koersel k = KoerVaerktoej(s);
        EXPECT_EQ(k.udfald, 0) << k.fejl.toStdString();
        // Compares the whole output, not just the exit code, so a value that is accepted but read
        // wrongly can show up as different tasks.
        EXPECT_EQ(k.ud, forventet.ud);
    }
}

TEST(Tilvalg, BytesThatAreNotUtf8AreShownAsReplacementCharacters) {
    // Passed as raw bytes, since a QString holds UTF-16 and cannot carry a stray byte. The literal
    // is split before 'b' because b is a hex digit and would otherwise be taken into the escape
    // '\xe6'.
    const Koersel k = KoerVaerktoejMedBytes({"name", "a\xe6"
                                                     "b\xe2\x82"});
    EXPECT_EQ(k.udfald, 1);
    // EF BF BD is U+FFFD in UTF-8. The lone E6 gives one such character; the cut-off sequence E2
    // 82 gives two, one for each byte.
    EXPECT_EQ(foersteLinje(k.fejl), "vexanomi-cli: unexpected argument 'a\xef\xbf\xbd"
                                    "b\xef\xbf\xbd\xef\xbf\xbd'");
    const Koersel kommando = KoerVaerktoejMedBytes({"\xff"
                                                    "x"});
    // The command word is echoed by the same rule as an argument: FF becomes one replacement
    // character and the x after it survives.
    EXPECT_EQ(foersteLinje(kommando.fejl), "vexanomi-cli: unknown command '\xef\xbf\xbdx'");
}

TEST(Tilvalg, HelpEndsWithATableOfTheOptions) {
    const Koersel generate = KoerVaerktoej({"generate", "--help"});
    // Help that was asked for is a success and goes to the output, unlike the usage printed after
    // a fault.
    EXPECT_EQ(generate.udfald, 0);
    EXPECT_TRUE(generate.ud.startsWith("Usage: vexanomi-cli generate --count N [options]\n\n"));
    // Matching at the end proves that nothing follows the table. The descriptions line up two
    // blanks after the longest entry: '--sidegrupper <L>' has 17 characters, so with the indent of
    // two they start after 21.
    EXPECT_TRUE(
        generate.ud.endsWith("clock chooses.\n\n\n"
                             "Options:\n"
                             "  --count <N>        How many tasks to pose (default 1).\n"
                             "  --molfil           Adds \"molfile\": the drawn compound's "
                             "skeletal formula as\n"
                             "                     an MDL V2000 molfile (bond length 1.5).\n"
                             "  -h, --help         Show this help.\n"
                             "  --stofvalg <V>     Compound classes (see above).\n"
                             "  --niveau <N>       Difficulty 1, 2 or 4.\n"
                             "  --sidegrupper <L>  Allowed side-group codes, e.g. "
                             "1,2,3,4.\n"
                             "  --tidsgraense <T>  Training length 300, 600 or 900.\n"
                             "  --seed <S>         Seed of the random draws.\n"))
        << generate.ud.toStdString();

    // A long description wraps under itself, no line over 79 characters.
    const Koersel draw = KoerVaerktoej({"draw", "--help"});
    // Only part of the table is matched, so rows after --format may change without breaking this
    // test. Continuation lines must be indented by the same 21 characters as the descriptions.
    EXPECT_TRUE(draw.ud.contains(
        "\nOptions:\n"
        "  --screen <WxH>     Size of the screen in pixels; the layout made for the\n"
        "                     largest of 640x480, 800x600, 1024x768 and 1280x1024 that\n"
        "                     fits is used.\n"
        "  --out <FILE>       The picture file to write.\n"
        "  --formel <F>       The formula drawn: struktur (the condensed structural\n"
        "                     formula, the default), streg (the skeletal formula) or\n"
        "                     begge (both, one above the other).\n"
        "  --format <F>       png (the default) or svg.\n"))
        << draw.ud.toStdString();

    // topti's usage after a fault names its argument too.
    const Koersel topti = KoerVaerktoej({"topti"});
    // topti without a file is a fault, so this usage comes in the error text with exit code 1.
    EXPECT_EQ(topti.udfald, 1);
    // The column follows the table's own longest entry: '-h, --help' has 10 characters, so the
    // descriptions start after 14 here, and those of the arguments line up with them.
    EXPECT_TRUE(topti.fejl.endsWith("\n\nOptions:\n"
                                    "  --alle      Also show row 11.\n"
                                    "  --json      JSON Lines output.\n"
                                    "  -h, --help  Show this help.\n"
                                    "\n"
                                    "Arguments:\n"
                                    "  FILE        Top-ten files.\n"))
        << topti.fejl.toStdString();
}

} // namespace
} // namespace vexa::test
