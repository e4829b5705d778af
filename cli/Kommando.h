// The tool's subcommands. Each is one function that receives its own
// arguments (the subcommand's name first), as the bytes the shell passed, and
// returns the exit status: 0 every input line processed, 2 some line refused,
// 1 bad options.
#pragma once

#include <span>
#include <string>

namespace vexa::cli {

struct Kommando {
    const char* navn;
    /// One line for the overview of `vexanomi-cli --help`.
    const char* beskrivelse;
    int (*koer)(std::span<const std::string> argumenter);
};

int KoerGenerate(std::span<const std::string> argumenter);
int KoerName(std::span<const std::string> argumenter);
int KoerCheck(std::span<const std::string> argumenter);
int KoerLaes(std::span<const std::string> argumenter);
int KoerLoesning(std::span<const std::string> argumenter);
int KoerTegnTjek(std::span<const std::string> argumenter);
int KoerTopti(std::span<const std::string> argumenter);
int KoerTraen(std::span<const std::string> argumenter);
int KoerHistorik(std::span<const std::string> argumenter);
/// The three that draw, and so need Qt; only the desktop build has them, in
/// the drawing program that the tool starts for them.
int KoerDraw(std::span<const std::string> argumenter);
int KoerArk(std::span<const std::string> argumenter);
int KoerKlasse(std::span<const std::string> argumenter);
inline constexpr const char* DrawOversigt =
    "draw a compound record's structural formula into a PNG";
inline constexpr const char* ArkOversigt =
    "write an exercise sheet of formulas with its key as a PDF";
inline constexpr const char* KlasseOversigt =
    "report on a class's histories as JSON lines and a PDF";

/// The tool's main program: picks the subcommand named by argv[1] among
/// `kommandoer` (in the order the overview lists them) and runs it.
int KoerVaerktoej(std::span<const Kommando> kommandoer, int argc, char** argv);

} // namespace vexa::cli
