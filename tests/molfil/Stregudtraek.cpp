// Poses many tasks under every class choice, level and set of side-group
// kinds, and writes for each a JSON line with the name, the molfile of the
// drawn compound's skeletal formula and, independently of the layout, the
// SMILES of the molecule the name denotes; a chemistry toolkit compares the
// two (stregkontrol.py). The last line holds the worst figures of the layout's
// geometry over all tasks.
//
// stregudtraek [TASKS PER SETTING]
#include "Smiles.h"
#include "Stofrum.h"

#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/skeletal/Molfil.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Stregtegning.h"
#include "naming/Molekyle.h"
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vexa::test {
namespace {

using tegning::Stregformel;

// The worst figures over all layouts, and the task that gave each.
struct Vaerst {
    double vaerdi = 0;
    std::string navn;
    void se(double v, const std::string& n) {
        if (v > vaerdi) {
            vaerdi = v;
            navn = n;
        }
    }
};

// The layouts with a fault of one kind: how many, and the first few names.
struct Anfald {
    long antal = 0;
    std::vector<std::string> navne;
    void se(bool fundet, const std::string& n) {
        if (!fundet)
            return;
        ++antal;
        if (navne.size() < 5)
            navne.push_back(n);
    }
};

struct Maaling {
    Vaerst bindingslaengde; // spread of the bond lengths, per cent
    Vaerst kaedevinkel;     // degrees from 120 at a chain atom
    Vaerst lineaervinkel;   // degrees from 180 at a triple bond's carbon
    Vaerst ringvinkel;      // degrees from the regular polygon's angle
    Vaerst vandretLinjer;   // horizontal lines a zigzag part of the main chain spans
    Vaerst skraaKaede;      // how far a zigzag line is from horizontal (bond lengths)
    Vaerst krydsninger;     // pairs of crossing bonds
    Vaerst naerhed;         // 1 - the distance of the nearest two unbonded atoms
    long trange = 0;        // layouts with a crossing or two atoms too near
    Vaerst udenfor;         // pixels a label or atom reaches beyond the picture
    Vaerst etiketOverlap;   // pixels two labels overlap
    Vaerst stregIEtiket;    // pixels a bond runs into a label not its own
    // What a student counts or a teacher would redraw, in layouts that
    // have it: a carbon that is not sp with its two bonds near a straight
    // line (it cannot be seen), an atom of a substituent inside its ring, a
    // C=O in line with a bond of its carbon, a three-bonded atom with two of
    // its bonds near a straight line (a T-junction or a straight-through),
    // and a corner of about a right angle between two bonds outside a ring.
    Anfald skjultKulstof, iRingen, coILinje, tKryds, retVinkel;
    // The molfile as another program reads it, the nitro group's oxygens
    // included: two atoms nearer than 0.7 bond lengths, two bonds crossing.
    Anfald molfilNaerhed, molfilKrydsning;
};

// The picture's part a label covers, and how far a segment runs inside it.
double indeIBoks(const tegning::Stregplacering::Etiket& e, double x1, double y1, double x2,
                 double y2) {
    // Sample the segment: the deepest point inside the box, in pixels.
    double dybest = 0;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
        const double d = std::min({x - e.x1, e.x2 - x, y - e.y1, e.y2 - y});
        dybest = std::max(dybest, d);
    }
    return dybest;
}

// The drawn picture at one screen: everything inside it, no two labels over
// each other, no bond through a label, measured on the placed layout with
// the recording canvas's plain text metrics.
void maalBillede(const Stregformel& f, const tegning::Geometri& g, const std::string& navn,
                 Maaling& m) {
    tegning::RecordingCanvas tekstmaal;
    const auto p =
        tegning::PlacerStregformel(tekstmaal, g, f, {0, 0, g.BilledBredde, g.BilledHoejde});
    const std::size_t n = f.atomer.size();
    double ud = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (f.atomer[i].iGruppeetiket)
            continue;
        ud = std::max({ud, -p.x[i], -p.y[i], p.x[i] - g.BilledBredde, p.y[i] - g.BilledHoejde});
        for (const auto& s : p.etiketter[i].stykker)
            ud = std::max({ud, -double(s.x), -double(s.y), double(s.x + s.bredde - g.BilledBredde),
                           double(s.y + s.hoejde - g.BilledHoejde)});
    }
    m.udenfor.se(ud, navn);
    double overlap = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const auto &a = p.etiketter[i], &b = p.etiketter[j];
            if (a.tom() || b.tom())
                continue;
            overlap =
                std::max(overlap, std::min({a.x2 - b.x1, b.x2 - a.x1, a.y2 - b.y1, b.y2 - a.y1}));
        }
    m.etiketOverlap.se(overlap, navn);
    double ind = 0;
    for (const auto& b : f.bindinger) {
        if (f.atomer[static_cast<std::size_t>(b.b)].iGruppeetiket)
            continue;
        const auto ia = static_cast<std::size_t>(b.a), ib = static_cast<std::size_t>(b.b);
        for (std::size_t i = 0; i < n; ++i)
            if (i != ia && i != ib && !p.etiketter[i].tom())
                ind = std::max(ind, indeIBoks(p.etiketter[i], p.x[ia], p.y[ia], p.x[ib], p.y[ib]));
    }
    m.stregIEtiket.se(ind, navn);
}

double vinkel(const tegning::Stregatom& midt, const tegning::Stregatom& a,
              const tegning::Stregatom& b) {
    const double v1 = std::atan2(a.y - midt.y, a.x - midt.x);
    const double v2 = std::atan2(b.y - midt.y, b.x - midt.x);
    double d = std::abs(v1 - v2) * 180.0 / std::numbers::pi;
    return d > 180.0 ? 360.0 - d : d;
}

double kryds(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool krydser(const tegning::Stregatom& a, const tegning::Stregatom& b, const tegning::Stregatom& c,
             const tegning::Stregatom& d) {
    return kryds(a.x, a.y, b.x, b.y, c.x, c.y) * kryds(a.x, a.y, b.x, b.y, d.x, d.y) < 0 &&
           kryds(c.x, c.y, d.x, d.y, a.x, a.y) * kryds(c.x, c.y, d.x, d.y, b.x, b.y) < 0;
}

// Whether p lies inside the polygon of the ring's atoms (in order).
bool iPolygon(const std::vector<const tegning::Stregatom*>& ring, const tegning::Stregatom& p) {
    bool inde = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto &a = *ring[i], &b = *ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inde = !inde;
    }
    return inde;
}

// The figures a student or a teacher would see first, and the molfile's.
void maalUdseende(const Stregformel& f, const std::string& navn, Maaling& m) {
    const auto& at = f.atomer;
    const std::size_t n = at.size();
    struct Nabo {
        int atom;
        int orden;
        bool iRing;
    };
    std::vector<std::vector<Nabo>> synlige(n), alle(n);
    std::vector<int> tripel(n, 0), dobbelt(n, 0);
    for (const auto& b : f.bindinger) {
        const auto a = static_cast<std::size_t>(b.a), c = static_cast<std::size_t>(b.b);
        alle[a].push_back({b.b, b.orden, b.iRing});
        alle[c].push_back({b.a, b.orden, b.iRing});
        if (!at[a].iGruppeetiket && !at[c].iGruppeetiket) {
            synlige[a].push_back({b.b, b.orden, b.iRing});
            synlige[c].push_back({b.a, b.orden, b.iRing});
        }
        for (const auto i : {a, c}) {
            tripel[i] += b.orden == 3;
            dobbelt[i] += b.orden == 2;
        }
    }
    bool skjult = false, tk = false, ret = false, co = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& mine = synlige[i];
        const bool sp = tripel[i] > 0 || dobbelt[i] >= 2;
        for (std::size_t x = 0; x < mine.size(); ++x)
            for (std::size_t y = x + 1; y < mine.size(); ++y) {
                const double v = vinkel(at[i], at[static_cast<std::size_t>(mine[x].atom)],
                                        at[static_cast<std::size_t>(mine[y].atom)]);
                if (mine.size() == 2 && at[i].grundstof == "C" && !sp && v > 150.0)
                    skjult = true;
                if (mine.size() == 3 && v > 150.5)
                    tk = true;
                if (mine.size() == 2 && v < 105.0 && !(mine[x].iRing && mine[y].iRing))
                    ret = true;
                // A carbonyl oxygen and another bond of its carbon.
                for (const auto& [o, andet] :
                     {std::pair{mine[x], mine[y]}, std::pair{mine[y], mine[x]}})
                    if (o.orden == 2 && at[static_cast<std::size_t>(o.atom)].grundstof == "O" &&
                        at[i].grundstof == "C" && v > 150.0)
                        co = true;
            }
    }
    m.skjultKulstof.se(skjult, navn);
    m.tKryds.se(tk, navn);
    m.retVinkel.se(ret, navn);
    m.coILinje.se(co, navn);

    std::vector<const tegning::Stregatom*> ring;
    bool erRing = false;
    for (const auto& b : f.bindinger)
        erRing = erRing || b.iRing;
    if (erRing)
        for (const auto& a : at)
            if (a.hovedkaede)
                ring.push_back(&a);
    bool inde = false;
    for (const auto& a : at)
        if (erRing && !a.hovedkaede && iPolygon(ring, a))
            inde = true;
    m.iRingen.se(inde, navn);

    bool naer = false, kryd = false;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool bundet = std::any_of(alle[i].begin(), alle[i].end(), [&](const Nabo& b) {
                return b.atom == static_cast<int>(j);
            });
            if (!bundet && std::hypot(at[i].x - at[j].x, at[i].y - at[j].y) < 0.7)
                naer = true;
        }
    const auto& bi = f.bindinger;
    for (std::size_t i = 0; i < bi.size(); ++i)
        for (std::size_t j = i + 1; j < bi.size(); ++j) {
            const auto &b = bi[i], &c = bi[j];
            if (b.a == c.a || b.a == c.b || b.b == c.a || b.b == c.b)
                continue;
            const auto p = [&](int k) -> const tegning::Stregatom& {
                return at[static_cast<std::size_t>(k)];
            };
            if (krydser(p(b.a), p(b.b), p(c.a), p(c.b)))
                kryd = true;
        }
    m.molfilNaerhed.se(naer, navn);
    m.molfilKrydsning.se(kryd, navn);
}

void maal(const Stregformel& f, const std::string& navn, Maaling& m) {
    maalUdseende(f, navn, m);
    const auto& at = f.atomer;
    const auto& bi = f.bindinger;
    const auto p = [&](int i) -> const tegning::Stregatom& {
        return at[static_cast<std::size_t>(i)];
    };
    double kortest = 1e9, laengst = 0;
    std::set<std::pair<int, int>> bundet;
    std::vector<std::vector<int>> naboer(at.size());
    bool ring = false;
    std::set<int> tripel;
    for (const auto& b : bi) {
        const double l = std::hypot(p(b.a).x - p(b.b).x, p(b.a).y - p(b.b).y);
        kortest = std::min(kortest, l);
        laengst = std::max(laengst, l);
        bundet.insert({std::min(b.a, b.b), std::max(b.a, b.b)});
        naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
        naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
        ring = ring || b.iRing;
        if (b.orden == 3) {
            tripel.insert(b.a);
            tripel.insert(b.b);
        }
    }
    if (!bi.empty())
        m.bindingslaengde.se((laengst / kortest - 1.0) * 100.0, navn);

    // The main chain or ring: the atoms made first, in order.
    std::vector<int> hoved;
    for (int i = 0; i < static_cast<int>(at.size()); ++i)
        if (p(i).hovedkaede)
            hoved.push_back(i);
    const int n = static_cast<int>(hoved.size());
    if (ring) {
        const double regulaer = 180.0 - 360.0 / n;
        for (int i = 0; i < n; ++i)
            m.ringvinkel.se(std::abs(vinkel(p(hoved[static_cast<std::size_t>(i)]),
                                            p(hoved[static_cast<std::size_t>((i + n - 1) % n)]),
                                            p(hoved[static_cast<std::size_t>((i + 1) % n)])) -
                                     regulaer),
                            navn);
    } else {
        for (int i = 1; i + 1 < n; ++i) {
            const int a = hoved[static_cast<std::size_t>(i)];
            const double v = vinkel(p(a), p(hoved[static_cast<std::size_t>(i - 1)]),
                                    p(hoved[static_cast<std::size_t>(i + 1)]));
            if (tripel.count(a))
                m.lineaervinkel.se(std::abs(v - 180.0), navn);
            else
                m.kaedevinkel.se(std::abs(v - 120.0), navn);
        }
        // The zigzag parts: the chain cut at the straight line through a
        // triple bond.
        std::vector<double> ys;
        const auto afslut = [&] {
            std::vector<double> linjer;
            for (const double y : ys)
                if (std::none_of(linjer.begin(), linjer.end(),
                                 [&](double l) { return std::abs(l - y) < 1e-3; }))
                    linjer.push_back(y);
            if (ys.size() >= 2)
                m.vandretLinjer.se(static_cast<double>(linjer.size()), navn);
            ys.clear();
        };
        for (int i = 0; i < n; ++i) {
            const int a = hoved[static_cast<std::size_t>(i)];
            const bool lige = tripel.count(a) > 0;
            const bool naboLige =
                (i > 0 && tripel.count(hoved[static_cast<std::size_t>(i - 1)])) ||
                (i + 1 < n && tripel.count(hoved[static_cast<std::size_t>(i + 1)]));
            if (lige) {
                afslut();
                continue;
            }
            ys.push_back(p(a).y);
            if (naboLige && ys.size() > 1) {
                ys.pop_back();
                afslut();
                ys.push_back(p(a).y);
            }
        }
        afslut();
    }

    int krydsninger = 0;
    for (std::size_t i = 0; i < bi.size(); ++i)
        for (std::size_t j = i + 1; j < bi.size(); ++j) {
            const auto &b = bi[i], &c = bi[j];
            if (b.a == c.a || b.a == c.b || b.b == c.a || b.b == c.b || p(b.b).iGruppeetiket ||
                p(c.b).iGruppeetiket)
                continue;
            const double d1 = kryds(p(b.a).x, p(b.a).y, p(b.b).x, p(b.b).y, p(c.a).x, p(c.a).y);
            const double d2 = kryds(p(b.a).x, p(b.a).y, p(b.b).x, p(b.b).y, p(c.b).x, p(c.b).y);
            const double d3 = kryds(p(c.a).x, p(c.a).y, p(c.b).x, p(c.b).y, p(b.a).x, p(b.a).y);
            const double d4 = kryds(p(c.a).x, p(c.a).y, p(c.b).x, p(c.b).y, p(b.b).x, p(b.b).y);
            if (d1 * d2 < 0 && d3 * d4 < 0)
                ++krydsninger;
        }
    m.krydsninger.se(krydsninger, navn);

    double naermest = 1e9;
    for (int i = 0; i < static_cast<int>(at.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(at.size()); ++j)
            if (!bundet.count({i, j}) && !p(i).iGruppeetiket && !p(j).iGruppeetiket)
                naermest = std::min(naermest, std::hypot(p(i).x - p(j).x, p(i).y - p(j).y));
    if (naermest < 1e9)
        m.naerhed.se(1.0 - naermest, navn);
    if (krydsninger > 0 || naermest < 0.7) {
        ++m.trange;
        if (std::getenv("STREG_VIS"))
            std::cerr << navn << "\n";
    }
}

nlohmann::json figur(const Anfald& a) {
    return {{"layouts", a.antal}, {"names", a.navne}};
}

nlohmann::json figur(const Vaerst& v) {
    return {{"worst", v.vaerdi}, {"name", v.navn}};
}

int koer(int perIndstilling) {
    Maaling m;
    long opgaver = 0;
    GennemStofrummet(perIndstilling, [&](const StilletOpgave& opgave, const VexaAlment& s) {
        ++opgaver;
        const std::string navn = tilUtf8(s.StofNavn);
        std::string fejl;
        const Molekyle navngivet = FraNavn(s.Navn, fejl);
        const Stregformel f = tegning::LavStregformel(opgave.genereret);
        maal(f, navn, m);
        for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 1024}})
            maalBillede(f, tegning::VaelgSkaermtilpasning(w, h).geometri(), navn, m);
        const nlohmann::json linje{{"name", navn},
                                   {"molfile", tegning::Molfil(f, navn)},
                                   {"smiles", fejl.empty() ? Smiles(navngivet) : ""},
                                   {"fault", fejl}};
        std::cout << linje.dump() << '\n';
    });
    const nlohmann::json summary{{"tasks", opgaver},
                                 {"crowded layouts", m.trange},
                                 {"bond length spread %", figur(m.bindingslaengde)},
                                 {"chain angle off 120", figur(m.kaedevinkel)},
                                 {"triple bond angle off 180", figur(m.lineaervinkel)},
                                 {"ring angle off regular", figur(m.ringvinkel)},
                                 {"horizontal lines of a zigzag", figur(m.vandretLinjer)},
                                 {"crossing bonds", figur(m.krydsninger)},
                                 {"1 - nearest unbonded atoms", figur(m.naerhed)},
                                 {"pixels beyond the picture", figur(m.udenfor)},
                                 {"pixels two labels overlap", figur(m.etiketOverlap)},
                                 {"pixels a bond runs into a label", figur(m.stregIEtiket)},
                                 {"hidden carbons", figur(m.skjultKulstof)},
                                 {"substituents inside their ring", figur(m.iRingen)},
                                 {"C=O in line", figur(m.coILinje)},
                                 {"T-junctions", figur(m.tKryds)},
                                 {"right-angle corners", figur(m.retVinkel)},
                                 {"molfile atoms nearer than 0.7", figur(m.molfilNaerhed)},
                                 {"molfile crossing bonds", figur(m.molfilKrydsning)}};
    std::cout << nlohmann::json{{"summary", summary}}.dump() << '\n';
    return 0;
}

} // namespace
} // namespace vexa::test

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const int per = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    return vexa::test::koer(per);
}
