#include "Historikside.h"

#include "drawing/Udviklingsgrafer.h"
#include "history/Historik.h"
#include "history/Regneark.h"
#include "history/Udvikling.h"
#include "state/Windows1252.h"

#include <emscripten/bind.h>

namespace vexa::web {

using emscripten::val;

val HistorikStatus(const std::string& tekst) {
    const historik::Laest laest = historik::Laes(tekst);
    val r = val::object();
    r.set("antal", static_cast<int>(laest.traeninger.size()));
    r.set("skader", static_cast<int>(laest.skader.size()));
    r.set("fejl", tilUtf8(historik::Beskrivelse(laest)));
    return r;
}

void TegnHistorik(val kontekst, const std::string& tekst, int bredde, int hoejde,
                  tegning::Tekstmaal& maal) {
    tegning::HtmlCanvas c(std::move(kontekst), maal);
    tegning::TegnUdvikling(c, historik::LavUdvikling(historik::Laes(tekst).traeninger), bredde,
                           hoejde);
}

val HistorikRegneark(const std::string& tekst) {
    const std::string bytes = historik::SomRegneark(historik::Laes(tekst).traeninger);
    // A copy, so that the page keeps nothing that points into the module's memory.
    return val(emscripten::typed_memory_view(bytes.size(),
                                             reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

val FletHistorik(const std::string& egen, const std::string& ny) {
    val r = val::object();
    const historik::Laest laestNy = historik::Laes(ny);
    const historik::Laest laestEgen = historik::Laes(egen);
    const historik::Laest& daarlig =
        laestNy.status != historik::Filstatus::Ok ? laestNy : laestEgen;
    if (daarlig.status != historik::Filstatus::Ok) {
        r.set("udfald", std::string("fejl"));
        r.set("tekst", (&daarlig == &laestNy ? std::string("Intet er indlæst: ")
                                             : std::string("Intet er indlæst: din egen historik "
                                                           "kan ikke læses: ")) +
                           tilUtf8(historik::Beskrivelse(daarlig)));
        return r;
    }
    const auto flettet = historik::Flettet(laestEgen.traeninger, laestNy.traeninger);
    r.set("udfald", std::string("ok"));
    r.set("tekst", historik::SomTekst(flettet));
    r.set("antal", static_cast<int>(flettet.size() - laestEgen.traeninger.size()));
    return r;
}

} // namespace vexa::web
