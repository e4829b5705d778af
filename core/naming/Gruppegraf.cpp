/*
 * Adds a group to an existing molecule graph, either as a single atom or as carbon chains joined
 * at a branching carbon; valences are left to the caller.
 */
#include "Gruppegraf.h"

#include "state/Stofpost.h"

namespace vexa {

bool HaengGruppe(Molekylegraf& g, int ved, int art, int laengde, int kilde) {
    const auto enkelt = [&](Grundstof e) {
        g.bind(ved, g.tilfoej(e, kilde), Bindingsorden(art));
        // Nitro too is a single node in the graph, so it costs one atom and one bond like a
        // halogen.
        return true;
    };
    switch (art) {
    case Kode::Brom:
        return enkelt(Grundstof::Br);
    case Kode::Chlor:
        return enkelt(Grundstof::Cl);
    case Kode::Iod:
        return enkelt(Grundstof::I);
    case Gruppeart::Fluor:
        return enkelt(Grundstof::F);
    case Kode::Nitro:
        return enkelt(Grundstof::Nitro);
    case Kode::Amino:
        return enkelt(Grundstof::N);
    case Gruppeart::Hydroxy:
    case Gruppeart::Oxo:
        return enkelt(Grundstof::O);
    default:
        break;
    }
    // A chain of `antal` carbons from `fra`; its last carbon.
    const auto kaede = [&](int fra, int antal) {
        for (int i = 0; i < antal; ++i) {
            const int c = g.tilfoej(Grundstof::C, kilde);
            g.bind(fra, c);
            fra = c;
        }
        return fra;
    };
    switch (art) {
    case Kode::Methyl:
    case Kode::Ethyl:
    case Kode::Propyl:
        // Relies on the codes of methyl, ethyl and propyl lying three above their carbon counts;
        // butyl does not follow this and has its own case.
        kaede(ved, art - 3);
        return true;
    case Kode::Butyl:
        kaede(ved, 4);
        return true;
    case Gruppeart::LigeAlkyl:
        kaede(ved, laengde);
        return true;
    case Kode::Isopropyl: {
        const int r = kaede(ved, 1);
        kaede(r, 1);
        kaede(r, 1);
        return true;
    }
    case Kode::Isobutyl: {
        // The branch sits on the second carbon: 2 + 1 + 1 makes four.
        const int m = kaede(ved, 2);
        kaede(m, 1);
        kaede(m, 1);
        return true;
    }
    case Kode::SecButyl: {
        // The first carbon carries a methyl and an ethyl: 1 + 1 + 2 makes four.
        const int r = kaede(ved, 1);
        kaede(r, 1);
        kaede(r, 2);
        return true;
    }
    case Kode::TertButyl: {
        const int r = kaede(ved, 1);
        kaede(r, 1);
        kaede(r, 1);
        kaede(r, 1);
        return true;
    }
    default:
        // Nothing has been added to the graph at this point.
        return false;
    }
}

} // namespace vexa
