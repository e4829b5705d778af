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

/// What the character at the fault position tells, asked in this order: a
/// digit where the name has one, the first character after a hyphen, a comma
/// where the name has one, a stray hyphen, a hyphen missing between locant
/// and name, and at last a misspelt letter.
Fejlkode FejlVedFejlPos(const VexaAlment& s, const Bedoemmelse& b, const SvarBuffer& S,
                        const NavneTekst& forledtekst, Forleddel del) {
    const Navnedele& n = s.Navn;
    Fejlkode kode = Fejlkode::IngenFejlFundet;
    // What the name holds where the answer departs from it.
    NavneTekst E;
    if (del == Forleddel::Forled) {
        E = forledtekst;
        E += b.Navnekrop.kopi(1, 4);
    } else {
        E = n.Forled;
        E += n.Stamme;
    }
    const int f = s.FejlPos;
    if (erCiffer(E.tegn(f))) {
        kode = erCiffer(S.tegn(f)) ? Fejlkode::GalNummerering
                                   : Fejlkode::StavefejlEllerManglendeNummerering;
    } else if (f > 1 && S.tegn(f - 1) == '-') {
        // Several locants before the hyphen want a multiplier prefix.
        int kommaer = 0;
        for (int i = f - 2; i >= 1; --i) {
            if (S.tegn(i) == ',')
                ++kommaer;
            else if (S.tegn(i) == '-')
                break;
        }
        kode = kommaer > 0 ? Fejlkode::GlemtTalord : Fejlkode::GlemtEllerGaltTal;
    } else if (E.tegn(f) == ',') {
        kode =
            erBogstav(S.tegn(f + 1)) ? Fejlkode::OversetSubstituent : Fejlkode::KommaMellemTallene;
    } else if (S.tegn(f) == '-') {
        kode = Fejlkode::OverfloedigBindestreg;
    } else if (E.tegn(f) == '-') {
        if (erBogstav(S.tegn(f - 1)))
            kode = erBogstav(S.tegn(f)) ? Fejlkode::StavefejlEllerGlemtNummer
                                        : Fejlkode::BindestregMellemTalOgBogstaver;
        else if (erCiffer1Til9(S.tegn(f - 1)))
            kode = erBogstav(S.tegn(f)) ? Fejlkode::BindestregMellemTalOgBogstaver
                                        : Fejlkode::ForMangeSubstituenter;
    }
    if (kode == Fejlkode::IngenFejlFundet && s.Stof.Stoftype != Klasse::Ester &&
        erBogstav(S.tegn(f)))
        kode = Fejlkode::Stavefejl;
    return kode;
}

/// The back part of the answer does not match the name's: what is wrong
/// with it, by class.
Fejlkode FejlIForkertHale(const VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    const SvarBuffer& svar = b.SvarTekst;
    Fejlkode kode = Fejlkode::IngenFejlFundet;
    switch (s.Stof.Stoftype) {
    case Klasse::Cycloalkan:
        kode = Fejlkode::FejlIStamnavnEllerKaede;
        if (!findes("cyclo", svar))
            kode = Fejlkode::OversetCycloalkan;
        if (findes("cyklo", svar))
            kode = Fejlkode::CycloMedK;
        break;
    case Klasse::Benzen:
        if (!findes("benzen", svar))
            kode = Fejlkode::OversetAromatisk;
        else if (sidste(svar, 6) != "benzen")
            kode = Fejlkode::BenzenIkkeSidst;
        break;
    case Klasse::Ether:
    case Klasse::Amin: {
        // The stem is the last alkyl group; later tests override earlier ones.
        kode = Fejlkode::Stavefejl;
        const int stamme = position(n.Stamme, svar);
        if (stamme < position(n.Stedtal, svar))
            kode = Fejlkode::IkkeAlfabetisk;
        if (stamme < position(n.Forled, svar))
            kode = Fejlkode::IkkeAlfabetisk;
        if (stamme == 0)
            kode = Fejlkode::FejlISidsteGruppe;
        if (const int d = position(n.Endelse, svar); d > 1 && svar.tegn(d - 1) == '-')
            kode = Fejlkode::BindestregFoerEndelse;
        break;
    }
    case Klasse::Ester:
        // The back part of an ester is its alcohol part, named with its own prefix.
        b.Kode = Fejlkode::IngenFejlFundet;
        kode = FejlIForled(s, b, Forleddel::ModsatForled);
        if (kode == Fejlkode::IngenFejlFundet)
            kode = Fejlkode::FejlIAlkoholdelensKaede;
        break;
    default:
        kode = Fejlkode::FejlIStamnavnEllerKaede;
        break;
    }
    return kode;
}

} // namespace

Fejlkode FindFejl(const VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const SvarBuffer& svar = b.SvarTekst;
    b.Kode = Fejlkode::IngenFejlFundet;

    // Something in front that does not belong there: the end is right, the
    // name has no prefix, and the answer is longer than the name.
    if (b.SlutRigtig && n.Forled.tom() && svar.laengde() > b.Navnekrop.laengde()) {
        b.Kode = Fejlkode::ForMegetMed;
        return b.Kode;
    }

    // A hyphen just before the stem, where no locant stands between them.
    const int p = svar.laengde() - b.Halelaengde + 3;
    if (svar.tegn(p) == '-' && ((stof.Stoftype != Klasse::Ester && n.Stedtal.tom()) ||
                                (stof.Stoftype == Klasse::Ester && !begynderMed(n.Stamme, "-"))))
        b.Kode = Fejlkode::BindestregFoerStamme;

    // Far too short to be an attempt at the name: less than a third of it.
    if (svar.laengde() < b.FuldtNavn.laengde() / 3)
        b.Kode = Fejlkode::IngenPjat;

    // The prefix as numbered from the other end (a tie allows both).
    if (b.Kode == Fejlkode::IngenFejlFundet && !erEtherEllerAmin(stof) && !n.ModsatForled.tom() &&
        begynderMed(svar, n.ModsatForled) && !n.Uafgjort && !b.StartRigtig) {
        const bool ring = stof.Stoftype == Klasse::Cycloalkan || stof.Stoftype == Klasse::Benzen;
        b.Kode = ring ? Fejlkode::NummereretForkertVejRundt : Fejlkode::NummereretFraForkertEnde;
    }

    if (b.Kode != Fejlkode::IngenFejlFundet)
        return b.Kode;

    // A right start sends the search to the back part; ethers and amines have
    // all their groups there.
    if (b.StartRigtig || erEtherEllerAmin(stof))
        return FejlIHale(s, b);
    return FejlIForled(s, b, Forleddel::Forled);
}

Fejlkode FejlIForled(const VexaAlment& s, Bedoemmelse& b, Forleddel del) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const NavneTekst& forledtekst = del == Forleddel::Forled ? n.Forled : n.ModsatForled;
    SvarBuffer S = b.SvarTekst;
    Fejlkode kode = b.Kode;
    const auto ingen = [&kode] { return kode == Fejlkode::IngenFejlFundet; };

    // An ester without its acid.
    if (ingen() && stof.Stoftype == Klasse::Ester && !findes("syre", S))
        kode = Fejlkode::OversetEster;

    // How the bridged butyls are written; the last test that applies stands.
    if (ingen()) {
        Fejlkode stavning = Fejlkode::IngenFejlFundet;
        if (findes("sec-butyl", b.FuldtNavn)) {
            if (findes("secbutyl", S) || findes("sec.butyl", S))
                stavning = Fejlkode::ForkertSecTertButyl;
            if (findes("sek-butyl", S) || findes("sekbutyl", S) || findes("sek.butyl", S))
                stavning = Fejlkode::SecButylMedK;
        }
        if (findes("tert-butyl", b.FuldtNavn) &&
            (findes("tertbutyl", S) || findes("tert.butyl", S)))
            stavning = Fejlkode::ForkertSecTertButyl;
        kode = stavning;
    }

    // Hide the hyphen inside the bridged butyls so that it is not taken for
    // a separator.
    NavneTekst W = forledtekst;
    if (ingen() && findes("sec-butyl", b.FuldtNavn)) {
        if (findes("sec-butyl", S))
            erstatFoerste(S, "sec-butyl", "sec%butyl");
        else
            kode = Fejlkode::GlemtSubstituentEllerStavefejl;
    }
    if (ingen() && findes("tert-butyl", W)) {
        if (findes("tert-butyl", S))
            erstatFoerste(S, "tert-butyl", "tert%butyl");
        else
            kode = Fejlkode::GlemtSubstituentEllerStavefejl;
    }
    erstatFoerste(W, "sec-butyl", "sec%butyl");
    erstatFoerste(W, "tert-butyl", "tert%butyl");

    // Search window: the whole answer, or what follows the acid of an ester.
    const int start = del == Forleddel::Forled ? 1 : position("syre", S) + 4;
    const int stop = S.laengde();

    // Wrong stem or wrong choice of the longest chain.
    if (ingen() && stof.Stoftype < Klasse::Ether && !findes(n.Stamme, S))
        kode = Fejlkode::FejlIStamnavnEllerKaede;

    // Every substituent of the prefix must be in the answer.
    for (int k = 1; k <= 13 && ingen(); ++k) {
        const std::string_view navn = soegenavn(k);
        int q = position(navn, S);
        if (q > 0 && delAfLaengereNavn(navn, S, q))
            q = positionFra(navn, S, q + 1);
        for (const char foran : {'-', 'i', 'a'}) {
            NavneTekst moenster;
            moenster += foran;
            moenster += navn;
            if (findes(moenster, W) && (q < start || q > stop)) {
                kode = erBogstav(S.tegn(s.FejlPos)) ? Fejlkode::GlemtSubstituentEllerStavefejl
                                                    : Fejlkode::OversetSubstituent;
                break;
            }
        }
    }
    const bool foerOrden = ingen();

    // Alphabetical order, within the part of the answer where the prefix
    // should stand.
    const SvarBuffer seg = S.kopi(start, forledtekst.laengde());
    if (ingen()) {
        int sidst = 0;
        for (int i = 1; i <= 13; ++i) {
            const std::string_view navn = Sidegruppenavne[AlfabetiskOrden[i]].bytes();
            const int q = position(navn, seg);
            if (q == 1 || (q > 1 && !delAfLaengereNavn(navn, seg, q))) {
                if (q < sidst) {
                    kode = Fejlkode::IkkeAlfabetisk;
                    break;
                }
                sidst = q;
            }
        }
    }

    // Orders the search above cannot see, where one name ends another; these
    // look even when the search above found the order wrong.
    if (foerOrden && (foranMedAfstand(seg, "methyl", "ethyl", 2) ||
                      foranMedAfstand(seg, "isobutyl", "butyl", 5) ||
                      foranMedAfstand(seg, "isopropyl", "propyl", 5) ||
                      foranMedAfstand(seg, ".butyl", "butyl", 3)))
        kode = Fejlkode::IkkeAlfabetisk;

    // On a ring the first-cited side group has locant 1.
    if (ingen() && (stof.Stoftype == Klasse::Cycloalkan || stof.Stoftype == Klasse::Benzen) &&
        seg.tegn(1) != '1')
        kode = Fejlkode::FoersteIAlfabetetIkkeNr1;

    if (ingen())
        kode = FejlVedFejlPos(s, b, S, forledtekst, del);

    b.Kode = kode;
    return kode;
}

Fejlkode FejlIHale(const VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const SvarBuffer& svar = b.SvarTekst;
    Fejlkode kode = Fejlkode::IngenFejlFundet;
    const auto slut = [&b](Fejlkode k) {
        b.Kode = k;
        return k;
    };

    // The class ending and the ending of the multiple bond.
    if (!passerSlut(n.Endelse, svar))
        return slut(Fejlkode::ForkertFunktionelGruppe);
    if (stof.Stoftype < Klasse::Cycloalkan && !passerSlut(n.Bindingsendelse, svar))
        return slut(Fejlkode::ForkertFunktionelGruppe);
    if (stof.Binding > 0 && !passerSlut(n.Bindingsendelse + n.Endelse, svar))
        return slut(stof.Binding == 2 ? Fejlkode::OversetDobbeltbinding
                                      : Fejlkode::OversetTrippelbinding);

    // The locant of the group; only the last digits are compared.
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
                return slut(Fejlkode::GlemtGruppensNummer);
            if (ikkeBindestreg(dE + 1) || ikkeBindestreg(dE - 1))
                return slut(Fejlkode::BindestregMellemTalOgBogstaver);
            if (T.tegn(dT) < E.tegn(dE))
                kode = Fejlkode::GruppensNummerForHoejt;
            else if (T.tegn(dT) > E.tegn(dE))
                kode = Fejlkode::GruppensNummerForLavt;
        }
    }

    // The whole back part; ethers and amines: a missing multiplier prefix.
    if (erEtherEllerAmin(stof)) {
        T = n.Stamme;
        T += n.Endelse;
        const int ls = n.Stamme.laengde();
        if (n.Stedtal == "tri" && begynderMed(svar, n.Stamme) &&
            gentagetFra(svar, n.Stamme, 1 + ls, 2))
            kode = Fejlkode::GlemtTalord;
        if (n.Forled == "di" && begynderMed(svar, n.Stedtal) &&
            gentagetFra(svar, n.Stedtal, 1 + n.Stedtal.laengde(), 1))
            kode = Fejlkode::GlemtTalord;
        if (const int d = position(n.Stamme, svar);
            n.Stedtal == "di" && d > 0 && gentagetFra(svar, n.Stamme, d + ls, 1))
            kode = Fejlkode::GlemtTalord;
    } else {
        T = n.Stamme + T;
    }

    // Stems spelt with k or s for c; the last that applies stands.
    struct Stavefejl {
        std::string_view rigtig, forkert;
        Fejlkode kode;
    };
    constexpr std::array<Stavefejl, 6> Stavefejlene{{
        {"octan", "oktan", Fejlkode::OctanMedK},
        {"octen", "okten", Fejlkode::OctenMedK},
        {"octyn", "oktyn", Fejlkode::OctynMedK},
        {"decan", "dekan", Fejlkode::DecanMedK},
        {"decen", "desen", Fejlkode::DecenMedS},
        {"decyn", "desyn", Fejlkode::DecynMedS},
    }};
    for (const auto& [rigtig, forkert, k] : Stavefejlene)
        if (findes(rigtig, T) && findes(forkert, svar))
            kode = k;
    if (kode != Fejlkode::IngenFejlFundet)
        return slut(kode);

    if (!passerSlut(T, svar))
        return slut(FejlIForkertHale(s, b));

    // The back part is right: the fault is in front, or in the order of an
    // ether's or amine's groups.
    if (stof.Stoftype < Klasse::Ether) {
        b.Kode = Fejlkode::IngenFejlFundet;
        return FejlIForled(s, b, Forleddel::Forled);
    }
    if (erEtherEllerAmin(stof)) {
        if (position(n.Stedtal, svar) < position(n.Forled, svar))
            kode = Fejlkode::IkkeAlfabetisk;
        if (!findes(n.Stedtal, svar))
            kode = Fejlkode::FejlIMidtersteGruppe;
        NavneTekst bindestregForStamme("-");
        bindestregForStamme += n.Stamme;
        bindestregForStamme += n.Endelse;
        if (passerSlut(bindestregForStamme, svar))
            kode = Fejlkode::BindestregMellemAlkylgrupper;
        if (kode == Fejlkode::IngenFejlFundet) {
            NavneTekst bindestregForMidten("-");
            bindestregForMidten += n.Stedtal;
            bindestregForMidten += n.Stamme;
            bindestregForMidten += n.Endelse;
            if (findes(bindestregForMidten, svar))
                kode = Fejlkode::BindestregMellemAlkylgrupper;
            else
                kode = s.FejlPos > 5 ? Fejlkode::Stavefejl : Fejlkode::FejlIFoersteGruppe;
        }
    }
    return slut(kode);
}

} // namespace vexa
