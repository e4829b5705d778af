// The shared run of the subcommands that read compound records from standard
// input ("name", "check"): the options, then each line's record read and
// checked before the subcommand sees it.
#pragma once

#include "Jsonlinjer.h"
#include "Kommandolinje.h"

#include "state/Stofpost.h"
#include "state/VexaAlment.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <span>
#include <string>

namespace vexa::cli {

/// What a subcommand does with one line whose record was read: writes its
/// output to `ud`, or returns the fault that refuses the line (an empty text
/// when it was processed). `s` lives through all lines, as through the tasks
/// of one training.
using Postbehandling = std::function<std::string(VexaAlment& s, const nlohmann::json& linje,
                                                 const Stofpost& stof, Jsonlinjer& ud)>;

/// Parses `argumenter` (answering --help with `beskrivelse`, refusing bad
/// options), then runs `behandl` on every input line whose "record" could be
/// read. Returns the exit status.
int KoerPostkommando(std::span<const std::string> argumenter, const std::string& beskrivelse,
                     const Postbehandling& behandl);
/// The same with the subcommand's own options in `linje`, read by `behandl`.
int KoerPostkommando(Kommandolinje& linje, std::span<const std::string> argumenter,
                     const std::string& beskrivelse, const Postbehandling& behandl);

} // namespace vexa::cli
