// The name reader on any bytes, as a student may type or paste them: it
// refuses with a position inside the text, or reads a compound the record
// check accepts, whose program name reads back to the same name; and the
// comparison with a task says something either way.
#include "evaluation/DitNavn.h"
#include "naming/LaesNavn.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "naming/StofKontrol.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 200)
        return 0; // longer than any name; the answer field holds less
    const std::string_view navn(reinterpret_cast<const char*>(data), size);
    const vexa::Navnelaesning l = vexa::LaesNavn(navn);
    if (!l.ok) {
        if (l.pos < 1 || l.pos > static_cast<int>(size) + 1 || l.grund.tom())
            std::abort();
    } else {
        if (!vexa::StofFejl(l.stof).empty())
            std::abort();
        vexa::Stofpost kopi = l.stof;
        vexa::Navnedele dele;
        vexa::LavNavn(kopi, dele);
        const vexa::NavneTekst programnavn = vexa::SamletNavn(dele, kopi.Stoftype);
        const vexa::Navnelaesning igen = vexa::LaesNavn(programnavn.bytes());
        if (!igen.ok)
            std::abort();
        vexa::Stofpost kopi2 = igen.stof;
        vexa::Navnedele dele2;
        vexa::LavNavn(kopi2, dele2);
        if (!(vexa::SamletNavn(dele2, kopi2.Stoftype) == programnavn))
            std::abort();
    }
    static const vexa::Stofpost opgave = vexa::LaesNavn("3-ethyl-2-methylpentan").stof;
    if (vexa::SammenlignSvar(opgave, navn).tekst.tom())
        std::abort();
    return 0;
}
