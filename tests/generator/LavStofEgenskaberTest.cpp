// Generates many compounds over every option and checks each against the
// rules a compound record must obey after generation.
#include "generator/LavStof.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

using namespace vexa;

namespace {

// The sets of allowed kinds that the big test runs through: no kind, kinds 1 to 4, all thirteen,
// or amino alone. KunAmino matters because many classes refuse amino on the chain, so the options
// name a kind while the compound can use none.
enum class Saet { Ingen, Start, Alle, KunAmino };

IndeksTabel<bool, 1, 13> sidegrupper(Saet saet) {
    IndeksTabel<bool, 1, 13> t{};
    for (int kode = 1; kode <= 13; ++kode)
        t[kode] = saet == Saet::Alle || (saet == Saet::Start && kode <= 4) ||
                  (saet == Saet::KunAmino && kode == Kode::Amino);
    return t;
}

/// Whether a kind may stand on the chain of this compound.
bool tilladtPaaKaeden(const VexaAlment& s, int kode) {
    const Stofpost& stof = s.Stof;
    if (!s.TilladteSidegrupper[kode])
        return false;
    const int type = stof.Stoftype;
    const int n = stof.Kaedelaengde;
    // Amino depends on the class alone. Under KunAmino an alkane thus has no usable kind, and brud
    // then wants an empty chain and both lengthenings at -1.
    if (kode == Kode::Amino)
        return type == Klasse::Alkohol || type == Klasse::Aldehyd || type == Klasse::Keton ||
               type == Klasse::Carboxylsyre || type == Klasse::Ester;
    if ((type == Klasse::Cycloalkan || type == Klasse::Benzen) &&
        (kode == Kode::SecButyl || kode == Kode::TertButyl))
        return false;
    // Small rings refuse long groups: a ring of 3 loses the propyls and butyls, a ring of 4 only
    // the butyls. With all kinds switched on, a ring of 3 keeps 13 - 1 (amino) - 2 (sec- and
    // tert-butyl) - 4 = 6 kinds.
    if (type == Klasse::Cycloalkan) {
        if ((kode == Kode::Butyl || kode == Kode::Isobutyl) && n < 5)
            return false;
        if ((kode == Kode::Propyl || kode == Kode::Isopropyl) && n < 4)
            return false;
    }
    return true;
}

/// The places the class's own structure occupies (14 or 15), else 0.
Pladsmatrix skelet(const Stofpost& stof) {
    // Rebuilds the structure from Stoftype, Kaedelaengde, GruppeNr and Binding alone, so that it
    // can be held against Pladser. GruppeNr and Binding must already be checked, since they are
    // used as indices here; brud returns before this call when they are wrong.
    Pladsmatrix m{};
    const int n = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    switch (stof.Stoftype) {
    case Klasse::Benzen:
        for (int k = 1; k <= 6; ++k)
            m[k][1] = Kode::Optaget;
        // Benzene is a ring as well, so it also takes the closing places of a cycloalkane: place 4
        // on carbon 1 and places 3 and 4 on the last carbon.
        [[fallthrough]];
    case Klasse::Cycloalkan:
        m[1][4] = m[n][3] = m[n][4] = Kode::Optaget;
        break;
    case Klasse::Alkohol:
        m[g][1] = Kode::Hydroxy;
        break;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        m[1][1] = m[1][2] = m[1][4] = Kode::Optaget;
        break;
    case Klasse::Keton:
    case Klasse::Ester:
        m[g][1] = m[g][2] = Kode::Optaget;
        break;
    case Klasse::Ether:
        m[1][2] = m[1][4] = Kode::Optaget;
        break;
    case Klasse::Amin:
        m[1][4] = Kode::Optaget;
        break;
    default:
        break;
    }
    // The bond runs from carbon g to g + 1. A double bond takes place 2 on both, a triple bond
    // place 1 too: Binding 3 with g = 2 fills [2][1], [2][2], [3][1] and [3][2]. The ranges brud
    // allows for g keep g + 1 within the chain.
    if (stof.Binding != 0) {
        m[g][2] = m[g + 1][2] = Kode::Optaget;
        if (stof.Binding == 3)
            m[g][1] = m[g + 1][1] = Kode::Optaget;
    }
    return m;
}

// Places on carbon 1 where a group sits on the ether's oxygen or the amine's nitrogen. They follow
// other rules than the chain and are left out of its count.
bool heteroatomPlads(const Stofpost& stof, int k, int p) {
    return k == 1 && ((stof.Stoftype == Klasse::Ether && p == 1) ||
                      (stof.Stoftype == Klasse::Amin && (p == 1 || p == 2)));
}

// The most side groups a level permits; levels other than 1 and 2 share the cap of 30.
int maks(int niveau) {
    return niveau == 1 ? 3 : niveau == 2 ? 8 : 30;
}

/// The class choices an option allows; 11 is an unsaturated aldehyde or acid.
std::set<int> klassevalg(int stofValg) {
    // Below 16 a choice is cumulative, above 16 it names one class: 3 gives {0, 1, 2, 3}, while 25
    // gives only 25 - 17 = 8, the ethers.
    std::set<int> ud;
    if (stofValg < 16)
        for (int c = 0; c <= stofValg; ++c)
            ud.insert(c);
    else
        ud.insert(stofValg - 17);
    return ud;
}

/// Empty when the compound obeys every rule, else what it breaks.
std::string brud(const VexaAlment& s) {
    const Stofpost& stof = s.Stof;
    std::ostringstream fejl;
    const int type = stof.Stoftype;
    const int n = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    // An unsaturated aldehyde or acid has no Stoftype of its own. The record keeps the aldehyde or
    // acid type, and a nonzero Binding tells it apart, so class 11 has to be derived before it is
    // compared with the choices.
    const bool umaettet =
        (type == Klasse::Aldehyd || type == Klasse::Carboxylsyre) && stof.Binding != 0;

    const auto valg = klassevalg(s.StofValg);
    if (type > Klasse::Ester || !valg.contains(umaettet ? Klasse::UmaettetAldehydSyre : type))
        fejl << "class not among the choices; ";
    if (type == Klasse::AlkenAlkyn || umaettet) {
        if (stof.Binding != 2 && stof.Binding != 3)
            fejl << "Binding; ";
    } else if (stof.Binding != 0) {
        fejl << "Binding; ";
    }

    // The shortest chain that has room for the structure. An unsaturated aldehyde or acid needs 3
    // carbons because its bond starts at carbon 2 at the earliest.
    int mindst = 1;
    if (type == Klasse::AlkenAlkyn || type == Klasse::Ether || type == Klasse::Amin)
        mindst = 2;
    if (type == Klasse::Cycloalkan || type == Klasse::Keton || type == Klasse::Ester || umaettet)
        mindst = 3;
    if (n < mindst || n > 8 || (type == Klasse::Benzen && n != 6))
        fejl << "Kaedelaengde; ";
    if (!fejl.str().empty())
        return fejl.str(); // the rest would index by nonsense

    // Half the chain, rounded up: 5 and 6 carbons both give 3. It is the highest group position
    // for alkenes, alkynes, alcohols and ketones; esters may go up to n.
    const int halv = (n + 1) / 2;
    bool gOk = false;
    switch (type) {
    case Klasse::AlkenAlkyn:
    case Klasse::Alkohol:
        gOk = g >= 1 && g <= halv;
        break;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        gOk = umaettet ? g >= 2 && g <= n - 1 : g == 0;
        break;
    case Klasse::Keton:
        gOk = g >= 2 && g <= halv;
        break;
    case Klasse::Ester:
        gOk = g >= 2 && g <= n;
        break;
    case Klasse::Ether:
    case Klasse::Amin:
        gOk = g == 1;
        break;
    default:
        gOk = g == 0;
    }
    if (!gOk)
        return "GruppeNr; ";

    // Counted afresh from the options and compared with the record's own figure. From here on the
    // fresh count is used, so a wrong AntalTilladte cannot hide a later fault.
    int antalTilladte = 0;
    for (int kode = 1; kode <= 13; ++kode)
        antalTilladte += tilladtPaaKaeden(s, kode) ? 1 : 0;
    if (stof.AntalTilladte != antalTilladte)
        fejl << "AntalTilladte " << int(stof.AntalTilladte) << ", expected " << antalTilladte
             << "; ";

    const Pladsmatrix struktur = skelet(stof);
    int paaKaeden = 0;
    // Runs past the chain to the end of the table, because LavStof refills the same record: a
    // group left over from a longer compound before it would show up here.
    for (int k = 1; k <= MaksPositioner; ++k)
        for (int p = 1; p <= 4; ++p) {
            const int kode = stof.Pladser[k][p];
            if (k > n) {
                if (kode != 0)
                    fejl << "position " << k << " beyond the chain; ";
                continue;
            }
            // Works both ways: a structure place must hold exactly its own code, and a 14 or 15
            // anywhere else is an error too.
            if (struktur[k][p] != 0 || kode >= Kode::Hydroxy) {
                if (kode != struktur[k][p])
                    fejl << "structure at [" << k << "][" << p << "]; ";
                continue;
            }
            if (kode == 0)
                continue;
            // Straight groups from methyl to butyl are accepted on the heteroatom even when the
            // options leave them out; the branched ones must be switched on.
            if (heteroatomPlads(stof, k, p)) {
                const bool altid = kode == Kode::Methyl || kode == Kode::Ethyl ||
                                   kode == Kode::Propyl || kode == Kode::Butyl;
                if (!Kode::erAlkyl(kode) || !(altid || s.TilladteSidegrupper[kode]))
                    fejl << "heteroatom group " << kode << "; ";
                continue;
            }
            ++paaKaeden;
            // Chain carbons offer places 1 and 2, and only the last carbon offers place 3 as well.
            // A side group on place 4 is an error.
            const bool plads = p == 1 || p == 2 || (p == 3 && k == n);
            if (!plads)
                fejl << "side group on [" << k << "][" << p << "]; ";
            if (!tilladtPaaKaeden(s, kode))
                fejl << "kind " << kode << " not allowed on [" << k << "][" << p << "]; ";
            if (p == 3 && (kode == Kode::SecButyl || kode == Kode::TertButyl))
                fejl << "sec/tert-butyl at the end place; ";
        }
    if (type == Klasse::Ether && !Kode::erAlkyl(stof.Pladser[1][1]))
        fejl << "ether without its second group; ";

    // The count may exceed the groups found, since Sluttjek empties places without uncounting
    // them. Benzene has no chain ends to check, so there the two must match exactly.
    if (paaKaeden > stof.AntalSidegrupper || stof.AntalSidegrupper > maks(s.Niveau))
        fejl << "AntalSidegrupper " << int(stof.AntalSidegrupper) << " for " << paaKaeden
             << " on the chain; ";
    if (type == Klasse::Benzen && paaKaeden != stof.AntalSidegrupper)
        fejl << "benzene count; ";
    if (antalTilladte == 0 && paaKaeden != 0)
        fejl << "side groups with no kind allowed; ";

    // A lengthening of -1 means that no end check found anything, while 0 is a tie between group
    // and chain part. Compounds without checked ends must therefore still hold -1, not 0.
    const bool udenEnder = type == Klasse::Cycloalkan || type == Klasse::Benzen ||
                           type == Klasse::Ether || type == Klasse::Amin || antalTilladte == 0;
    if (udenEnder && (stof.Startforlaengelse != -1 || stof.Slutforlaengelse != -1))
        fejl << "chain-end lengthening without chain ends; ";
    if (stof.Startforlaengelse < -1 || stof.Slutforlaengelse < -1)
        fejl << "lengthening below -1; ";
    // Every alkyl group near position 1 was checked against the chain part
    // before it: none reaches further than the start's lengthening says.
    const bool startTjek = type == Klasse::Alkan || type == Klasse::AlkenAlkyn ||
                           type == Klasse::Alkohol || type == Klasse::Keton ||
                           type == Klasse::Ester;
    // A group of length L on carbon k reaches L + 1 - k carbons beyond the start: propyl on carbon
    // 2 gives 3 + 1 - 2 = 2, so Startforlaengelse must be at least 2. Except in alkanes, groups
    // past GruppeNr are skipped.
    for (int k = 1; k <= std::min(n, 4) && startTjek; ++k)
        for (int p = 1; p <= 3; ++p) {
            const int kode = stof.Pladser[k][p];
            const bool tjekket = (type == Klasse::Alkan || g >= k) && (p < 3 || k == n);
            if (tjekket && Kode::erAlkyl(kode) && Sidekaede(kode) + 1 - k > stof.Startforlaengelse)
                fejl << "unchecked alkyl group at [" << k << "][" << p << "]; ";
        }
    // The parent chain the name builder re-routes to stays within the stems.
    if (n + std::max(stof.Startforlaengelse, 0) + std::max(stof.Slutforlaengelse, 0) >
        MaksKaedelaengde)
        fejl << "re-routed chain too long; ";
    return fejl.str();
}

// One line for failure messages. The small fields are cast to int because a std::uint8_t would be
// streamed as a character.
std::string beskriv(const Stofpost& stof) {
    std::ostringstream ud;
    ud << "Stoftype " << int(stof.Stoftype) << " Binding " << int(stof.Binding) << " n "
       << int(stof.Kaedelaengde) << " g " << int(stof.GruppeNr) << " start "
       << stof.Startforlaengelse << " slut " << stof.Slutforlaengelse << " antal "
       << int(stof.AntalSidegrupper) << " places";
    for (int k = 1; k <= stof.Kaedelaengde; ++k) {
        ud << " |";
        for (int p = 1; p <= 4; ++p)
            ud << ' ' << int(stof.Pladser[k][p]);
    }
    return ud.str();
}

using Skeletform = std::tuple<int, bool, int, int>; // class, unsaturated, n, g

/// Every skeleton the rules allow.
std::set<Skeletform> alleSkeletter() {
    // Lists the skeletons by the same limits brud applies. brud shows that nothing forbidden is
    // made; comparing with this set shows that nothing allowed is left out. Change a limit in one
    // and the other must follow.
    std::set<Skeletform> ud;
    for (int type = 0; type <= 10; ++type)
        for (int n = 1; n <= 8; ++n) {
            const int halv = (n + 1) / 2;
            switch (type) {
            case Klasse::Alkan:
                ud.emplace(type, false, n, 0);
                break;
            case Klasse::Cycloalkan:
                if (n >= 3)
                    ud.emplace(type, false, n, 0);
                break;
            case Klasse::Benzen:
                if (n == 6)
                    ud.emplace(type, false, n, 0);
                break;
            case Klasse::AlkenAlkyn:
            case Klasse::Alkohol:
                // A single carbon gives halv = 1 and would pass the loop with g = 1, so alkenes
                // and alkynes need the extra test on n.
                for (int g = 1; g <= halv; ++g)
                    if (type == Klasse::Alkohol || n >= 2)
                        ud.emplace(type, false, n, g);
                break;
            case Klasse::Aldehyd:
            case Klasse::Carboxylsyre:
                // The saturated form exists from one carbon up. The loop for the unsaturated form
                // is empty below n = 3, which gives the same minimum as in brud.
                ud.emplace(type, false, n, 0);
                for (int g = 2; g <= n - 1; ++g)
                    ud.emplace(type, true, n, g);
                break;
            case Klasse::Keton:
                for (int g = 2; g <= halv; ++g)
                    if (n >= 3)
                        ud.emplace(type, false, n, g);
                break;
            case Klasse::Ester:
                // With n = 2 the loop would still offer g = 2, so the test on n is what keeps that
                // ester out.
                for (int g = 2; g <= n; ++g)
                    if (n >= 3)
                        ud.emplace(type, false, n, g);
                break;
            default: // ether, amine
                if (n >= 2)
                    ud.emplace(type, false, n, 1);
            }
        }
    return ud;
}

} // namespace

TEST(LavStof, EveryCompoundObeysTheRulesOfItsOptions) {
    constexpr int proEnkeltValg = 400;
    std::set<Skeletform> sete;
    std::map<int, int> flestPaaNiveau;
    int lavet = 0;
    std::uint32_t seed = 1;
    for (int stofValg = 0; stofValg <= 28; ++stofValg) {
        // Choices 12 to 16 name no class: 12 to 15 would reach past class 11, and 16 would give
        // -1.
        if (stofValg >= 12 && stofValg <= 16)
            continue;
        // Gathered over all levels and kind sets of one choice, then compared for equality, so
        // each class the choice allows must actually turn up.
        std::set<int> klasser;
        for (const int niveau : {1, 2, 4})
            for (const Saet saet : {Saet::Ingen, Saet::Start, Saet::Alle, Saet::KunAmino}) {
                VexaAlment s;
                StartTrin(s, seed++, "");
                s.StofValg = static_cast<std::uint8_t>(stofValg);
                s.Niveau = static_cast<std::uint8_t>(niveau);
                s.TilladteSidegrupper = sidegrupper(saet);
                // One record is reused for all 400 compounds. To repeat a failure, start with the
                // reported seed and options and call LavStof until the reported compound number is
                // reached.
                for (int i = 0; i < proEnkeltValg; ++i, ++lavet) {
                    LavStof(s);
                    const std::string fejl = brud(s);
                    ASSERT_TRUE(fejl.empty())
                        << fejl << "\nStofValg " << stofValg << " Niveau " << niveau << " set "
                        << int(saet) << " seed " << seed - 1 << " compound " << i << "\n"
                        << beskriv(s.Stof);
                    const Stofpost& stof = s.Stof;
                    const bool umaettet = stof.Stoftype != Klasse::AlkenAlkyn && stof.Binding;
                    klasser.insert(umaettet ? Klasse::UmaettetAldehydSyre : stof.Stoftype);
                    sete.emplace(stof.Stoftype, umaettet, stof.Kaedelaengde, stof.GruppeNr);
                    auto& flest = flestPaaNiveau[niveau];
                    flest = std::max(flest, int(stof.AntalSidegrupper));
                }
            }
        EXPECT_EQ(klasser, klassevalg(stofValg)) << "StofValg " << stofValg;
    }
    // 24 choices, 3 levels, 4 kind sets and 400 compounds each make 115200, so the bound also
    // catches a loop that was cut short.
    EXPECT_GE(lavet, 100000);
    // Every length and group position the rules allow does occur.
    EXPECT_EQ(sete, alleSkeletter());
    // The level's chance and maximum both show: the easiest level reaches
    // its cap, the hardest goes well beyond the middle one's.
    EXPECT_EQ(flestPaaNiveau[1], 3);
    EXPECT_GT(flestPaaNiveau[4], 10);
}

TEST(LavStof, TheSameSeedGivesTheSameCompounds) {
    VexaAlment a, b;
    StartTrin(a, 77, "");
    StartTrin(b, 77, "");
    a.StofValg = b.StofValg = 11;
    a.Niveau = b.Niveau = 4;
    // The calls alternate between the two records, so random state shared by them would show up as
    // a difference.
    for (int i = 0; i < 100; ++i) {
        LavStof(a);
        LavStof(b);
        ASSERT_EQ(a.Stof, b.Stof) << i;
    }
}

TEST(LavStof, AfterTheStartStepCompoundsFollowTheStartOptions) {
    std::set<int> klasser;
    // Takes the first compound from each of 3000 seeds, with no option touched after StartTrin.
    // The limits inside the loop thus test the start options themselves.
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        VexaAlment s;
        StartTrin(s, seed, "");
        LavStof(s);
        const Stofpost& stof = s.Stof;
        klasser.insert(stof.Stoftype);
        ASSERT_LE(stof.Stoftype, Klasse::Cycloalkan) << seed;
        ASSERT_EQ(stof.AntalTilladte, 4) << seed;
        ASSERT_LE(stof.AntalSidegrupper, 3) << seed;
        for (int k = 1; k <= stof.Kaedelaengde; ++k)
            for (int p = 1; p <= 4; ++p)
                ASSERT_TRUE(stof.Pladser[k][p] <= Kode::Methyl ||
                            stof.Pladser[k][p] == Kode::Optaget)
                    << seed << ": " << beskriv(stof);
        ASSERT_EQ(s.RestTid, 300);
        ASSERT_EQ(s.Niveau, 1);
    }
    // The loop only sets an upper bound on the class; equality here also demands that all three
    // classes occur.
    EXPECT_EQ(klasser, (std::set<int>{0, 1, 2}));
}
