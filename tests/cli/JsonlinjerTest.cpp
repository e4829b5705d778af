// The tool's JSON lines: Windows-1252 texts as UTF-8, every character JSON
// must escape escaped, one value a line, bytes that are no UTF-8 replaced,
// and nothing lost when the buffer is written out in pieces.
#include "Jsonlinjer.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vexa::cli {
namespace {

template <class Skriv> std::string skrevet(Skriv&& skriv) {
    std::FILE* fil = std::tmpfile();
    {
        Jsonlinjer ud(fil);
        skriv(ud);
    }
    std::rewind(fil);
    std::string ind;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, fil))
        ind.append(buffer, n);
    std::fclose(fil);
    return ind;
}

TEST(Jsonlinjer, EscapesAndConvertsTexts) {
    const std::string ud = skrevet([](Jsonlinjer& j) {
        j.skriv({{"a", Tekstvaerdi("Indsæt \"x\"\\\n\t\x01 €"_w)},
                 {"b", false},
                 {"c", {-1, 2}},
                 {"d", nullptr},
                 {"e", std::string("a\xFF")}});
    });
    EXPECT_EQ(ud, "{\"a\":\"Indsæt \\\"x\\\"\\\\\\n\\t\\u0001 €\",\"b\":false,\"c\":[-1,2],"
                  "\"d\":null,\"e\":\"a\uFFFD\"}\n");
}

TEST(Jsonlinjer, ManyLinesReachTheFileWholeAndInOrder) {
    const std::string ud = skrevet([](Jsonlinjer& j) {
        for (int i = 0; i < 20000; ++i)
            j.skriv({{"n", i}});
    });
    std::string forventet;
    for (int i = 0; i < 20000; ++i)
        forventet += "{\"n\":" + std::to_string(i) + "}\n";
    EXPECT_EQ(ud, forventet);
}

} // namespace
} // namespace vexa::cli
