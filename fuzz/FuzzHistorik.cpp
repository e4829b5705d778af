// Feeds arbitrary bytes as a history file: it is read, and what was read is
// written back, merged, exported as a spreadsheet and turned into the
// numbers of the plots and the weak spots. Besides what the sanitizers find,
// it stops when a training that was read does not read back the same after
// it is written.
#include "history/Historik.h"
#include "history/Regneark.h"
#include "history/SvageSider.h"
#include "history/Udvikling.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    const vexa::historik::Laest laest = vexa::historik::Laes(tekst);
    (void)vexa::historik::Beskrivelse(laest);
    if (laest.status != vexa::historik::Filstatus::Ok)
        return 0;

    // The file keeps its newest thousand trainings.
    if (laest.traeninger.size() > 1000)
        return 0;
    const vexa::historik::Laest igen =
        vexa::historik::Laes(vexa::historik::SomTekst(laest.traeninger));
    if (igen.status != vexa::historik::Filstatus::Ok || !igen.skader.empty() ||
        igen.traeninger != laest.traeninger)
        std::abort();

    (void)vexa::historik::SomRegneark(laest.traeninger);
    (void)vexa::historik::Flettet(laest.traeninger, laest.traeninger);
    const vexa::Traeningsbetingelser nu = laest.traeninger.empty()
                                              ? vexa::Traeningsbetingelser{}
                                              : laest.traeninger.back().betingelser;
    (void)vexa::historik::FindSvageSider(vexa::historik::LavUdvikling(laest.traeninger), nu);
    return 0;
}
