// The teacher's picture of a class, from the students' exported histories:
// per student the trainings and the average percentage, for the class the
// classes of compounds named rightly at the first try least often and the
// hints earned most often.
#pragma once

#include "Udvikling.h"

#include <string>
#include <vector>

namespace vexa::historik {

struct Elevhistorik {
    /// The student's name as the report writes it (Windows-1252): the file's
    /// name without its folder and extension.
    NavneTekst navn;
    std::vector<Traeningspost> traeninger;
};

struct Elevlinje {
    NavneTekst navn;
    int traeninger = 0;
    /// The mean of the percentages of the trainings that could score.
    double gennemsnit = 0;
    Udvikling udvikling;
};

struct Holdrapport {
    std::vector<Elevlinje> elever;
    /// All the class's trainings taken together.
    Udvikling hold;
    /// `hold.klasser`, the lowest rate first (equal rates in class order).
    std::vector<Rate> svagesteKlasser;
};

Holdrapport LavHoldrapport(const std::vector<Elevhistorik>& elever);

/// The rates with the lowest first, equal rates in their given order.
std::vector<Rate> SvagesteFoerst(std::vector<Rate> rater);

} // namespace vexa::historik
