/*
 * Moves the parent chain into an alkyl branch at either end by rewriting `Pladser` and
 * `Kaedelaengde` in place. Both re-routes look for the outermost carbon with a side group, take
 * its highest-ranked alkyl group into the chain and put the cut-off chain end back as a branch.
 * `IsoSecStart` and `IsoSecSlut` remember where an isobutyl group was taken beside a sec-butyl
 * group, until the numbering direction is known and `RevurderIsoSec` can swap the two.
 */
#include "Kaedeomlaegning.h"

#include "Ringposition.h"
#include "state/Vokabular.h"

#include <cassert>

namespace vexa {

// The caller's `taeller` decides which side group stops the walk: 1 stops at the first, 0 at the
// second, -1 at the third. `Uafgjort` is reset here, so it must be read before the next walk.
int FindSidegruppe(Navnekoersel& k, int start, int step, int taeller, bool ring) {
    const Pladsmatrix& pladser = k.Stof.Pladser;
    const int l = k.Stof.Kaedelaengde;
    k.Navn.Uafgjort = false;
    int pos = start;
    for (;;) {
        for (int p = 1; p <= 4; ++p)
            if (Kode::erSidegruppe(pladser[pos][p]))
                ++taeller;
        const int forrige = pos;
        pos = ring ? Ringposition(pos, step, l) : pos + step;
        if (ring) {
            if (pos == start && taeller < 2)
                k.Navn.Uafgjort = true;
        } else if ((pos < 1 || pos > l) && taeller < 2) {
            k.Navn.Uafgjort = true;
        }
        if (taeller >= 2 || k.Navn.Uafgjort)
            return forrige;
    }
}

int StoersteAlkyl(Navnekoersel& k, int c) {
    const Pladsraekke& plads = k.Stof.Pladser[c];
    int bedst = 1;
    for (int p = 2; p <= 4; ++p)
        if (Alkylrang[plads[p]] > Alkylrang[plads[bedst]])
            bedst = p;
    // Only when the isobutyl group is the one taken into the chain may the
    // choice be revised later; a butyl group taken from such a carbon leaves
    // both butyl groups where they are.
    bool secButyl = false;
    for (int p = 1; p <= 4; ++p)
        secButyl = secButyl || plads[p] == Kode::SecButyl;
    k.IsoSecNoteret = (plads[bedst] == Kode::Isobutyl && secButyl) ? c : 0;
    return bedst;
}

namespace {

void ryd(Pladsraekke& r) {
    r.fyld(Kode::Fri);
}

} // namespace

void OmlaegStart(Navnekoersel& k, int n) {
    Stofpost& stof = k.Stof;
    const int a = FindSidegruppe(k, 1, +1, 1, false);
    const int s = StoersteAlkyl(k, a);
    const int g = stof.GruppeNr;
    // A group nearer the start than the branch would be cut off with carbons 1..a-1, so the chain
    // then stays as it is.
    if (g > 0 &&
        ((stof.Stoftype >= Klasse::Ether && g <= a) || (stof.Stoftype < Klasse::Ether && g < a)))
        return;

    const int kode = stof.Pladser[a][s];
    // Carbons 1..a-1 carry no side group, so they become a straight branch, coded as its length
    // plus 3: a = 3 cuts off two carbons and writes 5. This comes before the shift, so that the
    // code moves along with its carbon.
    stof.Pladser[a][s] = static_cast<std::uint8_t>(a == 1 ? Kode::Fri : a + 2);

    const int l = stof.Kaedelaengde + n;
    assert(l <= MaksKaedelaengde);
    stof.Kaedelaengde = static_cast<std::uint8_t>(l);
    // Runs from the top down so that no row is overwritten before it is copied. With length 6, a =
    // 3 and n = 1, rows 3..6 go to 4..7 and rows 1..3 are cleared.
    for (int pos = l - n; pos >= a; --pos)
        stof.Pladser[pos + n] = stof.Pladser[pos];
    for (int pos = 1; pos <= a + n - 1; ++pos)
        ryd(stof.Pladser[pos]);

    if (k.IsoSecNoteret != 0)
        k.IsoSecStart = a + n;

    // Carbon 1 is now the outer tip of the former branch, so its own methyl groups are placed by
    // counting from there.
    switch (kode) {
    case Kode::Isopropyl:
    case Kode::Isobutyl:
        stof.Pladser[2][1] = Kode::Methyl;
        break;
    case Kode::SecButyl:
        stof.Pladser[3][1] = Kode::Methyl;
        break;
    case Kode::TertButyl:
        stof.Pladser[2][1] = Kode::Methyl;
        stof.Pladser[2][2] = Kode::Methyl;
        break;
    default:
        break;
    }

    if (g > 0)
        stof.GruppeNr = static_cast<std::uint8_t>(g + n);
}

void OmlaegSlut(Navnekoersel& k) {
    Stofpost& stof = k.Stof;
    const int l = stof.Kaedelaengde;
    const int b = FindSidegruppe(k, l, -1, 1, false);
    const bool udtoemt = k.Navn.Uafgjort;
    const int s = StoersteAlkyl(k, b);
    const int kode = stof.Pladser[b][s];
    const int h = Sidekaede(kode);
    // Equal length is enough: with l = 8 and b = 6, a branch chain of 2 is taken, one of 1 is not.
    if (h < l - b || udtoemt)
        return;

    stof.Pladser[b][s] = static_cast<std::uint8_t>(b == l ? Kode::Fri : l - b + 3);
    stof.Kaedelaengde = static_cast<std::uint8_t>(b + h);

    if (k.IsoSecNoteret != 0)
        k.IsoSecSlut = b;

    // Here the branch is counted outwards from its attachment at `b`, so isobutyl has its methyl
    // at b + 2.
    switch (kode) {
    case Kode::Isopropyl:
    case Kode::SecButyl:
        stof.Pladser[b + 1][1] = Kode::Methyl;
        break;
    case Kode::Isobutyl:
        stof.Pladser[b + 2][1] = Kode::Methyl;
        break;
    case Kode::TertButyl:
        stof.Pladser[b + 1][1] = Kode::Methyl;
        stof.Pladser[b + 1][2] = Kode::Methyl;
        break;
    default:
        break;
    }
}

namespace {

// Turns one sec-butyl group of carbon `c` into isobutyl: the chain now runs
// through the other butyl group. A second sec-butyl group on the same carbon
// is a separate group and stays.
void enSecButylTilIsobutyl(Pladsraekke& plads) {
    for (int p = 1; p <= 4; ++p)
        if (plads[p] == Kode::SecButyl) {
            plads[p] = Kode::Isobutyl;
            return;
        }
}

} // namespace

void RevurderIsoSec(Navnekoersel& k, int start) {
    Stofpost& stof = k.Stof;
    const int l = stof.Kaedelaengde;
    // Both butyl groups add three carbons, so the length stands and the methyl moves one carbon
    // inwards: with v = 5, from 7 to 6.
    if (start == 1 && k.IsoSecSlut > 0) {
        const int v = k.IsoSecSlut;
        enSecButylTilIsobutyl(stof.Pladser[v]);
        stof.Pladser[v + 2][1] = Kode::Fri;
        stof.Pladser[v + 1][1] = Kode::Methyl;
    } else if (start == l && k.IsoSecStart > 0) {
        const int w = k.IsoSecStart;
        enSecButylTilIsobutyl(stof.Pladser[w]);
        stof.Pladser[w - 2][1] = Kode::Fri;
        stof.Pladser[w - 1][1] = Kode::Methyl;
    }
}

} // namespace vexa
