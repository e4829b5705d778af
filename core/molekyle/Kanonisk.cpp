/*
 * Turns a molecule into a text ordered by its atoms' surroundings rather than by the order they
 * were entered in. A copy is normalised, its atoms are ranked by local features, and the ranks are
 * refined by those of the neighbours until no class splits. Ties left over are broken one at a
 * time, by input order, with a new refinement after each, until every atom has a rank of its own.
 * KanoniskForm then writes atoms and bonds by rank, and needs the ranks to be a full numbering
 * without gaps.
 */
#include "Kanonisk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace vexa::molekyle {

namespace {

using Naboliste = std::vector<std::vector<int>>;

// Tries the bond both ways round and returns the first match. The callers ask only about atoms
// already known to be neighbours, so they use the result as an index without testing for -1.
int bindingIndeks(const Molekyle& m, int a, int b) {
    for (std::size_t i = 0; i < m.bindinger.size(); ++i) {
        const auto& x = m.bindinger[i];
        if ((x.a == a && x.b == b) || (x.a == b && x.b == a))
            return static_cast<int>(i);
    }
    return -1;
}

// Every six-ring of carbons whose bonds alternate single and double (or are
// aromatic already) becomes aromatic. Rings are found as paths of six atoms
// that close, from the lowest atom of the ring, so each is seen twice (once
// each way round) at most.
void gjoerAromatisk(Molekyle& m, const Naboliste& naboer) {
    const int n = m.antal();
    std::vector<int> sti;
    std::vector<std::vector<int>> ringe;
    std::function<void(int)> gaa = [&](int a) {
        // With six atoms on the path, `a` is the last of them, and the path is a ring only if `a`
        // is also bound to the first.
        if (sti.size() == 6) {
            if (std::find(naboer[static_cast<std::size_t>(a)].begin(),
                          naboer[static_cast<std::size_t>(a)].end(),
                          sti.front()) != naboer[static_cast<std::size_t>(a)].end())
                ringe.push_back(sti);
            return;
        }
        for (const int b : naboer[static_cast<std::size_t>(a)]) {
            // Going only to atoms above the first one ties a ring to its lowest atom; otherwise it
            // would be found from each of its six atoms.
            if (b <= sti.front() ||
                m.atomer[static_cast<std::size_t>(b)].grundstof != Grundstof::C ||
                std::find(sti.begin(), sti.end(), b) != sti.end())
                continue;
            sti.push_back(b);
            gaa(b);
            sti.pop_back();
        }
    };
    for (int start = 0; start < n; ++start) {
        if (m.atomer[static_cast<std::size_t>(start)].grundstof != Grundstof::C)
            continue;
        sti.assign(1, start);
        gaa(start);
    }
    // Nothing is marked until every ring has been judged. In naphthalene drawn with the shared
    // bond double, both rings alternate; marking the first at once would leave the second with a
    // mixture that passes neither test.
    std::vector<int> aromatiske;
    for (const auto& ring : ringe) {
        std::vector<int> bindinger;
        for (std::size_t i = 0; i < ring.size(); ++i)
            bindinger.push_back(bindingIndeks(m, ring[i], ring[(i + 1) % ring.size()]));
        const auto orden = [&](std::size_t i) {
            return m.bindinger[static_cast<std::size_t>(bindinger[i])].orden;
        };
        bool alleAromatiske = true, skiftevis = true;
        for (std::size_t i = 0; i < 6; ++i) {
            alleAromatiske = alleAromatiske && orden(i) == Aromatisk;
            // The last bond is held against the first as well, so the alternation must go all the
            // way round.
            skiftevis =
                skiftevis && (orden(i) == 1 || orden(i) == 2) && orden(i) != orden((i + 1) % 6);
        }
        if (alleAromatiske || skiftevis)
            aromatiske.insert(aromatiske.end(), bindinger.begin(), bindinger.end());
    }
    for (const int i : aromatiske)
        m.bindinger[static_cast<std::size_t>(i)].orden = Aromatisk;
}

// N(=O)=O, as some programs write a nitro group, becomes [N+](=O)[O-].
void ladNitro(Molekyle& m, const Naboliste& naboer) {
    for (int a = 0; a < m.antal(); ++a) {
        if (m.atomer[static_cast<std::size_t>(a)].grundstof != Grundstof::N ||
            m.atomer[static_cast<std::size_t>(a)].ladning != 0)
            continue;
        std::vector<int> oxo;
        for (const int b : naboer[static_cast<std::size_t>(a)]) {
            const int i = bindingIndeks(m, a, b);
            // The oxygen must be uncharged, doubly bound and have no other neighbour.
            if (m.atomer[static_cast<std::size_t>(b)].grundstof == Grundstof::O &&
                m.atomer[static_cast<std::size_t>(b)].ladning == 0 &&
                m.bindinger[static_cast<std::size_t>(i)].orden == 2 &&
                naboer[static_cast<std::size_t>(b)].size() == 1)
                oxo.push_back(i);
        }
        if (oxo.size() != 2)
            continue;
        // The second =O becomes the O-. With one carbon beside them, the nitrogen goes from five
        // bonds on a valence of 3 to four on a valence of 4, so Brint gives 0 instead of a
        // negative number.
        auto& enkelt = m.bindinger[static_cast<std::size_t>(oxo[1])];
        enkelt.orden = 1;
        m.atomer[static_cast<std::size_t>(a)].ladning = 1;
        m.atomer[static_cast<std::size_t>(enkelt.a == a ? enkelt.b : enkelt.a)].ladning = -1;
    }
}

// Dense ranks 0.. of the atoms by their keys.
template <class Noegle>
int rangerEfter(const std::vector<Noegle>& noegler, std::vector<int>& rang) {
    // Keys 7, 3, 7 give the ranks 1, 0, 1 and the return value 2. `rang` must already have the
    // length of `noegler`; its old values are overwritten.
    std::vector<int> orden(noegler.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        orden[i] = static_cast<int>(i);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        return noegler[static_cast<std::size_t>(a)] < noegler[static_cast<std::size_t>(b)];
    });
    int klasser = 0;
    for (std::size_t i = 0; i < orden.size(); ++i) {
        if (i > 0 && noegler[static_cast<std::size_t>(orden[i - 1])] <
                         noegler[static_cast<std::size_t>(orden[i])])
            ++klasser;
        rang[static_cast<std::size_t>(orden[i])] = klasser;
    }
    return orden.empty() ? 0 : klasser + 1;
}

// Refines the ranks by the neighbours' ranks and bond orders until no class
// splits any further; returns the number of classes.
int forfin(const Naboliste& naboer, const std::vector<std::vector<int>>& ordener,
           std::vector<int>& rang) {
    int klasser = static_cast<int>(std::set<int>(rang.begin(), rang.end()).size());
    for (;;) {
        std::vector<std::vector<int>> noegler(rang.size());
        for (std::size_t i = 0; i < rang.size(); ++i) {
            std::vector<int> omkring;
            // Bond order and neighbour's rank are packed into one number: a double bond to rank 3
            // gives 200003, a single one 100003. The two parts stay apart as long as the ranks are
            // below 100000.
            for (std::size_t j = 0; j < naboer[i].size(); ++j)
                omkring.push_back(ordener[i][j] * 100000 +
                                  rang[static_cast<std::size_t>(naboer[i][j])]);
            // Sorted so that the order in which the bonds were entered does not show in the key.
            std::sort(omkring.begin(), omkring.end());
            // The old rank leads the key, so a class can split but not merge or change places with
            // another. The number of classes can only grow, at most to the number of atoms, and an
            // unchanged number means that nothing split.
            noegler[i].push_back(rang[i]);
            noegler[i].insert(noegler[i].end(), omkring.begin(), omkring.end());
        }
        const int nye = rangerEfter(noegler, rang);
        if (nye == klasser)
            return klasser;
        klasser = nye;
    }
}

} // namespace

Molekyle Normaliseret(const Molekyle& m) {
    Molekyle ud = m;
    // One neighbour list serves both steps, since they change bond orders and charges but not
    // which atoms are bound.
    const auto naboer = Naboer(ud);
    gjoerAromatisk(ud, naboer);
    ladNitro(ud, naboer);
    return ud;
}

std::vector<int> KanoniskOrden(const Molekyle& m) {
    const auto naboer = Naboer(m);
    const std::size_t n = m.atomer.size();
    std::vector<std::vector<int>> ordener(n);
    // Kept parallel to `naboer`: ordener[i][j] is the order of the bond to naboer[i][j], and
    // forfin reads the two side by side.
    for (std::size_t i = 0; i < n; ++i)
        for (const int j : naboer[i])
            ordener[i].push_back(
                m.bindinger[static_cast<std::size_t>(bindingIndeks(m, static_cast<int>(i), j))]
                    .orden);
    std::vector<std::vector<int>> start(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = m.atomer[i];
        auto ord = ordener[i];
        std::sort(ord.begin(), ord.end());
        // The first key holds nothing that depends on the atom's index: element, charge, number of
        // neighbours, hydrogens, then the sorted bond orders.
        start[i] = {static_cast<int>(a.grundstof), a.ladning, static_cast<int>(naboer[i].size()),
                    Brint(m, static_cast<int>(i))};
        start[i].insert(start[i].end(), ord.begin(), ord.end());
    }
    std::vector<int> rang(n);
    rangerEfter(start, rang);
    int klasser = forfin(naboer, ordener, rang);
    // Fewer classes than atoms means that a tied class exists, and each round splits it, so the
    // loop ends after fewer than n rounds.
    while (klasser < static_cast<int>(n)) {
        // The lowest tied class; its first atom goes before the others.
        std::map<int, int> stoerrelse;
        for (const int r : rang)
            ++stoerrelse[r];
        int bundet = -1;
        for (const auto& [r, s] : stoerrelse)
            if (s > 1) {
                bundet = r;
                break;
            }
        std::vector<int> noegle(n);
        bool valgt = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Doubling makes room between the classes. Ranks 0, 1, 1, 2 with class 1 tied give the
            // keys 0, 2, 3, 5 and so the ranks 0, 1, 2, 3.
            noegle[i] = 2 * rang[i];
            if (rang[i] == bundet) {
                noegle[i] += valgt ? 1 : 0;
                valgt = true;
            } else if (rang[i] > bundet) {
                noegle[i] += 1;
            }
        }
        rangerEfter(noegle, rang);
        // One choice often settles more: in butane, putting one end first also tells the two
        // middle carbons apart.
        klasser = forfin(naboer, ordener, rang);
    }
    return rang;
}

std::string KanoniskForm(const Molekyle& m) {
    const Molekyle norm = Normaliseret(m);
    const auto rang = KanoniskOrden(norm);
    const std::size_t n = norm.atomer.size();
    std::vector<int> atomPaa(n);
    // Turns the ranks round, so that atomPaa[k] is the atom at place k.
    for (std::size_t i = 0; i < n; ++i)
        atomPaa[static_cast<std::size_t>(rang[i])] = static_cast<int>(i);
    std::string ud;
    // Ethanol comes out as "CH3 CH2 OH1 | 0-1:1 1-2:1". The hydrogens are written even when there
    // are none, a charge only when there is one: a nitro group's nitrogen reads "N+1H0".
    for (std::size_t k = 0; k < n; ++k) {
        const auto& a = norm.atomer[static_cast<std::size_t>(atomPaa[k])];
        ud += Symbol(a.grundstof);
        if (a.ladning != 0) {
            ud.push_back(a.ladning > 0 ? '+' : '-');
            ud.append(std::to_string(std::abs(a.ladning)));
        }
        ud.push_back('H');
        ud.append(std::to_string(Brint(norm, atomPaa[k])));
        ud.push_back(' ');
    }
    std::vector<std::array<int, 3>> bindinger;
    for (const auto& b : norm.bindinger) {
        const int x = rang[static_cast<std::size_t>(b.a)], y = rang[static_cast<std::size_t>(b.b)];
        // With the lower rank first and the list sorted, neither a bond's direction nor its place
        // in the input shows.
        bindinger.push_back({std::min(x, y), std::max(x, y), b.orden});
    }
    std::sort(bindinger.begin(), bindinger.end());
    ud += '|';
    for (const auto& b : bindinger) {
        ud.push_back(' ');
        ud.append(std::to_string(b[0]));
        ud.push_back('-');
        ud.append(std::to_string(b[1]));
        ud.push_back(':');
        ud.append(std::to_string(b[2]));
    }
    return ud;
}

} // namespace vexa::molekyle
