/*
 * Turns the name builder's decisions into an ordered list of explanation steps with Danish text.
 * `LavLoesning` names a copy of the record, and `Forklaring` then reads the resulting log, name
 * parts and molecule graph without deciding anything about the name itself. Its step methods run
 * in a fixed order, and each appends at most one step to the shared result `ud_`, so a step with
 * nothing to say is simply absent. Atom indices in the steps refer to the graph of the chain as
 * named; the drawn record serves only to tell whether that chain leaves the picture's main line.
 */
#include "Loesning.h"

#include "Grafafbildning.h"
#include "LavNavn.h"
#include "Navnelog.h"
#include "SamletNavn.h"
#include "Taltekst.h"
#include "state/Vokabular.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <charconv>

namespace vexa {

const char* Trinnavn(Loesningstrin::Art art) {
    switch (art) {
    case Loesningstrin::Art::Kaede:
        return "kaede";
    case Loesningstrin::Art::Gruppe:
        return "gruppe";
    case Loesningstrin::Art::Nummerering:
        return "nummerering";
    case Loesningstrin::Art::Sidegrupper:
        return "sidegrupper";
    case Loesningstrin::Art::Forstavelser:
        return "forstavelser";
    case Loesningstrin::Art::Navn:
        return "navn";
    }
    // Reached only by a value outside the enumerators, so a caller gets an empty string and not a
    // null pointer.
    return "";
}

namespace {

using Art = Loesningstrin::Art;

// Builds one solution. Apart from the result `ud_` and the cached length, class and group
// position, the members are references, so the records, name parts, log and main-line flags must
// outlive the object. For an ester `g_` splits the chain: positions from `g_` up are the acid
// part, those below it the alcohol part.
class Forklaring {
  public:
    Forklaring(const Stofpost& genereret, const std::vector<bool>& hovedlinje,
               const Stofpost& kaede, const Navnedele& navn, const Navnelog& log)
        : genereret_(genereret), hovedlinje_(hovedlinje), stof_(kaede), navn_(navn), log_(log),
          l_(kaede.Kaedelaengde), t_(kaede.Stoftype), g_(kaede.GruppeNr) {
        // The graph comes from the chain as named, not the drawn record, because the positions in
        // the log and in `GruppeNr` count along that chain. The helpers below index it, so it has
        // to be in place before a step is built.
        ud_.graf = GrafFraStof(kaede);
        ud_.kaede = kaede;
        ud_.navn = SamletNavn(navn, t_);
    }

    // Moves the result out, which leaves `ud_` emptied; call it once per object. The order of the
    // calls is the order in which the reader sees the steps.
    Loesning byg() {
        kaedetrin();
        gruppetrin();
        nummereringstrin();
        sidegruppetrin();
        forstavelsestrin();
        navnetrin();
        return std::move(ud_);
    }

  private:
    bool ring() const { return t_ == Klasse::Cycloalkan || t_ == Klasse::Benzen; }
    // In these two classes chain position 1 is the O or N atom itself, so the carbons of the
    // chain's own alkyl group start at position 2 and no position gets a number.
    bool alkylnavngivet() const { return t_ == Klasse::Ether || t_ == Klasse::Amin; }
    // Chain positions count from 1, atoms from 0. There is no range check, so `k` must lie between
    // 1 and `l_`.
    int atom(int k) const { return ud_.graf.kaedeatom[static_cast<std::size_t>(k)]; }

    // The number of chain position k in the name (0 for none).
    int nummer(int k) const {
        if (alkylnavngivet())
            return 0;
        // The two parts are counted outwards from the ester link. With `l_` = 5 and `g_` = 3,
        // positions 3, 4, 5 become 1, 2, 3 and positions 2, 1 become 1, 2, so a number can occur
        // twice in one ester.
        if (t_ == Klasse::Ester)
            return k >= g_ ? k - g_ + 1 : g_ - k;
        // The logged ring already has carbon 1 at position 1, so only the direction matters.
        // Running backwards in a ring of six, position 2 becomes 6 and position 6 becomes 2, while
        // 1 stays 1.
        if (ring())
            return log_.retning > 0 ? k : (k == 1 ? 1 : l_ + 2 - k);
        // An open chain counts away from the position that got number 1. With `nummer1` = 5 and
        // direction -1, position 5 becomes 1 and position 2 becomes 4.
        return log_.retning > 0 ? k - log_.nummer1 + 1 : log_.nummer1 - k + 1;
    }

    std::vector<int> kaedeatomer(int fra, int til) const {
        std::vector<int> ud;
        for (int k = fra; k <= til; ++k)
            ud.push_back(atom(k));
        return ud;
    }
    std::vector<int> atomerMed(int plads) const {
        std::vector<int> ud;
        for (std::size_t a = 0; a < ud_.graf.oprindelse.size(); ++a)
            if (ud_.graf.oprindelse[a].plads == plads)
                ud.push_back(static_cast<int>(a));
        return ud;
    }
    // Places 1 to 4 hold side groups; other values of `plads` mark atoms of another origin, such
    // as the functional group, and are left out. A group of several carbons contributes each of
    // its atoms.
    std::vector<int> sidegruppeatomer() const {
        std::vector<int> ud;
        for (std::size_t a = 0; a < ud_.graf.oprindelse.size(); ++a) {
            const int p = ud_.graf.oprindelse[a].plads;
            if (p >= 1 && p <= 4)
                ud.push_back(static_cast<int>(a));
        }
        return ud;
    }
    // The functional group's atoms: its oxygens (and the ester's), the
    // carbon that carries them, an ether's O or an amine's N.
    std::vector<int> funktionsatomer() const {
        std::vector<int> ud = atomerMed(Funktionsgruppe);
        if (ud_.graf.esterilt >= 0)
            ud.push_back(ud_.graf.esterilt);
        if (alkylnavngivet())
            ud.push_back(atom(1));
        else if (t_ == Klasse::Aldehyd || t_ == Klasse::Carboxylsyre)
            ud.push_back(atom(1));
        else if (t_ == Klasse::Alkohol || t_ == Klasse::Keton || t_ == Klasse::Ester)
            ud.push_back(atom(g_));
        // With a multiple bond `g_` is the lower of its two positions, so both ends are added.
        // This can repeat an atom already in the list, for example the aldehyde carbon when `g_`
        // is 1, which is why the list is sorted and freed of duplicates below.
        if (stof_.Binding != 0) {
            ud.push_back(atom(g_));
            ud.push_back(atom(g_ + 1));
        }
        std::sort(ud.begin(), ud.end());
        ud.erase(std::unique(ud.begin(), ud.end()), ud.end());
        return ud;
    }

    // The returned reference points into the vector `ud_.trin` and may dangle after the next call,
    // so callers finish filling their step before another one is added.
    Loesningstrin& trin(Art art, const NavneTekst& tekst, std::vector<int> atomer = {}) {
        Loesningstrin t;
        t.art = art;
        t.tekst = tekst;
        t.atomer = std::move(atomer);
        ud_.trin.push_back(std::move(t));
        return ud_.trin.back();
    }

    // Whether the parent chain, laid on the picture, leaves its main line:
    // each chain atom is found among the atoms as drawn, on the line where
    // the molecule's symmetry leaves a choice, as the picture marks them.
    bool gennemSidegren() const {
        const Stofgraf tegnet = GrafFraStof(genereret_);
        const std::vector<int> kaede = kaedeatomer(1, l_);
        // The chain's atoms are numbered in the named graph and `hovedlinje_` in the drawn one, so
        // the two must be mapped onto each other first. Comparing the indices directly would mix
        // two numberings.
        const std::vector<int> til = Grafafbildning(ud_.graf.graf, tegnet.graf, kaede, hovedlinje_);
        // Without a mapping nothing can be said about the picture, and the remark about a branch
        // is left out.
        if (til.empty())
            return false;
        return std::any_of(kaede.begin(), kaede.end(), [&](int a) {
            const auto t = static_cast<std::size_t>(til[static_cast<std::size_t>(a)]);
            // One chain atom off the line is enough. An index beyond the flags counts as off the
            // line, and so would a negative one, which the cast turns into a very large number.
            return t >= hovedlinje_.size() || !hovedlinje_[t];
        });
    }

    void kaedetrin() {
        NavneTekst t;
        std::vector<int> atomer;
        if (t_ == Klasse::Benzen) {
            t = "Stammen er benzenringen: benzen"_w;
            atomer = kaedeatomer(1, l_);
        } else if (t_ == Klasse::Cycloalkan) {
            t = MedTal("Stammen er ringen af "_w, l_);
            t += " C-atomer: ";
            t += navn_.Stamme;
            t += "an";
            atomer = kaedeatomer(1, l_);
        } else if (t_ == Klasse::Ester) {
            // The carbonyl carbon belongs to the acid part, hence the + 1. With `l_` = 5 and `g_`
            // = 3 the acid has 3 carbons and the alcohol part 2.
            t = MedTal("Esteren deles ved O-atomet: syredelen har "_w, l_ - g_ + 1);
            t += " C (";
            t += Stammer[l_ - g_ + 1];
            t += "ansyre), alkoholdelen ";
            t = MedTal(t, g_ - 1);
            t += " C (";
            t += Stammer[g_ - 1];
            t += "yl)";
            atomer = kaedeatomer(1, l_);
            // The ester oxygen has no chain position of its own, so it is added separately.
            atomer.push_back(ud_.graf.esterilt);
        } else if (alkylnavngivet()) {
            t = t_ == Klasse::Ether ? "En ether navngives efter de to alkylgrupper på O-atomet"_w
                                    : "En amin navngives efter alkylgrupperne på N-atomet"_w;
            atomer = kaedeatomer(1, l_);
        } else {
            t = MedTal("Stamkæden er den længste kæde af C-atomer: "_w, l_);
            t += " C, stammen ";
            t += navn_.Stamme;
            if (t_ == Klasse::AlkenAlkyn)
                t += " (kæden skal have dobbelt- eller tripelbindingen med)"_w;
            else if (t_ != Klasse::Alkan)
                t += " (kæden skal have den funktionelle gruppe med)"_w;
            if (gennemSidegren())
                t += ". Den går ikke kun langs den vandrette kæde, men gennem en sidegren"_w;
            atomer = kaedeatomer(1, l_);
        }
        trin(Art::Kaede, t, std::move(atomer));
    }

    // Benzene gets no such step, since its parent step already gives the whole stem. The alkane
    // classes mark the entire chain because no single atom carries their ending; the others mark
    // only the functional atoms.
    void gruppetrin() {
        NavneTekst t;
        switch (t_) {
        case Klasse::Alkan:
        case Klasse::Cycloalkan:
            t = "Der er kun enkeltbindinger mellem C-atomerne: endelsen -an"_w;
            trin(Art::Gruppe, t, kaedeatomer(1, l_));
            return;
        case Klasse::Benzen:
            return;
        case Klasse::AlkenAlkyn:
            t = stof_.Binding == 2 ? "Dobbeltbindingen giver endelsen -en"_w
                                   : "Tripelbindingen giver endelsen -yn"_w;
            break;
        case Klasse::Alkohol:
            t = "Den funktionelle gruppe er OH-gruppen (en alkohol): endelsen -ol"_w;
            break;
        case Klasse::Aldehyd:
            t = "Den funktionelle gruppe er aldehydgruppen CHO: endelsen -al"_w;
            break;
        case Klasse::Keton:
            t = "Den funktionelle gruppe er C=O inde i kæden (en keton): endelsen -on"_w;
            break;
        case Klasse::Carboxylsyre:
            t = "Den funktionelle gruppe er carboxylgruppen COOH: endelsen -syre"_w;
            break;
        case Klasse::Ether:
            t = "O-atomet mellem to alkylgrupper gør stoffet til en ether: endelsen -ether"_w;
            break;
        case Klasse::Amin:
            t = "N-atomet gør stoffet til en amin: endelsen -amin"_w;
            break;
        case Klasse::Ester:
            t = "Estergruppen COO binder syredelen til alkoholdelen: endelsen -ester"_w;
            break;
        default:
            return;
        }
        // These two classes can carry a multiple bond besides their group, and its ending is then
        // explained in the same step. Here, as for the alkenes and alkynes, 2 means a double bond
        // and other nonzero values a triple one.
        if ((t_ == Klasse::Aldehyd || t_ == Klasse::Carboxylsyre) && stof_.Binding != 0)
            t += stof_.Binding == 2 ? "; dobbeltbindingen giver -en"_w
                                    : "; tripelbindingen giver -yn"_w;
        trin(Art::Gruppe, t, funktionsatomer());
    }

    NavneTekst grundtekst() const {
        NavneTekst t;
        // This opening ends in a colon, so the side-group reasons that may follow it are written
        // with a small first letter.
        if (log_.midt)
            t = t_ == Klasse::AlkenAlkyn
                    ? "Bindingen sidder midt i kæden, så sidegrupperne afgør: "_w
                    : "Den funktionelle gruppe sidder midt i kæden, så sidegrupperne afgør: "_w;
        switch (log_.grund) {
        case Nummereringsgrund::Funktionsgruppe:
            t += "Kæden nummereres, så den funktionelle gruppe får det laveste nummer"_w;
            break;
        case Nummereringsgrund::Binding:
            t += stof_.Binding == 2
                     ? "Kæden nummereres, så dobbeltbindingen får det laveste nummer"_w
                     : "Kæden nummereres, så tripelbindingen får det laveste nummer"_w;
            break;
        case Nummereringsgrund::FoersteForskel:
            t += "kæden nummereres, så sidegrupperne får de laveste numre: første forskel "
                 "afgør"_w;
            break;
        case Nummereringsgrund::Alfabet:
            t += "begge retninger giver de samme numre, så den sidegruppe, der kommer først "
                 "i alfabetet, får det laveste nummer"_w;
            break;
        case Nummereringsgrund::Ingen:
            t += "kæden har ingen sidegrupper, så den nummereres fra den ene ende"_w;
            break;
        case Nummereringsgrund::Ring:
            // Three cases: no side group, exactly one, or several. The count is of groups, not
            // atoms, because a single isopropyl group has three atoms but still leaves nothing to
            // compare.
            if (sidegruppeatomer().empty())
                t += "Ringen har ingen sidegrupper; numrene behøves ikke i navnet"_w;
            else if (antalSidegrupper() == 1)
                t += "Sidegruppen får nr. 1"_w;
            else
                t += "Den sidegruppe, der kommer først i alfabetet, får nr. 1, og ringen "
                     "nummereres i den retning, der giver de laveste numre (første forskel)"_w;
            break;
        case Nummereringsgrund::Fast:
            t += t_ == Klasse::Ester
                     ? "I syredelen er C1 C-atomet med =O; i alkoholdelen er C1 det C-atom, "
                       "der sidder på O-atomet"_w
                 : t_ == Klasse::Aldehyd ? "C1 er C-atomet i aldehydgruppen"_w
                                         : "C1 er C-atomet i carboxylgruppen"_w;
            break;
        case Nummereringsgrund::Unummereret:
            break;
        }
        // A sentence begins with a capital.
        if (t.tegn(1) >= 'a' && t.tegn(1) <= 'z')
            t.saetTegn(1, static_cast<unsigned char>(t.tegn(1) - ('a' - 'A')));
        return t;
    }

    // Counts occupied places, so two methyl groups on the same carbon count as two.
    int antalSidegrupper() const {
        int n = 0;
        for (int k = 1; k <= l_; ++k)
            for (const std::uint8_t kode : stof_.Pladser[k])
                n += Kode::erSidegruppe(kode);
        return n;
    }

    void nummereringstrin() {
        if (alkylnavngivet())
            return;
        Loesningstrin& s = trin(Art::Nummerering, grundtekst(), kaedeatomer(1, l_));
        for (int k = 1; k <= l_; ++k)
            s.numre.push_back({atom(k), nummer(k)});
        // Lists the pairs by number and not by position, so a chain numbered from its far end
        // still reads 1, 2, 3.
        std::sort(s.numre.begin(), s.numre.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
    }

    void sidegruppetrin() {
        std::vector<Loesningstrin::Sidegruppe> grupper;
        const auto& opr = ud_.graf.oprindelse;
        for (int k = 1; k <= l_; ++k)
            for (int p = 1; p <= 4; ++p) {
                const int kode = stof_.Pladser[k][p];
                if (!Kode::erSidegruppe(kode))
                    continue;
                Loesningstrin::Sidegruppe sg;
                sg.navn = Sidegruppenavne[kode];
                sg.stedtal = nummer(k);
                // Position and place together identify one group, which keeps two groups on the
                // same carbon apart.
                for (std::size_t a = 0; a < opr.size(); ++a)
                    if (opr[a].position == k && opr[a].plads == p)
                        sg.atomer.push_back(static_cast<int>(a));
                grupper.push_back(std::move(sg));
            }
        // The chain's own alkyl group is not a side group in the record, so it is added by hand.
        // With `l_` = 4 it covers positions 2 to 4 and takes the stem for three carbons.
        if (alkylnavngivet()) {
            Loesningstrin::Sidegruppe kaede;
            kaede.navn = Stammer[l_ - 1];
            kaede.navn += "yl";
            kaede.atomer = kaedeatomer(2, l_);
            grupper.push_back(std::move(kaede));
        }
        if (grupper.empty())
            return;
        // Groups are collected by position but shown by locant: in a chain of five numbered from
        // the far end, groups at positions 2 and 4 get 4 and 2 and so change places. The sort is
        // stable, so equal locants keep chain order, and an ether's or amine's groups, all with 0,
        // stay as collected.
        std::stable_sort(grupper.begin(), grupper.end(),
                         [](const auto& a, const auto& b) { return a.stedtal < b.stedtal; });
        NavneTekst t = alkylnavngivet() ? "Alkylgrupperne: "_w : "Sidegrupperne og deres numre: "_w;
        for (std::size_t i = 0; i < grupper.size(); ++i) {
            if (i > 0)
                t += ", ";
            // A locant of 0 means the group is unnumbered, and only its name is written.
            if (grupper[i].stedtal > 0) {
                t = MedTal(t, grupper[i].stedtal);
                t += "-";
            }
            t += grupper[i].navn;
        }
        Loesningstrin& s = trin(Art::Sidegrupper, t);
        // The atoms must be copied before the next statement, which moves the groups away.
        for (const auto& g : grupper)
            s.atomer.insert(s.atomer.end(), g.atomer.begin(), g.atomer.end());
        s.grupper = std::move(grupper);
    }

    void forstavelsestrin() {
        // Here the whole alkyl part of the name is spread over three fields, which are joined in
        // the order in which they stand in the name. The step carries no atoms.
        if (alkylnavngivet()) {
            NavneTekst t = "I alfabetisk orden, med di eller tri for ens grupper: "_w;
            t += navn_.Forled;
            t += navn_.Stedtal;
            t += navn_.Stamme;
            trin(Art::Forstavelser, t);
            return;
        }
        NavneTekst forled = navn_.Forled;
        if (t_ == Klasse::Ester) {
            // The acid part's prefix, without its stem and ending.
            const int stamme = Stammer[l_ - g_ + 1].laengde() + 6;
            // An ester's `Forled` holds the full acid part, so the stem and the six characters
            // after it are cut from the end. With a four-letter stem, ten characters go; if
            // nothing is left, the acid part has no prefix.
            forled = forled.kopi(1, forled.laengde() - stamme);
        }
        // An ester without an acid prefix still gets the step when its alcohol part has one, which
        // shows as a `Stamme` starting with a hyphen. Otherwise there is nothing to list.
        if (forled.tom() && (t_ != Klasse::Ester || !navn_.Stamme.bytes().starts_with("-")))
            return;
        NavneTekst t = "Forstavelserne i alfabetisk orden, med talord (di, tri ...) for ens "
                       "grupper: "_w;
        t += forled;
        if (t_ == Klasse::Ester) {
            t += forled.tom() ? "" : " i syredelen";
            if (navn_.Stamme.bytes().starts_with("-")) {
                t += forled.tom() ? "" : "; ";
                // Copying starts at character 2, so the first character of `ModsatForled` is not
                // shown.
                t += navn_.ModsatForled.kopi(2, navn_.ModsatForled.laengde());
                t += " i alkoholdelen";
            }
        }
        trin(Art::Forstavelser, t, sidegruppeatomer());
    }

    void navnetrin() {
        Loesningstrin& s = trin(Art::Navn, ud_.navn);
        // Empty parts are skipped, so a name without a prefix gets no blank entry.
        const auto del = [&](const NavneTekst& tekst, std::vector<int> atomer) {
            if (!tekst.tom())
                s.dele.push_back({tekst, std::move(atomer)});
        };
        if (alkylnavngivet()) {
            NavneTekst alkyl = navn_.Forled;
            alkyl += navn_.Stedtal;
            alkyl += navn_.Stamme;
            std::vector<int> c;
            // All carbons belong to the alkyl part, those of the side groups as well as the chain,
            // which leaves the O or N atom for the ending.
            for (std::size_t a = 0; a < ud_.graf.graf.atomer.size(); ++a)
                if (ud_.graf.graf.atomer[a].grundstof == Grundstof::C)
                    c.push_back(static_cast<int>(a));
            del(alkyl, c);
            del(navn_.Endelse, {atom(1)});
            return;
        }
        if (t_ == Klasse::Ester) {
            std::vector<int> syre = kaedeatomer(g_, l_), alkohol = kaedeatomer(1, g_ - 1);
            for (std::size_t a = 0; a < ud_.graf.oprindelse.size(); ++a) {
                const auto& o = ud_.graf.oprindelse[a];
                if (o.plads >= 1 && o.plads <= 4)
                    (o.position >= g_ ? syre : alkohol).push_back(static_cast<int>(a));
            }
            del(navn_.Forled, syre);
            del(navn_.Stamme, alkohol);
            // The carbonyl carbon is in both the acid part and the ending, so the parts' atom
            // lists may overlap.
            del(navn_.Endelse, funktionsatomer());
            return;
        }
        del(navn_.Forled, sidegruppeatomer());
        del(navn_.Stamme, kaedeatomer(1, l_));
        const NavneTekst krop = Navnekrop(navn_, t_);
        // Everything after the stem becomes one part. The start counts from 1, so a stem of three
        // characters is followed from character 4; the length given is larger than what remains
        // and relies on `kopi` stopping at the end of the text.
        const NavneTekst rest = krop.kopi(navn_.Stamme.laengde() + 1, krop.laengde());
        // The comparison depends on the order of the `Klasse` values: classes up to `Benzen`,
        // except `AlkenAlkyn`, have no functional atoms to point at and mark the whole chain. A
        // class inserted before `Benzen` would join them.
        del(rest, t_ <= Klasse::Benzen && t_ != Klasse::AlkenAlkyn ? kaedeatomer(1, l_)
                                                                   : funktionsatomer());
    }

    const Stofpost& genereret_;
    const std::vector<bool>& hovedlinje_;
    const Stofpost& stof_;
    const Navnedele& navn_;
    const Navnelog& log_;
    int l_, t_, g_;
    Loesning ud_;
};

} // namespace

Loesning LavLoesning(const Stofpost& stof, const std::vector<bool>& hovedlinje) {
    // Naming may re-route and renumber the record, so it works on a copy and `stof` stays as drawn
    // for the comparison with the picture.
    Stofpost navngivet = stof;
    Navnedele navn;
    Navnelog log;
    LavNavn(navngivet, navn, &log);
    // Passes `log.kaede` and not `navngivet`, because `nummer1` and `retning` refer to the
    // positions in the logged record. The locals outlive the temporary object, which only keeps
    // references to them.
    return Forklaring(stof, hovedlinje, log.kaede, navn, log).byg();
}

Loesning LavLoesning(const Stofpost& stof) {
    const Stofgraf graf = GrafFraStof(stof);
    std::vector<bool> kaede(graf.oprindelse.size(), false);
    // Entry 0 of `kaedeatom` is skipped because chain positions start at 1. The flags are indexed
    // by atom, one for each entry of `oprindelse`, and side-group and functional atoms outside the
    // chain stay false.
    for (std::size_t k = 1; k < graf.kaedeatom.size(); ++k)
        kaede[static_cast<std::size_t>(graf.kaedeatom[k])] = true;
    return LavLoesning(stof, kaede);
}

} // namespace vexa
