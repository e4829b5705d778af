#include "drawing/skeletal/Stregudretning.h"

#include "drawing/skeletal/Stregpladssoegning.h"
#include "drawing/skeletal/Stregskabeloner.h"
#include "drawing/skeletal/Stregtraengsel.h"
#include "state/Stofpost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace vexa::tegning {

namespace {

// Every direction in a group is the group's own direction turned by a
// multiple of 5 degrees; by a multiple of 15 but in the last resort.
constexpr int Trin = 5;
constexpr int TrinPerOmgang = 360 / Trin;

struct Vektor {
    double x = 0, y = 0;
};

const std::array<Vektor, TrinPerOmgang>& drejninger() {
    static const auto tabel = [] {
        std::array<Vektor, TrinPerOmgang> t{};
        for (int i = 0; i < TrinPerOmgang; ++i)
            Enhedsvektor(i * Trin, t[static_cast<std::size_t>(i)].x,
                         t[static_cast<std::size_t>(i)].y);
        return t;
    }();
    return tabel;
}

} // namespace

void Enhedsvektor(double grader, double& x, double& y) {
    const double r = grader * std::numbers::pi / 180.0;
    x = std::round(std::cos(r) * 1e12) / 1e12;
    y = std::round(std::sin(r) * 1e12) / 1e12;
}

namespace {

// Places the group whose direction has the unit vector `grund`.
void placer(Stregformel& f, const Gren& gren, Vektor grund) {
    const auto skabelon = Gruppeskabelon(gren.kode, gren.smal);
    const auto& drej = drejninger();
    // For each atom of the group: the direction of its bond, in steps from
    // the group's direction, and the sign of the turns of what hangs on it.
    std::array<int, 8> trin{};
    std::array<int, 8> tegn{};
    for (std::size_t j = 0; j < skabelon.size() && j < trin.size(); ++j) {
        const auto& led = skabelon[j];
        const auto paa = static_cast<std::size_t>(led.paa);
        const int ind = led.paa < 0 ? gren.drej / Trin : trin[paa];
        const int s = led.paa < 0 ? gren.spejl : tegn[paa];
        // Only a nitro group turns what hangs on its first atom (its
        // oxygens) apart from the rest.
        trin[j] = ind + s * led.drej / Trin + (led.paa == 0 ? gren.iltdrej / Trin : 0);
        tegn[j] = (gren.vend >> j) & 1U ? -s : s;
        const auto& d = drej[static_cast<std::size_t>((trin[j] % TrinPerOmgang + TrinPerOmgang) %
                                                      TrinPerOmgang)];
        const int fra = led.paa < 0 ? gren.rod : gren.foerste + led.paa;
        const auto& start = f.atomer[static_cast<std::size_t>(fra)];
        auto& atom = f.atomer[static_cast<std::size_t>(gren.foerste) + j];
        atom.x = start.x + (grund.x * d.x - grund.y * d.y);
        atom.y = start.y + (grund.x * d.y + grund.y * d.x);
    }
}

} // namespace

void PlacerGren(Stregformel& f, const Gren& gren) {
    Vektor grund;
    Enhedsvektor(gren.retning, grund.x, grund.y);
    placer(f, gren, grund);
}

namespace {

// The turns about its atom a group may take, the smallest first: a group
// keeps its place unless moving it helps. The first `GrovAntal` go in
// fifteen-degree steps; the rest, in between, only in the last resort.
// clang-format off
constexpr std::array<int, 72> Drejninger{
    0, 15, -15, 30, -30, 45, -45, 60, -60, 75, -75, 90, -90,
    105, -105, 120, -120, 135, -135, 150, -150, 165, -165, 180,
    5, -5, 10, -10, 20, -20, 25, -25, 35, -35, 40, -40, 50, -50, 55, -55,
    65, -65, 70, -70, 80, -80, 85, -85, 95, -95, 100, -100, 110, -110, 115, -115,
    125, -125, 130, -130, 140, -140, 145, -145, 155, -155, 160, -160, 170, -170, 175, -175};
// clang-format on
constexpr std::size_t GrovAntal = 24;

// The turns of a nitro group's oxygens about its nitrogen, for the last
// resort of a layout that holds them as drawn atoms: after the group's own
// turns, the oxygens turned each way, so that they take the room there is
// beside their nitrogen.
constexpr std::array<int, 9> Iltdrejninger{0, 15, -15, 30, -30, 45, -45, 60, -60};

// The atoms of a group that can swing what hangs beyond them: one with a
// single atom beyond, or with a branch beyond that is longer on one side
// than on the other; swinging two equal ends changes nothing.
unsigned vendbare(int kode) {
    const auto skabelon = Gruppeskabelon(kode);
    unsigned bits = 0;
    for (std::size_t j = 0; j < skabelon.size(); ++j) {
        int boern = 0;
        bool barnebarn = false;
        for (std::size_t k = 0; k < skabelon.size(); ++k) {
            if (skabelon[k].paa != static_cast<int>(j))
                continue;
            ++boern;
            for (const auto& led : skabelon)
                barnebarn = barnebarn || led.paa == static_cast<int>(k);
        }
        if (boern == 1 || barnebarn)
            bits |= 1U << j;
    }
    return bits;
}

std::vector<bool> kaedeatomer(const Stregformel& f, const std::vector<Gren>& grene) {
    std::vector<bool> iKaede(f.atomer.size(), true);
    for (const auto& g : grene)
        for (int i = g.foerste; i < g.foerste + g.antal; ++i)
            iKaede[static_cast<std::size_t>(i)] = false;
    return iKaede;
}

// Looks for the arrangement of the groups with the least cost: one ordered
// search under the one cost of `Stregtraengsel.h` (faults first, then
// contacts and looks) and one amount of work.
//  1. Descent: each group in turn takes its least costly arrangement, the
//     others standing, its arrangements made only as far as it asks; a
//     group left with a fault tries every pair of arrangements with each
//     neighbour. Repeated while anything moves.
//  2. Where a fault is left: the exact search (`FindPlads`) through the
//     arrangements of all groups at once for one without any, first among
//     the usual arrangements, then with finer turns and narrower shapes as
//     well (and a nitro group whose oxygens are held as drawn atoms with
//     its oxygens turned about its nitrogen), each group trying first what
//     costs least as the picture stands.
//  3. Descent again, now taking no move that makes a fault.
// A group's arrangements are placed, each with its cost against the chain,
// as the search first asks for them; the search then only adds up the costs
// between groups. All of it within `Arbejdsgraense`, so that even a formula
// that cannot be drawn without a fault is laid out in bounded time.
class Udretter {
  public:
    Udretter(Stregformel& f, std::vector<Gren>& grene, double skjultPris)
        : f_(f), grene_(grene), kaede_(f, kaedeatomer(f, grene)), skjultPris_(skjultPris) {}

    void udret() {
        const std::size_t n = grene_.size();
        dele_.resize(n);
        for (std::size_t g = 0; g < n; ++g) {
            const auto& gren = grene_[g];
            auto& d = dele_[g];
            d.skabelon = Stilling(f_, gren.rod, gren.foerste, gren.antal);
            d.skabelon.skjultPris = skjultPris_;
            d.vendbare = vendbare(gren.kode);
            d.iltdrejes = gren.kode == Kode::Nitro && (d.skabelon.synlige & 2U) != 0;
            Enhedsvektor(gren.retning, d.grund.x, d.grund.y);
            tilfoej(d, gren, d.skabelon);
        }
        findNaboer();
        if (samlet() == 0)
            return;
        nedstigning();
        // Faults all over a formula (more groups in one than any the
        // generator poses) no search mends in the time a student waits: it
        // is drawn as the descent left it.
        if (const int fejl = fejlGrupper();
            fejl > 0 && fejl <= MaksFejlgrupper && (fuldSoegning(false) || fuldSoegning(true)))
            pudsAf();
        for (std::size_t g = 0; g < n; ++g) {
            grene_[g] = dele_[g].muligheder[static_cast<std::size_t>(dele_[g].valgt)];
            PlacerGren(f_, grene_[g]);
        }
    }

  private:
    void nedstigning() {
        for (int runde = 0; runde < 4 && !opbrugt(); ++runde) {
            bool flyttet = false;
            for (int i = 0; i < 8 && enAdGangen(-1); ++i)
                flyttet = true;
            if (haardt() && toAdGangen())
                flyttet = true;
            if (!flyttet)
                break;
        }
    }

    // A group's arrangements, made one at a time as the search asks for
    // them, the one as placed first.
    struct Del {
        Grenstilling skabelon;
        Vektor grund; // the unit vector of the group's direction
        unsigned vendbare = 0;
        std::vector<Gren> muligheder;
        std::vector<Grenstilling> stillinger;
        std::vector<double> egen;
        int valgt = 0;
        // The next arrangement to make: shape, turn and swung carbons.
        bool smal = false;
        std::size_t drejning = 0;
        unsigned maske = 0;
        bool faerdig = false;
        // The last resort's arrangements are made as well.
        bool fin = false;
        // The oxygens' turn, for a nitro group whose oxygens are drawn.
        std::size_t ilt = 0;
        bool iltdrejes = false;
    };

    // Opens a group's arrangements for the last resort, once its usual
    // ones are all made.
    void udvid(int g) {
        auto& d = del(g);
        if (d.fin)
            return;
        laegAlle(g);
        d.fin = true;
        d.faerdig = false;
        d.smal = false;
        d.drejning = GrovAntal;
        d.maske = 0;
    }

    // The work allowed for one formula, counted in costs between two
    // groups' arrangements; making an arrangement counts as a few. The
    // sweep over the generator's compounds in `bench/` shows what this
    // bounds.
    static constexpr long Arbejdsgraense = 300000;
    static constexpr long ArbejdePrStilling = 3;
    static constexpr int MaksFejlgrupper = 6;

    bool opbrugt() const { return arbejde_ > Arbejdsgraense; }

    // Groups near enough to touch: within reach of each other's atoms.
    void findNaboer() {
        const std::size_t n = grene_.size();
        std::vector<Stregboks> raekkevidde(n);
        for (std::size_t g = 0; g < n; ++g) {
            const auto& r = f_.atomer[static_cast<std::size_t>(grene_[g].rod)];
            const double d = grene_[g].antal + AtomAfstand;
            raekkevidde[g] = {r.x - d, r.y - d, r.x + d, r.y + d};
        }
        naboer_.assign(n, {});
        for (std::size_t g = 0; g < n; ++g)
            for (std::size_t h = 0; h < n; ++h)
                if (h != g && raekkevidde[g].moeder(raekkevidde[h]))
                    naboer_[g].push_back(static_cast<int>(h));
    }

    Del& del(int g) { return dele_[static_cast<std::size_t>(g)]; }
    const Grenstilling& stilling(int g, int o) const {
        return dele_[static_cast<std::size_t>(g)].stillinger[static_cast<std::size_t>(o)];
    }
    const Grenstilling& valgt(int h) const {
        return stilling(h, dele_[static_cast<std::size_t>(h)].valgt);
    }
    int antal(int g) const {
        return static_cast<int>(dele_[static_cast<std::size_t>(g)].muligheder.size());
    }

    void tilfoej(Del& d, const Gren& v, const Grenstilling& s) {
        d.muligheder.push_back(v);
        d.stillinger.push_back(s);
        d.egen.push_back(kaede_.mod(s) + formpris(v));
        arbejde_ += ArbejdePrStilling;
    }

    // What a last resort's arrangement costs for its looks: a turn off the
    // fifteen-degree steps, or an isopropyl or sec-butyl narrowed, is taken
    // only where it clears a contact.
    static double formpris(const Gren& v) {
        double pris = 0;
        if (v.drej % 15 != 0)
            pris += FinDrejningspris;
        if (v.smal && HarNoedform(v.kode))
            pris += Noedformspris;
        return pris;
    }

    // Moves the group's next arrangement on by one: the swung carbons
    // first, then the turn, then the shape.
    void videre(Del& d, int kode, bool heleDrejningen) {
        d.maske = heleDrejningen ? 0 : (d.maske - d.vendbare) & d.vendbare;
        if (d.maske != 0)
            return;
        const std::size_t slut = d.fin && d.ilt == 0 ? Drejninger.size() : GrovAntal;
        if (++d.drejning < slut)
            return;
        if (!d.smal && (HarSmalForm(kode) || (d.fin && HarNoedform(kode)))) {
            d.smal = true;
            d.drejning = d.fin && HarSmalForm(kode) ? GrovAntal : 0;
        } else if (d.fin && d.iltdrejes && d.ilt + 1 < Iltdrejninger.size()) {
            // The oxygens turned, with the group's usual turns.
            ++d.ilt;
            d.drejning = 0;
        } else
            d.faerdig = true;
    }

    // Makes the group's next arrangement; false when all are made.
    bool naeste(int g) {
        auto& d = del(g);
        const Gren& gren = grene_[static_cast<std::size_t>(g)];
        while (!d.faerdig) {
            Gren v = gren;
            v.smal = d.smal;
            v.drej = Drejninger[d.drejning];
            v.vend = d.maske;
            v.iltdrej = Iltdrejninger[d.ilt];
            if (!v.smal && v.drej == 0 && v.vend == 0 && v.iltdrej == 0) {
                videre(d, gren.kode, false); // the one as placed, made already
                continue;
            }
            placer(f_, v, d.grund);
            // A turn that puts the group's first atom on the chain leaves it
            // there however the rest is arranged.
            const auto& a = f_.atomer[static_cast<std::size_t>(v.foerste)];
            if (v.vend == 0 && kaede_.spaerret(gren.rod, {a.x, a.y})) {
                videre(d, gren.kode, true);
                continue;
            }
            videre(d, gren.kode, false);
            Grenstilling s = d.skabelon;
            GenlaesStilling(f_, v.foerste, s);
            tilfoej(d, v, s);
            return true;
        }
        return false;
    }

    void laegAlle(int g) {
        while (naeste(g)) {
        }
        const auto n = static_cast<std::size_t>(antal(g));
        if (kostG_.size() < n) {
            kostG_.resize(n);
            kostH_.resize(n);
            ordenG_.resize(n);
            ordenH_.resize(n);
        }
    }

    // The cost of group g in arrangement o with the other groups as they
    // stand, leaving out group `uden`; stops adding once it reaches `loft`.
    double kost(int g, int o, int uden = -1, double loft = Haardt * 1e6) {
        double c = del(g).egen[static_cast<std::size_t>(o)];
        for (const int h : naboer_[static_cast<std::size_t>(g)]) {
            if (c >= loft)
                return c;
            if (h != uden) {
                c += Mellem(stilling(g, o), valgt(h));
                ++arbejde_;
            }
        }
        return c;
    }

    double kost(int g) { return kost(g, del(g).valgt); }

    double samlet() {
        double c = 0;
        for (int g = 0; g < static_cast<int>(grene_.size()); ++g) {
            c += del(g).egen[static_cast<std::size_t>(del(g).valgt)];
            for (const int h : naboer_[static_cast<std::size_t>(g)])
                if (h > g) {
                    c += Mellem(valgt(g), valgt(h));
                    ++arbejde_;
                }
        }
        return c;
    }

    bool haardt() { return haardeGrupper() > 0; }

    int haardeGrupper() {
        int n = 0;
        for (int g = 0; g < static_cast<int>(grene_.size()); ++g)
            if (kost(g) >= Haardt)
                ++n;
        return n;
    }

    void rundt(int fast = -1) {
        for (int runde = 0; runde < 8 && enAdGangen(fast); ++runde) {
        }
    }

    // Each crowded group but `fast` takes its best arrangement in turn,
    // making its arrangements only until one has no contacts; true if one
    // moved.
    bool enAdGangen(int fast) {
        bool flyttet = false;
        for (int g = 0; g < static_cast<int>(grene_.size()) && !opbrugt(); ++g) {
            if (g == fast)
                continue;
            const int nu = del(g).valgt;
            double bedst = kost(g, nu);
            int valg = nu;
            for (int o = 0; bedst > 0 && !opbrugt() && (o < antal(g) || naeste(g)); ++o) {
                const double c = kost(g, o, -1, bedst);
                if (c < bedst - 1e-9) {
                    bedst = c;
                    valg = o;
                }
            }
            flyttet = flyttet || valg != nu;
            del(g).valgt = valg;
        }
        return flyttet;
    }

    // Each group left with a bad contact tries every pair of arrangements
    // with each neighbouring group, `fast` standing still; true if a pair
    // moved.
    bool toAdGangen(int fast = -1) {
        bool flyttet = false;
        for (int g = 0; g < static_cast<int>(grene_.size()); ++g)
            for (const int h : naboer_[static_cast<std::size_t>(g)])
                if (g != fast && h != fast && !opbrugt() && kost(g) >= Haardt && par(g, h))
                    flyttet = true;
        return flyttet;
    }

    // Orders arrangements by their cost in `k`, the earlier first at a tie.
    static auto efterKost(const std::vector<double>& k) {
        return [&k](int a, int b) {
            return k[static_cast<std::size_t>(a)] < k[static_cast<std::size_t>(b)] ||
                   (k[static_cast<std::size_t>(a)] == k[static_cast<std::size_t>(b)] && a < b);
        };
    }

    bool par(int g, int h) {
        laegAlle(g);
        laegAlle(h);
        const int ng = antal(g), nh = antal(h);
        for (int o = 0; o < ng; ++o) {
            kostG_[static_cast<std::size_t>(o)] = kost(g, o, h);
            ordenG_[static_cast<std::size_t>(o)] = o;
        }
        for (int o = 0; o < nh; ++o) {
            kostH_[static_cast<std::size_t>(o)] = kost(h, o, g);
            ordenH_[static_cast<std::size_t>(o)] = o;
        }
        std::sort(ordenG_.begin(), ordenG_.begin() + ng, efterKost(kostG_));
        std::sort(ordenH_.begin(), ordenH_.begin() + nh, efterKost(kostH_));
        const int vg = del(g).valgt, vh = del(h).valgt;
        double bedst = kostG_[static_cast<std::size_t>(vg)] + kostH_[static_cast<std::size_t>(vh)] +
                       Mellem(valgt(g), valgt(h));
        int bg = vg, bh = vh;
        const double mindstH = kostH_[static_cast<std::size_t>(ordenH_[0])];
        for (int i = 0; i < ng && !opbrugt(); ++i) {
            const int o = ordenG_[static_cast<std::size_t>(i)];
            const double kg = kostG_[static_cast<std::size_t>(o)];
            if (kg + mindstH >= bedst - 1e-9)
                break;
            for (int j = 0; j < nh; ++j) {
                const int p = ordenH_[static_cast<std::size_t>(j)];
                double c = kg + kostH_[static_cast<std::size_t>(p)];
                if (c >= bedst - 1e-9)
                    break;
                c += Mellem(stilling(g, o), stilling(h, p));
                ++arbejde_;
                if (c < bedst - 1e-9) {
                    bedst = c;
                    bg = o;
                    bh = p;
                }
            }
        }
        del(g).valgt = bg;
        del(h).valgt = bh;
        return bg != vg || bh != vh;
    }

    // The groups that as they stand cross a bond or hold an atom nearer
    // than `FejlAfstand` to another: what a reader would take for a fault.
    int fejlGrupper() const {
        int n = 0;
        for (int g = 0; g < static_cast<int>(grene_.size()); ++g) {
            bool fejl = kaede_.mod(valgt(g), FejlAfstand) >= Haardt;
            for (const int h : naboer_[static_cast<std::size_t>(g)])
                fejl = fejl || Mellem(valgt(g), valgt(h), FejlAfstand) >= Haardt;
            n += fejl ? 1 : 0;
        }
        return n;
    }

    // The last resort for a formula left with a fault: a search through the
    // arrangements of all groups at once for one without, the usual
    // arrangements first, then with the last resort's as well. Each group
    // tries its arrangements as placed first, then those least crowded by
    // the chain and the others as they stand: the way out is mostly near the
    // picture as it is. True if it found one.
    bool fuldSoegning(bool noedudveje) {
        const std::size_t n = grene_.size();
        std::vector<Pladsgruppe> grupper(n);
        std::vector<std::vector<int>> ordener(n);
        fejlfri_.resize(n);
        for (std::size_t g = 0; g < n; ++g) {
            if (noedudveje)
                udvid(static_cast<int>(g));
            laegAlle(static_cast<int>(g));
            const auto& d = dele_[g];
            auto& fri = fejlfri_[g];
            for (std::size_t o = fri.size(); o < d.stillinger.size(); ++o)
                fri.push_back(kaede_.mod(d.stillinger[o], FejlAfstand) < Haardt);
            auto& orden = ordener[g];
            for (int o = 0; o < static_cast<int>(fri.size()); ++o)
                if (fri[static_cast<std::size_t>(o)])
                    orden.push_back(o);
            std::vector<double> kost(fri.size());
            for (const int o : orden)
                kost[static_cast<std::size_t>(o)] = this->kost(static_cast<int>(g), o);
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
                if ((a == d.valgt) != (b == d.valgt))
                    return a == d.valgt;
                return kost[static_cast<std::size_t>(a)] < kost[static_cast<std::size_t>(b)];
            });
            for (const int o : orden)
                grupper[g].stillinger.push_back(&d.stillinger[static_cast<std::size_t>(o)]);
            grupper[g].naboer = naboer_[g];
        }
        std::vector<int> valg;
        if (!FindPlads(grupper, valg, arbejde_, Arbejdsgraense))
            return false;
        for (std::size_t g = 0; g < n; ++g)
            dele_[g].valgt = ordener[g][static_cast<std::size_t>(valg[g])];
        return true;
    }

    // After the last resort: each group with a contact left takes, in turn,
    // its least crowded arrangement among those that make no fault with the
    // chain or with the others as they stand.
    void pudsAf() {
        for (int runde = 0; runde < 8; ++runde) {
            bool flyttet = false;
            for (int g = 0; g < static_cast<int>(grene_.size()); ++g) {
                const int nu = del(g).valgt;
                double bedst = kost(g, nu);
                int valg = nu;
                const auto& fri = fejlfri_[static_cast<std::size_t>(g)];
                for (int o = 0; bedst > 0 && o < antal(g); ++o) {
                    if (!fri[static_cast<std::size_t>(o)])
                        continue;
                    const double c = kost(g, o, -1, bedst);
                    if (c < bedst - 1e-9 && !fejlMedAndre(g, o)) {
                        bedst = c;
                        valg = o;
                    }
                }
                flyttet = flyttet || valg != nu;
                del(g).valgt = valg;
            }
            if (!flyttet)
                return;
        }
    }

    bool fejlMedAndre(int g, int o) const {
        for (const int h : naboer_[static_cast<std::size_t>(g)])
            if (Mellem(stilling(g, o), valgt(h), FejlAfstand) >= Haardt)
                return true;
        return false;
    }

    // What the last resort's arrangements cost for their looks (see
    // `formpris`): less than the slightest contact saved.
    static constexpr double FinDrejningspris = 0.5;
    static constexpr double Noedformspris = 0.75;

    Stregformel& f_;
    std::vector<Gren>& grene_;
    const Kaedetraengsel kaede_;
    const double skjultPris_;
    std::vector<Del> dele_;
    // The groups that can come near each group.
    std::vector<std::vector<int>> naboer_;
    long arbejde_ = 0;
    // Scratch for trying pairs and for going back, grown as needed.
    std::vector<double> kostG_, kostH_;
    std::vector<int> ordenG_, ordenH_;
    // For the last resort: each arrangement makes no fault with the chain.
    std::vector<std::vector<char>> fejlfri_;
};

} // namespace

void UdretGrene(Stregformel& f, std::vector<Gren>& grene, double skjultPris) {
    Udretter(f, grene, skjultPris).udret();
}

} // namespace vexa::tegning
