/*
 * Checks the Danish wording of system error numbers. systemfejlTekst takes a plain number or a
 * std::error_code and answers in Windows-1252, so texts with Danish letters pass through tilUtf8
 * before they meet the UTF-8 literals here. Numbers without a wording of their own come back as
 * "systemfejl nr." and the number.
 */
#include "state/Systemfejl.h"
#include "state/Windows1252.h"
#include "topten/Midlertidigtbibliotek.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

using namespace vexa;

TEST(Systemfejl, CommonErrorsReadInDanish) {
    struct Tilfaelde {
        int nr;
        const char* tekst;
    };
    const Tilfaelde tilfaelde[] = {
        {EACCES, "adgang nægtet"},
        {ENOENT, "filen eller biblioteket findes ikke"},
        {ENOTDIR, "en del af stien er ikke et bibliotek"},
        {EISDIR, "navnet er et bibliotek, ikke en fil"},
        {ENAMETOOLONG, "filnavnet er for langt"},
        {ELOOP, "for mange symbolske henvisninger efter hinanden"},
        {ENOSPC, "disken er fuld"},
        {EROFS, "drevet er skrivebeskyttet"},
        {EIO, "ind- eller udlæsningsfejl på enheden"},
        {EDQUOT, "diskkvoten er opbrugt"},
        {ENXIO, "enheden eller adressen findes ikke"},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(tilUtf8(systemfejlTekst(t.nr)), t.tekst) << t.nr;
        // The same number can arrive in the generic or the system category, depending on who made
        // the error_code, and the text may not differ.
        EXPECT_EQ(tilUtf8(systemfejlTekst(std::error_code(t.nr, std::generic_category()))),
                  t.tekst);
        EXPECT_EQ(tilUtf8(systemfejlTekst(std::error_code(t.nr, std::system_category()))), t.tekst);
    }
}

TEST(Systemfejl, OtherErrorsGiveTheirNumberNotTheSystemsEnglishText) {
    EXPECT_EQ(systemfejlTekst(EDOM), "systemfejl nr. 33");
    EXPECT_EQ(systemfejlTekst(9999), "systemfejl nr. 9999");
    EXPECT_EQ(systemfejlTekst(0), "systemfejl nr. 0");
    // A code of another kind than the system's numbers, e.g. a stream's.
    EXPECT_EQ(systemfejlTekst(std::make_error_code(std::io_errc::stream)), "systemfejl nr. 1");
    // What the file system library reports for a loop of links.
    const testhjaelp::MidlertidigtBibliotek mappe;
    const auto sti = mappe / "sloejfe";
    // The target is the link's own bare name, resolved from the folder the link lies in, so it
    // leads back to itself and canonical fails with ELOOP.
    std::filesystem::create_symlink(sti.filename(), sti);
    std::error_code ec;
    (void)std::filesystem::canonical(sti, ec);
    ASSERT_TRUE(ec);
    EXPECT_EQ(tilUtf8(systemfejlTekst(ec)), "for mange symbolske henvisninger efter hinanden");
}
