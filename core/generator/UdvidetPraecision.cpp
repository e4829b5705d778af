#include "UdvidetPraecision.h"

#include <bit>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <limits>

namespace vexa {

#if defined(__x86_64__) || defined(__i386__)
// The x87 format is the one the score is defined in.
static_assert(LDBL_MANT_DIG == 64, "long double on x86 is the x87 extended format");
#endif

bool LongDoubleErUdvidet() {
    return LDBL_MANT_DIG == 64;
}

namespace {

using U128 = unsigned __int128;

/// A nonzero value is (negativ ? -1 : 1) * m * 2^e with the top bit of m set,
/// exactly the extended format's 64-bit significand; zero has m == 0.
struct Udvidet {
    bool negativ = false;
    std::uint64_t m = 0;
    int e = 0;
};

int bitbredde(U128 x) {
    const auto hoej = static_cast<std::uint64_t>(x >> 64);
    if (hoej != 0)
        return 128 - std::countl_zero(hoej);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

/// Rounds negativ * (p + a fraction below one unit that is nonzero when
/// `rest`) * 2^e to a 64-bit significand, nearest, ties to even. The fraction
/// only matters when p is shifted: callers make p wide enough.
Udvidet normaliser(bool negativ, U128 p, int e, bool rest) {
    Udvidet u;
    u.negativ = negativ;
    if (p == 0) {
        assert(!rest);
        return u;
    }
    const int bredde = bitbredde(p);
    if (bredde <= 64) {
        assert(!rest);
        u.m = static_cast<std::uint64_t>(p << (64 - bredde));
        u.e = e - (64 - bredde);
        return u;
    }
    const int skift = bredde - 64;
    U128 q = p >> skift;
    const U128 fald = p & ((U128{1} << skift) - 1);
    const U128 halv = U128{1} << (skift - 1);
    if (fald > halv || (fald == halv && (rest || (q & 1) != 0)))
        ++q;
    if (q >> 64 != 0) { // rounded up to the next power of two
        q >>= 1;
        u.e = e + skift + 1;
    } else {
        u.e = e + skift;
    }
    u.m = static_cast<std::uint64_t>(q);
    return u;
}

std::uint64_t absolut(std::int32_t x) {
    return x < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(x))
                 : static_cast<std::uint64_t>(x);
}

Udvidet divider(std::int32_t taeller, std::int32_t naevner) {
    assert(taeller > 0 && naevner > 0);
    // taeller * 2^96 stays below 2^127, and the quotient keeps at least 66
    // bits, so the rounding bits and the remainder decide the rounding.
    constexpr int skala = 96;
    const U128 t = U128{absolut(taeller)} << skala;
    const U128 d = absolut(naevner);
    return normaliser(false, t / d, -skala, t % d != 0);
}

Udvidet gang(const Udvidet& x, std::int32_t y) {
    const U128 p = U128{x.m} * absolut(y);
    return normaliser(x.negativ != (y < 0), p, x.e, false);
}

std::int64_t afrund(const Udvidet& x) {
    if (x.m == 0)
        return 0;
    std::uint64_t q = 0;
    if (x.e >= -1) {
        // 2^62 or more: far beyond any score, and beyond what the caller takes.
        assert(false);
        q = std::numeric_limits<std::int64_t>::max();
    } else if (x.e < -64) {
        q = 0; // below a half
    } else if (x.e == -64) {
        q = x.m > (std::uint64_t{1} << 63) ? 1 : 0; // exactly a half goes to 0
    } else {
        const int skift = -x.e;
        q = x.m >> skift;
        const std::uint64_t fald = x.m & ((std::uint64_t{1} << skift) - 1);
        const std::uint64_t halv = std::uint64_t{1} << (skift - 1);
        if (fald > halv || (fald == halv && (q & 1) != 0))
            ++q;
    }
    const auto v = static_cast<std::int64_t>(q);
    return x.negativ ? -v : v;
}

} // namespace

std::int64_t UdvidetSkaleretEmuleret(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                                     std::int32_t f) {
    return afrund(gang(gang(divider(taeller, naevner), a), f));
}

#if LDBL_MANT_DIG == 64
std::int64_t UdvidetSkaleretLongDouble(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                                       std::int32_t f) {
    static_assert(std::numeric_limits<long double>::digits == 64);
    const long double q = static_cast<long double>(taeller) / static_cast<long double>(naevner);
    const long double p = q * static_cast<long double>(a);
    const long double v = p * static_cast<long double>(f);
    // The default rounding mode, which the program never changes: nearest,
    // ties to even.
    return std::llrint(v);
}
#else
std::int64_t UdvidetSkaleretLongDouble(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                                       std::int32_t f) {
    // long double is another format here; only the emulation gives the
    // defined result.
    return UdvidetSkaleretEmuleret(taeller, naevner, a, f);
}
#endif

std::int64_t UdvidetSkaleret(std::int32_t taeller, std::int32_t naevner, std::int32_t a,
                             std::int32_t f) {
#if LDBL_MANT_DIG == 64
    return UdvidetSkaleretLongDouble(taeller, naevner, a, f);
#else
    return UdvidetSkaleretEmuleret(taeller, naevner, a, f);
#endif
}

} // namespace vexa
