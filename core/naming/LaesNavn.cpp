/*
 * Reads a compound's Danish name and turns it into a compound record, or into a refusal with a
 * position and a reason. Laeser trims and lowers the text and swaps a trivial name for its
 * systematic one; Parser then splits the text by backtracking into a Laest. Locants the writer
 * left out are filled in with every combination that fits, and bygMolekyle makes a graph of each,
 * which StofFraGraf names and converts. The name is accepted when the readings that count agree on
 * one name. Positions travel as indexes into the normalised text, are stored in the graph as index
 * plus one, and become places in the typed text in Laeser::pos.
 */
#include "LaesNavn.h"

#include "Gruppegraf.h"
#include "LavNavn.h"
#include "Molekylegraf.h"
#include "SamletNavn.h"
#include "StofFraGraf.h"
#include "Taltekst.h"
#include "state/Vokabular.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace vexa {

namespace {

constexpr int Hydroxygruppe = Gruppeart::Hydroxy;
constexpr int Oxogruppe = Gruppeart::Oxo;
constexpr int Fluorgruppe = Gruppeart::Fluor;
constexpr int LigeAlkyl = Gruppeart::LigeAlkyl;

// Locants as written, each with the index in the text where it stands.
struct Stedtal {
    // The two lists run in parallel where the locants were read from the text. Locants filled in
    // later get their positions separately, see loes.
    std::vector<int> tal;
    std::vector<int> pos;
    bool tom() const { return tal.empty(); }
};

// One prefix as read. In "2,3-dimethylbutan" the locants are 2 and 3, antal is 2 and pos is 4, the
// index of "di": a multiplier counts as part of the name here. An empty sted means the writer gave
// no locants.
struct Gruppe {
    Stedtal sted;
    int antal = 1;
    int kode = 0;
    int laengde = 0; // carbons of a LigeAlkyl
    int pos = 0;     // where the group's name begins
};

// The class ending after the saturation syllable; Ingen is a name that stops there, such as
// "butan" or "propen".
enum class Endelse { Ingen, Ol, Al, On, Syre, Amin };

// The parent chain or ring with its endings. "but-2-en-1-ol" gives n 4, binding 2 with locant 2,
// and endelse Ol with locant 1. binding is the bond order, 2 or 3, and 0 for a saturated stem. For
// benzene it stays 0 as well, since the ring is built with its own bond order.
struct Stamdel {
    int n = 0;
    bool cyclo = false;
    bool benzen = false;
    int pos = 0;
    int binding = 0;
    int bindingAntal = 1;
    Stedtal bindingSted;
    int bindingPos = 0;
    Endelse endelse = Endelse::Ingen;
    int endelseAntal = 1;
    Stedtal endelseSted;
    int endelsePos = 0;
};

// An alkyl group named as a part of its own, in an ether or amine or as the alcohol of an ester.
// pos points past the multiplier: in "diethylether" antal is 2 and pos is 2.
struct Alkyl {
    int kode = 0;
    int laengde = 0;
    int antal = 1;
    int pos = 0;
};

// Which members hold something depends on art. Kaede uses forled and stam, Ester adds
// alkoholForled and alkohol, while Ether and Amin use alkyler and heteroPos. "ethylamin" is read
// as Amin, but "ethanamin" is a Kaede whose stem has the amine ending.
struct Laest {
    enum class Art { Kaede, Ester, Ether, Amin } art = Art::Kaede;
    std::vector<Gruppe> forled;
    Stamdel stam;
    std::vector<Gruppe> alkoholForled;
    Alkyl alkohol;
    std::vector<Alkyl> alkyler;
    int heteroPos = 0; // "ether" or "amin"
};

struct Ord {
    std::string_view tekst;
    int vaerdi;
};

// The multipliers of the program's table, and two spellings with k; the
// longest first, so "tetradeca" is not read as "tetra".
const std::vector<Ord>& talordene() {
    static const std::vector<Ord> ord = [] {
        std::vector<Ord> v{{"okta", 8}, {"deka", 10}};
        for (int i = 2; i <= Talord.hoej; ++i)
            v.push_back({Talord[i].bytes(), i});
        std::stable_sort(v.begin(), v.end(), [](const Ord& a, const Ord& b) {
            return a.tekst.size() > b.tekst.size();
        });
        return v;
    }();
    return ord;
}
// No stem here is the beginning of another, so the first hit in the table is the only possible
// one.
constexpr Ord Stammerne[] = {{"dodec", 12}, {"undec", 11}, {"dec", 10}, {"dek", 10}, {"non", 9},
                             {"oct", 8},    {"okt", 8},    {"hept", 7}, {"hex", 6},  {"pent", 5},
                             {"but", 4},    {"prop", 3},   {"eth", 2},  {"meth", 1}};
// Both "bromo" and "brom" are listed because the o may belong to the stem. In "1-bromoctan" the
// reading "bromo" leaves "ctan", which leads nowhere, and "brom" leaves "octan".
constexpr Ord Sidegruppeord[] = {{"bromo", Kode::Brom},
                                 {"brom", Kode::Brom},
                                 {"chloro", Kode::Chlor},
                                 {"chlor", Kode::Chlor},
                                 {"klor", Kode::Chlor},
                                 {"iodo", Kode::Iod},
                                 {"iod", Kode::Iod},
                                 {"jod", Kode::Iod},
                                 {"fluoro", Fluorgruppe},
                                 {"fluor", Fluorgruppe},
                                 {"nitro", Kode::Nitro},
                                 {"amino", Kode::Amino},
                                 {"hydroxy", Hydroxygruppe},
                                 {"oxo", Oxogruppe},
                                 {"isopropyl", Kode::Isopropyl},
                                 {"isobutyl", Kode::Isobutyl},
                                 {"sec-butyl", Kode::SecButyl},
                                 {"sek-butyl", Kode::SecButyl},
                                 {"secbutyl", Kode::SecButyl},
                                 {"sekbutyl", Kode::SecButyl},
                                 {"tert-butyl", Kode::TertButyl},
                                 {"tertbutyl", Kode::TertButyl}};

// Trivial names the judge accepts, and a few close spellings, by the
// systematic name they stand for.
constexpr std::pair<std::string_view, std::string_view> Trivialnavne[] = {
    {"isopropylalkohol", "propan-2-ol"},
    {"myresyre", "methansyre"},
    {"eddikesyre", "ethansyre"},
    {"acetone", "propan-2-on"},
    {"aceton", "propan-2-on"},
    {"isobutan", "2-methylpropan"},
    {"isopentan", "2-methylbutan"},
    {"neopentan", "2,2-dimethylpropan"},
    {"toluen", "1-methylbenzen"},
    {"toluene", "1-methylbenzen"},
    {"orthoxylen", "1,2-dimethylbenzen"},
    {"o-xylen", "1,2-dimethylbenzen"},
    {"metaxylen", "1,3-dimethylbenzen"},
    {"m-xylen", "1,3-dimethylbenzen"},
    {"paraxylen", "1,4-dimethylbenzen"},
    {"p-xylen", "1,4-dimethylbenzen"},
};

bool erCiffer(char c) {
    return c >= '0' && c <= '9';
}

// The grammar of names, read with backtracking: a name is short, and each
// point has few ways on.
class Parser {
  public:
    explicit Parser(const std::string& s) : s_(s) {}

    bool laes(Laest& ud) {
        // Ethers and amines come first. The furthest point is kept across both attempts, so a
        // refusal points to where the better of them stopped.
        if (alkylnavn(0, ud))
            return true;
        ud = Laest{};
        return forled(0, ud);
    }
    /// The furthest point the reading reached before it found no way on.
    int laengst() const { return laengst_; }
    /// Why it found no way on there, when it knows (UTF-8), or null.
    const char* grund() const { return grund_; }

  private:
    std::size_t n() const { return s_.size(); }
    bool er(std::size_t i, std::string_view w) const {
        // The bound on i must be tested first: compare throws when the start lies beyond the end
        // of the string.
        return i <= s_.size() && s_.compare(i, w.size(), w) == 0 && i + w.size() <= s_.size();
    }
    bool slut(std::size_t i) const { return i == s_.size(); }
    // Keeps the furthest point and the reason given there. A reason that comes later for the same
    // point is taken only if there was none, so the first one stands.
    void naaet(std::size_t i, const char* grund = nullptr) {
        const int p = static_cast<int>(i);
        if (p > laengst_) {
            laengst_ = p;
            grund_ = grund;
        } else if (p == laengst_ && grund_ == nullptr) {
            grund_ = grund;
        }
    }

    // Digits with commas: "2", "2,3,3". The end, or npos.
    std::size_t stedtal(std::size_t i, Stedtal& ud) {
        // On failure the list may hold the numbers read so far, so callers must go by the returned
        // index. For "2,3-" it holds 2 and 3, and the index returned is that of the hyphen.
        ud = Stedtal{};
        for (;;) {
            if (i >= n() || !erCiffer(s_[i])) {
                naaet(i);
                return std::string::npos;
            }
            int v = 0;
            // At most three digits go into a number, which keeps v small. A fourth digit is left
            // in the text, where the callers expect a hyphen and refuse it.
            const std::size_t fra = i;
            while (i < n() && erCiffer(s_[i]) && i - fra < 3)
                v = v * 10 + (s_[i++] - '0');
            ud.tal.push_back(v);
            ud.pos.push_back(static_cast<int>(fra));
            if (i < n() && s_[i] == ',') {
                ++i;
                continue;
            }
            return i;
        }
    }

    // Takes the first entry that fits, so a table searched this way must have longer words before
    // shorter ones that begin alike.
    std::optional<std::pair<int, std::size_t>> ord(std::size_t i, std::span<const Ord> tabel) {
        for (const Ord& o : tabel)
            if (er(i, o.tekst))
                return std::pair{o.vaerdi, i + o.tekst.size()};
        naaet(i);
        return std::nullopt;
    }

    // Every reading of a substituent's name at i: (kode, carbons, end).
    std::vector<std::tuple<int, int, std::size_t>> sidegruppe(std::size_t i) {
        std::vector<std::tuple<int, int, std::size_t>> ud;
        for (const Ord& o : Sidegruppeord)
            if (er(i, o.tekst))
                ud.push_back({o.vaerdi, 0, i + o.tekst.size()});
        // Besides the fixed names, a stem with "yl" is an alkyl group: "ethyl" gives the ethyl
        // code, "pentyl" gives LigeAlkyl with 5 carbons. The stems start at 1, so c - 1 is a valid
        // index into koder.
        if (const auto st = ord(i, Stammerne); st && er(st->second, "yl")) {
            static constexpr int koder[] = {Kode::Methyl, Kode::Ethyl, Kode::Propyl, Kode::Butyl};
            const int c = st->first;
            ud.push_back({c <= 4 ? koder[c - 1] : LigeAlkyl, c, st->second + 2});
        }
        if (ud.empty())
            naaet(i);
        return ud;
    }

    // Ethers and amines: alkyl groups with multipliers, then "ether"/"amin".
    bool alkylnavn(std::size_t i, Laest& ud) {
        // The end of the name is tested before another group is tried, and at least one group must
        // have been read, so "ether" alone is no name.
        for (const auto& [endeord, art] : {std::pair{std::string_view("ether"), Laest::Art::Ether},
                                           std::pair{std::string_view("amine"), Laest::Art::Amin},
                                           std::pair{std::string_view("amin"), Laest::Art::Amin}})
            if (!ud.alkyler.empty() && er(i, endeord) && slut(i + endeord.size())) {
                ud.art = art;
                ud.heteroPos = static_cast<int>(i);
                return true;
            }
        // Tries the place with a multiplier and then without. Multipliers above three are passed
        // over.
        for (const bool medTalord : {true, false}) {
            int antal = 1;
            std::size_t j = i;
            if (medTalord) {
                const auto t = ord(i, talordene());
                if (!t || t->first > 3)
                    continue;
                antal = t->first;
                j = t->second;
            }
            for (const auto& [kode, laengde, k] : sidegruppe(j)) {
                if (!(Kode::erAlkyl(kode) || kode == LigeAlkyl))
                    continue;
                // The group is entered before the rest of the name is read and taken out again
                // below if the rest fails, so ud.alkyler holds just the groups on the current
                // path.
                ud.alkyler.push_back({kode, laengde, antal, static_cast<int>(j)});
                // "ethyl-methylether": a hyphen between the groups is a slip of
                // writing, its meaning plain.
                if (alkylnavn(k, ud) || (er(k, "-") && alkylnavn(k + 1, ud)))
                    return true;
                ud.alkyler.pop_back();
            }
        }
        return false;
    }

    // One prefix group at i: locants, multiplier, substituent. Each reading
    // with the index after it.
    std::vector<std::pair<Gruppe, std::size_t>> gruppe(std::size_t i) {
        std::vector<std::pair<Gruppe, std::size_t>> ud;
        Stedtal sted;
        std::size_t j = i;
        // Without a digit the group goes on with empty locants, and loes later fills them in.
        if (i < n() && erCiffer(s_[i])) {
            j = stedtal(i, sted);
            if (j == std::string::npos)
                return ud;
            if (!er(j, "-")) {
                naaet(j, "Efter stedtallene skal der stå en bindestreg");
                return ud;
            }
            ++j;
        }
        // The locants read above hold for every reading collected here; the readings differ in
        // multiplier and in which name was matched.
        for (const bool medTalord : {true, false}) {
            int antal = 1;
            std::size_t k = j;
            if (medTalord) {
                const auto t = ord(j, talordene());
                if (!t)
                    continue;
                antal = t->first;
                k = t->second;
            }
            for (const auto& [kode, laengde, m] : sidegruppe(k)) {
                Gruppe g;
                g.sted = sted;
                g.antal = antal;
                g.kode = kode;
                g.laengde = laengde;
                g.pos = static_cast<int>(j);
                ud.push_back({g, m});
            }
        }
        return ud;
    }

    // Prefix groups, then the parent. `grupper` is where the groups go (the
    // name's or the ester's alcohol part's).
    bool forled(std::size_t i, Laest& ud) {
        // A parent is tried before further groups. When it fits to the end of the name, the groups
        // collected so far are complete.
        if (stamme(i, Stedtal{}, -1, ud))
            return true;
        if (i < n() && erCiffer(s_[i])) {
            // The old way: the locant of the group or multiple bond in
            // front of the stem, "2-methyl-1-propanol".
            Stedtal foran;
            // Groups begin with locants too, so this is only a try. In "2-methyl-1-propanol" it
            // fails at the start, since "methyl" is no parent, and succeeds after the first group,
            // where the 1 goes to the stem.
            const std::size_t j = stedtal(i, foran);
            if (j != std::string::npos && er(j, "-") &&
                stamme(j + 1, foran, static_cast<int>(i), ud))
                return true;
        }
        // Calls itself for the rest of the name, with or without a hyphen after the group. A group
        // whose rest cannot be read is removed before the next reading is tried.
        for (auto& [g, j] : gruppe(i)) {
            ud.forled.push_back(g);
            std::size_t k = j;
            if (er(k, "-"))
                ++k;
            if (forled(k, ud))
                return true;
            ud.forled.pop_back();
        }
        return false;
    }

    // The multiple bond's ending and the class ending after a stem.
    bool endelser(std::size_t j, Stamdel& st, std::size_t& ud) {
        // Saturation: "an", "en", "yn", or "-2-en", "a-1,3-dien".
        if (er(j, "an") || er(j, "en") || er(j, "yn")) {
            // The first letter decides the bond order: a is 0, e is 2 and y is 3.
            st.binding = s_[j] == 'a' ? 0 : (s_[j] == 'e' ? 2 : 3);
            st.bindingPos = static_cast<int>(j);
            j += 2;
            // An English final e, as in "propene", is swallowed only at the very end of the name,
            // so it cannot eat into a following word such as "ester".
            if (er(j, "e") && slut(j + 1))
                ++j;
        } else if (er(j, "-") || er(j, "a-")) {
            // The binding a of "buta-1,3-dien" is skipped along with the hyphen. The locants
            // become 1 and 3, and "di" sets bindingAntal to 2.
            std::size_t k = j + (s_[j] == 'a' ? 2 : 1);
            k = stedtal(k, st.bindingSted);
            if (k == std::string::npos || !er(k, "-")) {
                naaet(k == std::string::npos ? j : k);
                return false;
            }
            ++k;
            if (const auto t = ord(k, talordene())) {
                st.bindingAntal = t->first;
                k = t->second;
            }
            if (!er(k, "en") && !er(k, "yn")) {
                naaet(k);
                return false;
            }
            st.binding = s_[k] == 'e' ? 2 : 3;
            st.bindingPos = static_cast<int>(k);
            j = k + 2;
            if (er(j, "e") && slut(j + 1))
                ++j;
        } else {
            naaet(j);
            return false;
        }
        if (slut(j)) {
            ud = j;
            return true;
        }
        // Class ending: "ol", "-2-ol", "-1,2-diol".
        std::size_t k = j;
        // A hyphen here must introduce locants and be followed by a second hyphen, as in "-2-ol".
        if (er(k, "-")) {
            k = stedtal(k + 1, st.endelseSted);
            if (k == std::string::npos || !er(k, "-")) {
                naaet(k == std::string::npos ? j + 1 : k);
                return false;
            }
            ++k;
        }
        // The multiplier is kept even without locants: "butandisyre" gives endelseAntal 2, and
        // loes supplies the places.
        if (const auto t = ord(k, talordene())) {
            st.endelseAntal = t->first;
            k = t->second;
        }
        static constexpr std::pair<std::string_view, Endelse> endelser[] = {
            {"syre", Endelse::Syre}, {"amine", Endelse::Amin}, {"amin", Endelse::Amin},
            {"one", Endelse::On},    {"ol", Endelse::Ol},      {"al", Endelse::Al},
            {"on", Endelse::On}};
        // "one" and "amine" count only when they end the name; otherwise the search goes on to
        // "on" and "amin". The other endings may have text after them, which stamme then judges.
        for (const auto& [tekst, e] : endelser)
            if (er(k, tekst)) {
                if (e == Endelse::On && tekst == "one" && !slut(k + 3))
                    continue;
                if (tekst == "amine" && !slut(k + 5))
                    continue;
                st.endelse = e;
                st.endelsePos = static_cast<int>(k);
                ud = k + tekst.size();
                return true;
            }
        naaet(k);
        return false;
    }

    // The parent at i, to the end of the name (or, for an ester, through its
    // alcohol part). `foran` are locants written in front of the stem.
    bool stamme(std::size_t i, const Stedtal& foran, int foranPos, Laest& ud) {
        Stamdel st;
        st.pos = static_cast<int>(i);
        // Benzene has to end the name and takes no locant in front of it. Its groups have been
        // read as prefixes before this point.
        if (er(i, "benzen")) {
            std::size_t j = i + 6;
            if (er(j, "e"))
                ++j;
            if (!slut(j) || !foran.tom()) {
                naaet(j);
                return false;
            }
            st.benzen = true;
            st.n = 6;
            ud.stam = st;
            return true;
        }
        std::size_t j = i;
        if (er(j, "cyclo") || er(j, "cyklo")) {
            st.cyclo = true;
            j += 5;
        }
        const auto stam = ord(j, Stammerne);
        if (!stam)
            return false;
        st.n = stam->first;
        std::size_t k = 0;
        if (!endelser(stam->second, st, k))
            return false;
        // A locant in front of the stem belongs to the class ending if there is one, otherwise to
        // the multiple bond: "1-propanol" sets endelseSted, "2-buten" sets bindingSted. With
        // neither, or when that part has its own locants, the reading is refused, so "2-butan"
        // does not pass.
        if (!foran.tom()) {
            (void)foranPos;
            if (st.endelse != Endelse::Ingen && st.endelseSted.tom())
                st.endelseSted = foran;
            else if (st.endelse == Endelse::Ingen && st.binding != 0 && st.bindingSted.tom())
                st.bindingSted = foran;
            else {
                naaet(i);
                return false;
            }
        }
        // Set before the ester part is read. If that part fails, a later successful call replaces
        // it.
        ud.stam = st;
        if (slut(k))
            return true;
        // Text may follow the endings only after an acid on an open chain, where it can be an
        // ester's alcohol part.
        if (st.endelse != Endelse::Syre || st.cyclo) {
            naaet(k);
            return false;
        }
        // The ester's alcohol part: "-2-methylpropyl" + "ester".
        if (er(k, "-"))
            ++k;
        ud.art = Laest::Art::Ester;
        // alkoholdel collects into ud.forled, so the acid's groups are put aside meanwhile and put
        // back whatever the outcome. The callers in forled remove their last group on failure and
        // depend on finding it there.
        std::vector<Gruppe> gemt = std::move(ud.forled);
        const bool ok = alkoholdel(k, ud);
        ud.alkoholForled = std::move(ud.forled);
        ud.forled = std::move(gemt);
        if (!ok)
            ud.art = Laest::Art::Kaede;
        return ok;
    }

    bool alkoholdel(std::size_t i, Laest& ud) {
        // An alkyl group directly before a final "ester" closes the alcohol part. In
        // "ethansyre-2-methylpropylester" the first step finds "2-methyl" as a group and the next
        // one "propyl" with "ester" behind it, so alkohol is propyl.
        for (const auto& [kode, laengde, j] : sidegruppe(i))
            if ((Kode::erAlkyl(kode) || kode == LigeAlkyl) && er(j, "ester") && slut(j + 5)) {
                ud.alkohol = {kode, laengde, 1, static_cast<int>(i)};
                return true;
            }
        naaet(i);
        for (auto& [g, j] : gruppe(i)) {
            ud.forled.push_back(g);
            std::size_t k = j;
            if (er(k, "-"))
                ++k;
            if (alkoholdel(k, ud))
                return true;
            // Same rule as for the prefixes of the parent: a group is kept only while the rest
            // behind it can be read.
            ud.forled.pop_back();
        }
        return false;
    }

    const std::string& s_;
    int laengst_ = 0;
    const char* grund_ = nullptr;
};

// --- From a reading to a molecule ---

struct Byggefejl {
    // Used as an index only while building; loes turns it into a place in the typed text.
    int pos = 0; // index in the normalised text
    NavneTekst grund;
};

// Builds the graph while keeping count of the bonds each atom has used, so a name that asks too
// much of an atom is refused at the part that caused it.
class Bygger {
  public:
    Molekylegraf graf;

    // brugt_ must have one entry for each atom of the graph, in the same order, so both are
    // extended here together.
    int atom(Grundstof g, int pos) {
        brugt_.push_back(0);
        return graf.tilfoej(g, pos + 1);
    }
    // Bond capacity in half bonds: a benzene ring's bond counts one and a half.
    bool bind(int a, int b, int orden, int pos, Byggefejl& fejl) {
        // Counted in halves a single bond is 2, a double bond 4 and a benzene bond 3. A ring
        // carbon in benzene has then used 6 of its 8, which leaves room for one single bond.
        const int halve = orden == 4 ? 3 : 2 * orden;
        for (const int x : {a, b})
            if (brugt_[static_cast<std::size_t>(x)] + halve >
                2 * Valens(graf.atomer[static_cast<std::size_t>(x)].grundstof)) {
                fejl.pos = pos;
                fejl.grund = graf.atomer[static_cast<std::size_t>(x)].grundstof == Grundstof::C
                                 ? "Her får et C-atom mere end fire bindinger"_w
                                 : "Her får et atom flere bindinger, end det kan have"_w;
                return false;
            }
        // Booked only after both atoms have passed, so a refused bond changes neither the counts
        // nor the bonds.
        brugt_[static_cast<std::size_t>(a)] += halve;
        brugt_[static_cast<std::size_t>(b)] += halve;
        graf.bind(a, b, orden);
        return true;
    }
    // Raises a bond of the chain that already exists, so only the difference is booked: from
    // single to double costs 2 halves at each end. With triple bonds at 1 and 2 in a propane
    // chain, the middle carbon goes from 4 to 8 with the first, and the second is refused. The
    // limit 8 is carbon's, since both ends are chain carbons.
    bool hoejnOrden(int bindingNr, int orden, int pos, Byggefejl& fejl) {
        auto& b = graf.bindinger[static_cast<std::size_t>(bindingNr)];
        const int ekstra = 2 * (orden - b.orden);
        for (const int x : {b.a, b.b})
            if (brugt_[static_cast<std::size_t>(x)] + ekstra > 8) {
                fejl.pos = pos;
                fejl.grund = "Her får et C-atom mere end fire bindinger"_w;
                return false;
            }
        brugt_[static_cast<std::size_t>(b.a)] += ekstra;
        brugt_[static_cast<std::size_t>(b.b)] += ekstra;
        b.orden = orden;
        // The bond now stems from the ending rather than the stem, so its source is moved as well.
        b.kilde = pos + 1;
        return true;
    }

    // A group of a prefix (or an alkyl group) hung on `ved`.
    bool haeng(int ved, int kode, int laengde, int pos, Byggefejl& fejl) {
        const std::size_t atomer = graf.atomer.size(), bindinger = graf.bindinger.size();
        const int halve = 2 * Bindingsorden(kode);
        // HaengGruppe does not look at valences, so the room on ved is tested before anything is
        // added.
        if (brugt_[static_cast<std::size_t>(ved)] + halve >
            2 * Valens(graf.atomer[static_cast<std::size_t>(ved)].grundstof)) {
            fejl.pos = pos;
            fejl.grund = graf.atomer[static_cast<std::size_t>(ved)].grundstof == Grundstof::C
                             ? "Her får et C-atom mere end fire bindinger"_w
                             : "Her får et atom flere bindinger, end det kan have"_w;
            return false;
        }
        // An unknown code also ends here, and then fejl is not filled in.
        if (!HaengGruppe(graf, ved, kode, laengde, pos + 1))
            return false;
        // The group's own atoms are always within their valences.
        brugt_.resize(graf.atomer.size(), 0);
        (void)atomer;
        // HaengGruppe adds to the graph directly, past bind. The new bonds are therefore booked
        // afterwards, starting at the count noted before the call, and the first of them also
        // charges ved.
        for (std::size_t b = bindinger; b < graf.bindinger.size(); ++b) {
            const auto& x = graf.bindinger[b];
            brugt_[static_cast<std::size_t>(x.a)] += 2 * x.orden;
            brugt_[static_cast<std::size_t>(x.b)] += 2 * x.orden;
        }
        return true;
    }

  private:
    std::vector<int> brugt_;
};

// The class that the name's form claims; loes prefers readings whose record agrees with it. The
// class ending goes before the ring and the multiple bond, so "cyclohexanol" and "but-2-en-1-ol"
// are both expected to be alcohols.
std::uint8_t forventetKlasse(const Laest& l) {
    switch (l.art) {
    case Laest::Art::Ester:
        return Klasse::Ester;
    case Laest::Art::Ether:
        return Klasse::Ether;
    case Laest::Art::Amin:
        return Klasse::Amin;
    case Laest::Art::Kaede:
        break;
    }
    const Stamdel& st = l.stam;
    switch (st.endelse) {
    case Endelse::Ol:
        return Klasse::Alkohol;
    case Endelse::Al:
        return Klasse::Aldehyd;
    case Endelse::On:
        return Klasse::Keton;
    case Endelse::Syre:
        return Klasse::Carboxylsyre;
    case Endelse::Amin:
        return Klasse::Amin;
    case Endelse::Ingen:
        break;
    }
    if (st.benzen)
        return Klasse::Benzen;
    if (st.cyclo)
        return Klasse::Cycloalkan;
    return st.binding != 0 ? Klasse::AlkenAlkyn : Klasse::Alkan;
}

// Checks that locants fit their chain and their multiplier.
bool tjekStedtal(const Stedtal& sted, int antal, int hoejest, int navnPos, Byggefejl& fejl) {
    // A locant out of range is reported at the number itself, a wrong count at the name it belongs
    // to. "2-dimethyl" has one locant for antal 2 and is refused. An empty list passes.
    for (std::size_t i = 0; i < sted.tal.size(); ++i)
        if (sted.tal[i] < 1 || sted.tal[i] > hoejest) {
            fejl.pos = sted.pos[i];
            fejl.grund = sted.tal[i] < 1 ? "Stedtallene begynder ved 1"_w
                                         : MedTal("Stedtallet må her højst være "_w, hoejest);
            return false;
        }
    if (!sted.tom() && static_cast<int>(sted.tal.size()) != antal) {
        fejl.pos = navnPos;
        fejl.grund = antal == 1
                         ? "Der står flere stedtal, men intet talord (di, tri ...) foran navnet"_w
                         : "Talordet passer ikke med antallet af stedtal"_w;
        return false;
    }
    return true;
}

// The chain (or ring) of a reading with all its locants known, and its
// prefix groups; `kulstof` receives the chain's atoms.
bool bygKaede(Bygger& b, const Stamdel& st, const std::vector<Gruppe>& forled,
              std::vector<int>& kulstof, Byggefejl& fejl, int esterilt = -1) {
    // The chain's bonds go in first and in order, which lets locants be turned into bond numbers
    // further down. For this the graph must hold no bonds yet if the stem has a multiple bond; the
    // alcohol part of an ester, which is built second, has none.
    const int n = st.n;
    for (int i = 0; i < n; ++i) {
        kulstof.push_back(b.atom(Grundstof::C, st.pos));
        if (i > 0 && !b.bind(kulstof[static_cast<std::size_t>(i - 1)],
                             kulstof[static_cast<std::size_t>(i)], st.benzen ? 4 : 1, st.pos, fejl))
            return false;
    }
    const bool ring = st.cyclo || st.benzen;
    if (ring) {
        if (n < 3) {
            fejl.pos = st.pos;
            fejl.grund = "En ring har mindst 3 C-atomer"_w;
            return false;
        }
        // The closing bond comes last and so gets number n - 1, which is locant n in a ring.
        if (!b.bind(kulstof.back(), kulstof.front(), st.benzen ? 4 : 1, st.pos, fejl))
            return false;
    }
    if (st.binding != 0) {
        // An open chain of n carbons has n - 1 bonds and a ring has n, so locant 4 is allowed in
        // cyclobutene but not in butene.
        if (!tjekStedtal(st.bindingSted, st.bindingAntal, ring ? n : n - 1, st.bindingPos, fejl))
            return false;
        for (const int l : st.bindingSted.tal)
            if (!b.hoejnOrden(l == n ? n - 1 : l - 1, st.binding, st.bindingPos, fejl))
                return false;
    }
    if (st.endelse != Endelse::Ingen) {
        if (!tjekStedtal(st.endelseSted, st.endelseAntal, n, st.endelsePos, fejl))
            return false;
        // Places the ending once for every locant. An empty list places nothing, so the locants
        // must be complete before the chain is built.
        for (const int l : st.endelseSted.tal) {
            const int c = kulstof[static_cast<std::size_t>(l - 1)];
            const int pos = st.endelsePos;
            // False throughout in a ring, so the aldehyde and acid endings are refused there. In a
            // chain of one carbon, locant 1 is both ends.
            const bool ende = !ring && (l == 1 || l == n);
            switch (st.endelse) {
            case Endelse::Ol:
                if (!b.bind(c, b.atom(Grundstof::O, pos), 1, pos, fejl))
                    return false;
                break;
            case Endelse::On:
                if (!b.bind(c, b.atom(Grundstof::O, pos), 2, pos, fejl))
                    return false;
                break;
            case Endelse::Amin:
                if (!b.bind(c, b.atom(Grundstof::N, pos), 1, pos, fejl))
                    return false;
                break;
            case Endelse::Al:
            case Endelse::Syre: {
                if (!ende) {
                    fejl.pos = pos;
                    fejl.grund = "Et aldehyd og en carboxylsyre har gruppen for enden af kæden"_w;
                    return false;
                }
                if (!b.bind(c, b.atom(Grundstof::O, pos), 2, pos, fejl))
                    return false;
                if (st.endelse == Endelse::Syre) {
                    // For an ester the single-bonded oxygen already exists and is shared with the
                    // alcohol part; for a free acid a new one is made.
                    const int o = esterilt >= 0 ? esterilt : b.atom(Grundstof::O, pos);
                    if (!b.bind(c, o, 1, pos, fejl))
                        return false;
                }
                break;
            }
            case Endelse::Ingen:
                break;
            }
        }
    }
    // The groups come after the ending, so where both compete for a carbon's last free bond, the
    // refusal points to the group.
    for (const Gruppe& g : forled) {
        if (!tjekStedtal(g.sted, g.antal, n, g.pos, fejl))
            return false;
        for (const int l : g.sted.tal)
            if (!b.haeng(kulstof[static_cast<std::size_t>(l - 1)], g.kode, g.laengde, g.pos, fejl))
                return false;
    }
    return true;
}

// Expects all locants to be in place. On refusal fejl says where and why, and the half-built graph
// is dropped with b.
std::optional<Molekylegraf> bygMolekyle(const Laest& l, Byggefejl& fejl) {
    Bygger b;
    std::vector<int> kulstof;
    switch (l.art) {
    case Laest::Art::Kaede:
        if (!bygKaede(b, l.stam, l.forled, kulstof, fejl))
            return std::nullopt;
        break;
    case Laest::Art::Ester: {
        // The ester oxygen is made first, without bonds, so that the acid chain can take it as its
        // second oxygen and the alcohol part can be joined to it afterwards.
        const int o = b.atom(Grundstof::O, l.alkohol.pos);
        if (!bygKaede(b, l.stam, l.forled, kulstof, fejl, o))
            return std::nullopt;
        // Only a straight alkyl group has a chain along which the alcohol's own groups can be
        // numbered. A branched one such as isopropyl is hung on as a whole and may carry no
        // further groups.
        const bool lige = l.alkohol.kode == LigeAlkyl || Kode::erLigekaedet(l.alkohol.kode);
        if (!lige) {
            if (!l.alkoholForled.empty()) {
                fejl.pos = l.alkoholForled.front().pos;
                fejl.grund = "Sidegrupper i esterens alkoholdel kan kun stå på en ligekædet "
                             "alkylgruppe"_w;
                return std::nullopt;
            }
            if (!b.haeng(o, l.alkohol.kode, l.alkohol.laengde, l.alkohol.pos, fejl))
                return std::nullopt;
            break;
        }
        // The straight alcohol part is built as a parent of its own without endings, so bygKaede
        // checks and places its groups as it does for the acid.
        Stamdel alkohol;
        alkohol.n = l.alkohol.kode == LigeAlkyl
                        ? l.alkohol.laengde
                        : (l.alkohol.kode == Kode::Butyl ? 4 : l.alkohol.kode - 3);
        alkohol.pos = l.alkohol.pos;
        std::vector<int> alkoholkulstof;
        if (!bygKaede(b, alkohol, l.alkoholForled, alkoholkulstof, fejl))
            return std::nullopt;
        // Carbon 1 of the alcohol part is the one on the oxygen, so locants there count away from
        // it.
        if (!b.bind(o, alkoholkulstof.front(), 1, l.alkohol.pos, fejl))
            return std::nullopt;
        break;
    }
    case Laest::Art::Ether:
    case Laest::Art::Amin: {
        const bool ether = l.art == Laest::Art::Ether;
        // The hetero atom is the centre and the alkyl groups are hung on it one by one; its
        // valence is what stops too many of them.
        const int x = b.atom(ether ? Grundstof::O : Grundstof::N, l.heteroPos);
        int antal = 0;
        for (const Alkyl& a : l.alkyler)
            for (int i = 0; i < a.antal; ++i, ++antal)
                if (!b.haeng(x, a.kode, a.laengde, a.pos, fejl))
                    return std::nullopt;
        // Catches "ethylether", where antal ends at 1.
        if (ether && antal != 2) {
            fejl.pos = l.heteroPos;
            fejl.grund = "En ether har to alkylgrupper"_w;
            return std::nullopt;
        }
        break;
    }
    }
    // Moving the member out avoids a copy, since b ends here anyway.
    return std::move(b.graf);
}

// One place in a reading where locants were left out, and how many.
struct Hul {
    // Points into the Laest being solved, so the group lists there must not grow or shrink while
    // holes are in use.
    std::vector<int>* tal;
    int antal;
    int hoejest;
    int pos;
};

// Expects the finished place, counted from 1 in the typed text, not an index.
Navnelaesning afvist(int pos, const NavneTekst& grund) {
    Navnelaesning ud;
    ud.pos = pos;
    ud.grund = grund;
    return ud;
}

// Holds what is needed to translate positions back and the name as normalised. These are set while
// reading, so laes has to come before anything that uses pos.
class Laeser {
  public:
    Navnelaesning laes(std::string_view navn) {
        std::size_t fra = 0, til = navn.size();
        while (fra < til && navn[fra] == ' ')
            ++fra;
        while (til > fra && navn[til - 1] == ' ')
            --til;
        // The spaces cut off in front are remembered, so that places still count from the start of
        // what was typed.
        off_ = static_cast<int>(fra);
        if (fra == til)
            return afvist(1, "Der står intet navn"_w);
        std::string s;
        for (std::size_t i = fra; i < til; ++i) {
            // Each byte gives exactly one byte in s, which keeps index i in s at navn[fra + i].
            // Anything that would shift the text, such as dropping a character, would break the
            // positions.
            const unsigned char c = SmaaBogstav(static_cast<unsigned char>(navn[i]));
            if (c == ' ')
                return afvist(static_cast<int>(i) + 1, "Mellemrum hører ikke hjemme i et navn"_w);
            const bool tilladt =
                (c >= 'a' && c <= 'z') || erCiffer(static_cast<char>(c)) || c == ',' || c == '-';
            if (!tilladt)
                return afvist(static_cast<int>(i) + 1, "Dette tegn hører ikke hjemme i et navn"_w);
            s += static_cast<char>(c);
        }
        skrevet_ = s;
        // Compares the whole name, so "toluen" is replaced but a longer name containing it is not.
        for (const auto& [trivial, systematisk] : Trivialnavne)
            if (s == trivial) {
                // From here on positions refer to the systematic name, so the offset of the typed
                // text no longer applies.
                off_ = 0;
                return laesSystematisk(std::string(systematisk), 0);
            }
        // o-, m-, p-: two groups on benzene, 1,2 1,3 1,4.
        static constexpr std::pair<std::string_view, int> omp[] = {
            {"ortho-", 2}, {"meta-", 3}, {"para-", 4}, {"ortho", 2}, {"meta", 3},
            {"para", 4},   {"o-", 2},    {"m-", 3},    {"p-", 4}};
        // The first prefix that fits decides, so the forms with a hyphen stand before those
        // without. If the rest is no ortho, meta or para name, the whole text is read as an
        // ordinary name; if that fails too, the first refusal is the one returned.
        for (const auto& [foran, anden] : omp)
            if (s.starts_with(foran)) {
                const auto ud =
                    laesSystematisk(s.substr(foran.size()), anden, static_cast<int>(foran.size()));
                if (ud.ok)
                    return ud;
                const auto jaevn = laesSystematisk(s, 0);
                return jaevn.ok ? jaevn : ud;
            }
        return laesSystematisk(s, 0);
    }

  private:
    // `omp`: the second locant of an ortho/meta/para name, 0 for none.
    Navnelaesning laesSystematisk(const std::string& s, int omp, int forskyd = 0) {
        // The length of the prefix cut off in front, which pos adds again.
        forskyd_ = forskyd;
        Parser p(s);
        Laest l;
        if (!p.laes(l)) {
            // The parser's own reason goes first when it has one. Otherwise the reason is chosen
            // from what stands at the furthest point: the end of the text, a digit, or something
            // else.
            const int i = p.laengst();
            NavneTekst grund =
                p.grund() != nullptr ? NavneTekst(fraUtf8(p.grund()))
                : static_cast<std::size_t>(i) >= s.size()
                    ? "Navnet holder op her: der mangler en stamme eller en endelse"_w
                : erCiffer(s[static_cast<std::size_t>(i)])
                    ? "Et stedtal kan ikke stå her"_w
                    : "Herfra kan navnet ikke læses: det er ikke en sidegruppe, en stamme eller en endelse, programmet kender"_w;
            return afvist(pos(i), grund);
        }
        if (omp != 0) {
            // Read as plain an o/m/p name only when it is two groups on benzene
            // with no locants of their own.
            int grupper = 0;
            // A group with locants of its own counts 100, so the sum cannot come to 2 with one
            // among them.
            for (const Gruppe& g : l.forled)
                grupper += g.sted.tom() ? g.antal : 100;
            if (!l.stam.benzen || grupper != 2)
                return afvist(pos(0), "Ortho, meta og para bruges om to grupper på benzen"_w);
            // The first group gets 1 and the second the locant of the prefix: "p-dichlorbenzen"
            // gives 1 and 4 to the one group with antal 2, and "o-bromchlorbenzen" gives 1 to brom
            // and 2 to chlor.
            int naeste = 1;
            for (Gruppe& g : l.forled)
                for (int i = 0; i < g.antal; ++i) {
                    g.sted.tal.push_back(naeste);
                    g.sted.pos.push_back(g.pos);
                    naeste = omp;
                }
        }
        return loes(l);
    }

    // With two spaces in front and "o-" cut off, index 0 is place 2 + 2 + 0 + 1 = 5.
    int pos(int i) const { return off_ + forskyd_ + i + 1; }

    // Finds the missing locants, tries all ways of filling them and settles on one compound. With
    // nothing missing there is a single try. Two tries count as the same when the program gives
    // both the same name.
    Navnelaesning loes(Laest& l) {
        std::vector<Hul> huller;
        const int n = l.stam.n;
        const bool ring = l.stam.cyclo || l.stam.benzen;
        for (Gruppe& g : l.forled)
            if (g.sted.tom())
                huller.push_back({&g.sted.tal, g.antal, n, g.pos});
        if (l.art == Laest::Art::Kaede || l.art == Laest::Art::Ester) {
            Stamdel& st = l.stam;
            if (st.binding != 0 && st.bindingSted.tom())
                huller.push_back(
                    {&st.bindingSted.tal, st.bindingAntal, ring ? n : n - 1, st.bindingPos});
            if (st.endelse != Endelse::Ingen && st.endelseSted.tom()) {
                // An aldehyde or acid group can stand only at an end, so nothing has to be tried:
                // "butandisyre" gets 1 and 4. These numbers lie within the chain, so tjekStedtal
                // does not look up positions for them.
                if (st.endelse == Endelse::Al || st.endelse == Endelse::Syre)
                    for (int i = 0; i < st.endelseAntal; ++i)
                        st.endelseSted.tal.push_back(i == 0 ? 1 : n);
                else
                    huller.push_back({&st.endelseSted.tal, st.endelseAntal, n, st.endelsePos});
            }
        }
        if (l.art == Laest::Art::Ester) {
            // The longest locant in the alcohol part is its chain length, at least 1 so that the
            // hole can be filled even if the group cannot be numbered; bygMolekyle then gives the
            // proper refusal.
            const int m = l.alkohol.kode == LigeAlkyl ? l.alkohol.laengde
                                                      : std::max(1, Sidekaede(l.alkohol.kode));
            for (Gruppe& g : l.alkoholForled)
                if (g.sted.tom())
                    huller.push_back({&g.sted.tal, g.antal, m, g.pos});
        }
        long muligheder = 1;
        for (const Hul& h : huller) {
            long c = 1;
            // Counts the non-decreasing choices of antal locants out of hoejest, and each division
            // comes out even. "dimethylbutan" has antal 2 and hoejest 4: 4, then 4 * 5 / 2 = 10
            // ways.
            for (int i = 1; i <= h.antal; ++i)
                c = c * (h.hoejest + i - 1) / i;
            muligheder *= c;
            // Every way costs a full build and naming, so a name with too many of them is refused
            // before any is tried.
            if (muligheder > 4000)
                return afvist(pos(h.pos), "For mange stedtal mangler i navnet"_w);
        }
        const std::uint8_t klasse = forventetKlasse(l);
        // Results are kept in two sets: readings that keep the structure the name states, and all
        // others. The others matter only if the first set stays empty.
        std::optional<Stofpost> foersteBevaret, foersteAndet;
        NavneTekst navnBevaret, navnAndet, andetBevaret, andetAndet;
        bool flereBevaret = false, flereAndet = false;
        Byggefejl fejl;
        bool harFejl = false, fejlFraGraf = false;
        const auto proev = [&]() {
            Byggefejl f;
            auto graf = bygMolekyle(l, f);
            if (!graf) {
                // The first building error is kept, since later tries tend to fail in the same
                // place with other locants.
                if (!harFejl) {
                    fejl = f;
                    harFejl = true;
                }
                return;
            }
            const Grafomsaetning o = StofFraGraf(*graf, skrevet_);
            if (!o.ok) {
                // A molecule the record cannot hold says more than a reading
                // that was no molecule at all.
                if (!harFejl || !fejlFraGraf) {
                    fejlFraGraf = true;
                    // The graph stores sources as index plus one, so this gets the index back.
                    fejl.pos = o.kilde - 1;
                    fejl.grund = o.grund;
                    harFejl = true;
                }
                return;
            }
            // "methylbutan" is tried with 1 to 4. Places 1 and 4 make pentane, whose chain of 5 is
            // not the 4 written, so they go to the other set. Places 2 and 3 both get the name
            // 2-methylbutan, and the name is therefore unambiguous.
            const NavneTekst& navn = o.navn;
            // The chain as written is the parent chain, and the class the one
            // named: a reading that keeps the name's own structure.
            const bool bevaret = o.stof.Stoftype == klasse &&
                                 (l.art != Laest::Art::Kaede || o.stof.Kaedelaengde == n);
            auto& foerste = bevaret ? foersteBevaret : foersteAndet;
            auto& foersteNavn = bevaret ? navnBevaret : navnAndet;
            auto& andetNavn = bevaret ? andetBevaret : andetAndet;
            auto& flere = bevaret ? flereBevaret : flereAndet;
            if (!foerste) {
                foerste = o.stof;
                foersteNavn = navn;
            } else if (navn != foersteNavn && !flere) {
                // Two different names are enough to refuse, and the second is kept for the
                // message; further ones change nothing.
                flere = true;
                andetNavn = navn;
            }
        };
        // Fills hole h and calls itself for the next one, so proev runs once for every combination
        // of all holes.
        std::function<void(std::size_t)> fyld = [&](std::size_t h) {
            if (h == huller.size()) {
                proev();
                return;
            }
            Hul& hul = huller[h];
            if (hul.hoejest < 1 || hul.antal < 1) {
                // No carbon to put it on ("methen"): no reading.
                if (!harFejl) {
                    fejl.pos = hul.pos;
                    fejl.grund = "Der er ikke plads til gruppen i en så kort kæde"_w;
                    harFejl = true;
                }
                return;
            }
            // Starts with every locant at 1. For antal 2 and hoejest 3 the choices run 1,1 1,2 1,3
            // 2,2 2,3 3,3: equal locants are allowed, and the same set does not return in another
            // order.
            std::vector<int> valg(static_cast<std::size_t>(hul.antal), 1);
            for (;;) {
                *hul.tal = valg;
                fyld(h + 1);
                // The next multiset of locants, non-decreasing.
                int i = hul.antal - 1;
                // Looks from the right for a locant that can still grow; when none can, the hole
                // is done.
                while (i >= 0 && valg[static_cast<std::size_t>(i)] == hul.hoejest)
                    --i;
                if (i < 0)
                    break;
                // The ones to the right are set to the same raised value rather than to 1, which
                // keeps the list non-decreasing.
                const int v = valg[static_cast<std::size_t>(i)] + 1;
                for (int k = i; k < hul.antal; ++k)
                    valg[static_cast<std::size_t>(k)] = v;
            }
            // Leaves the list empty, as it was found.
            hul.tal->clear();
        };
        if (huller.empty()) {
            proev();
        } else {
            // Filled-in locants need positions to point at.
            for (Gruppe& g : l.forled)
                if (g.sted.pos.size() < static_cast<std::size_t>(g.antal))
                    g.sted.pos.assign(static_cast<std::size_t>(g.antal), g.pos);
            for (Gruppe& g : l.alkoholForled)
                if (g.sted.pos.size() < static_cast<std::size_t>(g.antal))
                    g.sted.pos.assign(static_cast<std::size_t>(g.antal), g.pos);
            // tjekStedtal looks up a position by the locant's own index, so the list must be at
            // least as long as both the written locants and the count. They all point at the
            // ending.
            l.stam.bindingSted.pos.assign(
                std::max<std::size_t>(l.stam.bindingSted.pos.size(),
                                      static_cast<std::size_t>(l.stam.bindingAntal)),
                l.stam.bindingPos);
            l.stam.endelseSted.pos.assign(
                std::max<std::size_t>(l.stam.endelseSted.pos.size(),
                                      static_cast<std::size_t>(l.stam.endelseAntal)),
                l.stam.endelsePos);
            fyld(0);
        }

        // One reading that keeps the written structure outweighs any number that do not.
        const bool medBevaret = foersteBevaret.has_value();
        const auto& foerste = medBevaret ? foersteBevaret : foersteAndet;
        const bool flere = medBevaret ? flereBevaret : flereAndet;
        if (!foerste)
            return afvist(pos(harFejl ? fejl.pos : 0),
                          harFejl ? fejl.grund : "Navnet kan ikke læses"_w);
        // Cannot happen without holes, since a single try gives a single name. The refusal quotes
        // two of the possible names and points to the first part without locants.
        if (flere) {
            NavneTekst grund = "Der mangler stedtal: navnet kan betegne både "_w;
            grund += medBevaret ? navnBevaret : navnAndet;
            grund += " og ";
            grund += medBevaret ? andetBevaret : andetAndet;
            return afvist(pos(huller.empty() ? 0 : huller.front().pos), grund);
        }
        Navnelaesning ud;
        ud.ok = true;
        // The record comes from the first reading in the chosen set; later ones had the same name.
        ud.stof = *foerste;
        return ud;
    }

    int off_ = 0;
    int forskyd_ = 0;
    // Given to StofFraGraf for each try. It keeps the trivial name or the o-, m-, p- prefix as the
    // user wrote it, in lower case, also when another text is being parsed.
    std::string skrevet_; // the name as normalised
};

} // namespace

Navnelaesning LaesNavn(std::string_view navn) {
    // A new Laeser for each call, so no offsets carry over from one name to the next.
    return Laeser().laes(navn);
}

} // namespace vexa
