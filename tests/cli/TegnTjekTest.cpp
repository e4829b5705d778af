// `tegn-tjek` through the built tool: a drawing as a molfile judged against
// the task's name or record, a wrong one with its hint and name, what is no
// molecule refused, and bad lines told by number.
#include "Vaerktoej.h"

#include "evaluation/Stofbygger.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

// 2-methylpentane with its atoms in no chain order, as another program might
// write it: the branch carbon first, the methyl last.
constexpr const char* methylpentan = "\n  other\n\n"
                                     "  6  5  0  0  0  0  0  0  0  0999 V2000\n"
                                     "    1.0000    0.0000    0.0000 C   0  0\n"
                                     "    3.0000    0.0000    0.0000 C   0  0\n"
                                     "    0.0000    1.0000    0.0000 C   0  0\n"
                                     "    2.0000    1.0000    0.0000 C   0  0\n"
                                     "    4.0000    1.0000    0.0000 C   0  0\n"
                                     "    1.0000   -1.0000    0.0000 C   0  0\n"
                                     "  1  3  1  0\n"
                                     "  4  2  1  0\n"
                                     "  1  4  1  0\n"
                                     "  5  2  1  0\n"
                                     "  6  1  1  0\n"
                                     "M  END\n";

// Two ethanes in one molfile.
constexpr const char* toStykker = "\n\n\n"
                                  "  4  2  0  0  0  0  0  0  0  0999 V2000\n"
                                  "    0.0000    0.0000    0.0000 C   0  0\n"
                                  "    1.0000    0.0000    0.0000 C   0  0\n"
                                  "    3.0000    0.0000    0.0000 C   0  0\n"
                                  "    4.0000    0.0000    0.0000 C   0  0\n"
                                  "  1  2  1  0\n"
                                  "  3  4  1  0\n"
                                  "M  END\n";

// One input line for the tool. The compact form is needed because the tool takes one object a
// line: indented JSON would spread over several, while the line breaks inside a molfile are
// escaped as \n within its string.
QByteArray linje(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

TEST(TegnTjek, JudgesAMolfileAgainstTheTaskNamedOrGivenAsARecord) {
    // Six tasks, answered in this order below. The record in the second is a chain of five with a
    // methyl group on carbon 3, so the drawing, whose methyl sits on carbon 2, is wrong for it.
    const QByteArray ind =
        linje({{"name", "2-methylpentan"}, {"molfile", methylpentan}}) +
        linje({{"record", StofSomJson(lavPost(Klasse::Alkan, 5, 0, 0, {{3, Kode::Methyl}}))},
               {"molfile", methylpentan}}) +
        linje({{"name", "2-METHYL-pentan"}, {"molfile", methylpentan}}) +
        linje({{"name", "heptan"}, {"molfile", methylpentan}}) +
        linje({{"name", "ethan"}, {"molfile", toStykker}}) +
        linje({{"name", "ethan"}, {"molfile", "ikke en molfil"}});
    const Koersel k = KoerVaerktoej({"tegn-tjek"}, ind);
    // A wrong or refused drawing is still an answered line, so the status stays 0; only a line
    // that cannot be judged gives 2, as in the next test.
    EXPECT_EQ(k.udfald, 0) << k.fejl.toStdString();
    const auto ud = k.udLinjer();
    // Stops here on a missing line, since the indexing below would otherwise run past the end of
    // the list.
    ASSERT_EQ(ud.size(), 6);
    EXPECT_EQ(ud[0], R"({"name":"2-methylpentan","verdict":"right"})");
    // A task given as a record is named by the tool itself, and the hint speaks of the place the
    // task wants, C3, not the one drawn.
    EXPECT_EQ(ud[1], R"({"name":"3-methylpentan","verdict":"wrong","hint":"Methylgruppen skal )"
                     R"(sidde på C3","drawn_name":"2-methylpentan","message":"Det, du har )"
                     R"(tegnet, hedder 2-methylpentan"})");
    // The name comes back in the tool's own spelling, not as "2-METHYL-pentan" was typed.
    EXPECT_EQ(ud[2], R"({"name":"2-methylpentan","verdict":"right"})");
    // The longest chain drawn is 5 carbons (atoms 3, 1, 4, 2, 5) against the 7 of heptane. That
    // comes out as a chain too short, with no word of the methyl group.
    EXPECT_EQ(ud[3], R"({"name":"heptan","verdict":"wrong","hint":"Kæden er for kort: navnet )"
                     R"(har 7 C i den længste kæde","drawn_name":"2-methylpentan","message":)"
                     R"("Det, du har tegnet, hedder 2-methylpentan"})");
    EXPECT_EQ(ud[4], R"({"name":"ethan","verdict":"refused","reason":"Molekylet hænger ikke )"
                     R"(sammen: det er flere stykker"})");
    EXPECT_EQ(objekt(ud[5])["verdict"].toString(), "refused");
    // A missing field would read as 0, so this also demands that the refusal points to a line of
    // the molfile.
    EXPECT_GT(objekt(ud[5])["molfile_line"].toInt(), 0);
}

TEST(TegnTjek, RefusesLinesWithoutATaskOrMolfileByNumber) {
    // Each line has one fault of its own: no task, no molfile, a name that cannot be read, and a
    // molfile that is a number.
    const QByteArray ind = linje({{"molfile", methylpentan}}) + linje({{"name", "pentan"}}) +
                           linje({{"name", "xyzan"}, {"molfile", methylpentan}}) +
                           linje({{"name", "pentan"}, {"molfile", 3}});
    const Koersel k = KoerVaerktoej({"tegn-tjek"}, ind);
    EXPECT_EQ(k.udfald, 2);
    // Bad lines are told on the error output alone and leave no verdict behind.
    EXPECT_TRUE(k.ud.isEmpty()) << k.ud.toStdString();
    const auto fejl = k.fejlLinjer();
    // Four messages for four lines: a bad line does not stop the reading of those after it.
    ASSERT_EQ(fejl.size(), 4) << k.fejl.toStdString();
    EXPECT_TRUE(fejl[0].contains("line 1: field \"name\" or \"record\" is missing"));
    EXPECT_TRUE(fejl[1].contains("line 2: field \"molfile\" is missing"));
    EXPECT_TRUE(fejl[2].contains("line 3: name cannot be read"));
    EXPECT_TRUE(fejl[3].contains("line 4: molfile must be a string"));
}

} // namespace
} // namespace vexa::test
