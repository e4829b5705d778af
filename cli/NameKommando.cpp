// vexanomi-cli name: names compound records read from standard input.
#include "Kommando.h"
#include "OpgaveUddata.h"
#include "Postkommando.h"

#include "generator/BeregnScore.h"
#include "naming/Navngiv.h"

#include <nlohmann/json.hpp>

namespace vexa::cli {

// Names each record read and prints it in the output format shared with "generate". The state s is
// one object for the whole run, so what naming one line leaves in it is there for the next. The
// extra option is added to linje before KoerPostkommando parses it, and the callback asks the same
// object for it afterwards.
int KoerName(std::span<const std::string> argumenter) {
    const std::string beskrivelse =
        "vexanomi-cli name [options] < records.jsonl\n\n"
        "Reads lines {\"record\": REC} from standard input, REC being a compound record\n"
        "as \"generate\" prints it, and prints for each the same JSON line as \"generate\",\n"
        "the input record being \"generated\". The lines are named one after the other\n"
        "like successive tasks, so for ethers and amines \"ModsatForled\" is the previous\n"
        "line's value. A line that cannot be read is reported on standard error with its\n"
        "line number and skipped; the exit status is then 2. Blank lines are skipped.\n"
        "With --molfil each line also has \"molfile\", as from \"generate\".";
    Kommandolinje linje;
    linje.tilfoej(MolfilTilvalg());
    return KoerPostkommando(linje, argumenter, beskrivelse,
                            [&linje](VexaAlment& s, const nlohmann::json&, const Stofpost& stof,
                                     Jsonlinjer& ud) -> std::string {
                                // Navngiv takes the record from s, so it is put there first; the
                                // score is worked out after naming, from the same state.
                                s.Stof = stof;
                                s.StofNavn = Navngiv(s);
                                SkrivOpgave(ud, stof, s, BeregnScore(s), linje.erSat("molfil"));
                                return {};
                            });
}

} // namespace vexa::cli
