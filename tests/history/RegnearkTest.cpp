// The history as a Danish spreadsheet, and an import merged into a history.
#include "history/Regneark.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

using namespace historik;

Traeningspost traening(const char* tidspunkt, int point, int mulige, bool afbrudt) {
    Traeningspost t;
    t.tidspunkt = tidspunkt;
    t.betingelser.StofValg = 21;
    t.betingelser.Niveau = 4;
    t.betingelser.TilladteSidegrupper[4] = true;
    t.betingelser.TilladteSidegrupper[5] = true;
    t.betingelser.Tidsgraense = 600;
    t.point = point;
    t.muligePoint = mulige;
    t.afbrudt = afbrudt;
    Opgavepost loest;
    loest.betingelser = t.betingelser;
    loest.forsoeg = 1;
    loest.udfald = Opgaveudfald::Loest;
    Opgavepost sent = loest;
    sent.forsoeg = 2;
    sent.tips = {{Fejlkode::Stavefejl, "Stavefejl?"_w}};
    t.opgaver = {loest, sent};
    return t;
}

TEST(Regneark, OneRowPerTrainingInTheDanishSpreadsheetForm) {
    // Started hard under 21 with bromo and chloro; the second task was posed
    // at the easy level with iodo allowed too.
    Traeningspost skiftet = traening("2026-12-17T09:00:00+01:00", 1, 16, false);
    skiftet.opgaver[1].betingelser.Niveau = 1;
    skiftet.opgaver[1].betingelser.TilladteSidegrupper[6] = true;
    skiftet.betingelserSkiftet = true;
    EXPECT_EQ(SomRegneark({traening("2026-12-15T20:01:02+01:00", 56, 72, false),
                           traening("2026-12-16T08:15:00+01:00", 28, 28, true), skiftet}),
              "\xEF\xBB\xBF"
              "Tidspunkt;Niveau;Stofvalg;Sidegrupper;Minutter;Point;Mulige point;Procent;"
              "Afbrudt;Opgaver;Løst første gang;Løst;Tip;Valg skiftet\r\n"
              "2026-12-15 20:01:02;svær;21;\"4,5\";10;56;72;77,8;nej;2;1;2;1;nej\r\n"
              "2026-12-16 08:15:00;svær;21;\"4,5\";10;28;28;100,0;ja;2;1;2;1;nej\r\n"
              "2026-12-17 09:00:00;svær/let;21;\"4,5,6\";10;1;16;6,3;nej;2;1;2;1;ja\r\n");
    // A sheet saved before the last column is still known for what it is.
    EXPECT_TRUE(ErRegneark("Tidspunkt;Niveau;Stofvalg;Sidegrupper;Minutter;Point;Mulige point;"
                           "Procent;Afbrudt;Opgaver;Løst første gang;Løst;Tip\r\n"));
}

TEST(Regneark, AnImportAddsOnlyTrainingsNotThereInTheOrderTheyEnded) {
    const auto a = traening("2026-12-15T20:01:02+01:00", 1, 72, false);
    const auto b = traening("2026-12-16T08:15:00+01:00", 2, 72, false);
    const auto c = traening("2026-12-17T09:00:00+01:00", 3, 72, false);
    // Trainings a and c stand on both sides and must come out once each. The import is out of
    // order on purpose: b has to land between a and c by its time.
    const auto flettet = Flettet({a, c}, {b, c, a});
    ASSERT_EQ(flettet.size(), 3u);
    EXPECT_EQ(flettet[0].point, 1);
    EXPECT_EQ(flettet[1].point, 2);
    EXPECT_EQ(flettet[2].point, 3);
}

} // namespace
} // namespace vexa::test
