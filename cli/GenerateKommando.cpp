// vexanomi-cli generate: poses tasks as the button "Nyt stof" does.
#include "Kommando.h"
#include "OpgaveUddata.h"
#include "Tilvalg.h"

#include "training/StilOpgave.h"

#include <memory>

namespace vexa::cli {

// Poses the wanted number of tasks one after another on a single training state and prints a JSON
// line for each. StilOpgave returns the compound as drawn and the points, while SkrivOpgave is
// also handed the state for the rest, so each task must be written before the next one is posed.
int KoerGenerate(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.tilfoej({{"count"}, "How many tasks to pose (default 1).", "N", "1"});
    linje.tilfoej(MolfilTilvalg());
    auto s = std::make_unique<VexaAlment>();
    const std::string beskrivelse =
        "vexanomi-cli generate --count N [options]\n\n"
        "Poses N tasks exactly as the button \"Nyt stof\" does: draws a compound, names it,\n"
        "draws again while the name equals the previous task's name (at most 100 times),\n"
        "and computes its points. Prints one JSON line per task with the compound as\n"
        "drawn (\"generated\"), as the name builder left it (\"named\"), the name parts,\n"
        "the name and the points; with --molfil also the drawn compound's skeletal\n"
        "formula as a molfile (\"molfile\").";
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;
    const auto antal = HeltalFraTekst(linje.vaerdi("count"));
    // A count of 0 is allowed: the loop is then skipped and the run ends with UdfaldOK and no
    // task.
    if (!antal || *antal < 0)
        return ForkertTilvalg(linje, "--count must be a whole number 0 or more");

    Jsonlinjer ud;
    for (long long i = 0; i < *antal; ++i) {
        const StilletOpgave opgave = StilOpgave(*s);
        SkrivOpgave(ud, opgave.genereret, *s, opgave.score, linje.erSat("molfil"));
    }
    // Sends out what the writer may still hold before the exit status is returned.
    ud.toem();
    return UdfaldOK;
}

} // namespace vexa::cli
