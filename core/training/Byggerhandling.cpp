#include "Byggerhandling.h"

#include <vector>

namespace vexa {

namespace {

using molekyle::Markering;
using molekyle::Paletvalg;

// The nearest carbon of her start to the atom, through its group's bonds.
// Her start's atoms come first in the molecule and keep their indices when a
// group is removed.
int startatomVed(const molekyle::Bygger& b, int atom) {
    const auto naboer = molekyle::Naboer(b.molekyle());
    std::vector<bool> set(naboer.size(), false);
    std::vector<int> koe{atom};
    set[static_cast<std::size_t>(atom)] = true;
    for (std::size_t i = 0; i < koe.size(); ++i) {
        if (b.nummer(koe[i]) > 0)
            return koe[i];
        for (const int n : naboer[static_cast<std::size_t>(koe[i])])
            if (!set[static_cast<std::size_t>(n)]) {
                set[static_cast<std::size_t>(n)] = true;
                koe.push_back(n);
            }
    }
    return -1;
}

} // namespace

Byggerudfald UdfoerPaletvalg(Traening& t, const Paletvalg& valg, Markering m) {
    const int indeks = m.art == Markering::Art::Intet ? -1 : m.indeks;
    switch (valg.art) {
    case Paletvalg::Art::Paasaetning:
        return {t.byggerSaetPaa(m.erAtom() ? indeks : -1, valg.paasaetning), m};
    case Paletvalg::Art::Binding:
        return {t.byggerBinding(m.erBinding() ? indeks : -1, valg.binding), m};
    case Paletvalg::Art::Fjern: {
        const int atom = m.erAtom() ? indeks : -1;
        const int rod =
            atom >= 0 && atom < t.bygger().molekyle().antal() ? startatomVed(t.bygger(), atom) : -1;
        const molekyle::Byggesvar svar = t.byggerFjern(atom);
        if (!svar.ok)
            return {svar, m};
        return {svar, rod >= 0 ? Markering::atom(rod) : Markering{}};
    }
    }
    return {{false, {}}, m};
}

} // namespace vexa
