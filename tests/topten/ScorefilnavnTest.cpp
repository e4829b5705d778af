#include "topten/Scorefilnavn.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexa;
using namespace vexa::topti;

namespace {

TEST(Scorefilnavn, OnlyANameEndingInItsFirstDotOrgPasses) {
    const struct {
        std::string navn;
        bool ok;
    } tilfaelde[] = {
        {"hi-score.org", true},
        {"KLASSE 3B.ORG", true}, // the check does not mind the case
        {"Top.Org", true},
        {".org", true},
        {"top.txt", false},
        {"top", false},
        {"toporg", false},
        {"top.or", false},
        {"top.org.txt", false},
        {"top.org.org", false},          // the first ".org" is not at the end
        {"lister/a.org/top.org", false}, // nor here, in a folder's name
        {"", false},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(FiltypeOk(t.navn), t.ok) << t.navn;
}

TEST(Scorefilnavn, LowerCaseTakesTheDanishAndOtherCapitalsOfTheCodePage) {
    EXPECT_EQ(SmaaBogstaver("ÆRØ ÅSE ÜBER Œ Š Ž Ÿ × 1A"_w.str()),
              "ærø åse über œ š ž ÿ × 1a"_w.str());
}

TEST(Scorefilnavn, FolderAndFileParts) {
    EXPECT_EQ(Bibliotekdel("c:\\lister\\top.org"), "c:\\lister");
    EXPECT_EQ(Filnavnsdel("c:\\lister\\top.org"), "top.org");
    EXPECT_EQ(Bibliotekdel("lister/top.org"), "lister");
    EXPECT_EQ(Filnavnsdel("lister/top.org"), "top.org");
    EXPECT_EQ(Bibliotekdel("top.org"), "");
    EXPECT_EQ(Filnavnsdel("top.org"), "top.org");
}

TEST(Scorefilnavn, ANameWithoutExtensionGetsDotOrg) {
    EXPECT_EQ(MedStandardEndelse("top"), "top.org");
    EXPECT_EQ(MedStandardEndelse("3g kemi"), "3g kemi.org");
    EXPECT_EQ(MedStandardEndelse("top.org"), "top.org");
    EXPECT_EQ(MedStandardEndelse("top.txt"), "top.txt");
    EXPECT_EQ(MedStandardEndelse("a.b/top"), "a.b/top.org"); // a dot in a folder is no extension
    EXPECT_EQ(MedStandardEndelse(""), "");
}

TEST(Scorefilnavn, RefusalsInDanish) {
    EXPECT_EQ(tilUtf8(FiltypeForkert()), "Du har ændret filtypen - den går ikke. Om igen");
    EXPECT_EQ(tilUtf8(IngenFil()), "Der findes ingen fil af det navn - intet er indlæst");
    EXPECT_EQ(tilUtf8(UlovligtGemmested()),
              "Du forsøger at gemme i et ulovligt bibliotek - om igen");
    EXPECT_EQ(tilUtf8(IkkeIndlaest("top.org", "filen er kun på 3 byte"_w.str())),
              "Filen top.org kunne ikke indlæses: filen er kun på 3 byte. Intet er indlæst.");
}

} // namespace
