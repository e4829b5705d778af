// The skeletal formula's main line: the zigzag the student reads straight
// across. The layout continues the zigzag at a chain end with the first
// group there, and that group's own zigzag with it, so the line can run on
// into a group that the record holds as a side group.
#pragma once

#include "Stregformel.h"

#include "state/Stofpost.h"

#include <vector>

namespace vexa::tegning {

/// For each atom of `f`: whether it lies on the main line, the main chain
/// and the atoms that go on in its zigzag (or straight on, beside a triple
/// bond) from either end.
std::vector<bool> Streglinje(const Stregformel& f);

/// For each atom of `GrafFraStof(genereret)`: whether its skeletal formula
/// `f` draws it on the main line.
std::vector<bool> StreglinjeIStoffet(const Stofpost& genereret, const Stregformel& f);

} // namespace vexa::tegning
