#include "FindFejl.h"
#include "Tekstsoeg.h"
#include "VexaEvaluer.h"
#include "naming/SamletNavn.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace vexa {

using namespace soeg;

bool TalKanUdelades(const Stofpost& stof) {
    switch (stof.Stoftype) {
    case Klasse::AlkenAlkyn:
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        return stof.Kaedelaengde < 4;
    case Klasse::Alkohol:
        return stof.Kaedelaengde < 3;
    case Klasse::Keton:
        return stof.Kaedelaengde < 5;
    default:
        return false;
    }
}

bool ForledUdenTal(std::string_view svar, std::string_view forled, char ciffer) {
    // Both are taken as name texts, as every text of the check that holds a name.
    const NavneTekst s(svar);
    const NavneTekst f(forled);
    if (f.laengde() > s.laengde())
        return false;
    NavneTekst uden;
    uden += ciffer;
    uden += '-';
    uden += s.kopi(1, f.laengde() - 2);
    return f == uden;
}

void VisRosRis(VexaAlment& s, Etiketter& etiketter, const Tekst100& tekst) {
    s.Rigtigt = true;
    etiketter.visRosRis(tekst);
    etiketter.visLedetxt(NavneTekst());
}

namespace {

/// Names in common use that are accepted in place of the systematic one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> Trivialnavne{{
    {"propan-2-ol", "isopropylalkohol"},
    {"methansyre", "myresyre"},
    {"ethansyre", "eddikesyre"},
    {"propan-2-on", "acetone"},
    {"2-methylpropan", "isobutan"},
    {"2-methylbutan", "isopentan"},
    {"2,2-dimethylpropan", "neopentan"},
    {"1-methylbenzen", "toluen"},
    {"1,2-dimethylbenzen", "orthoxylen"},
    {"1,2-dimethylbenzen", "o-xylen"},
    {"1,3-dimethylbenzen", "metaxylen"},
    {"1,3-dimethylbenzen", "m-xylen"},
    {"1,4-dimethylbenzen", "paraxylen"},
    {"1,4-dimethylbenzen", "p-xylen"},
}};

bool antalCifreErEt(const NavneTekst& t) {
    int antal = 0;
    for (int i = 1; i <= t.laengde(); ++i)
        if (erCiffer(t.tegn(i)))
            ++antal;
    return antal == 1;
}

/// The first position, from 1, at which the two texts differ; a position past
/// the end of one of them differs. At most 511 positions are compared, one more
/// than the longest name, so a difference is always found there.
int FoersteForskel(const FuldNavneTekst& navn, const SvarBuffer& svar) {
    constexpr int MaksSammenlignet = 2 * NavneKapacitet + 1;
    for (int i = 1; i <= MaksSammenlignet; ++i)
        if (i > navn.laengde() || i > svar.laengde() || navn.tegn(i) != svar.tegn(i))
            return i;
    return 0;
}

/// A single locant may be left out, whatever the number of locants in the
/// prefix, where the chain leaves it no choice (methanol, ethansyre). Returns
/// the digit, or 0 when the chain is too long for that.
char CifferDerKanUdelades(const Stofpost& stof) {
    switch (stof.Stoftype) {
    case Klasse::Alkan:
    case Klasse::Alkohol:
        return stof.Kaedelaengde == 1 ? '1' : 0;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        return stof.Kaedelaengde <= 2 ? '2' : 0;
    case Klasse::Ester:
        return stof.Kaedelaengde - stof.GruppeNr <= 1 ? '2' : 0;
    default:
        return 0;
    }
}

/// The only locant of the prefix may be left out where it cannot be
/// ambiguous (methylpropan). Returns the digit, or 0 when it could be.
char EnesteCifferDerKanUdelades(const Stofpost& stof, const NavneTekst& forled) {
    const int l = stof.Kaedelaengde;
    const bool methyl = findes("methyl", forled);
    switch (stof.Stoftype) {
    case Klasse::Alkan:
        if (l == 2)
            return '1';
        if ((l == 3 || l == 4) && methyl)
            return '2';
        if ((l == 5 || l == 6) && findes("-ethyl", forled))
            return '3';
        return 0;
    case Klasse::AlkenAlkyn:
        if (l == 2)
            return '1';
        return l == 3 && methyl ? '2' : 0;
    case Klasse::Cycloalkan:
    case Klasse::Benzen:
        return '1';
    case Klasse::Alkohol:
        return l == 3 && methyl ? '2' : 0;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        return l == 2 || (l == 3 && methyl) ? '2' : 0;
    case Klasse::Keton:
        if (l == 3)
            return '1';
        return l == 4 && methyl ? '3' : 0;
    default:
        return 0;
    }
}

bool StartRigtig(const VexaAlment& s, const Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    const SvarBuffer& svar = b.SvarTekst;
    if (n.Forled.tom())
        return true;
    const bool etherEllerAmin = stof.Stoftype == Klasse::Ether || stof.Stoftype == Klasse::Amin;
    if (n.Uafgjort && !etherEllerAmin && begynderMed(svar, n.ModsatForled))
        return true;
    if (begynderMed(svar, n.Forled))
        return true;
    if (const char d = CifferDerKanUdelades(stof);
        d != 0 && ForledUdenTal(svar.bytes(), n.Forled.bytes(), d))
        return true;
    if (b.EtCiffer && stof.Stoftype <= Klasse::Carboxylsyre) {
        if (const char d = EnesteCifferDerKanUdelades(stof, n.Forled);
            d != 0 && ForledUdenTal(svar.bytes(), n.Forled.bytes(), d))
            return true;
    }
    return stof.Stoftype == Klasse::Keton && stof.Kaedelaengde == 4 && n.Forled == "3,3-dimethyl" &&
           begynderMed(svar, "dimethyl");
}

bool ErTrivialnavn(const Bedoemmelse& b) {
    // The iterator form: the browser build's standard library lacks the ranges algorithms.
    return std::any_of(Trivialnavne.begin(), Trivialnavne.end(), [&b](const auto& par) {
        return b.FuldtNavn == par.first && b.SvarTekst == par.second;
    });
}

/// The amine with one alkyl group also as stem + "an" + "amin": methanamin.
bool ErPrimaerAminVariant(const VexaAlment& s, const Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    if (s.Stof.Stoftype != Klasse::Amin || !n.Forled.tom() || !n.Stedtal.tom())
        return false;
    NavneTekst alternativ = n.Stamme.kopi(1, n.Stamme.laengde() - 2);
    alternativ += "an";
    alternativ += n.Endelse;
    return b.SvarTekst == alternativ;
}

/// Two side groups on benzene named with ortho, meta or para.
bool ErOrthoMetaPara(const VexaAlment& s, const Bedoemmelse& b) {
    const FuldNavneTekst& fuldt = b.FuldtNavn;
    const SvarBuffer& svar = b.SvarTekst;
    if (s.Stof.AntalSidegrupper != 2 || fuldt.kopi(5, 2) != "di" || s.Navn.Stamme != "benzen")
        return false;
    if (svar.kopi(3, svar.laengde()).bytes() != fuldt.kopi(5, fuldt.laengde()).bytes())
        return false;
    const unsigned char foerste = svar.tegn(1);
    return (begynderMed(fuldt, "1,2") && foerste == 'o') ||
           (begynderMed(fuldt, "1,3") && foerste == 'm') ||
           (begynderMed(fuldt, "1,4") && foerste == 'p');
}

/// The two texts hold the same letters in the same order once locants,
/// commas and hyphens are passed over. A shortened form may only leave out
/// locants: a name whose start and end both match can still lack a whole
/// group in the middle (ethylpropylamin for ethylmethylpropylamin).
template <std::size_t N, std::size_t M> bool SammeBogstaver(const Tekst<N>& a, const Tekst<M>& b) {
    const auto udenTal = [](unsigned char c) {
        return !Cifre.indeholder(c) && !Skilletegn.indeholder(c);
    };
    int i = 1, j = 1;
    for (;;) {
        while (i <= a.laengde() && !udenTal(a.tegn(i)))
            ++i;
        while (j <= b.laengde() && !udenTal(b.tegn(j)))
            ++j;
        if (i > a.laengde() || j > b.laengde())
            return i > a.laengde() && j > b.laengde();
        if (a.tegn(i++) != b.tegn(j++))
            return false;
    }
}

constexpr int Halelaengde(const NavneTekst& navnekrop, const SvarBuffer& svar) {
    return std::min(navnekrop.laengde() + 3, svar.laengde());
}

/// A short chain whose group needs no locant may be written without it:
/// propen for prop-1-en outright, and with a prefix the end must match
/// (the prefix's last three letters and the unnumbered body).
void KortKaedeUdenTal(VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    if (!TalKanUdelades(s.Stof))
        return;
    if (n.Forled.laengde() > 2) {
        NavneTekst hale(sidste(n.Forled, 3));
        hale += b.Navnekrop;
        if (sidste(b.SvarTekst, b.Halelaengde) == hale.bytes())
            b.SlutRigtig = true;
    } else if (b.SvarTekst == b.Navnekrop) {
        s.Rigtigt = true;
    }
}

/// The locant of the group written in front of the stem, the old way
/// (2-propanol): the locant part exactly as the name builder left it.
bool NummerFoerStammen(const VexaAlment& s, const Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    NavneTekst gammelKrop = n.Stedtal;
    gammelKrop += n.Stamme;
    gammelKrop += n.Bindingsendelse;
    gammelKrop += n.Endelse;
    return b.SvarTekst == n.Forled + gammelKrop && !n.Stedtal.tom() &&
           s.Stof.Stoftype < Klasse::Ether;
}

bool UlovligtTegn(const VexaAlment& s, const SvarBuffer& svar) {
    for (int i = 1; i <= svar.laengde(); ++i)
        if (!s.TilladteTegn.indeholder(svar.tegn(i)))
            return true;
    return false;
}

/// Esters, whose body is the alcohol part + "ester": before the side groups of
/// a one-carbon alcohol part the locant 1 and its hyphen may go; an alcohol
/// part without side groups takes no hyphen in front.
void EsterensAlkoholdel(const VexaAlment& s, Bedoemmelse& b) {
    const Navnedele& n = s.Navn;
    if (s.Stof.Stoftype != Klasse::Ester)
        return;
    if (begynderMed(b.Navnekrop, "-")) {
        if (s.Stof.GruppeNr == 2) {
            const NavneTekst t = n.Stamme.kopi(2, n.Stamme.laengde());
            const int efterSyre = position("syre", b.SvarTekst) + 4;
            const SvarBuffer u = b.SvarTekst.kopi(efterSyre, n.Stamme.laengde());
            if (ForledUdenTal(u.bytes(), t.bytes(), '1'))
                b.SlutRigtig = true;
        }
    } else if (const int p = position(b.Navnekrop, b.SvarTekst);
               p > 0 && b.SvarTekst.tegn(p - 1) == '-') {
        b.Kode = Fejlkode::OverfloedigBindestreg;
    }
}

} // namespace

Fejlkode EvaluerSvar(VexaAlment& s, Etiketter& etiketter, std::string_view svar) {
    const Navnedele& n = s.Navn;
    const Stofpost& stof = s.Stof;
    Bedoemmelse b;

    s.Rigtigt = false;
    if (svar.empty())
        return Fejlkode::IngenPjat;

    // Blanks around the answer and capitals do not count. The blanks go before
    // the text is taken into its buffer, so that a long run of them cannot
    // push the answer out of it.
    const auto foerste = svar.find_first_not_of(' ');
    if (foerste == std::string_view::npos)
        return Fejlkode::IngenPjat;
    b.SvarTekst = svar.substr(foerste, svar.find_last_not_of(' ') - foerste + 1);
    TrimSvar(b.SvarTekst);
    SmaaBogstaver(b.SvarTekst);

    b.EtCiffer = antalCifreErEt(n.Forled);

    // The name without prefix and locant part, for the short chains.
    b.Navnekrop = n.Stamme;
    b.Navnekrop += n.Bindingsendelse;
    b.Navnekrop += n.Endelse;
    b.Halelaengde = Halelaengde(b.Navnekrop, b.SvarTekst);
    KortKaedeUdenTal(s, b);

    if (NummerFoerStammen(s, b))
        b.Kode = Fejlkode::NummerFoerStammen;

    // The correct name, joined as the task joined it.
    b.Stedtekst = Stedtekst(n.Stedtal);
    b.Navnekrop = Navnekrop(n, stof.Stoftype);
    b.FuldtNavn = n.Forled;
    b.FuldtNavn += b.Navnekrop;
    if (b.SvarTekst == b.FuldtNavn)
        s.Rigtigt = true;

    // Where the answer first departs from the name; the caret goes there.
    s.FejlPos = FoersteForskel(b.FuldtNavn, b.SvarTekst);

    if (UlovligtTegn(s, b.SvarTekst))
        b.Kode = Fejlkode::UlovligeTegn;

    // The end must match: the whole body, and the last three characters of a
    // prefix with it (hyl of methyl).
    b.Halelaengde = Halelaengde(b.Navnekrop, b.SvarTekst);
    if (n.Forled.laengde() > 3 &&
        sidste(b.SvarTekst, b.Halelaengde) == sidste(b.FuldtNavn, b.Halelaengde))
        b.SlutRigtig = true;

    EsterensAlkoholdel(s, b);

    // Of these early faults the one found last stands: a stray hyphen before
    // an ester's alcohol part over a character not allowed over the locant in
    // front of the stem.
    if (b.Kode != Fejlkode::IngenFejlFundet)
        return b.Kode;

    // The start and the accepted variants; each test is independent of the others.
    b.StartRigtig = StartRigtig(s, b);
    b.Variant = ErTrivialnavn(b) || ErPrimaerAminVariant(s, b) || ErOrthoMetaPara(s, b);

    // A shortened form, right at both ends and no longer than the name.
    if (b.StartRigtig && b.SlutRigtig &&
        b.SvarTekst.laengde() <= n.Forled.laengde() + b.Navnekrop.laengde() &&
        SammeBogstaver(b.SvarTekst, b.FuldtNavn))
        s.Rigtigt = true;

    if (s.Rigtigt) {
        VisRos(s, etiketter);
        return Fejlkode::IngenFejlFundet;
    }
    if (b.Variant) {
        VisRosRis(s, etiketter, "Ja, det navn kan også godt bruges"_w);
        return Fejlkode::IngenFejlFundet;
    }
    return FindFejl(s, b);
}

} // namespace vexa
