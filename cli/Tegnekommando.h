// The subcommands that draw need Qt, whose libraries take far longer to load
// than the rest of the tool takes to run. They live in a program of their
// own, `vexanomi-cli-tegning`, that the tool starts only when one of them is
// asked for, so that a script calling `vexanomi-cli generate` once per
// compound never loads Qt.
#pragma once

#include <span>
#include <string>

namespace vexa::cli {

/// Replaces the running tool by the drawing program with the same
/// arguments (the subcommand's name first). Returns only when that program
/// cannot be started, with the exit status for bad options after a message.
int KoerTegnekommando(std::span<const std::string> argumenter);

} // namespace vexa::cli
