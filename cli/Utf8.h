// UTF-8 as the tool meets it in arguments and file names: bytes that the
// system passes on as they are, and that need not be valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexa::cli {

/// The length of the valid UTF-8 sequence at the start of `t` (not empty) and
/// its code point; 0 when none starts there (a stray or overlong byte, a
/// surrogate, a code point above U+10FFFF, a sequence cut short).
std::size_t Utf8Sekvens(std::string_view t, unsigned long& kodepunkt);

/// `bytes` as valid UTF-8 for a message: each byte that is not part of a
/// valid sequence becomes U+FFFD, the replacement character.
std::string GyldigUtf8(std::string_view bytes);

/// `utf8` without the white space at its ends: tab to carriage return, U+0085
/// and Unicode's space, line and paragraph separators (a no-break space
/// among them), as a value typed or pasted into a shell may carry them.
std::string_view UdenOmgivendeBlanktegn(std::string_view utf8);

} // namespace vexa::cli
