// The options every subcommand takes, and the shared start of a subcommand:
// parse its arguments, answer --help, refuse bad options with exit status 1,
// and set up the program state the options describe.
#pragma once

#include "Kommandolinje.h"

#include "state/VexaAlment.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexa::cli {

/// Exit statuses of the tool.
inline constexpr int UdfaldOK = 0;
inline constexpr int UdfaldForkertTilvalg = 1;
inline constexpr int UdfaldLinjeAfvist = 2;

/// Parses `argumenter` (the subcommand's name first) with the common options
/// and whatever the caller added to `linje` beforehand, then starts `s` as
/// the program starts and applies the options to it. `beskrivelse` is the
/// subcommand's --help text. Returns the exit status when the subcommand
/// should stop right away (help shown, or bad options reported on standard
/// error with a usage message), nothing when it should go on.
std::optional<int> Forbered(Kommandolinje& linje, std::span<const std::string> argumenter,
                            const std::string& beskrivelse, VexaAlment& s);

/// Reports a bad option value of the subcommand's own, with the usage.
int ForkertTilvalg(const Kommandolinje& linje, const std::string& fejl);

/// The options' description for the tool's overview.
std::string FaellesTilvalgHjaelp();

/// Writes UTF-8 text to `ud` as it is.
void Skriv(std::FILE* ud, std::string_view utf8);

} // namespace vexa::cli
