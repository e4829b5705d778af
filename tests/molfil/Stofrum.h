// The generator's space of compounds as the layout's sweeps walk it: every
// class choice (each class and every class from it on), every level and five
// sets of side-group kinds, a fixed number of tasks under each, from fixed
// seeds, so that the molfile test and the layout's benchmark see the same
// compounds.
#pragma once

#include "state/VexaAlment.h"
#include "training/StilOpgave.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vexa::test {

/// Calls `hver(opgave, s)` for `perIndstilling` tasks under each setting; `s`
/// holds the task's name.
template <class F> void GennemStofrummet(int perIndstilling, F hver) {
    const std::vector<std::vector<int>> saet{
        {1, 2, 3, 4},                                // the start setting
        {4, 5, 6, 7, 8, 9, 10, 11},                  // the alkyls
        {12, 13},                                    // nitro and amino
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, // all
        {},                                          // none
    };
    std::vector<int> valg;
    for (int i = 0; i <= 11; ++i)
        valg.push_back(i);
    for (int i = 17; i <= 28; ++i)
        valg.push_back(i);
    std::uint32_t seed = 1;
    for (const int v : valg)
        for (const int niveau : {1, 2, 4})
            for (const auto& sg : saet) {
                VexaAlment s;
                StartTrin(s, seed++, "");
                s.StofValg = static_cast<std::uint8_t>(v);
                s.Niveau = static_cast<std::uint8_t>(niveau);
                for (int kode = 1; kode <= 13; ++kode)
                    s.TilladteSidegrupper[kode] = std::find(sg.begin(), sg.end(), kode) != sg.end();
                for (int i = 0; i < perIndstilling; ++i) {
                    const StilletOpgave opgave = StilOpgave(s);
                    hver(opgave, s);
                }
            }
}

} // namespace vexa::test
