// A molecule as a graph of heavy atoms and bonds, built either from a compound
// record as the generator left it or by reading the name parts back; two
// molecules are the same when their canonical forms are equal. This is how the
// tests show that a name denotes the molecule that was drawn.
#pragma once

#include "state/Navnedele.h"
#include "state/Stofpost.h"

#include <string>
#include <vector>

namespace vexa::test {

struct Molekyle {
    struct Binding {
        int a, b, orden; // orden 4: aromatic
    };
    std::vector<std::string> atomer;
    std::vector<Binding> bindinger;

    int atom(std::string grundstof);
    void bind(int a, int b, int orden = 1);
};

/// The molecule of a record as the generator left it (the drawn compound).
Molekyle FraStof(const Stofpost& stof);

/// The molecule a set of name parts denotes; `fejl` says why when the parts
/// do not form a readable name (then the result is empty).
Molekyle FraNavn(const Navnedele& navn, std::string& fejl);

/// A text that is equal for two molecules exactly when they are the same
/// (trees and molecules with one ring).
std::string KanoniskForm(const Molekyle& m);

} // namespace vexa::test

namespace vexa::test {
/// The record in one line, for failure messages.
std::string Beskriv(const Stofpost& stof);
} // namespace vexa::test
