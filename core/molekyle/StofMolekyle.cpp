/*
 * Builds molecules from compound records and side-group codes by letting the name reader make its
 * graph and translating that through `TilfoejNavnegraf`.
 */
#include "StofMolekyle.h"

#include "Navnegraf.h"

#include "naming/Gruppegraf.h"
#include "naming/StofGraf.h"

namespace vexa::molekyle {

int HaengGruppePaa(Molekyle& m, int ved, int kode) {
    // The group's shape is the name reader's, hung on a stand-in for `ved`.
    Molekylegraf g;
    g.tilfoej(vexa::Grundstof::C, 0);
    if (!HaengGruppe(g, 0, kode, 0, 0))
        return -1;
    const auto nyt = TilfoejNavnegraf(m, g, 0, ved);
    return nyt.size() > 1 ? nyt[1] : -1;
}

StofMolekyle MolekyleAf(const Stofpost& stof) {
    const Stofgraf s = GrafFraStof(stof);
    StofMolekyle ud;
    const auto nyt = TilfoejNavnegraf(ud.molekyle, s.graf);
    ud.positionsatom.assign(s.kaedeatom.size(), -1);
    for (std::size_t k = 1; k < s.kaedeatom.size(); ++k)
        ud.positionsatom[k] = nyt[static_cast<std::size_t>(s.kaedeatom[k])];
    return ud;
}

} // namespace vexa::molekyle
