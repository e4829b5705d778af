// The tool's subcommands. Each is one function that receives its own
// arguments (the subcommand's name first) and returns the exit status:
// 0 every input line processed, 2 some line refused, 1 bad options.
#pragma once

#include <QStringList>

#include <span>

namespace vexa::cli {

struct Kommando {
    const char* navn;
    /// One line for the overview of `vexanomi-cli --help`.
    const char* beskrivelse;
    int (*koer)(const QStringList& argumenter);
};

/// Every subcommand, in the order the overview lists them (Kommandoer.cpp).
std::span<const Kommando> Kommandoer();

} // namespace vexa::cli
