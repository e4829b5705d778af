#include "Nummerering.h"

#include "Kaedeomlaegning.h"
#include "Ringposition.h"
#include "state/Vokabular.h"

#include <array>
#include <charconv>

namespace vexa {

int VaelgRetning(Navnekoersel& k) {
    const int l = k.Stof.Kaedelaengde;
    int taeller = 1;
    for (;;) {
        const int p = FindSidegruppe(k, 1, +1, taeller, false);
        const int q = FindSidegruppe(k, l, -1, taeller, false);
        const int qFraEnden = l + 1 - q;
        if (p != qFraEnden || k.Navn.Uafgjort)
            return p <= qFraEnden ? 1 : l;
        --taeller;
    }
}

namespace {

void tilfoejTal(NavneTekst& ud, int tal) {
    char cifre[4];
    const auto [slut, fejl] = std::to_chars(cifre, cifre + sizeof cifre, tal);
    (void)fejl;
    ud += std::string_view(cifre, static_cast<std::size_t>(slut - cifre));
}

} // namespace

NavneTekst Forstavelser(Navnekoersel& k, int start, int step, bool ring) {
    const Pladsmatrix& pladser = k.Stof.Pladser;
    const int l = k.Stof.Kaedelaengde;
    const int stop = ring ? start : (step > 0 ? l + 1 : 0);

    // One walk collects the locants of every kind in walking order; the kinds
    // are then written in citation order.
    constexpr int maksPerSlags = MaksPositioner * 4;
    // Only the first antal[kode] entries of a kind are ever read, so the
    // table is left uninitialised: this routine runs many times per ring.
    std::array<std::array<std::uint8_t, maksPerSlags>, 13> stedtal;
    IndeksTabel<int, 1, 13> antal{};
    int pos = start;
    int nummer = 0;
    do {
        ++nummer;
        for (int p = 1; p <= 4; ++p) {
            const int kode = pladser[pos][p];
            if (Kode::erSidegruppe(kode))
                stedtal[static_cast<std::size_t>(kode - 1)]
                       [static_cast<std::size_t>(antal[kode]++)] =
                           static_cast<std::uint8_t>(nummer);
        }
        pos = ring ? Ringposition(pos, step, l) : pos + step;
    } while (pos != stop);

    NavneTekst ud;
    for (const std::uint8_t kode : AlfabetiskOrden) {
        const int n = antal[kode];
        if (n == 0)
            continue;
        if (k.Bindestreg)
            ud += '-';
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                ud += ',';
            tilfoejTal(ud,
                       stedtal[static_cast<std::size_t>(kode - 1)][static_cast<std::size_t>(i)]);
        }
        k.Bindestreg = true;
        // Talord goes to twenty, more than any compound the generator makes
        // can carry of one kind, so every kind gets its multiplier and name.
        ud += '-';
        ud += Talord[n];
        ud += Sidegruppenavne[kode];
    }
    return ud;
}

int Ringretning(Navnekoersel& k, int p) {
    const int l = k.Stof.Kaedelaengde;
    int taeller = 1;
    for (;;) {
        const int f = FindSidegruppe(k, p, +1, taeller, true);
        const int frem = Ringafstand(p, f, l);
        const int b = FindSidegruppe(k, p, -1, taeller, true);
        const int tilbage = Ringafstand(b, p, l);
        if (frem != tilbage || k.Navn.Uafgjort)
            return tilbage < frem ? -1 : +1;
        --taeller;
    }
}

void Omnummerer(Stofpost& stof, int start, int step) {
    const int l = stof.Kaedelaengde;
    const Pladsmatrix gammel = stof.Pladser;
    for (int i = 1; i <= l; ++i) {
        const int pos = Ringposition(start, (i - 1) * step, l);
        stof.Pladser[i] = gammel[pos];
    }
}

NavneTekst Ringforstavelser(Navnekoersel& k, int start, int step) {
    // Renumbering the ring to `start` and `step` and walking it from carbon 1
    // meets the same carbons with the same locants as walking the ring as it
    // stands from `start` by `step`, so no renumbered copy is needed.
    k.Bindestreg = false;
    return Forstavelser(k, start, step, true);
}

void Ringstart(Navnekoersel& k) {
    const Pladsmatrix& pladser = k.Stof.Pladser;
    const int l = k.Stof.Kaedelaengde;

    // The alphabetically first side group; "Ø" sorts after every name.
    int b = 1;
    int f = 15;
    for (int c = 1; c <= l; ++c)
        for (int p = 1; p <= 2; ++p) {
            const int kode = pladser[c][p];
            if (kode != Kode::Fri && Sidegruppenavne[kode] < Sidegruppenavne[f]) {
                b = c;
                f = kode;
            }
        }

    int d = Ringretning(k, b);
    bool u = k.Navn.Uafgjort;
    NavneTekst bedst = Ringforstavelser(k, b, d);

    for (int c = b + 1; c <= l; ++c) {
        if (pladser[c][1] != f && pladser[c][2] != f)
            continue;
        const int d2 = Ringretning(k, c);
        const bool u2 = k.Navn.Uafgjort;
        const NavneTekst forsoeg = Ringforstavelser(k, c, d2);
        if (forsoeg < bedst) {
            b = c;
            bedst = forsoeg;
            d = d2;
            u = u2;
        }
    }

    Omnummerer(k.Stof, b, d);
    k.Navn.Uafgjort = u;
}

} // namespace vexa
