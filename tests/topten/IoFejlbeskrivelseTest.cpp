// The reasons a failed read or save of a top-ten file gives, in Danish,
// whatever error number the system reported.
#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

using namespace vexa;

namespace {

std::string ioFejlTekst(int nr) {
    topti::Udfald u;
    u.art = topti::Fejlart::IoFejl;
    u.kode = std::error_code(nr, std::generic_category());
    return tilUtf8(topti::beskrivelse(u));
}

} // namespace

TEST(ToptiFil, FileErrorsReadAsTheStudentUnderstandsThem) {
    // A refused operation and a denied access read the same.
    EXPECT_EQ(ioFejlTekst(EPERM), "ind- eller udlæsningsfejl: adgang nægtet");
    EXPECT_EQ(ioFejlTekst(EACCES), "ind- eller udlæsningsfejl: adgang nægtet");
    // A missing file is reported apart; here it is the folder that is missing.
    EXPECT_EQ(ioFejlTekst(ENOENT), "ind- eller udlæsningsfejl: biblioteket findes ikke");
    EXPECT_EQ(ioFejlTekst(ENOSPC), "ind- eller udlæsningsfejl: disken er fuld");
}
