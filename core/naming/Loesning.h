// "Sådan findes navnet": the compound's name worked out step by step, from
// the name builder's own decisions (parent chain, functional group,
// numbering and its reason, side groups with their locants, the prefixes in
// order, the name part by part). The steps point at atoms of the molecule of
// the chain as named (`graf`); a front end maps them to its picture.
#pragma once

#include "StofGraf.h"

#include "state/Stofpost.h"
#include "state/Tekst.h"

#include <utility>
#include <vector>

namespace vexa {

struct Loesningstrin {
    enum class Art { Kaede, Gruppe, Nummerering, Sidegrupper, Forstavelser, Navn };
    struct Sidegruppe {
        NavneTekst navn;
        int stedtal = 0; // 0 for an ether's or amine's alkyl group
        std::vector<int> atomer;
    };
    struct Del {
        NavneTekst tekst;
        std::vector<int> atomer;
    };
    Art art = Art::Kaede;
    NavneTekst tekst;
    std::vector<int> atomer;
    /// The numbering step: (atom, number) of each numbered chain atom.
    std::vector<std::pair<int, int>> numre;
    /// The side-group step: each group with its locant.
    std::vector<Sidegruppe> grupper;
    /// The name step: the name's parts in order, each with its atoms.
    std::vector<Del> dele;
};

struct Loesning {
    /// The molecule of the compound as named; the steps' atoms are its atoms.
    Stofgraf graf;
    /// The record of the chain as named, which `graf` is the molecule of.
    Stofpost kaede;
    std::vector<Loesningstrin> trin;
    NavneTekst navn;
};

/// The worked solution of the compound `stof` as generated (drawn), for a
/// picture that draws the atoms `hovedlinje` of `GrafFraStof(stof)` on its
/// main line, the chain the eye reads straight across. The first step says
/// that the parent chain runs through a branch exactly when, laid on the
/// picture, it leaves that line.
Loesning LavLoesning(const Stofpost& stof, const std::vector<bool>& hovedlinje);

/// The same for a picture whose main line is the record's own chain.
Loesning LavLoesning(const Stofpost& stof);

/// Short names of the steps, as the tool writes them.
const char* Trinnavn(Loesningstrin::Art art);

} // namespace vexa
