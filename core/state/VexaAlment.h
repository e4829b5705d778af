// The shared state of the program: options, training, task, compound, name
// parts, top-ten settings and table, the answer alphabet and the one random
// source. The program holds exactly one instance; every procedure of the core
// takes it by reference, so tests build their own.
#pragma once

#include "Formelart.h"
#include "IndeksTabel.h"
#include "Navnedele.h"
#include "Opgaveart.h"
#include "Stofpost.h"
#include "Tekst.h"
#include "ToptiRaekke.h"
#include "Vokabular.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace vexa {

struct VexaAlment {
    // Options.
    /// 0..11: that class and every class above it; 17..28: only class StofValg - 17.
    std::uint8_t StofValg = 0;
    /// 1 easiest, 2 middle, 4 hardest.
    std::uint8_t Niveau = 0;
    IndeksTabel<bool, 1, 13> TilladteSidegrupper{};
    std::int32_t Tidsgraense = 0;
    /// The formula the compounds are shown as.
    Formelart Formel = Formelart::Struktur;
    /// Whether the tasks ask for the name, for the drawing, or each in turn.
    Opgaveart Opgave = Opgaveart::Navngiv;

    // Training.
    std::int32_t RestTid = 0;
    std::int32_t TotalScore = 0;
    std::int32_t MuligTotal = 0;
    std::int32_t MuligScore = 0;

    // Task.
    std::uint8_t Forsoeg = 0;
    bool Rigtigt = false;
    bool Indsaet = false;
    NavneTekst StofNavn;
    NavneTekst Svar;
    std::int32_t FejlPos = 0;

    // The current compound and its name.
    Stofpost Stof;
    Navnedele Navn;

    // Top-ten files and table.
    Tekst<100> Startbibliotek;
    Tekst<100> Scorefilnavn;
    ToptiTabel Topti{};
    /// A name entered the list after it was last saved or opened: leaving
    /// the program would lose it.
    bool ToptiAendret = false;

    /// The characters that may occur in an answer.
    Tegnmaengde TilladteTegn;

    /// The one random source of the training; seeded by the start step.
    std::mt19937 Tilfaeldighed;
    /// The exercise sheets' numbers are drawn from a source of their own,
    /// seeded with the training's, so that a training replays the same from
    /// its seed whether or not a sheet is printed in the middle of it.
    std::mt19937 Arktilfaeldighed;

    /// A uniformly distributed integer in 0..n-1 (n >= 1).
    int Tilfaeldig(int n);
};

/// The start step, seeding the random source from the clock and taking the
/// current directory as start directory.
void StartTrin(VexaAlment& s);
/// The start step with a fixed seed and start directory (Windows-1252), for
/// tests and reproducible tool runs.
void StartTrin(VexaAlment& s, std::uint32_t seed, std::string_view startbibliotek);

} // namespace vexa
