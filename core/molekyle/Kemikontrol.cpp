/*
 * Finds the first reason why a molecule cannot be judged. It tests that there are atoms and that
 * they hang together, then takes them in order, charge before valence. The tests after the first
 * work on a normalised copy; normalising keeps the order of the atoms, so the numbers in the
 * sentences fit the molecule handed in.
 */
#include "Kemikontrol.h"

#include "Kanonisk.h"
#include "state/Windows1252.h"

namespace vexa::molekyle {

namespace {

std::string atomnavn(const Molekyle& m, int a) {
    return std::string(Symbol(m.atomer[static_cast<std::size_t>(a)].grundstof)) + "-atom nr. " +
           std::to_string(a + 1);
}

/// A nitro group's nitrogen N+ with one O- and one =O, each bound to it alone.
bool nitroNitrogen(const Molekyle& m, const std::vector<std::vector<int>>& naboer, int n) {
    const Atom& atom = m.atomer[static_cast<std::size_t>(n)];
    if (atom.grundstof != Grundstof::N || atom.ladning != 1)
        return false;
    int negative = 0, dobbelte = 0;
    for (const Binding& b : m.bindinger) {
        if (b.a != n && b.b != n)
            continue;
        const int o = b.a == n ? b.b : b.a;
        const Atom& ilt = m.atomer[static_cast<std::size_t>(o)];
        if (ilt.grundstof != Grundstof::O || naboer[static_cast<std::size_t>(o)].size() != 1)
            continue;
        if (ilt.ladning == -1 && b.orden == 1)
            ++negative;
        else if (ilt.ladning == 0 && b.orden == 2)
            ++dobbelte;
    }
    // Exactly one of each: a second O- or a second =O also makes the answer false.
    return negative == 1 && dobbelte == 1;
}

} // namespace

std::string Kemifejl(const Molekyle& m0) {
    // Asked first, since Sammenhaengende is false for no atoms too and the answer would then speak
    // of several pieces.
    if (m0.atomer.empty())
        return fraUtf8("Der er ingen atomer at bedømme");
    // Read as the comparison reads it: a nitro group written N(=O)=O gets
    // its charges here, rather than being told it has five bonds.
    const Molekyle m = Normaliseret(m0);
    if (!Sammenhaengende(m))
        return fraUtf8("Molekylet hænger ikke sammen: det er flere stykker");
    const auto naboer = Naboer(m);
    for (int a = 0; a < m.antal(); ++a) {
        const Atom& atom = m.atomer[static_cast<std::size_t>(a)];
        if (atom.ladning != 0) {
            // A charged oxygen is judged through its nitrogen. That it has one neighbour is tested
            // before front() is called, which needs an element to be there.
            const bool iNitro =
                atom.grundstof == Grundstof::N
                    ? nitroNitrogen(m, naboer, a)
                    : atom.grundstof == Grundstof::O && atom.ladning == -1 &&
                          naboer[static_cast<std::size_t>(a)].size() == 1 &&
                          nitroNitrogen(m, naboer, naboer[static_cast<std::size_t>(a)].front());
            if (!iNitro)
                return fraUtf8(atomnavn(m, a) +
                               " har en ladning; kun en nitrogruppes atomer må have ladning");
        }
        // Valence left over counts as hydrogens and is no error; a carbon with five single bonds
        // gives -1.
        if (Brint(m, a) < 0)
            return fraUtf8(atomnavn(m, a) + " har flere bindinger, end det kan have");
    }
    return {};
}

} // namespace vexa::molekyle
