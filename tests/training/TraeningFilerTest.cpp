// The file menu's decisions as the training takes them: which check comes
// first, what the student is told, and what becomes of the file in use and
// the list, for the program's and the browser's file names alike.
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// Rule sets handed to the file-menu calls, so one machine can test all three. Under Posix case
// counts, and /home/elev/lister is refused as another folder than /home/Elev/Lister; under Windows
// the chosen name is stored in lower case; under Browser "TOP.ORG" passes the extension check.
const topti::Stiregler Posix{true, false, false};
const topti::Stiregler Windows{false, true, false};
const topti::Stiregler Browser{false, false, true};

// The message box a test expects, in UTF-8. The model's texts are converted before they are
// compared with it.
struct Boks {
    const char* titel;
    const char* tekst;
};

// Each test gets a fresh state, main window record and training. No disk is touched: the tests
// hand the training the paths, and the outcome of a read or save as a topti::Udfald. The training
// is built from s and h, so it must be declared after them.
class TraeningFiler : public ::testing::Test {
  protected:
    // The start folder given here is what saves and deletions are measured against.
    void SetUp() override { StartTrin(s, 7, fraUtf8("/home/Elev/Lister")); }

    // Returns void because ASSERT_TRUE requires it. Without an answer it stops before the optional
    // is dereferenced, but the calling test runs on.
    static void erNetop(const Filsvar& svar, const Boks& forventet) {
        ASSERT_TRUE(svar.has_value()) << forventet.tekst;
        EXPECT_EQ(tilUtf8(svar->titel()), forventet.titel);
        EXPECT_EQ(tilUtf8(svar->tekst), forventet.tekst);
    }
    std::string iBrug() const { return tilUtf8(s.Scorefilnavn); }

    VexaAlment s;
    Hovedpost h;
    Traening traening{s, h};
};

const Boks FiltypeForkert{"Advarsel", "Du har ændret filtypen - den går ikke. Om igen"};
const Boks UlovligtGemmested{"Advarsel", "Du forsøger at gemme i et ulovligt bibliotek - om igen"};

// A list with one filled row. Rows count from 1, and the others stay value-initialised.
ToptiTabel enRaekke(const char* navn, int point) {
    ToptiTabel t{};
    t[1].Navn = fraUtf8(navn);
    t[1].Point = point;
    return t;
}

TEST_F(TraeningFiler, ARefusedOpenKeepsTheChosenNameForTheNextSave) {
    // The refusal comes with a side effect: the name is already stored as the file in use, and the
    // next suggestion is its last part.
    erNetop(traening.scorefilValgt("/home/Elev/Lister/Top.txt", Posix), FiltypeForkert);
    EXPECT_EQ(iBrug(), "/home/Elev/Lister/Top.txt");
    EXPECT_EQ(traening.foreslaaetFilnavn(Posix), "Top.txt");
    // Where case does not count the name is kept in lower case.
    erNetop(traening.scorefilValgt("C:\\Elever\\ÆRØ.TXT", Windows), FiltypeForkert);
    // Lower case must reach Æ and Ø as well, not just the ASCII letters.
    EXPECT_EQ(iBrug(), "c:\\elever\\ærø.txt");
    EXPECT_EQ(traening.foreslaaetFilnavn(Windows), fraUtf8("ærø.txt"));
}

TEST_F(TraeningFiler, AFileThatCannotBeReadBringsTheStandardNameBack) {
    s.Topti = enRaekke("Ida", 50);
    topti::Udfald mangler;
    mangler.art = topti::Fejlart::Mangler;
    topti::Udfald kort;
    kort.art = topti::Fejlart::ForKort;
    kort.stoerrelse = 100;
    struct Tilfaelde {
        topti::Udfald udfald;
        Boks boks;
    };
    const Tilfaelde tilfaelde[] = {
        {mangler, {"Advarsel", "Der findes ingen fil af det navn - intet er indlæst"}},
        {kort,
         {"Fejl", "Filen /home/Elev/Lister/kort.org kunne ikke indlæses: filen er kun på 100 "
                  "byte, men en top-ti-fil fylder 1188 byte. Intet er indlæst."}},
    };
    for (const auto& t : tilfaelde) {
        // Opening takes two steps: the choice is checked and its name stored, then the outcome of
        // reading is reported. Each round chooses again, since the failed read before it reset the
        // name.
        ASSERT_FALSE(traening.scorefilValgt("/home/Elev/Lister/kort.org", Posix));
        EXPECT_EQ(iBrug(), "/home/Elev/Lister/kort.org");
        // A table comes along even though the read failed. Ida still standing in row 1 shows that
        // it was ignored.
        erNetop(traening.scorefilLaest("/home/Elev/Lister/kort.org", t.udfald, enRaekke("Bo", 7)),
                t.boks);
        EXPECT_EQ(iBrug(), "hi-score.org");
        EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Ida");
    }
}

TEST_F(TraeningFiler, AGoodFileBecomesTheListAndCountsAsSaved) {
    // Set beforehand, so that the successful read can be seen to clear it.
    s.ToptiAendret = true;
    ASSERT_FALSE(traening.scorefilValgt("/home/Elev/Andet/Klasse 3B.org", Posix));
    // A default Udfald means success. The "x" is just the name for messages; the file in use keeps
    // the path chosen in the step before.
    EXPECT_FALSE(traening.scorefilLaest("x", topti::Udfald{}, enRaekke("Bo", 7)));
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Bo");
    EXPECT_EQ(s.Topti[1].Point, 7);
    EXPECT_FALSE(s.ToptiAendret);
    // Opened from another folder, it is saved back there without a question.
    EXPECT_FALSE(traening.gemmestedValgt("/home/Elev/Andet/Klasse 3B.org", Posix));
    EXPECT_EQ(traening.foreslaaetFilnavn(Posix), "Klasse 3B.org");
}

TEST_F(TraeningFiler, SaveChecksTheExtensionBeforeTheFolder) {
    // The first row breaks both rules and must get the extension message, which fixes the order of
    // the checks.
    const struct {
        const char* sti;
        topti::Stiregler regler;
        std::optional<Boks> boks;
    } tilfaelde[] = {
        {"/home/Elev/Andet/top.txt", Posix, FiltypeForkert},
        {"/home/Elev/Andet/top.org", Posix, UlovligtGemmested},
        {"/home/elev/lister/top.org", Posix, UlovligtGemmested},
        {"/home/Elev/Lister/top.org", Posix, std::nullopt},
        {"andet/top.org", Browser, UlovligtGemmested},
        {"TOP.ORG", Browser, std::nullopt},
    };
    for (const auto& t : tilfaelde) {
        // Nothing in the loop sets the start folder back, so the Posix rows, which need the one
        // from SetUp, must stand before the Browser rows.
        if (t.regler.bagstreg)
            traening.saetStartbibliotek("");
        const Filsvar svar = traening.gemmestedValgt(t.sti, t.regler);
        if (t.boks)
            erNetop(svar, *t.boks);
        else
            EXPECT_FALSE(svar) << t.sti;
    }
}

TEST_F(TraeningFiler, ASaveThatFailedKeepsTheFileInUse) {
    s.ToptiAendret = true;
    topti::Udfald fuld;
    fuld.art = topti::Fejlart::IoFejl;
    // The system's wording for the code differs between platforms, so the test compares just the
    // text around it.
    fuld.kode = std::make_error_code(std::errc::no_space_on_device);
    // The first path is the one stored on success, the second the one shown in messages. They
    // differ in the call further down, where the box says "vist".
    const Filsvar svar =
        traening.scorefilGemt("/home/Elev/Lister/top.org", "/home/Elev/Lister/top.org", fuld);
    ASSERT_TRUE(svar);
    EXPECT_EQ(tilUtf8(svar->titel()), "Fejl");
    EXPECT_TRUE(
        tilUtf8(svar->tekst).starts_with("Filen /home/Elev/Lister/top.org kunne ikke gemmes: "));
    EXPECT_TRUE(tilUtf8(svar->tekst).ends_with(". Den gamle fil er uændret."));
    EXPECT_EQ(iBrug(), "hi-score.org");
    EXPECT_TRUE(s.ToptiAendret);

    // Saved, though not known to be on the disk: it is the file in use, and
    // the student is told.
    topti::Udfald usikker;
    // An answer does not by itself mean that the save failed: this outcome brings an error box,
    // yet the name is taken over and the change flag cleared.
    usikker.art = topti::Fejlart::IkkeSikret;
    usikker.kode = std::make_error_code(std::errc::io_error);
    const Filsvar sikret = traening.scorefilGemt("/home/Elev/Lister/Top.org", "vist", usikker);
    ASSERT_TRUE(sikret);
    EXPECT_EQ(tilUtf8(sikret->titel()), "Fejl");
    EXPECT_TRUE(tilUtf8(sikret->tekst).starts_with("Filen vist: "));
    EXPECT_EQ(iBrug(), "/home/Elev/Lister/Top.org");
    EXPECT_FALSE(s.ToptiAendret);
}

TEST_F(TraeningFiler, DeleteChecksExtensionFolderAndWildcardsInThatOrder) {
    // Row one breaks all three rules, row two the last two, row three the wildcard rule alone, so
    // each message proves its place in the order. The Chinese character lies outside Windows-1252;
    // were it turned into a question mark before the check, the name would be refused as a
    // wildcard.
    const struct {
        const char* sti;
        std::optional<Boks> boks;
    } tilfaelde[] = {
        {"/home/Elev/Andet/*.txt", FiltypeForkert},
        {"/home/Elev/Andet/*.org",
         Boks{"Advarsel", "Du forsøger at slette i et andet bibliotek - den går ikke. Om igen"}},
        {"/home/Elev/Lister/top?.org",
         Boks{"Advarsel", "Du kan ikke slette flere filer på een gang. Brug et eentydigt filnavn"}},
        {"/home/Elev/Lister/试.org", std::nullopt},
        {"/home/Elev/Lister/top.org", std::nullopt},
    };
    s.Topti = enRaekke("Ida", 50);
    for (const auto& t : tilfaelde) {
        const Filsvar svar = traening.sletningValgt(t.sti, Posix);
        if (t.boks)
            erNetop(svar, *t.boks);
        else
            EXPECT_FALSE(svar) << t.sti;
    }
    // Approving a deletion changes neither the file in use nor the list.
    EXPECT_EQ(iBrug(), "hi-score.org");
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Ida");
}

// The page saves by download and opens by upload; its rules are the core's.
TEST_F(TraeningFiler, ThePagesDownloadGetsTheNameTypedWithItsEnding) {
    // The browser's downloads have no folder of their own to be kept to.
    traening.saetStartbibliotek("");
    s.Topti = enRaekke("Ida", 50);
    s.ToptiAendret = true;
    const Traening::Hentning h = traening.gemSomHentning("klasse 2b");
    EXPECT_FALSE(h.besked.has_value());
    EXPECT_EQ(h.navn, "klasse 2b.org");
    EXPECT_FALSE(s.ToptiAendret);
    EXPECT_EQ(traening.foreslaaetFilnavn(Browser), "klasse 2b.org");

    // 146 characters and ".org" are 150, the most a download is given;
    // counted in characters, not in the bytes of UTF-8.
    s.ToptiAendret = true;
    // With its ending this name is 150 characters but 296 bytes, so a limit counted in bytes would
    // refuse it.
    std::string aeer;
    for (int i = 0; i < 146; ++i)
        aeer += "æ";
    EXPECT_EQ(traening.gemSomHentning(aeer).navn, aeer + ".org");
    // The accepted download just before cleared the flag. It is set again to show that the
    // refusals below leave it alone.
    s.ToptiAendret = true;
    const Traening::Hentning forLangt = traening.gemSomHentning(aeer + "æ");
    erNetop(forLangt.besked,
            {"Advarsel", "Navnet er for langt til en fil - højst 150 tegn. Om igen"});
    EXPECT_TRUE(forLangt.navn.empty());
    EXPECT_TRUE(s.ToptiAendret);
    erNetop(traening.gemSomHentning("liste.txt").besked, FiltypeForkert);
    // A backslash counts as a folder separator in a download name too.
    erNetop(traening.gemSomHentning("mappe\\liste.org").besked, UlovligtGemmested);
    EXPECT_TRUE(s.ToptiAendret);
}

TEST_F(TraeningFiler, ThePagesUploadAsksBeforeItReplacesAListWithNames) {
    traening.saetStartbibliotek("");
    const topti::FilIndhold fil = topti::tilBytes(enRaekke("Bo", 70));
    const std::vector<unsigned char> bytes(fil.begin(), fil.end());

    // An empty list is replaced at once.
    Traening::Upload u = traening.scorefilUploadet("bo.org", &bytes, false);
    EXPECT_FALSE(u.spoerg);
    EXPECT_FALSE(u.besked.has_value());
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Bo");
    EXPECT_EQ(iBrug(), "bo.org");

    // A list with names: asked first, and nothing changes until she says so.
    s.Topti = enRaekke("Ida", 50);
    // The last argument says whether she has agreed to the replacement. After a question the
    // caller repeats the call with the bytes and true.
    u = traening.scorefilUploadet("ny.org", &bytes, false);
    EXPECT_TRUE(u.spoerg);
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Ida");
    EXPECT_EQ(iBrug(), "bo.org");
    u = traening.scorefilUploadet("ny.org", &bytes, true);
    EXPECT_FALSE(u.spoerg);
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Bo");
    EXPECT_EQ(iBrug(), "ny.org");

    // Another kind of file, no file, a damaged file: told, and the list stays.
    s.Topti = enRaekke("Ida", 50);
    // Her consent does not get past the checks: these calls pass true and are still refused.
    erNetop(traening.scorefilUploadet("billede.png", &bytes, true).besked,
            {"Advarsel",
             "Kun top-ti-filer (.org), som programmet eller siden har gemt, kan åbnes. Vælg en "
             ".org-fil."});
    EXPECT_FALSE(traening.scorefilUploadet("x.org", nullptr, true).besked->tekst.empty());
    // Ten bytes are too few for a list file of 1188.
    const std::vector<unsigned char> kort(bytes.begin(), bytes.begin() + 10);
    const Filsvar skadet = traening.scorefilUploadet("x.org", &kort, true).besked;
    ASSERT_TRUE(skadet.has_value());
    EXPECT_EQ(skadet->art, Filbesked::Art::Fejl);
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Ida");
}

} // namespace
} // namespace vexa
