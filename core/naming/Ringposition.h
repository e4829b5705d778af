// Walking round a ring of l carbons numbered 1..l: past l comes 1 again, and
// before 1 comes l.
#pragma once

namespace vexa {

/// The position reached from `fra` (1..l) after `trin` steps, forwards for a
/// positive count and backwards for a negative one.
constexpr int Ringposition(int fra, int trin, int l) {
    return ((fra - 1 + trin) % l + l) % l + 1;
}

/// How many steps forwards lead from `fra` to `til` (0..l - 1).
constexpr int Ringafstand(int fra, int til, int l) {
    return ((til - fra) % l + l) % l;
}

} // namespace vexa
