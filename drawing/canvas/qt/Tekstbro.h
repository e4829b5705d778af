// Qt speaks QString; the core holds Windows-1252 texts. The windows, the Qt
// canvas and the command-line tool convert here and nowhere else.
#pragma once

#include "state/Tekst.h"
#include "state/Windows1252.h"

#include <QString>

#include <string>
#include <string_view>

namespace vexa {

inline QString tilQString(std::string_view cp1252) {
    return QString::fromStdString(tilUtf8(cp1252));
}
template <std::size_t N> QString tilQString(const Tekst<N>& t) {
    return tilQString(t.bytes());
}

/// A text typed or shown in a window as Windows-1252 bytes; characters the
/// code page lacks become `UkendtTegn`.
inline std::string fraQString(const QString& s) {
    return fraUtf8(s.toStdString());
}

} // namespace vexa
