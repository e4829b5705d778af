// The score value's arithmetic: (taeller / naevner) * a * f in extended
// precision (64-bit significand, each operation rounded to nearest, ties to
// even), the result rounded to the nearest integer, ties to even.
//
// The score is defined by this exact sequence of roundings: 30/300 is not
// exact in binary, and some products that would be exactly x.5 come out just
// above it, so double precision or exact fractions give other points.
#pragma once

#include <cstdint>

namespace vexa {

/// Evaluated with `long double` where that is the 64-bit-significand format.
/// Only available there; `UdvidetSkaleret` picks the right one.
std::int64_t UdvidetSkaleretLongDouble(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                                       std::int32_t f);
/// The same evaluation emulated with exact integer arithmetic, for platforms
/// whose `long double` is another format. `taeller` and `naevner` must be
/// positive, and the result must lie below 2^62 in magnitude.
std::int64_t UdvidetSkaleretEmuleret(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                                     std::int32_t f);
/// True where `UdvidetSkaleretLongDouble` can be used.
bool LongDoubleErUdvidet();
/// The platform's way of computing it.
std::int64_t UdvidetSkaleret(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                             std::int32_t f);

} // namespace vexa
