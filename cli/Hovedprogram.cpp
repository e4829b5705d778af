/*
 * Finds the command named by the first argument in a table and runs it, handing its result back as
 * the exit status. The help text is built from the same table, so a command added there is also
 * listed. Help that was asked for goes to standard output with UdfaldOK; a missing or unknown
 * command gets the same text on standard error with UdfaldForkertTilvalg.
 */
#include "Kommando.h"
#include "Tilvalg.h"
#include "state/Utf8.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vexa::cli {

namespace {

std::string oversigt(std::span<const Kommando> kommandoer) {
    std::string t =
        "Usage: vexanomi-cli COMMAND [options]\n\n"
        "Works with the compounds of the naming trainer without opening its window: it\n"
        "can make random compounds the way the program does, give their systematic\n"
        "Danish names, and more. Input and output are JSON Lines (one JSON object per\n"
        "line, UTF-8), so the results can be read by other programs.\n\n"
        "Commands:\n";
    for (const Kommando& k : kommandoer) {
        // The names in a column of 10.
        const std::size_t laengde = std::strlen(k.navn);
        // The comparison guards an unsigned subtraction: "check" has 5 letters and gets 5 blanks,
        // while a name of 12 gets none instead of a huge wrapped count.
        t.append("  ").append(k.navn).append(laengde < 10 ? 10 - laengde : 0, ' ');
        t.append("  ").append(k.beskrivelse).append("\n");
    }
    t += "\n";
    t += FaellesTilvalgHjaelp();
    t += "\n\"vexanomi-cli COMMAND --help\" explains one command.\n"
         "Exit status: 0 all went well, 2 some input line was refused (reported on\n"
         "standard error with its line number), 1 bad options.\n";
    return t;
}

} // namespace

int KoerVaerktoej(std::span<const Kommando> kommandoer, int argc, char** argv) {
    if (argc < 2) {
        Skriv(stderr, oversigt(kommandoer));
        return UdfaldForkertTilvalg;
    }
    const char* kommando = argv[1];
    if (std::strcmp(kommando, "--help") == 0 || std::strcmp(kommando, "-h") == 0 ||
        std::strcmp(kommando, "help") == 0) {
        Skriv(stdout, oversigt(kommandoer));
        return UdfaldOK;
    }
    for (const Kommando& k : kommandoer)
        if (std::strcmp(kommando, k.navn) == 0) {
            // The list begins with the command's own name, so element 0 is that name and the
            // options start at element 1, as with argv.
            const std::vector<std::string> argumenter(argv + 1, argv + argc);
            return k.koer(argumenter);
        }
    // What was typed can hold any bytes, so it passes through GyldigUtf8 before it enters the
    // message.
    Skriv(stderr, "vexanomi-cli: unknown command '" + GyldigUtf8(kommando) + "'\n\n" +
                      oversigt(kommandoer));
    return UdfaldForkertTilvalg;
}

} // namespace vexa::cli
