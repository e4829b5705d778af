/*
 * Pins down the rules of Tekst, a string with a fixed capacity and positions counted from 1, and
 * of the conversion between UTF-8 and Windows-1252. Tekst holds one byte per character, so Danish
 * letters go in through _w or as byte escapes, and a length in bytes is also a length in
 * characters. What does not fit is cut off at the end without an error.
 */
#include "state/Tekst.h"
#include "state/Utf8.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

using namespace vexa;

TEST(Tekst, AssignmentKeepsTheFirstCharactersOfALongerValue) {
    Tekst<5> t("abcdefgh");
    EXPECT_EQ(t.laengde(), 5);
    EXPECT_EQ(t, "abcde");
    t += "xyz";
    EXPECT_EQ(t, "abcde");
    Tekst<3> kort = t;
    EXPECT_EQ(kort, "abc");
}

TEST(Tekst, APositionOutsideTheTextHoldsNoCharacter) {
    const Tekst<10> t("abc");
    EXPECT_EQ(t.tegn(1), 'a');
    EXPECT_EQ(t.tegn(3), 'c');
    for (const int pos : {-1, 0, 4, 11, 1000})
        EXPECT_EQ(t.tegn(pos), 0) << pos;
    EXPECT_EQ(Tekst<10>().tegn(1), 0);
}

TEST(Tekst, ComparesOnUnsignedCodesWithABeginningFirst) {
    EXPECT_LT(Tekst<10>("abc"), Tekst<10>("abcd"));
    EXPECT_LT(Tekst<10>(""), Tekst<10>("a"));
    EXPECT_LT(Tekst<10>("z"), Tekst<10>("Ø"_w)); // 216 > 'z'
    // 230 against 127; compared as signed char, 0xE6 would be negative and come first.
    EXPECT_GT(Tekst<10>("\xE6"), Tekst<10>("\x7F"));
    EXPECT_EQ(Tekst<3>("ab"), Tekst<99>("ab"));
}

TEST(Tekst, CopyFindDeleteInsertFollowPascalRules) {
    const Tekst<20> t("2-methylbutan");
    EXPECT_EQ(t.kopi(3, 6), "methyl");
    EXPECT_EQ(t.kopi(10, 100), "utan");
    EXPECT_EQ(t.kopi(14, 1), "");
    EXPECT_EQ(t.find("but"), 9);
    EXPECT_EQ(t.find("x"), 0);
    EXPECT_EQ(t.find(""), 0);
    Tekst<20> u = t;
    u.slet(1, 2);
    EXPECT_EQ(u, "methylbutan");
    u.indsaet("3-", 1);
    EXPECT_EQ(u, "3-methylbutan");
    u.indsaet("!", 99);
    EXPECT_EQ(u, "3-methylbutan!");
    Tekst<4> fuld("abcd");
    // The text is shifted first and cut afterwards: aXbcd loses its d, not the new X.
    fuld.indsaet("X", 2);
    EXPECT_EQ(fuld, "aXbc");
}

// Windows-1252 assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D, yet they too must survive.
TEST(Windows1252, RoundTripsEveryByteThroughUtf8) {
    std::string alle;
    for (int b = 1; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    EXPECT_EQ(fraUtf8(tilUtf8(alle)), alle);
}

TEST(Windows1252, ConvertsTheDanishLettersAndTheHighTable) {
    EXPECT_EQ(fraUtf8("æøåÆØÅüÜ"), "\xE6\xF8\xE5\xC6\xD8\xC5\xFC\xDC");
    EXPECT_EQ(fraUtf8("€–"), "\x80\x96");
    EXPECT_EQ(tilUtf8("\x80\x9F"), "€Ÿ");
    EXPECT_EQ(("på"_w).bytes(), "p\xE5");
}

TEST(Windows1252, CharactersItCannotHoldBecomeOneOutsideTheAnswerAlphabet) {
    EXPECT_EQ(fraUtf8("a→b"), "a?b");
    // A valid character costs one '?' however many bytes it takes, here four; bytes that form no
    // character cost one each.
    EXPECT_EQ(fraUtf8("😀"), "?");
    EXPECT_EQ(fraUtf8("\xC3"), "?");   // truncated sequence
    EXPECT_EQ(fraUtf8("\xFFx"), "?x"); // invalid lead byte
    // The literal is split because a is a hex digit and would be read into the escape.
    EXPECT_EQ(fraUtf8("\xC3"
                      "a"),
              "?a"); // continuation missing
    // Sequences that imitate a character are no character: an overlong NUL
    // or slash, a surrogate, a code point beyond U+10FFFF; each byte is one
    // '?', as the tool's messages show each as a replacement character.
    EXPECT_EQ(fraUtf8(std::string("a\xC0\x80"
                                  "b",
                                  4)),
              "a??b");
    EXPECT_EQ(fraUtf8("\xE0\x80\xAF"), "???");
    EXPECT_EQ(fraUtf8("\xED\xA0\x80"), "???");
    EXPECT_EQ(fraUtf8("\xF4\x90\x80\x80"), "????");
    EXPECT_EQ(GyldigUtf8(std::string("a\xC0\x80"
                                     "b",
                                     4)),
              "a\uFFFD\uFFFDb");
}
