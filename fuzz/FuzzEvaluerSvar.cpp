// Feeds arbitrary bytes as the typed answer to a pool of generated compounds of
// every class choice and level. Besides what the sanitizers find, it stops on
// a verdict that contradicts itself: a fault code with the answer taken as
// right, or a code that has no hint.
#include "evaluation/VexaEvaluer.h"
#include "generator/LavStof.h"
#include "naming/LavNavn.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::vector<vexa::VexaAlment> lavPulje() {
    std::vector<vexa::VexaAlment> pulje;
    const int stofvalg[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    std::uint32_t seed = 1;
    for (const int niveau : {1, 4})
        for (const int valg : stofvalg) {
            vexa::VexaAlment s;
            vexa::StartTrin(s, seed++, "");
            s.StofValg = static_cast<std::uint8_t>(valg);
            s.Niveau = static_cast<std::uint8_t>(niveau);
            for (int k = 1; k <= 13; ++k)
                s.TilladteSidegrupper[k] = true;
            vexa::LavStof(s);
            vexa::LavNavn(s);
            s.Forsoeg = 1;
            pulje.push_back(s);
        }
    return pulje;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<vexa::VexaAlment> pulje = lavPulje();
    const std::string_view svar(reinterpret_cast<const char*>(data), size);
    vexa::TekstEtiketter etiketter;
    for (vexa::VexaAlment& s : pulje) {
        const vexa::Fejlkode kode = vexa::EvaluerSvar(s, etiketter, svar);
        if (kode != vexa::Fejlkode::IngenFejlFundet && s.Rigtigt)
            std::abort();
        if (kode != vexa::Fejlkode::IngenFejlFundet &&
            vexa::FejlTekst(s.Navn, kode) == "Fejl! - ikke identificeret")
            std::abort();
        if (!s.Rigtigt)
            vexa::VisFejl(s, etiketter, kode);
    }
    return 0;
}
