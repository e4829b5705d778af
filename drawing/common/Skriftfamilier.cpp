/*
 * Swaps a font name for its substitute by exact, case-sensitive comparison with a small table.
 */
#include "drawing/common/Skriftfamilier.h"

#include <utility>

namespace vexa::tegning {

std::string_view Skriftfamilie(std::string_view navn) {
    static constexpr std::pair<std::string_view, std::string_view> Erstatninger[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& [designet, vist] : Erstatninger)
        if (navn == designet)
            return vist;
    // This view still points at the caller's characters, which must outlive it.
    return navn;
}

} // namespace vexa::tegning
