// The files the tool writes (sheets, class reports, pictures) are saved the
// way the program saves the top-ten list and the history: made whole in
// memory, then written through a temporary file that takes the old file's
// place only when it is complete on the disk.
#pragma once

#include <string>
#include <string_view>

namespace vexa::cli {

/// Saves `bytes` as `fil` (a name as the shell gave it). On failure the old
/// file is whole, the reason is told on standard error with the file's name,
/// and the result is exit status 1; 0 when the file is saved.
int GemUddata(std::string_view kommando, const std::string& fil, std::string_view bytes);

/// Tells on standard error that `fil` could not be made, and gives exit
/// status 1: for a picture or document the drawing itself could not finish.
int KunneIkkeLave(std::string_view kommando, const std::string& fil);

} // namespace vexa::cli
