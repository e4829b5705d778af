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
    /// The points won and possible over all the student's trainings: her
    /// average is the one over the other, so each training weighs by its
    /// possible points and a training cut short after one task counts for
    /// as little as it holds.
    long long point = 0;
    long long muligePoint = 0;
    Udvikling udvikling;

    bool harGennemsnit() const { return muligePoint > 0; }
    /// The average as the report writes it, "59.0" (empty without one).
    std::string gennemsnit() const;
};

/// How the report weighs the students' trainings, in its own words.
NavneTekst GennemsnitForklaring();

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
