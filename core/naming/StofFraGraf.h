// From a molecule to the compound record that holds it: the class by its
// functional group, the parent chain chosen as the program chooses it (the
// longest chain through the functional group or multiple bond, then the one
// with the most side groups, then the lowest locants), and every side group as
// one of the program's kinds. What a record cannot hold is refused.
#pragma once

#include "Molekylegraf.h"

#include "state/Stofpost.h"
#include "state/Tekst.h"

#include <string_view>

namespace vexa {

struct Grafomsaetning {
    bool ok = false;
    /// The record, with its chain already the parent chain: nothing for the
    /// name builder to re-route (`Startforlaengelse`, `Slutforlaengelse` -1).
    Stofpost stof;
    /// The name the name builder gives it.
    NavneTekst navn;
    /// On a refusal: the character of the name to point at, and why, in Danish.
    int kilde = 1;
    NavneTekst grund;
};

/// Where the name builder would name several records of the molecule
/// differently (a ring's numbering can depend on where the record's ring
/// begins), the one named `foretrukket` is taken when there is one: the name
/// as the student wrote it.
Grafomsaetning StofFraGraf(const Molekylegraf& g, std::string_view foretrukket = {});

} // namespace vexa
