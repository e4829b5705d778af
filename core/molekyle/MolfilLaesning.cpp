/*
 * Parses the text in two stages: every atom and bond first goes into a working molecule that keeps
 * the molfile's own numbering, then the heavy ones are copied to the result and the hydrogens left
 * out. Bond and charge lines name atoms by file number, so no atom may be dropped before both have
 * been read. Numbers are taken from fixed columns by one helper, and the first check that fails
 * fills `fejl` and ends the reading without a molecule.
 */
#include "MolfilLaesning.h"

#include <charconv>
#include <vector>

namespace vexa::molekyle {

namespace {

// The views point into the caller's text and last no longer than it does. Blank lines are kept,
// because the header is found by counting lines. A final newline adds no extra line: "a\nb\n" and
// "a\nb" both give two.
std::vector<std::string_view> linjer(std::string_view t) {
    std::vector<std::string_view> ud;
    while (!t.empty()) {
        const auto slut = t.find('\n');
        auto linje = t.substr(0, slut);
        if (!linje.empty() && linje.back() == '\r')
            linje.remove_suffix(1);
        ud.push_back(linje);
        if (slut == std::string_view::npos)
            break;
        t.remove_prefix(slut + 1);
    }
    return ud;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A whole number in a fixed column of the line; a blank column is 0.
bool felt(std::string_view linje, std::size_t fra, std::size_t bredde, int& tal) {
    // Writers may cut trailing columns off a line. Without this test `substr` would throw for a
    // start beyond the line's end.
    if (fra >= linje.size()) {
        tal = 0;
        return true;
    }
    const auto s = trim(linje.substr(fra, bredde));
    if (s.empty()) {
        tal = 0;
        return true;
    }
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), tal);
    // The whole column must be used up, so "1 2" or "3x" is refused instead of being read as its
    // first digit.
    return ec == std::errc() && p == s.data() + s.size();
}

// The charge code of an atom line's ccc column.
int ladningAfKode(int kode) {
    // The codes run downwards through zero: 1 is +3, 3 is +1, 5 is -1 and 7 is -3. Code 4, like
    // any code outside 1 to 7, gives no charge.
    return kode >= 1 && kode <= 7 && kode != 4 ? 4 - kode : 0;
}

} // namespace

std::optional<Molekyle> LaesMolfil(std::string_view tekst, Molfilfejl& fejl) {
    const auto l = linjer(tekst);
    const auto afvis = [&](int linje, std::string grund) {
        fejl = {linje, std::move(grund)};
        return std::nullopt;
    };
    if (l.size() < 4)
        return afvis(static_cast<int>(l.size()) + 1, "Molfilen slutter, f\xF8r dens t\xE6llelinje");
    const auto taelle = l[3];
    if (taelle.find("V3000") != std::string_view::npos)
        return afvis(4, "Kun molfiler i formatet V2000 kan l\xE6ses");
    int antalAtomer = 0, antalBindinger = 0;
    // The two counts may touch, so they are cut by column and not at spaces: "120125" is 120 atoms
    // and 125 bonds.
    if (!felt(taelle, 0, 3, antalAtomer) || !felt(taelle, 3, 3, antalBindinger) ||
        antalAtomer < 1 || antalBindinger < 0)
        return afvis(4, "T\xE6llelinjen angiver ikke antallet af atomer og bindinger");
    if (antalAtomer > MaksMolfilatomer)
        return afvis(4, "Molfilen har flere atomer, end programmets stoffer kan have");
    // Checked once here so that the atom and bond loops can index `l` freely. With 6 atoms and 6
    // bonds the text needs at least 16 lines.
    if (l.size() < 4 + static_cast<std::size_t>(antalAtomer + antalBindinger))
        return afvis(static_cast<int>(l.size()) + 1,
                     "Molfilen slutter midt i atomerne eller bindingerne");

    // Every atom of the file, hydrogens included, with its place among the
    // heavy atoms (-1 for a hydrogen).
    Molekyle alle;
    std::vector<bool> brint(static_cast<std::size_t>(antalAtomer), false);
    for (int i = 0; i < antalAtomer; ++i) {
        const auto linje = l[static_cast<std::size_t>(4 + i)];
        const int nr = 5 + i;
        // The symbol fills columns 31 to 33, counted from 0, so 34 characters are the least that
        // hold it. The charge column further on may be absent and then reads as 0.
        if (linje.size() < 34)
            return afvis(nr, "Atomlinjen er for kort");
        const auto symbol = trim(linje.substr(31, 3));
        int kode = 0;
        if (!felt(linje, 36, 3, kode))
            return afvis(nr, "Atomlinjens ladning er ikke et tal");
        Grundstof g{};
        if (symbol == "H" || symbol == "D") {
            brint[static_cast<std::size_t>(i)] = true;
        } else if (!GrundstofAf(symbol, g)) {
            return afvis(nr, "Grundstoffet \"" + std::string(symbol) +
                                 "\" findes ikke i programmets stoffer");
        }
        // A hydrogen is added too, with `g` still at its default, to keep the indices in step with
        // the file; `brint` is what tells it from a real carbon.
        alle.atom(g, ladningAfKode(kode));
    }
    for (int i = 0; i < antalBindinger; ++i) {
        const auto linje = l[static_cast<std::size_t>(4 + antalAtomer + i)];
        const int nr = 5 + antalAtomer + i;
        int a = 0, b = 0, type = 0;
        if (!felt(linje, 0, 3, a) || !felt(linje, 3, 3, b) || !felt(linje, 6, 3, type))
            return afvis(nr, "Bindingslinjen er ikke tre tal");
        if (a < 1 || b < 1 || a > antalAtomer || b > antalAtomer || a == b)
            return afvis(nr, "Bindingen g\xE5r til et atom, molfilen ikke har");
        if (type < 1 || type > 4)
            return afvis(nr, "Bindingstypen kender programmet ikke");
        // The same pair counts as a duplicate in either direction: after 1-2, both 1-2 and 2-1 are
        // refused.
        for (const auto& x : alle.bindinger)
            if ((x.a == a - 1 && x.b == b - 1) || (x.a == b - 1 && x.b == a - 1))
                return afvis(nr, "To atomer er bundet to gange");
        alle.bind(a - 1, b - 1, type);
    }
    // The property block: charges given there replace the atom lines' own.
    bool nyeLadninger = false;
    for (std::size_t i = 4 + static_cast<std::size_t>(antalAtomer + antalBindinger); i < l.size();
         ++i) {
        const auto linje = l[i];
        const int nr = static_cast<int>(i) + 1;
        if (linje.starts_with("M  END"))
            break;
        if (!linje.starts_with("M  CHG"))
            continue;
        // The atom lines' charges are cleared at the first charge line alone, so that several such
        // lines add up instead of wiping each other out.
        if (!nyeLadninger) {
            for (auto& a : alle.atomer)
                a.ladning = 0;
            nyeLadninger = true;
        }
        int antal = 0;
        if (!felt(linje, 6, 3, antal) || antal < 1 || antal > 8)
            return afvis(nr, "Ladningslinjen er ikke l\xE6selig");
        // Each entry takes eight columns, atom then charge: the first is read at 9 and 13, the
        // second at 17 and 21. A blank atom column reads as 0 and is refused.
        for (int j = 0; j < antal; ++j) {
            int atom = 0, ladning = 0;
            if (!felt(linje, 9 + 8 * static_cast<std::size_t>(j), 4, atom) ||
                !felt(linje, 13 + 8 * static_cast<std::size_t>(j), 4, ladning) || atom < 1 ||
                atom > antalAtomer)
                return afvis(nr, "Ladningslinjen er ikke l\xE6selig");
            alle.atomer[static_cast<std::size_t>(atom - 1)].ladning = ladning;
        }
    }

    Molekyle ud;
    // Maps file index to result index. For the atoms H, C, O it becomes -1, 0, 1.
    std::vector<int> nyt(static_cast<std::size_t>(antalAtomer), -1);
    for (int i = 0; i < antalAtomer; ++i)
        if (!brint[static_cast<std::size_t>(i)])
            nyt[static_cast<std::size_t>(i)] =
                ud.atom(alle.atomer[static_cast<std::size_t>(i)].grundstof,
                        alle.atomer[static_cast<std::size_t>(i)].ladning);
    if (ud.atomer.empty())
        return afvis(5, "Molfilen har ingen andre atomer end brint");
    // Bonds were stored in file order, which lets `i` give the number of the bond's line for the
    // error. Skipping the hydrogen bonds also keeps the -1 entries of `nyt` out of `ud`.
    for (std::size_t i = 0; i < alle.bindinger.size(); ++i) {
        const auto& b = alle.bindinger[i];
        const bool ha = brint[static_cast<std::size_t>(b.a)],
                   hb = brint[static_cast<std::size_t>(b.b)];
        if (ha || hb) {
            // A hydrogen bonds once, and singly: it is one of its atom's own.
            if ((ha && hb) || b.orden != 1)
                return afvis(5 + antalAtomer + static_cast<int>(i),
                             "Et brintatom har en binding, det ikke kan have");
            continue;
        }
        ud.bind(nyt[static_cast<std::size_t>(b.a)], nyt[static_cast<std::size_t>(b.b)], b.orden);
    }
    return ud;
}

} // namespace vexa::molekyle
