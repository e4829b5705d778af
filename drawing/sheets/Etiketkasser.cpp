/*
 * Records each text drawn as a box, then reports pairs of boxes from different labels that meet;
 * labels are pieced together from consecutive boxes, so drawing order must be kept.
 */
#include "drawing/sheets/Etiketkasser.h"

#include <algorithm>

namespace vexa::tegning {

void Tekstkasser::textOut(int x, int y, std::string_view cp1252) {
    kasser_.push_back({x, y, x + textWidth(cp1252), y + textHeight(cp1252), std::string(cp1252)});
    Omfangsmaaler::textOut(x, y, cp1252);
}

std::vector<std::string> MoedendeEtiketter(const std::vector<Tekstkasse>& k) {
    std::vector<int> etiket(k.size());
    for (std::size_t j = 1; j < k.size(); ++j) {
        const auto& a = k[j - 1];
        const auto& b = k[j];
        // Continues the label when it starts exactly at the previous text's right edge, even if
        // lower, like a subscript.
        const bool videre = b.x1 == a.x2 && b.y1 >= a.y1 && b.y1 < a.y2;
        const bool ind = b.y1 == a.y1 && b.x1 >= a.x1 && b.x1 <= a.x2;
        etiket[j] = videre || ind ? etiket[j - 1] : etiket[j - 1] + 1;
    }
    std::vector<std::string> ud;
    for (std::size_t a = 0; a < k.size(); ++a)
        for (std::size_t b = a + 1; b < k.size(); ++b) {
            if (etiket[a] == etiket[b])
                continue;
            const bool sammeRaekke = std::min(k[a].y2, k[b].y2) > std::max(k[a].y1, k[b].y1);
            // Negative on overlap: boxes spanning 10 to 20 and 20 to 30 give 0 and meet; starting
            // at 21 gives 1.
            const int luft = std::max(k[a].x1, k[b].x1) - std::min(k[a].x2, k[b].x2);
            if (sammeRaekke && luft < 1)
                ud.push_back(k[a].tekst + " / " + k[b].tekst);
        }
    return ud;
}

} // namespace vexa::tegning
