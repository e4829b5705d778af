/*
 * Builds the molecule of a compound record in passes over one graph: the chain atoms first, then
 * the bonds between them, the class's own oxygens, and last what stands on the places. Each atom
 * added gets one entry in `oprindelse` in the same order, so the two lists must grow together.
 */
#include "StofGraf.h"

#include "Gruppegraf.h"

namespace vexa {

Stofgraf GrafFraStof(const Stofpost& stof) {
    Stofgraf s;
    Molekylegraf& g = s.graf;
    const int l = stof.Kaedelaengde;
    const int t = stof.Stoftype;
    const int gr = stof.GruppeNr;
    const auto atom = [&](Grundstof e, int position, int plads) {
        const int a = g.tilfoej(e, 1);
        s.oprindelse.push_back({position, plads});
        return a;
    };
    // Catches `oprindelse` up after a call that adds its atoms directly to the graph, from index
    // `fra` on.
    const auto nyeAtomer = [&](std::size_t fra, int position, int plads) {
        for (std::size_t i = fra; i < g.atomer.size(); ++i)
            s.oprindelse.push_back({position, plads});
    };

    // Positions count from 1, so element 0 stays -1.
    s.kaedeatom.assign(static_cast<std::size_t>(l) + 1, -1);
    for (int k = 1; k <= l; ++k) {
        Grundstof e = Grundstof::C;
        if (k == 1 && t == Klasse::Ether)
            e = Grundstof::O;
        if (k == 1 && t == Klasse::Amin)
            e = Grundstof::N;
        s.kaedeatom[static_cast<std::size_t>(k)] = atom(e, k, 0);
    }
    const auto c = [&](int k) { return s.kaedeatom[static_cast<std::size_t>(k)]; };
    const bool ring = t == Klasse::Cycloalkan || t == Klasse::Benzen;
    const int orden = t == Klasse::Benzen ? 4 : 1;
    for (int k = 1; k < l; ++k) {
        // The ester's oxygen replaces the direct bond into carbon `gr`: length 4 with `gr` 3 gives
        // C1-C2-O-C3-C4, and C3 gets its =O below.
        if (t == Klasse::Ester && k + 1 == gr) {
            s.esterilt = atom(Grundstof::O, 0, 0);
            g.bind(c(k), s.esterilt);
            g.bind(s.esterilt, c(k + 1));
            continue;
        }
        // `Binding` 2 with `gr` 2 makes C2=C3.
        const bool multipel = stof.Binding != 0 && k == gr;
        g.bind(c(k), c(k + 1), multipel ? stof.Binding : orden);
    }
    if (ring)
        g.bind(c(l), c(1), orden);

    const auto funktionel = [&](int k, int art) {
        g.bind(c(k), atom(Grundstof::O, k, Funktionsgruppe), Bindingsorden(art));
    };
    if (t == Klasse::Aldehyd || t == Klasse::Carboxylsyre)
        funktionel(1, Gruppeart::Oxo);
    if (t == Klasse::Carboxylsyre)
        funktionel(1, Gruppeart::Hydroxy);
    if (t == Klasse::Keton || t == Klasse::Ester)
        funktionel(gr, Gruppeart::Oxo);

    for (int k = 1; k <= l; ++k)
        for (int p = 1; p <= 4; ++p) {
            const int kode = stof.Pladser[k][p];
            // An alcohol's OH comes from its place code, not from `gr`, yet is recorded as the
            // functional group.
            if (kode == Kode::Hydroxy) {
                funktionel(k, Gruppeart::Hydroxy);
                continue;
            }
            if (!Kode::erSidegruppe(kode))
                continue;
            const std::size_t fra = g.atomer.size();
            HaengGruppe(g, c(k), kode, 0, 1);
            nyeAtomer(fra, k, p);
        }
    return s;
}

} // namespace vexa
