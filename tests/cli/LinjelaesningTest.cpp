// How the built tool reads an input line as JSON: numbers by the double they
// denote, the messages for numbers out of range word for word, numbers no
// double holds, nesting beyond any record, and text that is not JSON.
#include "Vaerktoej.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

// A chain of four with a methyl group on its second carbon, with
// "Kaedelaengde" written as `kaedelaengde` and more fields after it.
QByteArray post(const char* kaedelaengde, const char* mere = "") {
    return QByteArray(
               "{\"record\":{\"Stoftype\":0,\"Binding\":0,\"GruppeNr\":0,\"Kaedelaengde\":") +
           kaedelaengde +
           ",\"AntalTilladte\":4,\"AntalSidegrupper\":1,\"Startforlaengelse\":-1,"
           "\"Slutforlaengelse\":-1,\"Pladser\":[[0,0,0,0],[4,0,0,0],[0,0,0,0],[0,0,0,0],"
           "[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],"
           "[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]}" +
           mere + "}\n";
}

TEST(Linjelaesning, NumbersCountByTheDoubleTheyDenote) {
    const struct {
        const char* tal;
        const char* fejl; // nullptr: the line is named
    } raekker[] = {
        {"4", nullptr},
        {"4.0", nullptr},
        {"40e-1", nullptr},
        {"3.9999999999999999", nullptr}, // the nearest double is 4
        {"4.5", "record: Kaedelaengde must be a whole number"},
        {"13", "record: Kaedelaengde 13 is outside its range 1..12"},
        {"-0.0", "record: Kaedelaengde 0 is outside its range 1..12"},
        {"1e20", "record: Kaedelaengde 1e+20 is outside its range 1..12"},
        {"-1e20", "record: Kaedelaengde -1e+20 is outside its range 1..12"},
        {"9007199254740993", "record: Kaedelaengde 9007199254740992 is outside its range 1..12"},
        {"18446744073709551617",
         "record: Kaedelaengde 1.8446744073709552e+19 is outside its range 1..12"},
        {"1.5e300", "record: Kaedelaengde 1.5000000000000001e+300 is outside its range 1..12"},
        {"\"4\"", "record: Kaedelaengde must be a number"},
        {"null", "record: Kaedelaengde must be a number"},
        // Too small for a double: not rounded to 0, which Binding would accept.
        {"1e-400", "not valid JSON (number underflow parsing '1e-400')"},
    };
    QByteArray ind;
    for (const auto& r : raekker)
        ind += post(r.tal);
    const Koersel k = KoerVaerktoej({"name"}, ind);
    EXPECT_EQ(k.udfald, 2);
    QStringList forventet;
    int navngivne = 0;
    for (std::size_t i = 0; i < std::size(raekker); ++i)
        if (raekker[i].fejl != nullptr)
            forventet << QString("line %1: %2").arg(i + 1).arg(raekker[i].fejl);
        else
            ++navngivne;
    QStringList fejl;
    for (const QByteArray& l : k.fejlLinjer())
        fejl << QString::fromUtf8(l);
    EXPECT_EQ(fejl, forventet);
    ASSERT_EQ(k.udLinjer().size(), navngivne);
    for (const QByteArray& l : k.udLinjer())
        EXPECT_TRUE(l.contains("\"name\":\"2-methylbutan\"")) << l.toStdString();
}

TEST(Linjelaesning, OnlyStandardJsonIsRead) {
    const QByteArray linjer[] = {
        post(".5"),                           // a number needs a digit before the point
        post("4."),                           // and one after it
        post("1e400"),                        // too large for a double
        post("01"),                           // no leading zero
        post("4", ",\"answer\":\"a\tb\""),    // a raw tab inside a string
        post("4", ",\"answer\":\"\\x\""),     // an escape JSON has not
        post("4", ",\"answer\":\"\\ud800\""), // half a surrogate pair
        post("4", ",\"answer\":\"\xff\""),    // not UTF-8
        post("4", ",}"),
        "{\"record\": \n",
    };
    QByteArray ind;
    for (const QByteArray& l : linjer)
        ind += l;
    const Koersel k = KoerVaerktoej({"check"}, ind);
    EXPECT_EQ(k.udfald, 2);
    EXPECT_TRUE(k.ud.isEmpty()) << k.ud.toStdString();
    const auto fejl = k.fejlLinjer();
    ASSERT_EQ(fejl.size(), static_cast<qsizetype>(std::size(linjer))) << k.fejl.toStdString();
    for (qsizetype i = 0; i < fejl.size(); ++i) {
        const std::string f = fejl[i].toStdString();
        EXPECT_TRUE(f.starts_with("line " + std::to_string(i + 1) + ": not valid JSON (")) << f;
        EXPECT_TRUE(f.ends_with(")")) << f;
    }
}

TEST(Linjelaesning, NestingStopsAt1024Levels) {
    // The line's object is the first level.
    const QByteArray dybest = "{\"record\":" + QByteArray(1023, '[') + QByteArray(1023, ']') + "}";
    const QByteArray forDyb = "{\"record\":" + QByteArray(1024, '[') + QByteArray(1024, ']') + "}";
    const QByteArray langtForDyb = QByteArray(100000, '[') + QByteArray(100000, ']');
    const Koersel k = KoerVaerktoej({"name"}, dybest + "\n" + forDyb + "\n" + langtForDyb + "\n");
    EXPECT_EQ(k.udfald, 2);
    QList<QByteArray> forventet = {"line 1: record: the record must be a JSON object",
                                   "line 2: not valid JSON (too deeply nested document)",
                                   "line 3: not valid JSON (too deeply nested document)"};
    EXPECT_EQ(k.fejlLinjer(), forventet);
}

TEST(Linjelaesning, TheLastOfRepeatedKeysCountsAndAByteOrderMarkIsSkipped) {
    const QByteArray ind = post("4", ",\"answer\":5,\"answer\":\"2-methylbutan\"") +
                           post("4", ",\"answer\":\"2-methylbutan\",\"answer\":5") +
                           "\xef\xbb\xbf" + post("4", ",\"answer\":\"2-methylbutan\"") + "5\n";
    const Koersel k = KoerVaerktoej({"check"}, ind);
    EXPECT_EQ(k.udfald, 2);
    const auto ud = k.udLinjer();
    ASSERT_EQ(ud.size(), 2);
    EXPECT_TRUE(ud[0].contains("\"Rigtigt\":true")) << ud[0].toStdString();
    EXPECT_TRUE(ud[1].contains("\"Rigtigt\":true")) << ud[1].toStdString();
    QList<QByteArray> forventet = {"line 2: answer must be a string",
                                   "line 4: the line must hold one JSON object"};
    EXPECT_EQ(k.fejlLinjer(), forventet);
}

} // namespace
} // namespace vexa::test

namespace vexa::test {
namespace {

TEST(Linjelaesning, ALineWithANulByteOrOverOneMebibyteIsRefusedAndTheNextRead) {
    const QByteArray ethan =
        R"({"record":{"Stoftype":0,"Binding":0,"GruppeNr":0,"Kaedelaengde":2,"AntalTilladte":0,)"
        R"("AntalSidegrupper":0,"Startforlaengelse":-1,"Slutforlaengelse":-1,"Pladser":[[0,0,0,0],)"
        R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
        R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]},)"
        R"("answer":"ethan"})";
    // A line of exactly 1 MiB is read (blank, so skipped); one byte more is
    // refused, however long it goes on.
    const QByteArray ind = ethan + QByteArray("\0garbage\n", 9) + QByteArray(1024 * 1024, ' ') +
                           "\n" + QByteArray(1024 * 1024 + 1, ' ') + "\n" + ethan + "\n" + ethan +
                           QByteArray(3 * 1024 * 1024, ' ') + "\n" + ethan;
    const Koersel k = KoerVaerktoej({"check"}, ind);
    EXPECT_EQ(k.udfald, 2);
    EXPECT_EQ(k.fejlLinjer(), (QList<QByteArray>{"line 1: the line holds a NUL byte",
                                                 "line 3: the line is longer than 1 MiB",
                                                 "line 5: the line is longer than 1 MiB"}));
    ASSERT_EQ(k.udLinjer().size(), 2);
    for (const QByteArray& l : k.udLinjer())
        EXPECT_TRUE(l.contains("\"Rigtigt\":true")) << l.toStdString();

    // Every command reads its input the same way.
    for (const char* kommando : {"name", "traen"}) {
        const Koersel n = KoerVaerktoej({kommando}, QByteArray("{}\0x\n", 5));
        EXPECT_EQ(n.udfald, 2) << kommando;
        EXPECT_EQ(n.fejl, "line 1: the line holds a NUL byte\n") << kommando;
    }
}

} // namespace
} // namespace vexa::test
