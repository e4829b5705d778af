// vexanomi-cli historik: a student's history as JSON lines, one training a
// line, for scripts and tests.
#include "Kommando.h"
#include "Tilvalg.h"
#include "Visning.h"
#include "state/Utf8.h"

#include "history/Historikfil.h"
#ifndef __EMSCRIPTEN__
#include "history/sqlite/SqliteLager.h"
#endif
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace vexa::cli {

namespace {

// Prints the trainings of the given history files as JSON lines on standard output and reports
// what cannot be read on standard error. The files are taken in the order given, and each one's
// readable trainings come before the complaints about its damaged lines. A complaint does not end
// the run; it sets the exit status, which keeps that value whatever follows. The two builds read a
// file through different calls, but both end with the names traeninger and skader, which the
// shared printing code uses.
const char* const Beskrivelse =
    "vexanomi-cli historik FILE...\n\n"
    "Prints the trainings of a student's history (a file saved by the program or\n"
    "the browser page, or the store of the program or \"traen --historik\") as JSON Lines, oldest "
    "first: \"tidspunkt\" (when the\n"
    "training ended), the start conditions \"stofvalg\", \"niveau\", \"sidegrupper\",\n"
    "\"tidsgraense\", \"point\", \"mulige_point\", \"procent\", \"afbrudt\" (cut short by a\n"
    "new training) and \"opgaver\": per task the right \"navn\", \"klasse\" (0..10),\n"
    "the compound \"stof\", the \"tips\" earned in order (each with \"forskel\", what the\n"
    "wrong answer described, where known), \"forsoeg\", \"udfald\" (\"loest\",\n"
    "\"tre_forkerte\", \"afbrudt\") and \"opgave\": \"tegn\" for a task that asked for a\n"
    "drawing (left out for naming); each line as the file holds it, with\n"
    "\"fil\" added in front. A line that cannot be read is named on standard error\n"
    "with its line number and skipped; a file that is not a history, or of a newer\n"
    "version, is named and skipped. The exit status is then 2.\n";

} // namespace

int KoerHistorik(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.saetBeskrivelse(std::string("Usage: ") + Beskrivelse);
    // The line is parsed here with fortolk and not through Forbered, so help is declared and
    // answered in this function.
    linje.tilfoej({{"h", "help"}, "Show this help."});
    linje.tilfoejArgument("FILE", "History files.");
    if (!linje.fortolk(argumenter))
        return ForkertTilvalg(linje, linje.fejl());
    // Tested before the check for files, so that asking for help works without naming one.
    if (linje.erSat("help")) {
        Skriv(stdout, std::string("Usage: ") + Beskrivelse);
        return UdfaldOK;
    }
    if (linje.argumenter().empty())
        return ForkertTilvalg(linje, "historik: no file given");

    int udfald = UdfaldOK;
    // Standard output is flushed first, so that a complaint lands after the lines already printed
    // when both streams go to the same place. The reason arrives as Windows-1252 and is converted
    // to UTF-8 for the message.
    const auto klage = [&](const std::string& sti, const std::string& cp1252) {
        std::fflush(stdout);
        Skriv(stderr, "vexanomi-cli historik: " + visFilnavn(sti) + ": " + tilUtf8(cp1252) + "\n");
        udfald = UdfaldLinjeAfvist;
    };
    for (const std::string& sti : linje.argumenter()) {
        const std::filesystem::path fil(sti);
        std::error_code ec;
        // With the error code passed in, a failed lookup does not throw but gives false, so a path
        // that cannot be examined gets the same complaint as a missing file.
        if (!std::filesystem::exists(fil, ec)) {
            klage(sti, "filen findes ikke"_w.str());
            continue;
        }
#ifdef __EMSCRIPTEN__
        historik::Filresultat r = historik::LaesFil(fil);
        if (!r.ok()) {
            klage(sti, historik::Beskrivelse(r));
            continue;
        }
        const std::vector<Traeningspost>& traeninger = r.laest.traeninger;
        const std::vector<historik::Skade>& skader = r.laest.skader;
#else
        const historik::Historiklaesning r = historik::LaesHistorikfil(fil);
        if (!r.fejl.empty()) {
            klage(sti, r.fejl);
            continue;
        }
        // References into r, which lives until the end of this turn of the loop. The names must
        // match those of the other branch.
        const std::vector<Traeningspost>& traeninger = r.traeninger;
        const std::vector<historik::Skade>& skader = r.skader;
#endif
        std::string ud;
        for (const Traeningspost& post : traeninger) {
            // The file's own line with the file's name in front.
            const std::string linjen = historik::TilLinje(post);
            // substr(1) drops the opening brace of the training's line, so {"tidspunkt":...}
            // becomes {"fil":"a","tidspunkt":...}. The comma relies on the line having at least
            // one member. dump throws on text that is not valid UTF-8, which a file name may be,
            // hence GyldigUtf8 first.
            ud += "{\"fil\":" + nlohmann::json(GyldigUtf8(sti)).dump() + "," + linjen.substr(1) +
                  "\n";
        }
        // Written in one go before the complaints below, each of which flushes standard output.
        Skriv(stdout, ud);
        for (const historik::Skade& skade : skader)
            klage(sti, "linje "_w.str() + std::to_string(skade.linje) + ": " + skade.grund);
    }
    return udfald;
}

} // namespace vexa::cli
