// The reasons a failed read or save of a top-ten file gives, in Danish,
// whatever error number the system reported.
#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

using namespace vexa;

TEST(ToptiFil, FileErrorsReadAsTheStudentUnderstandsThem) {
    struct Tilfaelde {
        int nr;
        const char* tekst;
    };
    const Tilfaelde tilfaelde[] = {
        // A refused operation and a denied access read the same.
        {EPERM, "ind- eller udlæsningsfejl: adgang nægtet"},
        {EACCES, "ind- eller udlæsningsfejl: adgang nægtet"},
        {ENOENT, "ind- eller udlæsningsfejl: biblioteket findes ikke"},
        {ENOSPC, "ind- eller udlæsningsfejl: disken er fuld"},
    };
    for (const auto& t : tilfaelde) {
        topti::Udfald u;
        u.art = topti::Fejlart::IoFejl;
        u.kode = std::error_code(t.nr, std::generic_category());
        EXPECT_EQ(tilUtf8(topti::beskrivelse(u)), t.tekst) << t.nr;
    }
}
