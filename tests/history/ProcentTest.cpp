// One share, one figure: the history's line, the spreadsheet, the top-ten
// dialog and the class report round a percentage alike, and a Danish locale
// (a decimal comma in the C library) changes none of them.
#include "DanskLokale.h"

#include "history/Historik.h"
#include "history/Holdrapport.h"
#include "history/Regneark.h"
#include "state/Windows1252.h"
#include "topten/Midlertidigtbibliotek.h"
#include "training/Toptiregler.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

using namespace historik;
using testhjaelp::MidlertidigtBibliotek;

Traeningspost traening(std::int32_t point, std::int32_t mulige) {
    Traeningspost t;
    t.tidspunkt = "2027-01-03T23:39:57+01:00";
    t.point = point;
    t.muligePoint = mulige;
    Opgavepost o;
    o.stof.Kaedelaengde = 8;
    o.stof.Startforlaengelse = o.stof.Slutforlaengelse = -1;
    o.navn = "octan";
    o.forsoeg = 1;
    o.udfald = Opgaveudfald::Loest;
    t.opgaver = {o};
    return t;
}

/// The field `nr` (from 0) of the spreadsheet's second row.
std::string regnearksfelt(const Traeningspost& t, int nr) {
    const std::string ark = SomRegneark({t});
    std::size_t start = ark.find("\r\n") + 2;
    for (int i = 0; i < nr; ++i)
        start = ark.find(';', start) + 1;
    return ark.substr(start, ark.find_first_of(";\r", start) - start);
}

TEST(Procent, EveryPlaceRoundsAShareAlikeWhateverTheLocale) {
    MidlertidigtBibliotek mappe;
    const DanskLokale dansk(mappe.sti());
    ASSERT_TRUE(dansk.virker()) << "no da_DK.UTF-8, and localedef could not make it";

    const struct {
        std::int32_t point, mulige;
        const char *json, *regneark, *topti;
    } tilfaelde[] = {
        {1, 16, "6.3", "6,3", "  6.3"}, // 6.25: a half goes up
        {17, 35, "48.6", "48,6", " 48.6"},   {49, 400, "12.3", "12,3", " 12.3"}, // 12.25
        {3, 2000, "0.2", "0,2", "  0.2"},                                        // 0.15
        {72, 72, "100.0", "100,0", "100.0"}, {0, 28, "0.0", "0,0", "  0.0"},
    };
    for (const auto& c : tilfaelde) {
        SCOPED_TRACE(std::to_string(c.point) + " of " + std::to_string(c.mulige));
        const Traeningspost t = traening(c.point, c.mulige);
        const std::string linje = TilLinje(t);
        EXPECT_NE(linje.find(std::string("\"procent\":") + c.json + ","), std::string::npos)
            << linje;
        EXPECT_EQ(regnearksfelt(t, 7), c.regneark);
        EXPECT_EQ(Procent(c.point, c.mulige), c.topti);
        // A student with that one training has it as her average.
        const Holdrapport r = LavHoldrapport({{"Ida"_w, {t}}});
        EXPECT_EQ(r.elever.at(0).gennemsnit(), c.json);
        // And the line reads back the same under the locale.
        const Laest laest = Laes(Hovedlinje() + "\n" + linje + "\n");
        ASSERT_EQ(laest.traeninger.size(), 1u);
        EXPECT_EQ(laest.traeninger[0], t);
    }
    // Nothing possible: the history writes 0, the spreadsheet 0,0.
    EXPECT_NE(TilLinje(traening(0, 0)).find("\"procent\":0.0,"), std::string::npos);
    EXPECT_EQ(regnearksfelt(traening(0, 0), 7), "0,0");
}

TEST(Procent, TheClassReportWeighsEachTrainingByItsPossiblePoints) {
    // Three full trainings of 41.8, 59.0 and 72.7 % and one cut short after
    // a task: 190 of 293 points is 64.8 %, where the plain mean of the four
    // percentages would say 68.4.
    const Holdrapport r = LavHoldrapport(
        {{"Ida"_w, {traening(23, 55), traening(59, 100), traening(80, 110), traening(28, 28)}},
         {"Bo"_w, {traening(0, 0)}}});
    ASSERT_EQ(r.elever.size(), 2u);
    EXPECT_EQ(r.elever[0].point, 190);
    EXPECT_EQ(r.elever[0].muligePoint, 293);
    EXPECT_EQ(r.elever[0].gennemsnit(), "64.8");
    EXPECT_FALSE(r.elever[1].harGennemsnit()) << "nothing possible, no average";
    EXPECT_EQ(r.elever[1].gennemsnit(), "");
}

} // namespace
} // namespace vexa::test
