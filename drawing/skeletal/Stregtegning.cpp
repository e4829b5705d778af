/*
 * Turns a layout measured in bond lengths into pixels and paints it. PlacerStregformel finds the
 * scale in two passes, since labels keep their pixel size while bonds shrink, and then centres the
 * result. TegnStregformel draws the bonds from that placement, each cut off at the label boxes,
 * and the labels after them. FriRetning works on the same placement, so its answer is in pixel
 * directions with y downwards. Measuring text sets the font on the canvas used for it.
 */
#include "drawing/skeletal/Stregtegning.h"

#include "drawing/common/Iodtegn.h"
#include "drawing/common/Trinmaerker.h"

#include <algorithm>
#include <cmath>

namespace vexa::tegning {

namespace {

constexpr std::string_view Skrift = "Arial";
// A bond is at most this many atom-font heights long, so that labels and
// bonds keep the proportions of a printed skeletal formula.
constexpr double BindingIFonthoejder = 3.5;

bool ciffer(char c) {
    return c >= '0' && c <= '9';
}

// Leaves the measuring font set on the canvas, so code that writes text afterwards must set its
// own font first, as TegnEtiket does for each piece.
int tekstbredde(Canvas& c, const Geometri& g, const std::string& t, bool indeks) {
    c.setFont(Skrift, indeks ? g.Indekshoejde : g.Tegnhoejde);
    return c.textWidth(t);
}

// The label's text pieces, letters in the atom font and counts lowered in the
// smaller digit font, with the atom's symbol centred on (x, y).
Stregplacering::Etiket etiket(Canvas& c, const Geometri& g, const Stregformel& f, int atom,
                              double x, double y) {
    // An atom without a text gets a label without pieces; `tom()` then tells the bond drawing to
    // run right up to the atom's centre.
    Stregplacering::Etiket e;
    const std::string tekst = Etikettekst(f, atom);
    if (tekst.empty())
        return e;
    const auto& a = f.atomer[static_cast<std::size_t>(atom)];
    const int th = g.Tegnhoejde;
    // Counts hang lower by 0.4 of the letter height: 8 pixels for a letter height of 20.
    const int saenk = static_cast<int>(std::lround(th * 0.4));
    const bool lodret = a.brintside == Brintside::Over || a.brintside == Brintside::Under;
    // Above or below, the hydrogens stand centred over or under the symbol.
    const std::string symbol(a.grundstof);
    const std::string vandret = lodret ? symbol : tekst;
    // Cuts off the symbol from the front, so with the hydrogens above or below, the label text
    // must begin with the symbol.
    const std::string brint = lodret ? tekst.substr(symbol.size()) : std::string();

    // Splits a text into runs of digits and of other characters, so "NH2" becomes "NH" and "2".
    // The position is carried on in `xx` unrounded and each piece is rounded by itself, so
    // rounding errors do not add up along the label.
    const auto stykker = [&](const std::string& t, double venstre, double top) {
        std::vector<Stregplacering::Stykke> ud;
        double xx = venstre;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t j = i;
            const bool tal = ciffer(t[i]);
            while (j < t.size() && ciffer(t[j]) == tal)
                ++j;
            Stregplacering::Stykke s;
            s.tekst = t.substr(i, j - i);
            s.bredde = tekstbredde(c, g, s.tekst, tal);
            s.hoejde = tal ? g.Indekshoejde : th;
            s.x = static_cast<int>(std::lround(xx));
            s.y = static_cast<int>(std::lround(top)) + (tal ? saenk : 0);
            xx += s.bredde;
            ud.push_back(s);
            i = j;
        }
        return ud;
    };
    const auto bredde = [&](const std::string& t) {
        double b = 0;
        for (const auto& s : stykker(t, 0, 0))
            b += s.bredde;
        return b;
    };
    // The offset of the symbol within the text. What stands before it is measured and laid to the
    // left, so that the symbol, not the whole label, is centred on the atom and the bonds point at
    // it.
    const int foer = SymbolIndeks(f, atom);
    const double symbolBredde =
        bredde(vandret.substr(static_cast<std::size_t>(foer), symbol.size()));
    const double venstre =
        x - bredde(vandret.substr(0, static_cast<std::size_t>(foer))) - symbolBredde / 2.0;
    const double top = y - th / 2.0;
    e.stykker = stykker(vandret, venstre, top);
    // The box spans only the line with the symbol. Hydrogens added above or below stay outside it,
    // so a bond is cut at the symbol's line.
    e.x1 = venstre;
    e.y1 = top;
    e.x2 = venstre + bredde(vandret);
    e.y2 = top + th;
    if (!brint.empty()) {
        const double bb = bredde(brint);
        // With a letter height of 20 the lowering is 8 and `top` is y - 10: hydrogens above start
        // at y - 10 - 20 + 4 = y - 26, those below at y - 10 + 20 - 1 = y + 9.
        const double bt = a.brintside == Brintside::Over ? top - th + saenk / 2.0 : top + th - 1;
        for (auto& s : stykker(brint, x - bb / 2.0, bt))
            e.stykker.push_back(s);
    }
    return e;
}

// How far along the segment from (x, y) towards (x + dx, y + dy) it leaves the
// box; 0 when the box is empty.
double udAfBoks(const Stregplacering::Etiket& e, double x, double y, double dx, double dy) {
    if (e.tom())
        return 0;
    constexpr double luft = 1.5; // pixels between a label and a bond's end
    // Works as a fraction of the segment and keeps the nearest side reached. From the centre of a
    // box 10 wide, a level bond 30 long leaves at (5 + 1.5) / 30, about 0.22. A direction that is
    // nearly zero along an axis is left out, as it would divide by zero, and 1 means that the
    // label covers the whole segment.
    double t = 1.0;
    if (dx > 1e-9)
        t = std::min(t, (e.x2 + luft - x) / dx);
    else if (dx < -1e-9)
        t = std::min(t, (e.x1 - luft - x) / dx);
    if (dy > 1e-9)
        t = std::min(t, (e.y2 + luft - y) / dy);
    else if (dy < -1e-9)
        t = std::min(t, (e.y1 - luft - y) / dy);
    return std::max(0.0, t);
}

struct Linje {
    double x1, y1, x2, y2;
};

} // namespace

Stregplacering PlacerStregformel(Canvas& tekstmaal, const Geometri& g, const Stregformel& f,
                                 Ramme ramme) {
    Stregplacering p;
    const std::size_t n = f.atomer.size();
    // The vectors stay empty for a formula without atoms; TegnStregformel tests this before it
    // draws.
    if (n == 0)
        return p;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& a : f.atomer) {
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }
    // Can be run again at another scale, as it overwrites all it sets. The layout's y grows
    // upwards and the pixels' downwards, hence `maxY - y`. Labels are measured anew each time
    // because their pieces hold rounded pixel positions.
    const auto placer = [&](double skala) {
        p.bindingslaengde = skala;
        p.x.assign(n, 0);
        p.y.assign(n, 0);
        p.etiketter.assign(n, {});
        for (std::size_t i = 0; i < n; ++i) {
            p.x[i] = (f.atomer[i].x - minX) * skala;
            p.y[i] = (maxY - f.atomer[i].y) * skala;
            p.etiketter[i] = etiket(tekstmaal, g, f, static_cast<int>(i), p.x[i], p.y[i]);
        }
    };
    // The box of everything drawn: the atoms and their labels (with a
    // hydrogen above or below).
    const auto omfang = [&](double& x1, double& y1, double& x2, double& y2) {
        x1 = y1 = 1e9;
        x2 = y2 = -1e9;
        for (std::size_t i = 0; i < n; ++i) {
            // Atoms written inside another atom's label are not drawn, so they must not widen the
            // box that is fitted and centred.
            if (f.atomer[i].iGruppeetiket)
                continue;
            x1 = std::min(x1, p.x[i]);
            x2 = std::max(x2, p.x[i]);
            y1 = std::min(y1, p.y[i]);
            y2 = std::max(y2, p.y[i]);
            for (const auto& s : p.etiketter[i].stykker) {
                x1 = std::min(x1, static_cast<double>(s.x));
                x2 = std::max(x2, static_cast<double>(s.x + s.bredde));
                y1 = std::min(y1, static_cast<double>(s.y));
                y2 = std::max(y2, static_cast<double>(s.y + s.hoejde));
            }
        }
    };
    const double margen = g.Tegnhoejde * 0.5;
    const double bredde = ramme.x2 - ramme.x1 - 2 * margen;
    const double hoejde = ramme.y2 - ramme.y1 - 2 * margen;
    // The first pass uses the largest scale, just to learn how much room the labels need beyond
    // the atoms.
    double skala = BindingIFonthoejder * g.Tegnhoejde;
    placer(skala);
    double x1, y1, x2, y2;
    omfang(x1, y1, x2, y2);
    // The labels reach beyond the atoms by about the same at any scale; the
    // bonds take what is left.
    const double ekstraX = (x2 - x1) - (maxX - minX) * skala;
    const double ekstraY = (y2 - y1) - (maxY - minY) * skala;
    // A frame with 380 pixels of free width, labels taking 30 and atoms spread over 8 bond lengths
    // give (380 - 30) / 8 = 43.75 pixels a bond. Without spread along an axis, that axis sets no
    // limit and the division is skipped.
    if (maxX > minX)
        skala = std::min(skala, (bredde - ekstraX) / (maxX - minX));
    if (maxY > minY)
        skala = std::min(skala, (hoejde - ekstraY) / (maxY - minY));
    // Applied after the fit, so it overrides it: bonds never get shorter than 1.2 letter heights,
    // even where the frame asks for less.
    skala = std::max(skala, g.Tegnhoejde * 1.2);
    placer(skala);
    omfang(x1, y1, x2, y2);
    // Whole pixels, because the label pieces have integer positions: a fraction would be cut off
    // for them but kept for the atoms, and the symbols would slip off their centres.
    const double dx = std::round((ramme.x1 + ramme.x2) / 2.0 - (x1 + x2) / 2.0);
    const double dy = std::round((ramme.y1 + ramme.y2) / 2.0 - (y1 + y2) / 2.0);
    for (std::size_t i = 0; i < n; ++i) {
        p.x[i] += dx;
        p.y[i] += dy;
    }
    for (auto& e : p.etiketter) {
        for (auto& s : e.stykker) {
            s.x += static_cast<int>(dx);
            s.y += static_cast<int>(dy);
        }
        e.x1 += dx;
        e.x2 += dx;
        e.y1 += dy;
        e.y2 += dy;
    }
    return p;
}

void FriRetning(const Stregformel& f, const Stregplacering& p, int atom, double& dx, double& dy) {
    std::vector<std::pair<double, double>> naboer;
    for (const auto& b : f.bindinger) {
        // The atom at the bond's other end, or -1 when the bond does not touch `atom`.
        const int n = b.a == atom ? b.b : b.b == atom ? b.a : -1;
        if (n >= 0)
            naboer.emplace_back(p.x[static_cast<std::size_t>(n)], p.y[static_cast<std::size_t>(n)]);
    }
    const auto [x, y] = Udadretning(
        {p.x[static_cast<std::size_t>(atom)], p.y[static_cast<std::size_t>(atom)]}, naboer);
    dx = x;
    dy = y;
}

void TegnStregformel(Canvas& canvas, const Geometri& g, const Stregformel& f, Ramme ramme) {
    const Stregplacering p = PlacerStregformel(canvas, g, f, ramme);
    if (p.x.empty())
        return;
    const double s = p.bindingslaengde;
    // At 60 pixels a bond the lines lie 10.2 apart; below about 17.6 the minimum of 3 keeps them
    // from running together.
    const double afstand = std::max(3.0, s * 0.17); // between the lines of a multiple bond
    const int pen = std::max(1, static_cast<int>(std::lround(s / 45.0)));
    canvas.setPen(farver::Sort, pen);

    // Draws the part of the line between the labels of atoms a and b. A labelled end stops at its
    // box, measured from the shifted line itself, so parallel lines may end at different points;
    // an end without a label is shortened by the fraction `afkort`. When the two labels leave
    // nothing between them, no line is drawn.
    const auto streg = [&](Linje l, int a, int b, double afkort) {
        const auto& ea = p.etiketter[static_cast<std::size_t>(a)];
        const auto& eb = p.etiketter[static_cast<std::size_t>(b)];
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        double t1 = udAfBoks(ea, l.x1, l.y1, dx, dy);
        double t2 = 1.0 - udAfBoks(eb, l.x2, l.y2, -dx, -dy);
        if (ea.tom())
            t1 = afkort;
        if (eb.tom())
            t2 = 1.0 - afkort;
        if (t2 <= t1)
            return;
        canvas.moveTo(static_cast<int>(std::lround(l.x1 + t1 * dx)),
                      static_cast<int>(std::lround(l.y1 + t1 * dy)));
        canvas.lineTo(static_cast<int>(std::lround(l.x1 + t2 * dx)),
                      static_cast<int>(std::lround(l.y1 + t2 * dy)));
    };

    for (const auto& b : f.bindinger) {
        // Bonds into an atom that is part of a label, such as a nitro group's oxygens, are already
        // told by the text.
        if (f.atomer[static_cast<std::size_t>(b.b)].iGruppeetiket)
            continue;
        const auto ia = static_cast<std::size_t>(b.a), ib = static_cast<std::size_t>(b.b);
        const Linje l{p.x[ia], p.y[ia], p.x[ib], p.y[ib]};
        const double laengde =
            std::sqrt((l.x2 - l.x1) * (l.x2 - l.x1) + (l.y2 - l.y1) * (l.y2 - l.y1));
        // The unit normal to the left of a -> b as the reader sees it
        // (pixel y grows downwards, so the layout's left is (dy, -dx)).
        const double nx = (l.y2 - l.y1) / laengde, ny = -(l.x2 - l.x1) / laengde;
        const auto forskudt = [&](double d) {
            return Linje{l.x1 + nx * d, l.y1 + ny * d, l.x2 + nx * d, l.y2 + ny * d};
        };
        // A double bond without a side has no line on the axis: its two lines lie half the
        // distance to either side, so the pair stays centred on the atoms.
        if (b.orden == 2 && b.side == 0) {
            streg(forskudt(afstand / 2), b.a, b.b, 0);
            streg(forskudt(-afstand / 2), b.a, b.b, 0);
            continue;
        }
        streg(l, b.a, b.b, 0);
        if (b.orden == 2) {
            // The sign of `side` picks the side of the axis. The second line is cut by 15 percent
            // at each end without a label, so that it stays clear of the neighbouring bonds at a
            // corner.
            streg(forskudt(afstand * b.side), b.a, b.b, 0.15);
        } else if (b.orden == 3) {
            streg(forskudt(afstand), b.a, b.b, 0);
            streg(forskudt(-afstand), b.a, b.b, 0);
        }
    }
    // The bond pen may be thicker; it is set back to one pixel before the labels.
    canvas.setPen(farver::Sort, 1);
    for (const auto& e : p.etiketter)
        TegnEtiket(canvas, e);
}

void TegnEtiket(Canvas& canvas, const Stregplacering::Etiket& etiket) {
    for (const auto& stykke : etiket.stykker) {
        canvas.setFont(Skrift, stykke.hoejde);
        if (stykke.tekst == "I")
            TegnIod(canvas, stykke.x, stykke.y, stykke.bredde, stykke.hoejde, 1);
        else
            canvas.textOut(stykke.x, stykke.y, stykke.tekst);
    }
}

} // namespace vexa::tegning
