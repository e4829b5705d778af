/*
 * Checks the rules for naming and placing top-ten files under three sets of path rules: Posix,
 * Windows and Browser. FiltypeOk judges the extension and BibliotekOk the folder, each
 * independently of the other, so a path can fail one and pass the other. Further tests cover
 * splitting a path, lower-casing, wildcards, the default extension and the Danish refusals. Most
 * texts are in Windows-1252 and are converted where they meet UTF-8 literals.
 */
#include "topten/Scorefilnavn.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexa;
using namespace vexa::topti;

namespace {

// The flags are set by position, and each rule set turns on exactly one of them.
const Stiregler Posix{true, false, false};
const Stiregler Windows{false, true, false};
const Stiregler Browser{false, false, true};

TEST(Scorefilnavn, OnlyANameEndingInItsFirstDotOrgPasses) {
    // The first ".org", in either case here, must be the end of the name. In "top.org.org" it ends
    // after 7 of 11 characters, so the name is refused although it also ends in ".org".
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
        EXPECT_EQ(FiltypeOk(t.navn, Browser), t.ok) << t.navn;
}

TEST(Scorefilnavn, LowerCaseTakesTheDanishAndOtherCapitalsOfTheCodePage) {
    // No single offset fits the whole code page: Æ to æ is 32 codes, but Š (0x8A) to š (0x9A) is
    // 16. The sign × lies among the capitals and must stay, as 32 more would make it ÷.
    EXPECT_EQ(SmaaBogstaver("ÆRØ ÅSE ÜBER Œ Š Ž Ÿ × 1A"_w.str()),
              "ærø åse über œ š ž ÿ × 1a"_w.str());
}

TEST(Scorefilnavn, FolderAndFileParts) {
    EXPECT_EQ(Bibliotekdel("c:\\lister\\top.org", Windows), "c:\\lister");
    EXPECT_EQ(Filnavnsdel("c:\\lister\\top.org", Windows), "top.org");
    // Browser rules split at a backslash too, unlike Posix rules.
    EXPECT_EQ(Filnavnsdel("c:\\lister\\top.org", Browser), "top.org");
    EXPECT_EQ(Bibliotekdel("lister/top.org", Posix), "lister");
    EXPECT_EQ(Filnavnsdel("lister/top.org", Posix), "top.org");
    // On Linux a backslash is part of a file's name.
    EXPECT_EQ(Filnavnsdel("/elev/a\\top.org", Posix), "a\\top.org");
    EXPECT_EQ(Bibliotekdel("top.org", Posix), "");
    EXPECT_EQ(Filnavnsdel("top.org", Posix), "top.org");
}

TEST(Scorefilnavn, ChecksFollowThePlatformsFileNames) {
    // `start` is the folder the file must lie directly in; a subfolder of it is refused. The last
    // two fields are the answers expected from FiltypeOk and BibliotekOk.
    struct Tilfaelde {
        const char* sti;
        const char* start;
        Stiregler regler;
        bool filtype, bibliotek;
    };
    // Case counts under Posix, so "TOP.ORG" fails there and passes under Windows. Windows rules
    // also take "/" as a separator and accept the root of A: whatever the start folder is; the
    // other two refuse A:. Browser rules accept a bare name and no folder.
    const Tilfaelde tilfaelde[] = {
        {"/home/Elev/Lister/top.org", "/home/Elev/Lister", Posix, true, true},
        {"/home/elev/lister/top.org", "/home/Elev/Lister", Posix, true, false},
        {"/home/Elev/Lister/top.org", "/home/Elev/Lister/", Posix, true, true},
        {"/top.org", "/", Posix, true, true},
        {"/home/Elev/Lister/sub/top.org", "/home/Elev/Lister", Posix, true, false},
        {"/home/Elev/Lister/top.txt", "/home/Elev/Lister", Posix, false, true},
        {"/home/Elev/Lister/TOP.ORG", "/home/Elev/Lister", Posix, false, true},
        {"/home/Elev/Lister/a.org/top.org", "/home/Elev/Lister", Posix, false, false},
        {"/home/Elev/Lister/top.org.bak", "/home/Elev/Lister", Posix, false, true},
        {"A:/top.org", "/home/Elev/Lister", Posix, true, false},
        {"/home/Ærø/Øst/top.org", "/home/Ærø/Øst", Posix, true, true},
        {"top.org", "", Posix, true, true},
        {"C:\\LISTER\\TOP.ORG", "c:\\lister", Windows, true, true},
        {"C:/Lister/top.org", "c:\\lister", Windows, true, true},
        {"C:\\ÆRØ\\top.org", "c:\\ærø", Windows, true, true},
        {"c:\\andet\\top.org", "c:\\lister", Windows, true, false},
        {"A:\\TOP.ORG", "c:\\lister", Windows, true, true},
        {"c:\\lister\\a.org\\top.org", "c:\\lister", Windows, false, false},
        {"C:\\top.org", "C:\\", Windows, true, true},
        {"Klasse 3B.ORG", "", Browser, true, true},
        {"andet/top.org", "", Browser, true, false},
        {"andet\\top.org", "", Browser, true, false},
        {"A:\\top.org", "", Browser, true, false},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(FiltypeOk(t.sti, t.regler), t.filtype) << t.sti;
        // The path goes in as UTF-8 and the start folder as Windows-1252, so the rows with Ærø
        // pass only if the two are brought to one encoding before they are compared.
        EXPECT_EQ(BibliotekOk(t.sti, fraUtf8(t.start), t.regler), t.bibliotek)
            << t.sti << " in " << t.start;
    }
}

// fraUtf8 turns a character it cannot hold into "?", so a check made on converted text would take
// such a name for a wildcard.
TEST(Scorefilnavn, OnlyAStarOrAQuestionMarkIsAWildcard) {
    EXPECT_TRUE(HarJokertegn("/elev/*.org"));
    EXPECT_TRUE(HarJokertegn("/elev/top?.org"));
    EXPECT_FALSE(HarJokertegn("/elev/top.org"));
    // A character Windows-1252 lacks is no question mark.
    EXPECT_FALSE(HarJokertegn("/elev/\u8bd5.org"));
}

TEST(Scorefilnavn, AnOpenedPathIsKeptInLowerCaseOnlyWhereCaseDoesNotCount) {
    EXPECT_EQ(Gemtsti("/home/Elev/Top.org", Posix), "/home/Elev/Top.org");
    // The kept path is in Windows-1252, hence fraUtf8 on the expected side.
    EXPECT_EQ(Gemtsti("C:\\Elever\\ÆRØ.ORG", Windows), fraUtf8("c:\\elever\\ærø.org"));
}

TEST(Scorefilnavn, ANameWithoutExtensionGetsDotOrg) {
    // Any extension already there is kept, even a wrong one, which is left for FiltypeOk to
    // refuse.
    EXPECT_EQ(MedStandardEndelse("top"), "top.org");
    EXPECT_EQ(MedStandardEndelse("3g kemi"), "3g kemi.org");
    EXPECT_EQ(MedStandardEndelse("top.org"), "top.org");
    EXPECT_EQ(MedStandardEndelse("top.txt"), "top.txt");
    EXPECT_EQ(MedStandardEndelse("a.b/top"), "a.b/top.org"); // a dot in a folder is no extension
    // An empty name stays empty; ".org" would pass FiltypeOk as a file name.
    EXPECT_EQ(MedStandardEndelse(""), "");
}

TEST(Scorefilnavn, RefusalsInDanish) {
    EXPECT_EQ(tilUtf8(FiltypeForkert()), "Du har ændret filtypen - den går ikke. Om igen");
    EXPECT_EQ(tilUtf8(IngenFil()), "Der findes ingen fil af det navn - intet er indlæst");
    EXPECT_EQ(tilUtf8(UlovligtGemmested()),
              "Du forsøger at gemme i et ulovligt bibliotek - om igen");
    EXPECT_EQ(tilUtf8(UlovligtSlettested()),
              "Du forsøger at slette i et andet bibliotek - den går ikke. Om igen");
    EXPECT_EQ(tilUtf8(FlereFiler()),
              "Du kan ikke slette flere filer på een gang. Brug et eentydigt filnavn");
    EXPECT_EQ(tilUtf8(IntetSlettet()), "Filen eksisterer ikke - intet er slettet");
    // The reason is passed without a full stop, because the sentence around it adds one.
    EXPECT_EQ(tilUtf8(IkkeIndlaest("top.org", "filen er kun på 3 byte"_w.str())),
              "Filen top.org kunne ikke indlæses: filen er kun på 3 byte. Intet er indlæst.");
    EXPECT_EQ(tilUtf8(IkkeGemt("top.org", "disken er fuld")),
              "Filen top.org kunne ikke gemmes: disken er fuld. Den gamle fil er uændret.");
    // Unlike IkkeGemt, this message does not say that the old file is unchanged.
    EXPECT_EQ(tilUtf8(IkkeSikret("top.org", "mappen er ikke synkroniseret")),
              "Filen top.org: mappen er ikke synkroniseret.");
}

} // namespace
