/*
 * Writes the layout as V2000 text in the order the format demands: three header lines, the counts,
 * atoms, bonds, charge lines and the end mark. Atoms keep their order in `f.atomer`, and bonds and
 * charges refer to them by that position plus one.
 */
#include "drawing/skeletal/Molfil.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace vexa::tegning {

namespace {

// The atom block's charge field: 3 for +1, 5 for -1.
int ladningskode(int ladning) {
    // Zero needs its own case: 4 - 0 would give 4, the format's code for a doublet radical.
    return ladning == 0 ? 0 : 4 - ladning;
}

} // namespace

std::string Molfil(const Stregformel& f, std::string_view navn) {
    std::string ud(navn.substr(0, 80));
    // Program line and an empty comment line; readers expect the counts on line four.
    ud += "\n  Vexanomi          2D\n\n";
    char linje[96];
    std::snprintf(linje, sizeof linje, "%3d%3d  0  0  0  0  0  0  0  0999 V2000\n",
                  static_cast<int>(f.atomer.size()), static_cast<int>(f.bindinger.size()));
    ud += linje;
    for (const auto& a : f.atomer) {
        const std::string symbol(a.grundstof);
        // Columns are fixed, so widths must stay as they are. Adding 0.0 turns a negative zero
        // into plain zero, avoiding "-0.0000".
        std::snprintf(linje, sizeof linje,
                      "%10.4f%10.4f%10.4f %-3s 0%3d  0  0  0  0  0  0  0  0  0  0\n",
                      a.x * MolfilBindingslaengde + 0.0, a.y * MolfilBindingslaengde + 0.0, 0.0,
                      symbol.c_str(), ladningskode(a.ladning));
        ud += linje;
    }
    for (const auto& b : f.bindinger) {
        // Ring bonds and C=O get stereo 0.
        const bool kulstofDobbelt = b.orden == 2 && !b.iRing &&
                                    f.atomer[static_cast<std::size_t>(b.a)].grundstof == "C" &&
                                    f.atomer[static_cast<std::size_t>(b.b)].grundstof == "C";
        std::snprintf(linje, sizeof linje, "%3d%3d%3d%3d\n", b.a + 1, b.b + 1, b.orden,
                      kulstofDobbelt ? 3 : 0);
        ud += linje;
    }
    // A charge line holds at most eight atoms; five nitro groups carry ten.
    std::vector<std::size_t> ladede;
    // Readers let `M  CHG` lines override the atom block's charges, so every charged atom must be
    // listed here.
    for (std::size_t i = 0; i < f.atomer.size(); ++i)
        if (f.atomer[i].ladning != 0)
            ladede.push_back(i);
    // Ten charged atoms give one line of eight and one of two; none gives no line.
    for (std::size_t start = 0; start < ladede.size(); start += 8) {
        const std::size_t antal = std::min<std::size_t>(8, ladede.size() - start);
        std::snprintf(linje, sizeof linje, "M  CHG%3d", static_cast<int>(antal));
        ud += linje;
        for (std::size_t j = start; j < start + antal; ++j) {
            std::snprintf(linje, sizeof linje, " %3d %3d", static_cast<int>(ladede[j]) + 1,
                          f.atomer[ladede[j]].ladning);
            ud += linje;
        }
        ud += "\n";
    }
    ud += "M  END\n";
    return ud;
}

} // namespace vexa::tegning
