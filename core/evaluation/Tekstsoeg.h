// The few text searches the check and the fault analysis are built from, over
// the program's Windows-1252 texts. They share one set of rules: positions count
// from 1; "the position of X in Y" is the first occurrence, 0 when X does not
// occur; an empty X never occurs; a position outside a text holds no character.
#pragma once

#include "state/Tekst.h"
#include "state/Vokabular.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vexa::soeg {

constexpr std::string_view vis(std::string_view t) {
    return t;
}
template <std::size_t N> constexpr std::string_view vis(const Tekst<N>& t) {
    return t.bytes();
}

/// Position of the first occurrence of `x` in `i` at position `fra` or later;
/// 0 when there is none or `x` is empty.
template <class X, class I> constexpr int positionFra(const X& x, const I& i, int fra) {
    const std::string_view nx = vis(x);
    const std::string_view ni = vis(i);
    if (nx.empty())
        return 0;
    if (fra < 1)
        fra = 1;
    if (static_cast<std::size_t>(fra - 1) > ni.size())
        return 0;
    const auto p = ni.find(nx, static_cast<std::size_t>(fra - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

/// Position of the first occurrence of `x` in `i`; 0 when absent or `x` is empty.
template <class X, class I> constexpr int position(const X& x, const I& i) {
    return positionFra(x, i, 1);
}

/// `x` occurs in `i` (an empty `x` never does).
template <class X, class I> constexpr bool findes(const X& x, const I& i) {
    return position(x, i) > 0;
}

/// `i` begins with `x`: `x` occurs at position 1 (an empty `x` never does).
template <class I, class X> constexpr bool begynderMed(const I& i, const X& x) {
    const std::string_view nx = vis(x);
    return !nx.empty() && vis(i).starts_with(nx);
}

/// The last `k` characters of `t`; the whole text when it is shorter.
constexpr std::string_view sidste(std::string_view t, int k) {
    if (k <= 0)
        return t.substr(t.size());
    const auto n = std::min(t.size(), static_cast<std::size_t>(k));
    return t.substr(t.size() - n);
}
template <std::size_t N> constexpr std::string_view sidste(const Tekst<N>& t, int k) {
    return sidste(t.bytes(), k);
}

/// `t` matches the end of `svar`: `t` equals the last k characters of `svar`,
/// k the smaller of the two lengths. A `t` longer than `svar` never matches;
/// an empty `t` always does.
template <class T, class S> constexpr bool passerSlut(const T& t, const S& svar) {
    const std::string_view nt = vis(t);
    const std::string_view ns = vis(svar);
    return nt.size() <= ns.size() && ns.ends_with(nt);
}

/// The answer is lower-case and holds only allowed characters, so a letter is
/// any character above 'A'. Position 0 (no character) is not one.
constexpr bool erBogstav(unsigned char c) {
    return c > 'A';
}
/// A digit 1 to 9: any character above '0' that is not a letter.
constexpr bool erCiffer1Til9(unsigned char c) {
    return c > '0' && !erBogstav(c);
}
/// A digit '0'..'9'.
constexpr bool erCiffer(unsigned char c) {
    return Cifre.indeholder(c);
}

} // namespace vexa::soeg
