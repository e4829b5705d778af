#include "StofMolekyle.h"

namespace vexa::molekyle {

namespace {

using G = Grundstof;

int kaede(Molekyle& m, int ved, int laengde) {
    int forrige = ved, foerste = -1;
    for (int i = 0; i < laengde; ++i) {
        const int c = m.atom(G::C);
        m.bind(forrige, c);
        if (i == 0)
            foerste = c;
        forrige = c;
    }
    return foerste;
}

} // namespace

int HaengGruppePaa(Molekyle& m, int ved, int kode) {
    const auto enkelt = [&](G g) {
        const int a = m.atom(g);
        m.bind(ved, a);
        return a;
    };
    switch (kode) {
    case Kode::Brom:
        return enkelt(G::Br);
    case Kode::Chlor:
        return enkelt(G::Cl);
    case Kode::Iod:
        return enkelt(G::I);
    case Kode::Amino:
        return enkelt(G::N);
    case Kode::Hydroxy:
        return enkelt(G::O);
    case Kode::Nitro: {
        const int n = m.atom(G::N, 1);
        m.bind(ved, n);
        m.bind(n, m.atom(G::O), 2);
        m.bind(n, m.atom(G::O, -1));
        return n;
    }
    case Kode::Methyl:
    case Kode::Ethyl:
    case Kode::Propyl:
    case Kode::Butyl:
        return kaede(m, ved, Sidekaede(kode));
    case Kode::Isopropyl: {
        const int c = kaede(m, ved, 1);
        kaede(m, c, 1);
        kaede(m, c, 1);
        return c;
    }
    case Kode::Isobutyl: {
        const int c = kaede(m, ved, 1);
        const int d = kaede(m, c, 1);
        kaede(m, d, 1);
        kaede(m, d, 1);
        return c;
    }
    case Kode::SecButyl: {
        const int c = kaede(m, ved, 1);
        kaede(m, c, 1);
        kaede(m, c, 2);
        return c;
    }
    case Kode::TertButyl: {
        const int c = kaede(m, ved, 1);
        for (int i = 0; i < 3; ++i)
            kaede(m, c, 1);
        return c;
    }
    default:
        return -1;
    }
}

StofMolekyle MolekyleAf(const Stofpost& stof) {
    StofMolekyle ud;
    Molekyle& m = ud.molekyle;
    const int l = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    ud.positionsatom.assign(static_cast<std::size_t>(l) + 1, -1);
    for (int k = 1; k <= l; ++k) {
        G grundstof = G::C;
        if (k == 1 && stof.Stoftype == Klasse::Ether)
            grundstof = G::O;
        if (k == 1 && stof.Stoftype == Klasse::Amin)
            grundstof = G::N;
        ud.positionsatom[static_cast<std::size_t>(k)] = m.atom(grundstof);
    }
    const auto at = [&](int k) { return ud.positionsatom[static_cast<std::size_t>(k)]; };
    const bool benzen = stof.Stoftype == Klasse::Benzen;
    for (int k = 1; k < l; ++k) {
        int orden = benzen && k % 2 == 1 ? 2 : 1;
        if (stof.Binding != 0 && k == g)
            orden = stof.Binding;
        if (stof.Stoftype == Klasse::Ester && k == g - 1) {
            const int o = m.atom(G::O);
            m.bind(at(k), o);
            m.bind(o, at(k + 1));
        } else {
            m.bind(at(k), at(k + 1), orden);
        }
    }
    if (stof.Stoftype == Klasse::Cycloalkan || benzen)
        m.bind(at(l), at(1), 1);
    switch (stof.Stoftype) {
    case Klasse::Aldehyd:
        m.bind(at(1), m.atom(G::O), 2);
        break;
    case Klasse::Carboxylsyre:
        m.bind(at(1), m.atom(G::O), 2);
        m.bind(at(1), m.atom(G::O));
        break;
    case Klasse::Keton:
    case Klasse::Ester:
        m.bind(at(g), m.atom(G::O), 2);
        break;
    default:
        break;
    }
    for (int k = 1; k <= l; ++k)
        for (int p = 1; p <= 4; ++p)
            HaengGruppePaa(m, at(k), stof.Pladser[k][p]);
    return ud;
}

} // namespace vexa::molekyle
