/*
 * Runs a record-reading subcommand: the options are handled by Forbered, then each input line's
 * record is read into a fresh Stofpost and passed to the callback.
 */
#include "Postkommando.h"

#include "Inddata.h"
#include "Kommandolinje.h"
#include "Tilvalg.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace vexa::cli {

int KoerPostkommando(std::span<const std::string> argumenter, const std::string& beskrivelse,
                     const Postbehandling& behandl) {
    Kommandolinje linje;
    return KoerPostkommando(linje, argumenter, beskrivelse, behandl);
}

int KoerPostkommando(Kommandolinje& linje, std::span<const std::string> argumenter,
                     const std::string& beskrivelse, const Postbehandling& behandl) {
    const auto s = std::make_unique<VexaAlment>();
    // A value here is an exit status, for help shown or options refused; no input has been read
    // yet.
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;

    Jsonlinjer ud;
    const int udfald = BehandlLinjer([&](const nlohmann::json& post) -> std::string {
        Stofpost stof;
        if (auto fejl = LaesPostFelt(post, stof); !fejl.empty())
            return fejl;
        return behandl(*s, post, stof, ud);
    });
    // Output still held in ud is written out before the status is returned.
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
