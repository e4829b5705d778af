// vexanomi-cli name: names compound records read from standard input.
#include "Inddata.h"
#include "JsonLaesning.h"
#include "JsonSkriver.h"
#include "Kommando.h"
#include "OpgaveUddata.h"
#include "Tilvalg.h"

#include "generator/BeregnScore.h"
#include "naming/Navngiv.h"

#include <memory>

namespace vexa::cli {

int KoerName(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    auto s = std::make_unique<VexaAlment>();
    const std::string beskrivelse =
        "vexanomi-cli name [options] < records.jsonl\n\n"
        "Reads lines {\"record\": REC} from standard input, REC being a compound record\n"
        "as \"generate\" prints it, and prints for each the same JSON line as \"generate\",\n"
        "the input record being \"generated\". The lines are named one after the other\n"
        "like successive tasks, so for ethers and amines \"ModsatForled\" is the previous\n"
        "line's value. A line that cannot be read is reported on standard error with its\n"
        "line number and skipped; the exit status is then 2. Blank lines are skipped.";
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;

    JsonSkriver ud;
    const int udfald = BehandlLinjer([&](const nlohmann::json& post) -> std::string {
        Stofpost stof;
        if (auto fejl = LaesPostFelt(post, stof); !fejl.empty())
            return fejl;
        s->Stof = stof;
        s->StofNavn = Navngiv(*s);
        SkrivOpgave(ud, stof, *s, BeregnScore(*s));
        return {};
    });
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
