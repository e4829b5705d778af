#include "FindFejl.h"
#include "Tekstsoeg.h"

#include "state/Vokabular.h"

#include <array>
#include <string_view>

namespace vexa {

using namespace soeg;

namespace {

bool erEtherEllerAmin(const Stofpost& stof) {
    return stof.Stoftype == Klasse::Ether || stof.Stoftype == Klasse::Amin;
}

/// Replaces the first occurrence of `x` in `t` by `y`.
template <std::size_t N> void erstatFoerste(Tekst<N>& t, std::string_view x, std::string_view y) {
    const int p = position(x, t);
    if (p == 0)
        return;
    t.slet(p, static_cast<int>(x.size()));
    t.indsaet(y, p);
}

/// The occurrence of substituent name `n` at `q` in `t` is the tail of a longer
/// name: ethyl of methyl, propyl of isopropyl, butyl of isobutyl or of a
/// bridged butyl whose hyphen is hidden as '%'.
template <std::size_t N> bool delAfLaengereNavn(std::string_view n, const Tekst<N>& t, int q) {
    const unsigned char foer = t.tegn(q - 1);
    if (n == "ethyl")
        return foer == 'm';
    if (n == "propyl")
        return foer == 'o';
    if (n == "butyl")
        return foer == 'o' || foer == '%';
    return false;
}

/// The substituent name of code k as it is searched for in the answer, where
/// the hyphen inside the bridged butyls is hidden.
std::string_view soegenavn(int k) {
    if (k == Kode::SecButyl)
        return "sec%butyl";
    if (k == Kode::TertButyl)
        return "tert%butyl";
    return Sidegruppenavne[k].bytes();
}

/// `a` occurs in `seg` at m, and `b` occurs in `seg` from position m + afstand on.
template <std::size_t N>
bool foranMedAfstand(const Tekst<N>& seg, std::string_view a, std::string_view b, int afstand) {
    const int m = position(a, seg);
    return m > 0 && positionFra(b, seg, m + afstand) > 0;
}

/// The runs of `laengde` characters from position `fra` in `t`, `antal` of
/// them one after the other, all equal `x`.
template <std::size_t N>
bool gentagetFra(const Tekst<N>& t, const NavneTekst& x, int fra, int antal) {
    const int l = x.laengde();
    for (int i = 0; i < antal; ++i)
        if (t.kopi(fra + i * l, l) != x)
            return false;
    return true;
}

} // namespace

std::uint8_t FindFejl(const VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const SvarBuffer& svar = b.SvarTekst;
    b.Kode = 0;

    // 1. Something in front that does not belong there.
    if (b.SlutRigtig && n.Forled.tom() && svar.laengde() > b.Navnekrop.laengde()) {
        b.Kode = 49;
        return b.Kode;
    }

    // 2. A hyphen just before the stem.
    const int p = svar.laengde() - b.Halelaengde + 3;
    if (svar.tegn(p) == '-' && ((stof.Stoftype != Klasse::Ester && n.Stedtal.tom()) ||
                                (stof.Stoftype == Klasse::Ester && !begynderMed(n.Stamme, "-"))))
        b.Kode = 1;

    // 3. Far too short.
    if (svar.laengde() < b.FuldtNavn.laengde() / 3)
        b.Kode = 27;

    // 4. Numbered from the wrong end.
    if (b.Kode == 0 && !erEtherEllerAmin(stof) && !n.ModsatForled.tom() &&
        begynderMed(svar, n.ModsatForled) && !n.Uafgjort && !b.StartRigtig) {
        const bool ring = stof.Stoftype == Klasse::Cycloalkan || stof.Stoftype == Klasse::Benzen;
        b.Kode = ring ? 37 : 2;
    }

    // 5.
    if (b.Kode != 0)
        return b.Kode;

    // 6. Where to look further.
    if (b.StartRigtig || erEtherEllerAmin(stof))
        return FejlIHale(s, b);
    return FejlIForled(s, b, Forleddel::Forled);
}

std::uint8_t FejlIForled(const VexaAlment& s, Bedoemmelse& b, Forleddel del) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const NavneTekst& forledtekst = del == Forleddel::Forled ? n.Forled : n.ModsatForled;
    SvarBuffer S = b.SvarTekst;
    std::uint8_t kode = b.Kode;

    // 1. An ester without its acid.
    if (kode == 0 && stof.Stoftype == Klasse::Ester && !findes("syre", S))
        kode = 29;

    // 2. How the bridged butyls are written; the last assignment stands.
    if (kode == 0) {
        std::uint8_t stavning = 0;
        if (findes("sec-butyl", b.FuldtNavn)) {
            if (findes("secbutyl", S) || findes("sec.butyl", S))
                stavning = 23;
            if (findes("sek-butyl", S) || findes("sekbutyl", S) || findes("sek.butyl", S))
                stavning = 46;
        }
        if (findes("tert-butyl", b.FuldtNavn) &&
            (findes("tertbutyl", S) || findes("tert.butyl", S)))
            stavning = 23;
        kode = stavning;
    }

    // 3. Hide the hyphen inside the bridged butyls so that it is not taken for
    // a separator.
    NavneTekst W = forledtekst;
    if (kode == 0 && findes("sec-butyl", b.FuldtNavn)) {
        if (findes("sec-butyl", S))
            erstatFoerste(S, "sec-butyl", "sec%butyl");
        else
            kode = 6;
    }
    if (kode == 0 && findes("tert-butyl", W)) {
        if (findes("tert-butyl", S))
            erstatFoerste(S, "tert-butyl", "tert%butyl");
        else
            kode = 6;
    }
    erstatFoerste(W, "sec-butyl", "sec%butyl");
    erstatFoerste(W, "tert-butyl", "tert%butyl");

    // 4. Search window: the whole answer, or what follows the acid of an ester.
    const int start = del == Forleddel::Forled ? 1 : position("syre", S) + 4;
    const int stop = S.laengde();

    // 5. Wrong stem or wrong choice of the longest chain.
    if (kode == 0 && stof.Stoftype < Klasse::Ether && !findes(n.Stamme, S))
        kode = 14;

    // 6. Every substituent of the prefix must be in the answer.
    for (int k = 1; k <= 13 && kode == 0; ++k) {
        const std::string_view navn = soegenavn(k);
        int q = position(navn, S);
        if (q > 0 && delAfLaengereNavn(navn, S, q))
            q = positionFra(navn, S, q + 1);
        for (const char foran : {'-', 'i', 'a'}) {
            NavneTekst moenster;
            moenster += foran;
            moenster += navn;
            if (findes(moenster, W) && (q < start || q > stop)) {
                kode = erBogstav(S.tegn(s.FejlPos)) ? 6 : 3;
                break;
            }
        }
    }
    const bool foerOrden = kode == 0;

    // 7. Alphabetical order, within the part of the answer where the prefix
    // should stand.
    const SvarBuffer seg = S.kopi(start, forledtekst.laengde());
    if (kode == 0) {
        int sidst = 0;
        for (int i = 1; i <= 13; ++i) {
            const std::string_view navn = Sidegruppenavne[AlfabetiskOrden[i]].bytes();
            const int q = position(navn, seg);
            if (q == 1 || (q > 1 && !delAfLaengereNavn(navn, seg, q))) {
                if (q < sidst) {
                    kode = 4;
                    break;
                }
                sidst = q;
            }
        }
    }

    // 8. Orders the search above cannot see, where one name ends another.
    if (foerOrden && (foranMedAfstand(seg, "methyl", "ethyl", 2) ||
                      foranMedAfstand(seg, "isobutyl", "butyl", 5) ||
                      foranMedAfstand(seg, "isopropyl", "propyl", 5) ||
                      foranMedAfstand(seg, ".butyl", "butyl", 3)))
        kode = 4;

    // 9. On a ring the first-cited side group has locant 1.
    if (kode == 0 && (stof.Stoftype == Klasse::Cycloalkan || stof.Stoftype == Klasse::Benzen) &&
        seg.tegn(1) != '1')
        kode = 38;

    // 10. The character at the fault position; a to f in order, each only
    // while no code is set.
    if (kode == 0) {
        NavneTekst E;
        if (del == Forleddel::Forled) {
            E = forledtekst;
            E += b.Navnekrop.kopi(1, 4);
        } else {
            E = n.Forled;
            E += n.Stamme;
        }
        const int f = s.FejlPos;
        if (erCiffer(E.tegn(f))) { // a
            kode = erCiffer(S.tegn(f)) ? 30 : 5;
        } else if (f > 1 && S.tegn(f - 1) == '-') { // b
            int kommaer = 0;
            for (int i = f - 2; i >= 1; --i) {
                if (S.tegn(i) == ',')
                    ++kommaer;
                else if (S.tegn(i) == '-')
                    break;
            }
            kode = kommaer > 0 ? 10 : 13;
        } else if (E.tegn(f) == ',') { // c
            kode = erBogstav(S.tegn(f + 1)) ? 3 : 7;
        } else if (S.tegn(f) == '-') { // d
            kode = 12;
        } else if (E.tegn(f) == '-') { // e
            if (erBogstav(S.tegn(f - 1)))
                kode = erBogstav(S.tegn(f)) ? 15 : 8;
            else if (erCiffer1Til9(S.tegn(f - 1)))
                kode = erBogstav(S.tegn(f)) ? 8 : 9;
        }
        if (kode == 0 && stof.Stoftype != Klasse::Ester && erBogstav(S.tegn(f))) // f
            kode = 11;
    }

    b.Kode = kode;
    return kode;
}

std::uint8_t FejlIHale(const VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const SvarBuffer& svar = b.SvarTekst;
    std::uint8_t kode = 0;
    const auto slut = [&b](std::uint8_t k) {
        b.Kode = k;
        return k;
    };

    // 1. to 3. The class ending and the ending of the multiple bond.
    if (!passerSlut(n.Endelse, svar))
        return slut(16);
    if (stof.Stoftype < Klasse::Cycloalkan && !passerSlut(n.Bindingsendelse, svar))
        return slut(16);
    if (stof.Binding > 0 && !passerSlut(n.Bindingsendelse + n.Endelse, svar))
        return slut(stof.Binding == 2 ? 19 : 20);

    // 4. The locant of the group; only the last digits are compared.
    NavneTekst T;
    if (stof.Binding == 0) {
        T = n.Bindingsendelse;
        T += b.Stedtekst;
        T += n.Endelse;
    } else {
        T = b.Stedtekst;
        T += n.Bindingsendelse;
        T += n.Endelse;
    }
    {
        const NavneTekst E(sidste(svar, T.laengde()));
        const auto sidsteCiffer = [](const NavneTekst& t) {
            for (int i = t.laengde(); i >= 1; --i)
                if (erCiffer(t.tegn(i)))
                    return i;
            return 0;
        };
        const int dT = sidsteCiffer(T);
        const int dE = sidsteCiffer(E);
        if (dT > 0) {
            // A position outside E holds no character, so that half of the
            // test does not succeed.
            const auto ikkeBindestreg = [&E](int i) {
                return i >= 1 && i <= E.laengde() && E.tegn(i) != '-';
            };
            if (dE == 0)
                return slut(31);
            if (ikkeBindestreg(dE + 1) || ikkeBindestreg(dE - 1))
                return slut(8);
            if (T.tegn(dT) < E.tegn(dE))
                kode = 25;
            else if (T.tegn(dT) > E.tegn(dE))
                kode = 47;
        }
    }

    // 5. The whole back part; ethers and amines: a missing multiplier prefix.
    if (erEtherEllerAmin(stof)) {
        T = n.Stamme;
        T += n.Endelse;
        const int ls = n.Stamme.laengde();
        if (n.Stedtal == "tri" && begynderMed(svar, n.Stamme) &&
            gentagetFra(svar, n.Stamme, 1 + ls, 2))
            kode = 10;
        if (n.Forled == "di" && begynderMed(svar, n.Stedtal) &&
            gentagetFra(svar, n.Stedtal, 1 + n.Stedtal.laengde(), 1))
            kode = 10;
        if (const int d = position(n.Stamme, svar);
            n.Stedtal == "di" && d > 0 && gentagetFra(svar, n.Stamme, d + ls, 1))
            kode = 10;
    } else {
        T = n.Stamme + T;
    }

    // 6. Stems spelt with k or s for c.
    struct Stavefejl {
        std::string_view rigtig, forkert;
        std::uint8_t kode;
    };
    constexpr std::array<Stavefejl, 6> Stavefejlene{{
        {"octan", "oktan", 39},
        {"octen", "okten", 40},
        {"octyn", "oktyn", 41},
        {"decan", "dekan", 42},
        {"decen", "desen", 43},
        {"decyn", "desyn", 44},
    }};
    for (const auto& [rigtig, forkert, k] : Stavefejlene)
        if (findes(rigtig, T) && findes(forkert, svar))
            kode = k;
    if (kode != 0)
        return slut(kode);

    // 7. The back part is wrong.
    if (!passerSlut(T, svar)) {
        switch (stof.Stoftype) {
        case Klasse::Cycloalkan:
            kode = 14;
            if (!findes("cyclo", svar))
                kode = 33;
            if (findes("cyklo", svar))
                kode = 34;
            break;
        case Klasse::Benzen:
            if (!findes("benzen", svar))
                kode = 36;
            else if (sidste(svar, 6) != "benzen")
                kode = 35;
            break;
        case Klasse::Ether:
        case Klasse::Amin: {
            kode = 11;
            const int stamme = position(n.Stamme, svar);
            if (stamme < position(n.Stedtal, svar))
                kode = 4;
            if (stamme < position(n.Forled, svar))
                kode = 4;
            if (stamme == 0)
                kode = 24;
            if (const int d = position(n.Endelse, svar); d > 1 && svar.tegn(d - 1) == '-')
                kode = 28;
            break;
        }
        case Klasse::Ester:
            b.Kode = 0;
            kode = FejlIForled(s, b, Forleddel::ModsatForled);
            if (kode == 0)
                kode = 22;
            break;
        default:
            kode = 14;
            break;
        }
        return slut(kode);
    }

    // 8. The back part is right.
    if (stof.Stoftype < Klasse::Ether) {
        b.Kode = 0;
        return FejlIForled(s, b, Forleddel::Forled);
    }
    if (erEtherEllerAmin(stof)) {
        if (position(n.Stedtal, svar) < position(n.Forled, svar))
            kode = 4;
        if (!findes(n.Stedtal, svar))
            kode = 26;
        NavneTekst bindestregForStamme("-");
        bindestregForStamme += n.Stamme;
        bindestregForStamme += n.Endelse;
        if (passerSlut(bindestregForStamme, svar))
            kode = 17;
        if (kode == 0) {
            NavneTekst bindestregForMidten("-");
            bindestregForMidten += n.Stedtal;
            bindestregForMidten += n.Stamme;
            bindestregForMidten += n.Endelse;
            if (findes(bindestregForMidten, svar))
                kode = 17;
            else
                kode = s.FejlPos > 5 ? 11 : 18;
        }
    }
    return slut(kode);
}

} // namespace vexa
