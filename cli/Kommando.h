// The tool's subcommands. Each is one function that receives its own
// arguments (the subcommand's name first) and returns the exit status:
// 0 every input line processed, 2 some line refused, 1 bad options.
// The arguments come twice: as texts, and as the bytes the shell passed, for
// the file names among them, which need not be valid UTF-8.
#pragma once

#include <QStringList>

#include <span>
#include <string>

namespace vexa::cli {

struct Kommando {
    const char* navn;
    /// One line for the overview of `vexanomi-cli --help`.
    const char* beskrivelse;
    int (*koer)(const QStringList& argumenter, std::span<const std::string> bytes);
};

/// Every subcommand, in the order the overview lists them (Kommandoer.cpp).
std::span<const Kommando> Kommandoer();

} // namespace vexa::cli
