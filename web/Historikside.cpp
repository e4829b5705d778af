#include "Historikside.h"

#include "drawing/charts/Udviklingsgrafer.h"
#include "history/Historik.h"
#include "history/Regneark.h"
#include "history/SvageSider.h"
#include "history/SvageSiderTekster.h"
#include "history/Udvikling.h"
#include "state/Windows1252.h"

#include <emscripten/bind.h>

#include <optional>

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

int HeleHistorikkensHoejde(val kontekst, const std::string& tekst, int bredde, int hoejde,
                           tegning::Tekstmaal& maal) {
    tegning::HtmlCanvas c(std::move(kontekst), maal);
    return tegning::HeleUdviklingensHoejde(
        c, historik::LavUdvikling(historik::Laes(tekst).traeninger), bredde, hoejde);
}

void TegnHeleHistorikken(val kontekst, const std::string& tekst, int bredde, int hoejde,
                         tegning::Tekstmaal& maal) {
    tegning::HtmlCanvas c(std::move(kontekst), maal);
    tegning::TegnHeleUdviklingen(c, historik::LavUdvikling(historik::Laes(tekst).traeninger),
                                 bredde, hoejde);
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

namespace {

std::optional<historik::SvageSider> svageSider(const VexaAlment& s, const std::string& tekst) {
    return historik::FindSvageSider(historik::LavUdvikling(historik::Laes(tekst).traeninger),
                                    BetingelserI(s));
}

} // namespace

val SvageSiderSpoergsmaal(const VexaAlment& s, const std::string& tekst) {
    const auto svage = svageSider(s, tekst);
    val r = val::object();
    val knapper = val::array();
    r.set("titel", tilUtf8(historik::SvageSiderTitel()));
    if (!svage) {
        r.set("tekst", tilUtf8(historik::ForFaaOpgaver()));
    } else {
        r.set("tekst", tilUtf8(historik::SvageSiderSpoergsmaal(*svage)));
        for (int i = 0; i < historik::SvageSiderSvarAntal; ++i)
            knapper.call<void>("push", tilUtf8(historik::SvageSiderKnap(
                                           static_cast<historik::SvageSiderSvar>(i))));
    }
    r.set("knapper", knapper);
    return r;
}

void SvageSiderSvaret(Traening& t, const std::string& tekst, int svar) {
    const auto svage = svageSider(t.tilstand(), tekst);
    if (!svage)
        return;
    if (svar == static_cast<int>(historik::SvageSiderSvar::Traening))
        t.traenSvageSider(svage->betingelser);
    else if (svar == static_cast<int>(historik::SvageSiderSvar::Oevelse))
        t.oevSvageSider(svage->betingelser, svage->emne);
}

} // namespace vexa::web
