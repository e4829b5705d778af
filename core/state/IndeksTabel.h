// An array indexed from `Lav` to `Hoej` inclusive, as the tables and records of
// the program are numbered (positions 1..16, places 1..4, codes 0..15).
// Indexing outside the range is a programming error: debug builds assert.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace vexa {

template <class T, int Lav, int Hoej> class IndeksTabel {
    static_assert(Lav <= Hoej);

  public:
    static constexpr int lav = Lav;
    static constexpr int hoej = Hoej;

    constexpr IndeksTabel() = default;
    template <class... V>
        requires(sizeof...(V) == Hoej - Lav + 1)
    constexpr IndeksTabel(V... vaerdier) : data_{static_cast<T>(vaerdier)...} {}

    constexpr T& operator[](int i) {
        assert(i >= Lav && i <= Hoej);
        return data_[static_cast<std::size_t>(i - Lav)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= Lav && i <= Hoej);
        return data_[static_cast<std::size_t>(i - Lav)];
    }
    static constexpr bool indenfor(int i) { return i >= Lav && i <= Hoej; }

    constexpr void fyld(const T& v) { data_.fill(v); }
    constexpr auto begin() { return data_.begin(); }
    constexpr auto end() { return data_.end(); }
    constexpr auto begin() const { return data_.begin(); }
    constexpr auto end() const { return data_.end(); }

    friend constexpr bool operator==(const IndeksTabel&, const IndeksTabel&) = default;

  private:
    std::array<T, static_cast<std::size_t>(Hoej - Lav + 1)> data_{};
};

} // namespace vexa
