#include "drawing/skeletal/Stregformel.h"

#include "drawing/skeletal/Nitroilt.h"
#include "drawing/skeletal/Stregskabeloner.h"
#include "drawing/skeletal/Stregudretning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa::tegning {

namespace {

struct Vektor {
    double x = 0, y = 0;
};

Vektor enhed(double grader) {
    Vektor v;
    Enhedsvektor(grader, v.x, v.y);
    return v;
}

double retning(Vektor v) {
    return std::atan2(v.y, v.x) * 180.0 / std::numbers::pi;
}

// A group to hang on an atom of the chain or ring.
struct Arm {
    int kode = 0;
    bool fortsaetter = false; // wants the zigzag's continuation at a chain end
    int plads = 0;
};

Brintside brintside(const Stregformel& f, int i, const std::vector<int>& naboer) {
    const auto& a = f.atomer[static_cast<std::size_t>(i)];
    bool hoejre = false, venstre = false, over = false;
    for (const int j : naboer) {
        const auto& b = f.atomer[static_cast<std::size_t>(j)];
        if (b.iGruppeetiket)
            continue;
        const double dx = b.x - a.x, dy = b.y - a.y;
        hoejre = hoejre || dx > 0.1;
        venstre = venstre || dx < -0.1;
        over = over || (dy > 0.1 && std::abs(dx) < 0.9);
    }
    if (!hoejre)
        return Brintside::Hoejre;
    if (!venstre)
        return Brintside::Venstre;
    return over ? Brintside::Under : Brintside::Over;
}

int andenStregsSide(const Stregformel& f, const Stregbinding& b,
                    const std::vector<std::vector<int>>& naboer) {
    const auto& a = f.atomer[static_cast<std::size_t>(b.a)];
    const auto& c = f.atomer[static_cast<std::size_t>(b.b)];
    const double dx = c.x - a.x, dy = c.y - a.y;
    int venstre = 0, hoejre = 0;
    bool ende = false;
    for (const int ende1 : {b.a, b.b}) {
        const auto& mine = naboer[static_cast<std::size_t>(ende1)];
        ende = ende || mine.size() == 1;
        for (const int j : mine) {
            if (j == b.a || j == b.b)
                continue;
            const auto& n = f.atomer[static_cast<std::size_t>(j)];
            const double kryds = dx * (n.y - a.y) - dy * (n.x - a.x);
            (kryds > 0 ? venstre : hoejre) +=
                f.atomer[static_cast<std::size_t>(j)].hovedkaede ? 1 : 2;
        }
    }
    if (b.iRing) {
        // Inside the ring: the ring's centre is the origin.
        const double kryds = dx * (0 - a.y) - dy * (0 - a.x);
        return kryds > 0 ? 1 : -1;
    }
    if (ende)
        return 0;
    if (venstre != hoejre)
        return venstre < hoejre ? 1 : -1;
    // Both sides alike: below the bond (the left side of a bond drawn
    // leftwards is below it).
    return dx < 0 ? 1 : -1;
}

// The sides the layout's geometry decides: where a label's hydrogens stand
// and where a double bond's second line goes.
void saetSider(Stregformel& f) {
    std::vector<std::vector<int>> naboer(f.atomer.size());
    for (const auto& b : f.bindinger) {
        naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
        naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
    }
    for (std::size_t i = 0; i < f.atomer.size(); ++i)
        f.atomer[i].brintside = brintside(f, static_cast<int>(i), naboer[i]);
    for (auto& b : f.bindinger)
        if (b.orden == 2)
            b.side = andenStregsSide(f, b, naboer);
}

class Bygger {
  public:
    explicit Bygger(const Stofpost& stof) : stof_(stof) {}

    Stregformel byg() {
        if (stof_.Stoftype == Klasse::Cycloalkan || stof_.Stoftype == Klasse::Benzen)
            ring();
        else
            kaede();
        const Stregformel foer = f_;
        const std::vector<Gren> grene = grene_;
        UdretGrene(f_, grene_);
        // A layout already with a fault of its own is not made again: the
        // oxygens would only crowd it further.
        if (!PlacerNitroilt(f_) && !HarFejl(f_, false))
            medIlt(foer, grene);
        afslut();
        return std::move(f_);
    }

  private:
    // A layout that leaves a nitro group's oxygens no room is made again,
    // first with their faults costing as much as a cramped contact, then with
    // the oxygens counted as drawn atoms (which the search's last resort may
    // turn about their nitrogen); the first without any fault at all is
    // kept. The molfile holds them, and another program draws them.
    void medIlt(const Stregformel& foer, const std::vector<Gren>& grene) {
        for (const auto& [somTegnet, pris] : {std::pair{false, Haardt / 2}, std::pair{true, Haardt},
                                              std::pair{false, Haardt}, std::pair{false, 50.0}}) {
            Stregformel igen = foer;
            std::vector<Gren> nye = grene;
            std::vector<bool> ilt(igen.atomer.size());
            for (std::size_t i = 0; i < igen.atomer.size(); ++i) {
                ilt[i] = igen.atomer[i].iGruppeetiket;
                igen.atomer[i].iGruppeetiket = ilt[i] && !somTegnet;
            }
            UdretGrene(igen, nye, pris);
            for (std::size_t i = 0; i < igen.atomer.size(); ++i)
                igen.atomer[i].iGruppeetiket = ilt[i];
            if (PlacerNitroilt(igen) && !HarFejl(igen)) {
                f_ = std::move(igen);
                grene_ = std::move(nye);
                return;
            }
        }
    }

    int nytAtom(std::string_view grundstof, double x, double y, bool hoved) {
        Stregatom a;
        a.grundstof = grundstof;
        a.x = x;
        a.y = y;
        a.hovedkaede = hoved;
        f_.atomer.push_back(a);
        return static_cast<int>(f_.atomer.size()) - 1;
    }

    void bind(int a, int b, int orden, bool iRing = false) {
        f_.bindinger.push_back({a, b, orden, 0, iRing});
    }

    // Adds the atoms and bonds of a group and the branch that places them.
    // `ind` is the direction of a chain bond into `atom`, for a group that
    // continues the chain's zigzag; NaN for any other group.
    void haengPaa(int atom, int kode, double grader, double ind = std::nan("")) {
        const auto skabelon = Gruppeskabelon(kode);
        if (skabelon.empty())
            return;
        Gren gren;
        gren.rod = atom;
        gren.retning = grader;
        gren.kode = kode;
        // A group that continues the chain turns back as the zigzag does;
        // any other group first turns away from the vertical through its
        // atom, so that two groups on one atom turn away from each other.
        if (!std::isnan(ind)) {
            const double drej = std::remainder(grader - ind, 360.0);
            gren.spejl = drej < -1e-6 ? -1 : 1;
        } else {
            gren.spejl = enhed(grader).x < -1e-6 ? -1 : 1;
        }
        gren.foerste = static_cast<int>(f_.atomer.size());
        gren.antal = static_cast<int>(skabelon.size());
        for (const auto& led : skabelon) {
            const int ny = nytAtom(led.grundstof, 0, 0, false);
            f_.atomer[static_cast<std::size_t>(ny)].ladning = led.ladning;
            // The nitro group's oxygens are written in its nitrogen's label.
            f_.atomer[static_cast<std::size_t>(ny)].iGruppeetiket =
                kode == Kode::Nitro && led.paa >= 0;
            bind(led.paa < 0 ? atom : gren.foerste + led.paa, ny, led.orden);
        }
        PlacerGren(f_, gren);
        grene_.push_back(gren);
    }

    std::vector<Arm> armePaa(int k, bool foerst, bool sidst) const {
        std::vector<Arm> arme;
        const int t = stof_.Stoftype;
        const auto& p = stof_.Pladser[k];
        const bool heteroEnde = k == 1 && (t == Klasse::Ether || t == Klasse::Amin);
        if (k == 1 && t == Klasse::Carboxylsyre)
            arme.push_back({Kode::Hydroxy, true, 0});
        if (k == 1 && t == Klasse::Aldehyd)
            arme.push_back({OxoKode, true, 0});
        for (int plads = 1; plads <= 2; ++plads)
            if (Kode::erSidegruppe(p[plads]) || p[plads] == Kode::Hydroxy)
                arme.push_back({p[plads], heteroEnde || p[plads] == Kode::Hydroxy, plads});
        if (foerst && Kode::erSidegruppe(p[3]))
            arme.push_back({p[3], true, 3});
        if (sidst && Kode::erSidegruppe(p[4]))
            arme.push_back({p[4], true, 4});
        if (k == 1 && t == Klasse::Carboxylsyre)
            arme.push_back({OxoKode, false, 0});
        if (k == stof_.GruppeNr && (t == Klasse::Keton || t == Klasse::Ester))
            arme.push_back({OxoKode, false, 0});
        std::stable_sort(arme.begin(), arme.end(), [](const Arm& a, const Arm& b) {
            return a.fortsaetter && !b.fortsaetter;
        });
        return arme;
    }

    void kaede() {
        const int l = stof_.Kaedelaengde;
        const int g = stof_.GruppeNr;
        const int t = stof_.Stoftype;
        // The chain from the last position at the left to position 1 at the
        // right; 0 stands for an ester's oxygen, between its carbonyl carbon
        // and the alkyl group on the oxygen.
        std::vector<int> positioner;
        for (int k = l; k >= 1; --k) {
            positioner.push_back(k);
            if (t == Klasse::Ester && k == g)
                positioner.push_back(0);
        }
        const int n = static_cast<int>(positioner.size());
        const auto lineaer = [&](int i) {
            const int k = positioner[static_cast<std::size_t>(i)];
            return stof_.Binding == 3 && k != 0 && (k == g || k == g + 1);
        };

        // The atom that carries the functional group's oxygen, or failing
        // that the first with a side group, is put on the upper line, so that
        // its group points up as in the condensed formula.
        int oppe = -1;
        for (int i = 0; i < n && oppe < 0; ++i) {
            const int k = positioner[static_cast<std::size_t>(i)];
            if (k != 0 && k == g &&
                (t == Klasse::Keton || t == Klasse::Ester || t == Klasse::Alkohol))
                oppe = i;
        }
        for (int i = 1; i + 1 < n && oppe < 0; ++i) {
            const int k = positioner[static_cast<std::size_t>(i)];
            if (k != 0 && !armePaa(k, false, false).empty())
                oppe = i;
        }
        std::vector<double> retninger(static_cast<std::size_t>(std::max(n - 1, 0)));
        std::vector<Vektor> sted(static_cast<std::size_t>(n));
        const auto erOppe = [&](int i) {
            const int nabo = i > 0 ? i - 1 : i + 1;
            return n < 2 || sted[static_cast<std::size_t>(i)].y >
                                sted[static_cast<std::size_t>(nabo)].y + 1e-9;
        };
        // A chain that is one straight line (ethyne, propyne, butynes) lies
        // horizontally.
        bool heltLige = n >= 2;
        for (int i = 1; i + 1 < n; ++i)
            heltLige = heltLige && lineaer(i);
        if (n == 2)
            heltLige = lineaer(0) && lineaer(1);
        for (const double start :
             heltLige ? std::vector<double>{0.0} : std::vector<double>{30.0, -30.0}) {
            double d = start;
            for (int i = 0; i + 1 < n; ++i) {
                retninger[static_cast<std::size_t>(i)] = d;
                const Vektor e = enhed(d);
                sted[static_cast<std::size_t>(i + 1)] = {sted[static_cast<std::size_t>(i)].x + e.x,
                                                         sted[static_cast<std::size_t>(i)].y + e.y};
                if (!lineaer(i + 1))
                    d = -d;
            }
            if (oppe < 0 || erOppe(oppe))
                break;
        }

        std::vector<int> atom(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int k = positioner[static_cast<std::size_t>(i)];
            std::string_view grundstof = "C";
            if (k == 0 || (k == 1 && t == Klasse::Ether))
                grundstof = "O";
            else if (k == 1 && t == Klasse::Amin)
                grundstof = "N";
            atom[static_cast<std::size_t>(i)] =
                nytAtom(grundstof, sted[static_cast<std::size_t>(i)].x,
                        sted[static_cast<std::size_t>(i)].y, true);
        }
        for (int i = 0; i + 1 < n; ++i) {
            const int k = positioner[static_cast<std::size_t>(i)];
            // The multiple bond joins positions g and g + 1, which stand in
            // this order from right to left.
            const int orden = stof_.Binding != 0 && k == g + 1 ? stof_.Binding : 1;
            bind(atom[static_cast<std::size_t>(i)], atom[static_cast<std::size_t>(i + 1)], orden);
        }

        for (int i = 0; i < n; ++i) {
            const int k = positioner[static_cast<std::size_t>(i)];
            if (k == 0)
                continue;
            const auto arme = armePaa(k, i == 0, i == n - 1);
            if (arme.empty())
                continue;
            const int a = atom[static_cast<std::size_t>(i)];
            if (n == 1) {
                armeVedEnligtAtom(a, arme);
                continue;
            }
            std::vector<double> kaedebindinger;
            if (i > 0)
                kaedebindinger.push_back(retninger[static_cast<std::size_t>(i - 1)] + 180.0);
            if (i + 1 < n)
                kaedebindinger.push_back(retninger[static_cast<std::size_t>(i)]);
            std::vector<double> vinkler;
            if (kaedebindinger.size() == 2) {
                const double ud = udad(kaedebindinger[0], kaedebindinger[1]);
                vinkler = spred(ud, static_cast<int>(arme.size()));
            } else {
                // A chain end: the zigzag's next bond first, then the third
                // direction at 120 degrees to both.
                const double ind =
                    i == 0 ? retninger[0] : retninger[static_cast<std::size_t>(n - 2)];
                const bool lige = lineaer(i);
                // Only an sp carbon goes straight on; any other bends, also
                // at the end of a chain that lies straight (a butyne's).
                const double knaek = std::abs(ind) < 1e-9 ? (i == 0 ? -60.0 : 60.0) : -ind;
                const double fortsat = i == 0 ? (lige ? ind : knaek) + 180.0 : (lige ? ind : knaek);
                const double ud = udad(kaedebindinger[0], fortsat);
                // A lone doubly bonded oxygen (a methanoate's carbonyl)
                // stands up, like a ketone's, not on the chain's line.
                if (arme.size() == 1 && arme[0].kode == OxoKode && !arme[0].fortsaetter) {
                    vinkler.push_back(ud);
                } else {
                    vinkler.push_back(fortsat);
                    const auto resten = spred(ud, static_cast<int>(arme.size()) - 1);
                    vinkler.insert(vinkler.end(), resten.begin(), resten.end());
                }
            }
            for (std::size_t j = 0; j < arme.size() && j < vinkler.size(); ++j) {
                const bool fortsat = kaedebindinger.size() == 1 && j == 0;
                haengPaa(a, arme[j].kode, vinkler[j],
                         fortsat ? kaedebindinger[0] + 180.0 : std::nan(""));
            }
        }
    }

    // Methane and the other one-carbon compounds. One group stands to the
    // right (a doubly bonded oxygen up); two or three stand at 120 degrees,
    // the functional group down to the right and the doubly bonded oxygen
    // up, as the end of a chain has them; four make a cross.
    void armeVedEnligtAtom(int a, const std::vector<Arm>& arme) {
        std::vector<double> frie = arme.size() == 1 ? std::vector<double>{0.0, 90.0, 270.0, 180.0}
                                   : arme.size() <= 3
                                       ? std::vector<double>{-30.0, 90.0, 210.0}
                                       : std::vector<double>{0.0, 90.0, 270.0, 180.0};
        const double hoejre = frie[0], op = 90.0, venstre = frie.size() == 3 ? 210.0 : 180.0;
        const auto tag = [&](double v) {
            const auto it = std::find(frie.begin(), frie.end(), v);
            if (it == frie.end())
                return false;
            frie.erase(it);
            return true;
        };
        for (const auto& arm : arme) {
            // A carbon has four sides; a record that asks for more groups
            // gets no more than fit.
            if (frie.empty())
                break;
            double v = frie.front();
            if (arm.fortsaetter && tag(hoejre))
                v = hoejre;
            else if (arm.kode == OxoKode && tag(op))
                v = op;
            else if (arm.plads == 3 && tag(venstre))
                v = venstre;
            else if (arm.plads == 2 && frie.size() == 4 && tag(270.0))
                v = 270.0;
            else
                frie.erase(frie.begin());
            haengPaa(a, arm.kode, v);
        }
    }

    void ring() {
        const int l = stof_.Kaedelaengde;
        const bool benzen = stof_.Stoftype == Klasse::Benzen;
        const double radius = std::round(0.5 / std::sin(std::numbers::pi / l) * 1e12) / 1e12;
        std::vector<int> atom(static_cast<std::size_t>(l) + 1);
        for (int k = 1; k <= l; ++k) {
            const Vektor e = enhed(90.0 - 360.0 * (k - 1) / l);
            atom[static_cast<std::size_t>(k)] = nytAtom("C", radius * e.x, radius * e.y, true);
        }
        for (int k = 1; k <= l; ++k) {
            // Kekule form: the bonds from the odd positions onwards are double.
            const int orden = benzen && k % 2 == 1 ? 2 : 1;
            bind(atom[static_cast<std::size_t>(k)], atom[static_cast<std::size_t>(k % l + 1)],
                 orden, true);
        }
        for (int k = 1; k <= l; ++k) {
            const double radial = 90.0 - 360.0 * (k - 1) / l;
            std::vector<int> koder;
            for (int p = benzen ? 2 : 1; p <= 2; ++p)
                if (Kode::erSidegruppe(stof_.Pladser[k][p]))
                    koder.push_back(stof_.Pladser[k][p]);
            // Place 1 turns clockwise from the radius, place 2 anticlockwise,
            // the two groups and the two ring bonds a like angle apart: at a
            // fixed 30 degrees a group on cyclopropane ran on straight from a
            // ring bond, and the carbon read as two crossing lines.
            const double spredning = 30.0 + 60.0 / l;
            const auto vinkler = koder.size() == 2
                                     ? std::vector<double>{radial - spredning, radial + spredning}
                                     : std::vector<double>{radial};
            for (std::size_t j = 0; j < koder.size(); ++j)
                haengPaa(atom[static_cast<std::size_t>(k)], koder[j], vinkler[j]);
        }
    }

    // The direction that bisects the larger gap between two bonds.
    static double udad(double a, double b) {
        const Vektor ea = enhed(a), eb = enhed(b);
        return retning({-(ea.x + eb.x), -(ea.y + eb.y)});
    }

    static std::vector<double> spred(double ud, int antal) {
        if (antal <= 0)
            return {};
        if (antal == 1)
            return {ud};
        return {ud + 30.0, ud - 30.0};
    }

    void afslut() {
        for (auto& a : f_.atomer) {
            a.x = std::round(a.x * 1e4) / 1e4 + 0.0;
            a.y = std::round(a.y * 1e4) / 1e4 + 0.0;
        }
        const int n = static_cast<int>(f_.atomer.size());
        std::vector<int> valens(static_cast<std::size_t>(n), 0);
        std::vector<std::vector<int>> naboer(static_cast<std::size_t>(n));
        for (const auto& b : f_.bindinger) {
            valens[static_cast<std::size_t>(b.a)] += b.orden;
            valens[static_cast<std::size_t>(b.b)] += b.orden;
            naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
            naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
        }
        for (int i = 0; i < n; ++i) {
            auto& a = f_.atomer[static_cast<std::size_t>(i)];
            const auto& mine = naboer[static_cast<std::size_t>(i)];
            int fuld = 1;
            if (a.grundstof == "C")
                fuld = 4;
            else if (a.grundstof == "N")
                fuld = 3;
            else if (a.grundstof == "O")
                fuld = 2;
            a.brint = std::max(0, fuld + a.ladning - valens[static_cast<std::size_t>(i)]);
            const bool kulstofnabo = std::any_of(mine.begin(), mine.end(), [&](int j) {
                return f_.atomer[static_cast<std::size_t>(j)].grundstof == "C";
            });
            // Ethane, ethene and ethyne alone would be a bare line with
            // nothing at its ends: their two carbons are written out.
            a.etiket = a.grundstof != "C" || !kulstofnabo || n == 2;
        }
        saetSider(f_);
    }

    const Stofpost& stof_;
    Stregformel f_;
    std::vector<Gren> grene_;
};

} // namespace

Stregformel LavStregformel(const Stofpost& stof) {
    return Bygger(stof).byg();
}

void SpejlStregformel(Stregformel& f) {
    for (auto& a : f.atomer)
        a.x = -a.x + 0.0;
    saetSider(f);
}

} // namespace vexa::tegning
