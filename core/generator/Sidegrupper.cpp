// Side-group placement: the random groups on the chain, the checks of alkyl
// groups near the chain ends, and the alkyl groups of ethers and amines.
#include "Baerbarhed.h"
#include "LavStofTrin.h"
#include "state/Stofvalg.h"

#include <cassert>

namespace vexa {

namespace {

constexpr int maksSidegrupper(int niveau) {
    switch (niveau) {
    case 1:
        return 3;
    case 2:
        return 8;
    default:
        return 30;
    }
}

/// Whether an alkyl group at position k must be checked against the chain
/// part 1..k: only where that part carries no functional group or multiple
/// bond that fixes the numbering from position 1.
bool startTjekkes(const Stofpost& stof, int k) {
    switch (stof.Stoftype) {
    case Klasse::Alkan:
        return true;
    case Klasse::AlkenAlkyn:
    case Klasse::Alkohol:
    case Klasse::Keton:
    case Klasse::Ester:
        return stof.GruppeNr >= k;
    default:
        return false;
    }
}

/// Whether an alkyl group at position k lies beyond the functional group or
/// multiple bond, so that the chain part k..n may be re-routed through it.
bool slutTjekkes(const Stofpost& stof, int k) {
    return stof.Binding == 0 ? stof.GruppeNr <= k : stof.GruppeNr < k;
}

bool udelukketAlkyl(int kode) {
    return kode == Kode::Isopropyl || kode == Kode::Isobutyl || kode == Kode::SecButyl ||
           kode == Kode::TertButyl;
}

/// The kinds a class's chain never carries, whatever the options allow: an
/// amino group only with the classes from the alcohols on (ethers and amines
/// excepted), and no sec- or tert-butyl on a ring.
bool klassenUdelukker(int klasse, int kode) {
    switch (kode) {
    case Kode::Amino:
        return klasse <= Klasse::Benzen || klasse == Klasse::Ether || klasse == Klasse::Amin;
    case Kode::SecButyl:
    case Kode::TertButyl:
        return klasse == Klasse::Cycloalkan || klasse == Klasse::Benzen;
    default:
        return false;
    }
}

/// The amine's nitrogen and the ether's oxygen carry alkyl groups of their own.
void heteroatometsAlkylgrupper(VexaAlment& s, const Arbejdsvaerdier& a) {
    Stofpost& stof = s.Stof;
    if (stof.Stoftype == Klasse::Amin) {
        for (int p = 1; p <= 2; ++p) {
            int c = s.Tilfaeldig(10) + Kode::Methyl;
            if (c > Kode::TertButyl)
                c = Kode::Fri;
            if (udelukketAlkyl(c) && !a.Tilladte[c])
                c = Kode::Fri;
            stof.Pladser[1][p] = static_cast<std::uint8_t>(c);
        }
    } else if (stof.Stoftype == Klasse::Ether) {
        int c = Kode::Fri;
        do {
            c = s.Tilfaeldig(8) + Kode::Methyl;
            if (udelukketAlkyl(c) && !a.Tilladte[c])
                c = Kode::Fri;
        } while (c == Kode::Fri);
        stof.Pladser[1][1] = static_cast<std::uint8_t>(c);
    }
}

} // namespace

void Forbered(VexaAlment& s, Arbejdsvaerdier& a) {
    Stofpost& stof = s.Stof;
    const int type = stof.Stoftype;
    const int n = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    assert(n >= 1 && n <= 8);

    for (int kode = Kode::Brom; kode <= Kode::Amino; ++kode)
        if (klassenUdelukker(type, kode))
            a.Tilladte[kode] = false;
    if (type == Klasse::Cycloalkan) {
        // A small ring cannot hold a branch longer than itself.
        if (n < 5) {
            a.Tilladte[Kode::Butyl] = false;
            a.Tilladte[Kode::Isobutyl] = false;
        }
        if (n < 4) {
            a.Tilladte[Kode::Propyl] = false;
            a.Tilladte[Kode::Isopropyl] = false;
        }
    }

    for (auto& position : stof.Pladser)
        position.fyld(Kode::Fri);

    auto& pl = stof.Pladser;
    switch (type) {
    case Klasse::Cycloalkan:
    case Klasse::Benzen:
        pl[1][3] = pl[1][4] = pl[n][3] = pl[n][4] = Kode::Optaget;
        if (type == Klasse::Benzen)
            for (int k = 1; k <= 6; ++k)
                pl[k][1] = Kode::Optaget;
        break;
    case Klasse::Alkohol:
        pl[g][1] = Kode::Hydroxy;
        break;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        pl[1][1] = pl[1][2] = pl[1][3] = pl[1][4] = Kode::Optaget;
        break;
    case Klasse::Keton:
    case Klasse::Ester:
        pl[g][1] = pl[g][2] = Kode::Optaget;
        break;
    case Klasse::Ether:
        pl[1][2] = pl[1][3] = pl[1][4] = Kode::Optaget;
        break;
    case Klasse::Amin:
        pl[1][4] = Kode::Optaget;
        break;
    default:
        break;
    }
    // Place 3 of position 1 is the end place of a one-position chain; a
    // one-carbon aldehyde or acid shows its hydrogen there.
    pl[1][3] = Kode::Fri;

    if (stof.Binding == 2) {
        pl[g][2] = pl[g + 1][2] = Kode::Optaget;
    } else if (stof.Binding == 3) {
        pl[g][1] = pl[g][2] = pl[g + 1][1] = pl[g + 1][2] = Kode::Optaget;
    }
}

std::uint8_t TraekSidegruppe(VexaAlment& s, const Arbejdsvaerdier& a) {
    const int r = s.Tilfaeldig(a.Traekomraade) + 1;
    int talt = 0;
    for (int kode = Kode::Brom; kode <= Kode::Amino; ++kode) {
        if (a.Tilladte[kode] && ++talt == r) {
            ++s.Stof.AntalSidegrupper;
            return static_cast<std::uint8_t>(kode);
        }
    }
    return Kode::Fri;
}

void FjernSidegruppe(Stofpost& stof, int k, int p) {
    auto& plads = stof.Pladser[k][p];
    if (Kode::erSidegruppe(plads)) {
        assert(stof.AntalSidegrupper > 0);
        --stof.AntalSidegrupper;
    }
    plads = Kode::Fri;
}

void TjekStart(Stofpost& stof, int a, int k) {
    // Ties pass: a branch as long as the chain part 1..k is chosen as the
    // parent chain all the same, and the start value -1 even lets a branch
    // one carbon shorter pass.
    if (a - k < stof.Startforlaengelse)
        return;
    stof.Startforlaengelse = a - k;
    for (int i = 1; i < k; ++i)
        for (int p = 1; p <= 4; ++p)
            if (stof.Pladser[i][p] < Kode::Hydroxy)
                FjernSidegruppe(stof, i, p);
}

void TjekSlut(Stofpost& stof, int m, int k, int p) {
    const int n = stof.Kaedelaengde;
    // The re-routed parent chain must stay within the longest stem there is.
    if (n + stof.Startforlaengelse + m > MaksKaedelaengde) {
        FjernSidegruppe(stof, k, p);
        return;
    }
    if (m < n - k)
        return;
    stof.Slutforlaengelse = m - (n - k);
    for (int i = k + 1; i <= n; ++i)
        for (int q = 1; q <= 3; ++q)
            if (stof.Pladser[i][q] < Kode::Hydroxy)
                stof.Pladser[i][q] = Kode::Fri;
}

void Sluttjek(Stofpost& stof) {
    // Rings have no chain ends.
    if (stof.Stoftype == Klasse::Cycloalkan || stof.Stoftype == Klasse::Benzen)
        return;
    const int n = stof.Kaedelaengde;
    const int b = n < 4 ? 1 : n - 3;
    // From the end inwards, so that the competing group nearest to position 1
    // has the last word.
    for (int k = n; k >= b; --k)
        for (int p = 1; p <= 4; ++p) {
            const int kode = stof.Pladser[k][p];
            if (Kode::erAlkyl(kode) && slutTjekkes(stof, k))
                TjekSlut(stof, Sidekaede(kode), k, p);
        }
}

void PlacerSidegrupper(VexaAlment& s) {
    Stofpost& stof = s.Stof;
    const int n = stof.Kaedelaengde;
    stof.Startforlaengelse = -1;
    stof.Slutforlaengelse = -1;
    stof.AntalSidegrupper = 0;

    Arbejdsvaerdier a;
    a.Tilladte = s.TilladteSidegrupper;
    Forbered(s, a);

    int antal = 0;
    for (const bool tilladt : a.Tilladte)
        antal += tilladt ? 1 : 0;
    stof.AntalTilladte = static_cast<std::uint8_t>(antal);

    const bool kaede = stof.Stoftype != Klasse::Ether && stof.Stoftype != Klasse::Amin;
    if (antal > 0 && kaede) {
        assert(s.Niveau >= 1); // the options always hold 1, 2 or 4
        a.Traekomraade = antal * 10 / s.Niveau;
        a.MaksSidegrupper = maksSidegrupper(s.Niveau);

        bool fuld = false;
        for (int k = 1; k <= n && !fuld; ++k) {
            const bool tjekStart = startTjekkes(stof, k);
            for (int p = 1; p <= 2 && !fuld; ++p) {
                auto& plads = stof.Pladser[k][p];
                if (plads == Kode::Fri)
                    plads = TraekSidegruppe(s, a);
                if (tjekStart && k < 5 && Kode::erAlkyl(plads))
                    TjekStart(stof, Sidekaede(plads) + 1, k);
                fuld = stof.AntalSidegrupper == a.MaksSidegrupper;
            }
        }

        // The free end beyond the last position.
        auto& ende = stof.Pladser[n][3];
        if (stof.AntalSidegrupper < a.MaksSidegrupper && ende == Kode::Fri)
            ende = TraekSidegruppe(s, a);
        // The end place takes no sec- or tert-butyl.
        if (ende == Kode::SecButyl || ende == Kode::TertButyl)
            FjernSidegruppe(stof, n, 3);
        if (Kode::erAlkyl(ende) && n < 5 && startTjekkes(stof, n))
            TjekStart(stof, Sidekaede(ende) + 1, n);

        Sluttjek(stof);
    }

    heteroatometsAlkylgrupper(s, a);
}

bool KlasseKanBaere(int klasse, int kode) {
    // Ethers and amines have no chain to place groups on: only the alkyl
    // groups on the heteroatom.
    if (klasse == Klasse::Ether || klasse == Klasse::Amin)
        return Kode::erAlkyl(kode);
    // The unsaturated ones are posed as an aldehyde or an acid.
    if (klasse == Klasse::UmaettetAldehydSyre)
        klasse = Klasse::Aldehyd;
    return Kode::erSidegruppe(kode) && !klassenUdelukker(klasse, kode);
}

bool ValgKanBaere(int stofValg, int kode) {
    // As `VaelgStoftype` draws the class: any class up to the chosen one,
    // or that class alone.
    if (stofvalg::ErKunDenne(stofValg))
        return KlasseKanBaere(stofvalg::KlassenAlene(stofValg), kode);
    for (int klasse = 0; klasse <= stofValg; ++klasse)
        if (KlasseKanBaere(klasse, kode))
            return true;
    return false;
}

} // namespace vexa
