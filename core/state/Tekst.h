// Fixed-capacity Windows-1252 text.
//
// Every text of the program is a byte string in Windows-1252 with a maximum
// number of characters. Assigning or appending past the capacity keeps the
// first characters and drops the rest, silently. Positions count characters
// from 1, as the naming and evaluation rules do; a position outside the text
// holds no character, which `tegn` reports as 0 (NUL never occurs in a text
// the program makes, so 0 is distinguishable from every real character).
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace vexa {

template <std::size_t N> class Tekst {
  public:
    static constexpr std::size_t kapacitet = N;

    constexpr Tekst() = default;
    constexpr Tekst(std::string_view bytes) { tildel(bytes); }
    constexpr Tekst(const char* bytes) { tildel(std::string_view(bytes)); }
    template <std::size_t M> constexpr Tekst(const Tekst<M>& andet) { tildel(andet.bytes()); }

    template <std::size_t M> constexpr Tekst& operator=(const Tekst<M>& andet) {
        tildel(andet.bytes());
        return *this;
    }
    constexpr Tekst& operator=(std::string_view bytes) {
        tildel(bytes);
        return *this;
    }
    constexpr Tekst& operator=(const char* bytes) {
        tildel(std::string_view(bytes));
        return *this;
    }

    /// Number of characters.
    constexpr int laengde() const { return static_cast<int>(laengde_); }
    constexpr bool tom() const { return laengde_ == 0; }

    /// The character at 1-based position `pos`, or 0 when `pos` lies outside the text.
    constexpr unsigned char tegn(int pos) const {
        if (pos < 1 || pos > static_cast<int>(laengde_))
            return 0;
        return static_cast<unsigned char>(data_[static_cast<std::size_t>(pos - 1)]);
    }

    /// Overwrites the character at `pos`; a position outside the text is ignored.
    constexpr void saetTegn(int pos, unsigned char c) {
        if (pos >= 1 && pos <= static_cast<int>(laengde_))
            data_[static_cast<std::size_t>(pos - 1)] = static_cast<char>(c);
    }

    constexpr std::string_view bytes() const { return std::string_view(data_.data(), laengde_); }
    std::string str() const { return std::string(bytes()); }

    constexpr Tekst& operator+=(std::string_view bytes) {
        const std::size_t plads = N - laengde_;
        const std::size_t n = std::min(plads, bytes.size());
        for (std::size_t i = 0; i < n; ++i)
            data_[laengde_ + i] = bytes[i];
        laengde_ += n;
        return *this;
    }
    template <std::size_t M> constexpr Tekst& operator+=(const Tekst<M>& andet) {
        return *this += andet.bytes();
    }
    constexpr Tekst& operator+=(const char* bytes) { return *this += std::string_view(bytes); }
    constexpr Tekst& operator+=(char c) { return *this += std::string_view(&c, 1); }

    /// Up to `antal` characters from position `pos` (Pascal's Copy): empty when
    /// `pos` lies beyond the end, shortened when the text ends first.
    constexpr Tekst kopi(int pos, int antal) const {
        Tekst ud;
        if (pos < 1)
            pos = 1;
        if (antal <= 0 || pos > static_cast<int>(laengde_))
            return ud;
        const int rest = static_cast<int>(laengde_) - pos + 1;
        ud.tildel(bytes().substr(static_cast<std::size_t>(pos - 1),
                                 static_cast<std::size_t>(std::min(antal, rest))));
        return ud;
    }

    /// 1-based position of the first occurrence of `del`, 0 when it does not
    /// occur. An empty text never occurs.
    constexpr int find(std::string_view del) const {
        if (del.empty())
            return 0;
        const auto i = bytes().find(del);
        return i == std::string_view::npos ? 0 : static_cast<int>(i) + 1;
    }
    template <std::size_t M> constexpr int find(const Tekst<M>& del) const {
        return find(del.bytes());
    }

    /// Removes up to `antal` characters from position `pos` (Pascal's Delete).
    constexpr void slet(int pos, int antal) {
        if (pos < 1 || pos > static_cast<int>(laengde_) || antal <= 0)
            return;
        const std::size_t start = static_cast<std::size_t>(pos - 1);
        const std::size_t n = std::min(static_cast<std::size_t>(antal), laengde_ - start);
        for (std::size_t i = start; i + n < laengde_; ++i)
            data_[i] = data_[i + n];
        laengde_ -= n;
    }

    /// Inserts `del` before position `pos` (Pascal's Insert); past the end it
    /// appends. Characters pushed beyond the capacity are lost.
    constexpr void indsaet(std::string_view del, int pos) {
        if (pos < 1)
            pos = 1;
        if (pos > static_cast<int>(laengde_))
            pos = static_cast<int>(laengde_) + 1;
        Tekst ny = kopi(1, pos - 1);
        ny += del;
        ny += bytes().substr(static_cast<std::size_t>(pos - 1));
        *this = ny;
    }

    constexpr void ryd() { laengde_ = 0; }

  private:
    constexpr void tildel(std::string_view bytes) {
        laengde_ = std::min(N, bytes.size());
        for (std::size_t i = 0; i < laengde_; ++i)
            data_[i] = bytes[i];
    }

    std::array<char, N> data_{};
    std::size_t laengde_ = 0;
};

/// Byte-wise comparison on unsigned codes; a beginning sorts before the whole.
constexpr std::strong_ordering sammenlign(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb)
            return ca <=> cb;
    }
    return a.size() <=> b.size();
}

template <std::size_t A, std::size_t B>
constexpr bool operator==(const Tekst<A>& a, const Tekst<B>& b) {
    return a.bytes() == b.bytes();
}
template <std::size_t A> constexpr bool operator==(const Tekst<A>& a, std::string_view b) {
    return a.bytes() == b;
}
template <std::size_t A> constexpr bool operator==(const Tekst<A>& a, const char* b) {
    return a.bytes() == std::string_view(b);
}
template <std::size_t A, std::size_t B>
constexpr std::strong_ordering operator<=>(const Tekst<A>& a, const Tekst<B>& b) {
    return sammenlign(a.bytes(), b.bytes());
}

/// Concatenation; the result holds both in full. Assigning it to a smaller
/// text cuts it there.
template <std::size_t A, std::size_t B>
constexpr Tekst<A + B> operator+(const Tekst<A>& a, const Tekst<B>& b) {
    Tekst<A + B> ud(a);
    ud += b;
    return ud;
}
template <std::size_t A>
constexpr Tekst<A + 255> operator+(const Tekst<A>& a, std::string_view b) {
    Tekst<A + 255> ud(a);
    ud += b;
    return ud;
}

/// Capacity of every text that holds a name or a part of one: long enough for
/// the longest name the generator can make, so no name is ever cut.
inline constexpr std::size_t NavneKapacitet = 255;

using Tekst100 = Tekst<100>;
using NavneTekst = Tekst<NavneKapacitet>;

} // namespace vexa
