// Class, chain length and group position of a new compound.
#include "LavStofTrin.h"

#include "state/Stofvalg.h"

#include <cassert>

namespace vexa {

std::uint8_t VaelgStoftype(VexaAlment& s) {
    // A class and every class before it, or one class alone.
    int c = stofvalg::ErKunDenne(s.StofValg) ? stofvalg::KlassenAlene(s.StofValg)
                                             : s.Tilfaeldig(s.StofValg + 1);
    assert(c >= 0 && c <= Klasse::UmaettetAldehydSyre);
    if (c == Klasse::AlkenAlkyn || c == Klasse::UmaettetAldehydSyre)
        s.Stof.Binding = static_cast<std::uint8_t>(s.Tilfaeldig(2) + 2);
    else
        s.Stof.Binding = 0;
    // Unsaturated aldehydes and acids are stored as an aldehyde or an acid
    // with a multiple bond.
    if (c == Klasse::UmaettetAldehydSyre)
        c = s.Tilfaeldig(2) * 2 + Klasse::Aldehyd;
    return static_cast<std::uint8_t>(c);
}

namespace {

bool kaedelaengdeAccepteres(const Stofpost& stof, int n) {
    switch (stof.Stoftype) {
    case Klasse::AlkenAlkyn:
    case Klasse::Ether:
    case Klasse::Amin:
        return n >= 2;
    case Klasse::Cycloalkan:
    case Klasse::Keton:
    case Klasse::Ester:
        return n >= 3;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        // The multiple bond must keep clear of the carbonyl carbon.
        return stof.Binding == 0 || n >= 3;
    default:
        return true;
    }
}

} // namespace

std::uint8_t VaelgKaedelaengde(VexaAlment& s) {
    if (s.Stof.Stoftype == Klasse::Benzen) {
        s.Tilfaeldig(8); // the ring's length is fixed, but the draw is made all the same
        return 6;
    }
    for (;;) {
        const int n = s.Tilfaeldig(8) + 1;
        if (kaedelaengdeAccepteres(s.Stof, n))
            return static_cast<std::uint8_t>(n);
    }
}

std::uint8_t VaelgGruppeNr(VexaAlment& s) {
    const Stofpost& stof = s.Stof;
    const int n = stof.Kaedelaengde;
    assert(n >= 1 && n <= 8);
    for (;;) {
        const int g =
            stof.Stoftype == Klasse::Ester ? s.Tilfaeldig(n) + 1 : s.Tilfaeldig((n + 1) / 2) + 1;
        switch (stof.Stoftype) {
        case Klasse::AlkenAlkyn:
        case Klasse::Alkohol:
            return static_cast<std::uint8_t>(g);
        case Klasse::Aldehyd:
        case Klasse::Carboxylsyre:
            if (stof.Binding == 0)
                return 0;
            return static_cast<std::uint8_t>(s.Tilfaeldig(n - 2) + 2);
        case Klasse::Keton:
        case Klasse::Ester:
            // Position 1 would make an aldehyde or an acid.
            if (g == 1)
                continue;
            return static_cast<std::uint8_t>(g);
        case Klasse::Ether:
        case Klasse::Amin:
            return 1;
        default:
            return 0;
        }
    }
}

} // namespace vexa
