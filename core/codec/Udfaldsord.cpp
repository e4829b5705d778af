/*
 * Translates between a task's outcome and its words through one table, which the functions search
 * from the top.
 */
#include "Udfaldsord.h"

#include <vector>

namespace vexa {

namespace {

struct Ord {
    Opgaveudfald udfald;
    /// Empty for an outcome the history never holds.
    std::string_view historik;
    std::string_view vaerktoej;
};

// The order matters in one place: `ord` falls back on row 3, which must stay `Afbrudt`.
constexpr Ord ordene[] = {
    {Opgaveudfald::Aaben, "", "open"},
    {Opgaveudfald::Loest, "loest", "solved"},
    {Opgaveudfald::TreForkerte, "tre_forkerte", "three wrong"},
    {Opgaveudfald::Afbrudt, "afbrudt", "broken off"},
};

const Ord& ord(Opgaveudfald udfald) {
    for (const Ord& o : ordene)
        if (o.udfald == udfald)
            return o;
    return ordene[3];
}

} // namespace

std::string_view UdfaldIHistorikken(Opgaveudfald udfald) {
    // An open task is changed before the lookup, since its own history word is empty.
    return ord(udfald == Opgaveudfald::Aaben ? Opgaveudfald::Afbrudt : udfald).historik;
}

std::optional<Opgaveudfald> UdfaldFraHistorikken(std::string_view tekst) {
    // Rows without a history word are skipped, or an empty text would be read as `Aaben`.
    for (const Ord& o : ordene)
        if (!o.historik.empty() && o.historik == tekst)
            return o.udfald;
    return std::nullopt;
}

std::string UdfaldsordIHistorikken() {
    std::vector<std::string_view> ord;
    for (const Ord& o : ordene)
        if (!o.historik.empty())
            ord.push_back(o.historik);
    std::string ud;
    // The last word is joined with " eller " and the earlier ones with commas.
    for (std::size_t i = 0; i < ord.size(); ++i) {
        if (i > 0)
            ud += i + 1 == ord.size() ? " eller " : ", ";
        ud.append(1, '"').append(ord[i]).append(1, '"');
    }
    return ud;
}

std::string_view UdfaldIVaerktoejet(Opgaveudfald udfald) {
    return ord(udfald).vaerktoej;
}

} // namespace vexa
