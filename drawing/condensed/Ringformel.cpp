// The ring layout: a regular polygon of radius 120 around the picture's
// centre, corner 1 at the top and the corners numbered clockwise; side groups
// on bonds that point away from the ring. All bonds are drawn first and the
// carbon texts last, so the texts' silver boxes cover the bond ends.
#include "drawing/condensed/Formeltegning.h"

#include "naming/StofGraf.h"

#include <cmath>
#include <numbers>

namespace vexa::tegning {

namespace {
constexpr int Ringradius = 120;
constexpr int Cirkelradius = 95;
constexpr int TekstVenstre = 392; // left edge of a corner text at the top
constexpr long double Pi = std::numbers::pi_v<long double>;
} // namespace

void Formeltegning::Cycloalkan() {
    tegnRing(false);
}

void Formeltegning::Benzen() {
    tegnRing(true);
}

// Two passes over the corners: the first draws the side groups and the ring's edges, the second
// the carbon texts. Benzene uses place 2 only, a cycloalkane places 1 and 2.
void Formeltegning::tegnRing(bool benzen) {
    const int L = stof_.Kaedelaengde;
    const int r = benzen ? 40 : 35;
    // Half the width of "C" is added so that the letter, written from TekstVenstre, is centred
    // over the ring's axis.
    cx_ = TekstVenstre + Tekstbredde("C") / 2;
    const int cy = geometri().Midtlinje;
    // The angle runs clockwise from the top and y grows downwards, hence the minus. With six
    // corners, corner 2 has a = 60 degrees and lies about 104 right of the centre and 60 above it.
    const auto hjoerne = [&](long double a) {
        return Punkt{cx_ + Afrund(Ringradius * std::sin(a)), cy - Afrund(Ringradius * std::cos(a))};
    };

    Punkt p{cx_, cy - Ringradius};
    GaaTil(p.x, p.y);
    long double a = 0;
    for (int k = 1; k <= L; ++k) {
        for (int plads = benzen ? 2 : 1; plads <= 2; ++plads) {
            const int kodeHer = kode(k, plads);
            // A range test, so it depends on the order of the Kode values.
            if (kodeHer < Kode::Brom || kodeHer > Kode::Hydroxy)
                continue;
            // Benzene's one bond continues the radius; a cycloalkane's two stand 45 degrees to
            // either side of it. At corner 1, place 1 points up to the right and place 2 up to the
            // left.
            const long double theta = benzen ? a : (plads == 1 ? a + Pi / 4 : a - Pi / 4);
            Streg(Afrund(r * std::sin(theta)), -Afrund(r * std::cos(theta)));
            // The bond's end must be read before the group's text moves the pen. Left of the
            // centre, cx_ - px is positive and the group is written leftwards.
            const int px = VirtuelX(geometri(), canvas().currentPoint().x);
            gruppe(k, kodeHer == Kode::Hydroxy ? Funktionsgruppe : plads);
            RingSidegruppe(cx_ - px, kodeHer);
            // Back to corner k, which p still holds, for the next bond or the ring's edge.
            GaaTil(p.x, p.y);
        }
        // The angle of corner k + 1; k = L gives a full turn, so the last edge closes the ring.
        a = 2 * Pi * k / L;
        p = hjoerne(a);
        TegnTil(p.x, p.y);
    }

    if (benzen) {
        const Geometri& g = geometri();
        // With six corners the edges' middles lie 120 * cos 30 = 104 units from the centre, so a
        // radius of 95 stays inside them.
        canvas().ellipse(PixelX(g, cx_ - Cirkelradius), PixelY(g, cy - Cirkelradius),
                         PixelX(g, cx_ + Cirkelradius), PixelY(g, cy + Cirkelradius));
    }

    for (int k = 1; k <= L; ++k) {
        const long double ak = 2 * Pi * (k - 1) / L;
        int optaget = 0;
        for (int plads = benzen ? 2 : 1; plads <= 2; ++plads)
            if (kode(k, plads) != Kode::Fri)
                ++optaget;
        // Ring bonds leave two free places on a cycloalkane's carbon and one on benzene's. One
        // group thus gives CH in the first and a bare C in the second.
        nH_ = (benzen ? 1 : 2) - optaget;
        GaaTil(TekstVenstre + Afrund(Ringradius * std::sin(ak)),
               cy - th_ / 2 - Afrund(Ringradius * std::cos(ak)));
        kaedeatom(k);
        Kulstof(nH_);
    }
}

void Formeltegning::RingSidegruppe(int side, int k) {
    venstre_ = side > 0;
    if (!venstre_) {
        Flyt(2, -6);
    } else {
        // Texts run left to right even here, so the pen first steps back far enough for the
        // group's attached end to meet the bond.
        switch (k) {
        case Kode::Brom:
        case Kode::Chlor: // chlorine steps back by the width of "Br" too
            Flyt(-Tekstbredde("Br") - 2, -6);
            break;
        case Kode::Iod:
            Flyt(-Tekstbredde("I") - 2, -6);
            break;
        case Kode::Methyl:
        case Kode::Nitro:
            Flyt(-Tekstbredde("CH") - Tekstbredde("3") - 2, -6);
            break;
        case Kode::Ethyl:
            // The bond meets the last carbon's letter, not the end of its hydrogens, so one H is
            // given back. The constants 5, 16 and 27 grow by 11 per link: a 10-unit bond and a gap
            // of 1.
            Flyt(Tekstbredde("H") - 2 * Tekstbredde("CH") - Tekstbredde("3") - 5, -6);
            break;
        case Kode::Propyl:
            Flyt(Tekstbredde("H") - 3 * Tekstbredde("CH") - 2 * Tekstbredde("2") - 16, -6);
            break;
        case Kode::Isopropyl:
            Flyt(-Tekstbredde("C"), -6);
            break;
        case Kode::Butyl:
            Flyt(Tekstbredde("H") - 4 * Tekstbredde("CH") - 3 * Tekstbredde("2") - 27, -6);
            break;
        case Kode::Isobutyl:
            Flyt(2 - Tekstbredde("C"), -6);
            break;
        default:
            break;
        }
    }

    if (TegnAtomgruppe(k))
        return;
    switch (k) {
    case Kode::Ethyl:
        Ringkaede(2);
        break;
    case Kode::Propyl:
        Ringkaede(3);
        break;
    case Kode::Butyl:
        Ringkaede(4);
        break;
    case Kode::Isopropyl:
        if (venstre_)
            IsopropylVenstre();
        else
            IsopropylHoejre();
        break;
    case Kode::Isobutyl:
        if (!venstre_) {
            naesteAtom();
            Tekst(0, 0, "CH");
            Tekst(0, 6, "2");
            Streg(10, 0);
            Flyt(1, -6);
            IsopropylHoejre();
        } else {
            naesteAtom();
            const int a = Tekst(0, 0, "CH") + Tekst(0, 6, "2");
            Flyt(-2 - a, 0);
            Streg(-10, 0);
            Flyt(-Tekstbredde("CH") - 1, -6);
            IsopropylVenstre();
        }
        break;
    default: // sec-butyl and tert-butyl never stand on a ring
        break;
    }
}

// Writes n carbons in a row, n - 1 of them followed by a bond. For n = 3 the atom numbers run 0,
// 1, 2 to the right and 2, 1, 0 to the left, so 0 is next to the ring either way.
void Formeltegning::Ringkaede(int n) {
    for (int i = 2; i <= n; ++i) {
        // Written leftwards, the group's far end comes first.
        gruppeatom(venstre_ ? n + 1 - i : i - 2);
        Tekst(0, 0, "CH");
        Tekst(0, 6, venstre_ && i == 2 ? "3" : "2");
        Streg(10, 0);
        Flyt(1, -6);
    }
    gruppeatom(venstre_ ? 0 : n - 1);
    if (venstre_) {
        Tekst(0, 0, "CH");
        Tekst(0, 6, "2");
    } else {
        Methyl();
    }
}

void Formeltegning::IsopropylHoejre() {
    naesteAtom();
    Tekst(0, 0, "CH");
    Flyt(-Tekstbredde("H") - 2, -1);
    Streg(10, -7);
    Flyt(1, -6);
    naesteAtom();
    Methyl();
    // Undoes the bond, the gap and the methyl's width, so the lower bond starts at the upper one's
    // x, th_ below the top of "CH".
    Flyt(-11 - Tekstbredde("CH") - Tekstbredde("3"), th_ + 8);
    Streg(10, 7);
    Flyt(1, -6);
    naesteAtom();
    Methyl();
}

void Formeltegning::IsopropylVenstre() {
    naesteAtom();
    const int a = Tekst(0, 0, "CH");
    Flyt(-2 - a, th_ / 2 - 1);
    Streg(-15, -7);
    Flyt(2 - Tekstbredde("C"), -th_);
    naesteAtom();
    Methyl();
    // Returns to the x where the upper bond began, 2 units lower, since -7 - th_ + 6 + th_ + 3 =
    // 2.
    Flyt(13 - Tekstbredde("H") - Tekstbredde("3"), th_ + 3);
    Streg(-15, 7);
    Flyt(2 - Tekstbredde("C"), 0);
    naesteAtom();
    Methyl();
}

} // namespace vexa::tegning
