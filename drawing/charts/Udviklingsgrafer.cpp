#include "drawing/charts/Udviklingsgrafer.h"

#include "drawing/canvas/FlyttetCanvas.h"

#include "state/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vexa::tegning {

namespace {

constexpr Farve Gitter{210, 210, 210};
constexpr Farve Graa{110, 110, 110};
constexpr Farve Blaa{20, 70, 200};
constexpr Farve Lilla{130, 50, 160};
constexpr Farve Groen{0, 130, 110};
constexpr const char* Skrift = "Arial";

/// Text on a white picture: its background must not show.
void tekst(Canvas& c, int x, int y, std::string_view cp1252) {
    c.setBrush(farver::Hvid);
    c.textOut(x, y, cp1252);
}

void linje(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

std::string heltal(double v) {
    return std::to_string(static_cast<long long>(std::lround(v)));
}

/// The size of the texts of the plots, the scale's and the legend's of a
/// curve `hoejde` high and the bars' beside it.
int Grafskrift(int hoejde) {
    return std::clamp(hoejde / 14, 11, 18);
}

/// `t` in lines that fit `bredde`, broken between words; at most `hoejst`,
/// the last cut with "..." where the text goes on.
std::vector<std::string> ombrudt(Canvas& c, const std::string& t, int bredde, std::size_t hoejst);

/// A text cut with "..." to fit `bredde`.
std::string tilpasset(Canvas& c, std::string t, int bredde) {
    if (c.textWidth(t) <= bredde)
        return t;
    while (!t.empty() && c.textWidth(t + "...") > bredde)
        t.pop_back();
    return t + "...";
}

std::vector<std::string> ombrudt(Canvas& c, const std::string& t, int bredde, std::size_t hoejst) {
    std::vector<std::string> ud;
    std::string linjen;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t slut = std::min(t.find(' ', i), t.size());
        const std::string ord = t.substr(i, slut - i);
        const std::string laengere = linjen.empty() ? ord : linjen + " " + ord;
        if (!linjen.empty() && c.textWidth(laengere) > bredde) {
            ud.push_back(linjen);
            linjen = ord;
        } else {
            linjen = laengere;
        }
        i = slut + 1;
    }
    if (!linjen.empty())
        ud.push_back(linjen);
    if (ud.size() > hoejst) {
        ud.resize(hoejst);
        ud.back() = tilpasset(c, ud.back() + " ...", bredde);
    }
    for (std::string& l : ud)
        l = tilpasset(c, l, bredde);
    return ud;
}

} // namespace

Farve Maadefarve(historik::Maade maade) {
    return maade == historik::Maade::Tegn ? Groen : Blaa;
}

Farve Niveaufarve(int niveau) {
    switch (niveau) {
    case 1:
        return {0, 150, 60};
    case 2:
        return {235, 140, 0};
    default:
        return {205, 30, 30};
    }
}

void TegnProcentkurve(Canvas& c, Boks boks, const std::vector<historik::Procentpunkt>& punkter) {
    const int skrift = Grafskrift(boks.h);
    c.setFont(Skrift, skrift);
    const int th = c.textHeight("0");
    c.setPen(farver::Sort, 1);
    tekst(c, boks.x, boks.y, "Procent pr. træning"_w.str());

    // The legend: the levels' colours and the average's line, in as many
    // rows as the width needs.
    const int venstre = boks.x + c.textWidth("100 %") + 8;
    const int hoejre = boks.x + boks.b - 4;
    struct Forklaring {
        Farve farve;
        std::string tekst;
    };
    std::vector<Forklaring> forklaringer = {{Niveaufarve(1), "Let"},
                                            {Niveaufarve(2), "Mellem"},
                                            {Niveaufarve(4), "Svær"_w.str()},
                                            {Blaa, "Gennemsnit af 5"}};
    // A training whose options changed on the way has a black ring round its
    // point, which stands at the level most of its tasks were posed at.
    const bool skiftet = std::any_of(punkter.begin(), punkter.end(),
                                     [](const historik::Procentpunkt& p) { return p.skiftet; });
    if (skiftet)
        forklaringer.push_back({farver::Sort, "Valg skiftet undervejs"});
    int lx = venstre;
    int ly = boks.y + th + 2;
    for (const Forklaring& f : forklaringer) {
        const int b = 18 + c.textWidth(f.tekst);
        if (lx > venstre && lx + b > hoejre) {
            lx = venstre;
            ly += th;
        }
        c.setPen(f.farve, 1);
        c.setBrush(f.farve);
        c.rectangle(lx, ly + th / 2 - 3, lx + 14, ly + th / 2 + 3);
        c.setPen(farver::Sort, 1);
        tekst(c, lx + 18, ly, f.tekst);
        lx += b + 14;
    }

    // The plot area, with room for the scale at the left, the legend on top
    // and the numbers of the trainings below.
    const int top = ly + th + 2;
    const int bund = boks.y + boks.h - th - 6;
    if (hoejre - venstre < 20 || bund - top < 20)
        return;
    const auto yAf = [&](double procent) {
        return bund - static_cast<int>(
                          std::lround((bund - top) * std::clamp(procent, 0.0, 100.0) / 100.0));
    };
    for (int p = 0; p <= 100; p += 25) {
        c.setPen(p == 0 ? farver::Sort : Gitter, 1);
        linje(c, venstre, yAf(p), hoejre, yAf(p));
        c.setPen(farver::Sort, 1);
        const std::string t = std::to_string(p) + " %";
        tekst(c, venstre - 6 - c.textWidth(t), yAf(p) - th / 2, t);
    }
    c.setPen(farver::Sort, 1);
    linje(c, venstre, top, venstre, bund);

    if (punkter.empty()) {
        tekst(c, venstre + 10, yAf(60), "Ingen træninger endnu"_w.str());
        return;
    }
    const int n = static_cast<int>(punkter.size());
    const auto xAf = [&](int i) {
        return n == 1 ? (venstre + hoejre) / 2
                      : venstre + 6 + (hoejre - venstre - 12) * i / (n - 1);
    };
    // The trainings' numbers under the first and the last point.
    tekst(c, xAf(0) - c.textWidth(std::to_string(punkter.front().nummer)) / 2, bund + 4,
          std::to_string(punkter.front().nummer));
    if (n > 1) {
        const std::string sidste = std::to_string(punkter.back().nummer);
        tekst(c, xAf(n - 1) - c.textWidth(sidste), bund + 4, sidste);
        const std::string midt = "træning nr."_w.str();
        tekst(c, (venstre + hoejre - c.textWidth(midt)) / 2, bund + 4, midt);
    }

    c.setPen(Graa, 1);
    for (int i = 1; i < n; ++i)
        linje(c, xAf(i - 1), yAf(punkter[i - 1].procent), xAf(i), yAf(punkter[i].procent));
    c.setPen(Blaa, std::max(2, skrift / 6));
    for (int i = 1; i < n; ++i)
        linje(c, xAf(i - 1), yAf(punkter[i - 1].gennemsnit), xAf(i), yAf(punkter[i].gennemsnit));
    // Points as large as there is room for, at least a dot.
    const int r = std::clamp((hoejre - venstre) / std::max(n, 1) / 3, 1, 5);
    for (int i = 0; i < n; ++i) {
        const Farve f = Niveaufarve(punkter[i].niveau);
        const int x = xAf(i), y = yAf(punkter[i].procent);
        if (punkter[i].skiftet) {
            c.setPen(farver::Sort, 1);
            c.setBrush(farver::Sort);
            c.ellipse(x - r - 2, y - r - 2, x + r + 3, y + r + 3);
        }
        c.setPen(f, 1);
        c.setBrush(punkter[i].afbrudt ? farver::Hvid : f);
        c.ellipse(x - r, y - r, x + r + 1, y + r + 1);
    }
}

namespace {

/// How bars are set out in a box `bredde` wide, with texts `skrift` high.
struct Soejlemaal {
    int th = 0; // a text's height
    int bh = 0; // a bar's height
    bool ved = false;
    int etiketbredde = 0;
    int raekke = 0; // one bar with its label
    /// The height of the title and every bar.
    int hoejde(std::size_t antal) const {
        return th + 6 + static_cast<int>(std::max<std::size_t>(antal, 1)) * raekke;
    }
};

Soejlemaal maalSoejler(Canvas& c, int bredde, const std::vector<Soejle>& soejler, int skrift) {
    c.setFont(Skrift, skrift);
    Soejlemaal m;
    m.th = c.textHeight("0");
    m.bh = std::max(6, m.th / 2);
    // Short labels stand beside their bars, one bar a line; long ones (the
    // hints) above them.
    for (const Soejle& s : soejler)
        m.etiketbredde = std::max(m.etiketbredde, c.textWidth(s.etiket.str()));
    m.ved = m.etiketbredde + 8 <= (bredde - 4) * 2 / 5;
    // Under its label a bar keeps clear of the descenders ("g", "y"), which
    // reach to the text's full height; beside it, the number beside the bar
    // is as high as a label.
    m.raekke = m.ved ? m.th + 6 : m.th + 3 + m.bh + m.th / 2 + 4;
    return m;
}

} // namespace

void TegnSoejler(Canvas& c, Boks boks, const NavneTekst& titel, const std::vector<Soejle>& soejler,
                 const NavneTekst& tom, Farve farve, int skrift) {
    const Soejlemaal m = maalSoejler(c, boks.b, soejler, skrift);
    const int th = m.th;
    c.setPen(farver::Sort, 1);
    tekst(c, boks.x, boks.y, titel.str());
    if (soejler.empty()) {
        tekst(c, boks.x, boks.y + th + 6, tom.str());
        return;
    }
    const int bh = m.bh;
    const int bredde = boks.b - 4;
    int y = boks.y + th + 6;
    for (const Soejle& s : soejler) {
        if (y + m.raekke > boks.y + boks.h)
            break;
        c.setPen(farver::Sort, 1);
        tekst(c, boks.x, y, tilpasset(c, s.etiket.str(), bredde));
        const int bx = m.ved ? boks.x + m.etiketbredde + 8 : boks.x;
        const int by = m.ved ? y + (th - bh) / 2 : y + th + 3;
        const int talbredde = c.textWidth(s.tal.str()) + 6;
        const int plads = std::max(boks.x + bredde - bx - talbredde, 10);
        const int laengde =
            static_cast<int>(std::lround(plads * std::clamp(s.vaerdi / s.maks, 0.0, 1.0)));
        c.setPen(s.farve.value_or(farve), 1);
        c.setBrush(s.farve.value_or(farve));
        if (laengde > 0)
            c.rectangle(bx, by, bx + laengde, by + bh);
        c.setPen(farver::Sort, 1);
        tekst(c, bx + laengde + 4, by + bh / 2 - th / 2, s.tal.str());
        y += m.raekke;
    }
}

std::vector<Soejle> Ratesoejler(const std::vector<historik::Rate>& rater, bool sidegrupper) {
    std::vector<Soejle> ud;
    for (const historik::Rate& r : rater) {
        NavneTekst etiket =
            sidegrupper ? historik::Sidegruppenavn(r.hvad) : historik::Klassenavn(r.hvad);
        etiket += " (" + std::to_string(r.opgaver) + (r.opgaver == 1 ? " opgave)" : " opgaver)");
        ud.push_back(
            {etiket, r.procent(), 100, NavneTekst(heltal(r.procent()) + " %"), std::nullopt});
    }
    return ud;
}

std::vector<Soejle> Ratesoejler(const historik::Udvikling& u) {
    if (!u.beggeMaader())
        return Ratesoejler(u.klasser, false);
    std::vector<Soejle> ud;
    for (const historik::Rate& klasse : u.klasser)
        for (const historik::Maade m : {historik::Maade::Navngiv, historik::Maade::Tegn})
            for (const historik::Rate& r : u.klasserPr[static_cast<std::size_t>(m)]) {
                if (r.hvad != klasse.hvad)
                    continue;
                Soejle s = Ratesoejler({r}, false).front();
                NavneTekst etiket = historik::Klassenavn(r.hvad);
                etiket += m == historik::Maade::Tegn ? ", tegnet (" : ", navngivet (";
                etiket += std::to_string(r.opgaver) + (r.opgaver == 1 ? " opgave)" : " opgaver)");
                s.etiket = etiket;
                s.farve = Maadefarve(m);
                ud.push_back(s);
            }
    return ud;
}

std::vector<Soejle> Forskelssoejler(const historik::Udvikling& u, std::size_t antal) {
    std::vector<Soejle> ud;
    int maks = 1;
    for (const auto& forskelle : u.forskelle)
        for (const historik::Forskelsantal& f : forskelle)
            maks = std::max(maks, f.antal);
    const bool begge = !u.forskelle[0].empty() && !u.forskelle[1].empty();
    for (const historik::Maade m : {historik::Maade::Navngiv, historik::Maade::Tegn}) {
        const auto& forskelle = u.forskelle[static_cast<std::size_t>(m)];
        for (std::size_t i = 0; i < forskelle.size() && i < antal; ++i) {
            NavneTekst etiket = Forskelsetiket(forskelle[i].art);
            if (begge && m == historik::Maade::Tegn)
                etiket += ", tegnet";
            ud.push_back({etiket, static_cast<double>(forskelle[i].antal),
                          static_cast<double>(maks),
                          NavneTekst(std::to_string(forskelle[i].antal) +
                                     (forskelle[i].antal == 1 ? " gang" : " gange")),
                          Maadefarve(m)});
        }
    }
    return ud;
}

std::vector<Soejle> Tipsoejler(const std::vector<historik::Tipantal>& tips, std::size_t antal) {
    std::vector<Soejle> ud;
    const double maks = tips.empty() ? 1 : tips.front().antal;
    for (std::size_t i = 0; i < tips.size() && i < antal; ++i)
        ud.push_back(
            {tips[i].tekst, static_cast<double>(tips[i].antal), maks,
             NavneTekst(std::to_string(tips[i].antal) + (tips[i].antal == 1 ? " gang" : " gange")),
             std::nullopt});
    return ud;
}

namespace {

/// Where the parts of "Min udvikling" go on a picture `bredde` wide whose
/// shown part is `hoejde` high; with `helt` every bar has room, and the
/// picture grows below that part where they need it. The part of what the
/// wrong answers described (`forskelle`) is there only where the history
/// knows it, so that a history without it is drawn as it always was.
struct Udviklingslayout {
    Boks kurve, klasser, alle, sidste, forskelle;
    int skrift = 0;
    int hoejde = 0;
    std::vector<Soejle> klassesoejler, allesoejler, sidstesoejler, forskelssoejler;
    /// The sentences of the most frequent kinds, as wrapped in `forskelle`;
    /// an empty line is the half line between two sentences.
    std::vector<std::string> saetninger;
    bool medForskelle() const { return !forskelssoejler.empty(); }
};

/// The sentences of the kinds of difference, wrapped to `bredde`.
std::vector<std::string> forskelssaetninger(Canvas& c, const historik::Udvikling& u, int bredde,
                                            int skrift) {
    c.setFont(Skrift, skrift);
    std::vector<std::string> ud;
    for (const historik::Maade m : {historik::Maade::Navngiv, historik::Maade::Tegn}) {
        const NavneTekst t = historik::Forskelssaetning(u, m);
        if (t.tom())
            continue;
        if (!ud.empty())
            ud.emplace_back();
        for (std::string& linje : ombrudt(c, t.str(), bredde - 4, 3))
            ud.push_back(std::move(linje));
    }
    return ud;
}

/// The height the title and the sentences take above the bars.
int saetningshoejde(Canvas& c, const Udviklingslayout& l) {
    c.setFont(Skrift, l.skrift);
    const int th = c.textHeight("0");
    int h = th + 6 + 4;
    for (const std::string& linje : l.saetninger)
        h += linje.empty() ? th / 2 : th;
    return h;
}

Udviklingslayout lavLayout(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde,
                           bool helt) {
    Udviklingslayout l;
    const int m = std::max(8, bredde / 60);
    const int kurveHoejde = hoejde * 2 / 5;
    l.kurve = {m, m, bredde - 2 * m, kurveHoejde - m};
    // The bars' labels as large as the curve's scale.
    l.skrift = Grafskrift(kurveHoejde - m);
    l.klassesoejler = Ratesoejler(u);
    l.allesoejler = Tipsoejler(u.tipsAlle, 6);
    l.sidstesoejler = Tipsoejler(u.tipsSidste, 6);
    l.forskelssoejler = Forskelssoejler(u, 4);
    // A box at least `h` high, or as high as its bars need.
    const auto hoejdeFor = [&](int b, const std::vector<Soejle>& soejler, int h) {
        return helt ? std::max(h, maalSoejler(c, b, soejler, l.skrift).hoejde(soejler.size())) : h;
    };
    // The box of the kinds: its sentences, then its bars.
    const auto forskelsboks = [&](int x, int y, int b, int h) {
        l.saetninger = forskelssaetninger(c, u, b, l.skrift);
        const int over = saetningshoejde(c, l);
        const int under =
            maalSoejler(c, b, l.forskelssoejler, l.skrift).hoejde(l.forskelssoejler.size());
        return Boks{x, y, b, helt ? std::max(h, over + under) : h};
    };
    const int resten = hoejde - kurveHoejde - m;
    const int y = kurveHoejde + m;
    const bool fire = l.medForskelle();
    if (bredde >= 1100) {
        // Side by side: three columns, or four with the kinds.
        const int n = fire ? 4 : 3;
        const int kol = (bredde - 2 * m) / n;
        int h = std::max({hoejdeFor(kol - m, l.klassesoejler, resten),
                          hoejdeFor(kol - m, l.allesoejler, resten),
                          hoejdeFor(kol - m, l.sidstesoejler, resten)});
        if (fire) {
            l.forskelle = forskelsboks(m + kol, y, kol - m, h);
            h = std::max(h, l.forskelle.h);
            l.forskelle.h = h;
        }
        const int foerst = fire ? 2 : 1;
        l.klasser = {m, y, kol - m, h};
        l.alle = {m + foerst * kol, y, kol - m, h};
        l.sidste = {m + (foerst + 1) * kol, y, kol - m, h};
    } else if (bredde >= 560) {
        // The classes at the left, with the kinds under them; the two lists
        // of hints above each other at the right.
        const int kol = (bredde - 2 * m) / 2;
        const int klassehoejde = fire ? resten / 2 - m : resten;
        l.klasser = {m, y, kol - m, hoejdeFor(kol - m, l.klassesoejler, klassehoejde)};
        if (fire) {
            const int y1 = std::max(y + resten / 2, l.klasser.y + l.klasser.h + m);
            l.forskelle = forskelsboks(m, y1, kol - m, resten / 2 - m);
        }
        l.alle = {m + kol, y, kol, hoejdeFor(kol, l.allesoejler, resten / 2 - m)};
        const int y2 = std::max(y + resten / 2, l.alle.y + l.alle.h + m);
        l.sidste = {m + kol, y2, kol, hoejdeFor(kol, l.sidstesoejler, resten / 2 - m)};
    } else {
        const int del = resten / (fire ? 4 : 3);
        const int b = bredde - 2 * m;
        l.klasser = {m, y, b, hoejdeFor(b, l.klassesoejler, del - m)};
        int naeste = l.klasser.y + l.klasser.h + m;
        if (fire) {
            l.forskelle = forskelsboks(m, naeste, b, del - m);
            naeste = l.forskelle.y + l.forskelle.h + m;
        }
        l.alle = {m, naeste, b, hoejdeFor(b, l.allesoejler, del - m)};
        l.sidste = {m, l.alle.y + l.alle.h + m, b, hoejdeFor(b, l.sidstesoejler, del - m)};
    }
    // Only bars that need more room than is seen make the picture taller
    // (by their margin below), so that a window shows no scroll bar for
    // nothing.
    const int bund = std::max({l.klasser.y + l.klasser.h, l.alle.y + l.alle.h,
                               l.sidste.y + l.sidste.h, l.forskelle.y + l.forskelle.h});
    l.hoejde = bund > hoejde ? bund + m : hoejde;
    return l;
}

/// The title, the sentences and the bars of what the wrong answers
/// described.
void tegnForskelle(Canvas& c, const Udviklingslayout& l) {
    const Boks& boks = l.forskelle;
    c.setFont(Skrift, l.skrift);
    const int th = c.textHeight("0");
    c.setPen(farver::Sort, 1);
    tekst(c, boks.x, boks.y, "Hvad dine forkerte svar betegnede"_w.str());
    int y = boks.y + th + 6;
    for (const std::string& linje : l.saetninger) {
        if (y + th > boks.y + boks.h)
            return;
        if (!linje.empty())
            tekst(c, boks.x, y, linje);
        y += linje.empty() ? th / 2 : th;
    }
    const int over = saetningshoejde(c, l);
    // The bars' own title line is left empty: the sentences stand there.
    TegnSoejler(c, {boks.x, boks.y + over - th - 6, boks.b, boks.h - over + th + 6}, NavneTekst(),
                l.forskelssoejler, NavneTekst(), Blaa, l.skrift);
}

void tegn(Canvas& c, const Udviklingslayout& l, const historik::Udvikling& u, int bredde) {
    c.setPen(farver::Hvid, 1);
    c.setBrush(farver::Hvid);
    c.rectangle(0, 0, bredde, l.hoejde);
    TegnProcentkurve(c, l.kurve, u.procenter);
    const NavneTekst ingenTips("Ingen tip - flot!"_w);
    TegnSoejler(c, l.klasser,
                u.beggeMaader() ? "Rigtigt første gang pr. stofklasse og opgave"_w
                                : "Rigtigt første gang pr. stofklasse"_w,
                l.klassesoejler, "Ingen besvarede opgaver endnu"_w, Blaa, l.skrift);
    TegnSoejler(c, l.alle, "Hyppigste tip i alt"_w, l.allesoejler, ingenTips, Lilla, l.skrift);
    TegnSoejler(c, l.sidste, "Hyppigste tip, sidste 5 træninger"_w, l.sidstesoejler, ingenTips,
                Lilla, l.skrift);
    if (l.medForskelle())
        tegnForskelle(c, l);
}

} // namespace

void TegnUdvikling(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde) {
    tegn(c, lavLayout(c, u, bredde, hoejde, false), u, bredde);
}

NavneTekst Udskriftsdato(int aar, int maaned, int dag) {
    static constexpr const char* Maaneder[] = {"januar",    "februar", "marts",    "april",
                                               "maj",       "juni",    "juli",     "august",
                                               "september", "oktober", "november", "december"};
    std::string t = std::to_string(dag);
    t += ". ";
    t += Maaneder[std::clamp(maaned, 1, 12) - 1];
    t += ' ';
    t += std::to_string(aar);
    return NavneTekst(t);
}

void TegnUdviklingsside(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde,
                        const NavneTekst& dato) {
    c.setPen(farver::Hvid, 1);
    c.setBrush(farver::Hvid);
    c.rectangle(0, 0, bredde, hoejde);
    // The heading as the class report's pages have it: bold size, a rule.
    const int skrift = std::max(12, bredde / 33);
    c.setFont(Skrift, skrift);
    c.setPen(farver::Sort, 1);
    tekst(c, 0, 0, "Min udvikling");
    c.setFont(Skrift, skrift * 3 / 5);
    const int dbredde = c.textWidth(dato.str());
    tekst(c, bredde - dbredde, skrift - c.textHeight("0"), dato.str());
    const int y = skrift + 6;
    c.setPen(farver::Sort, 2);
    linje(c, 0, y, bredde, y);
    const int top = y + skrift / 2;
    FlyttetCanvas flyttet(c, 0, top);
    TegnUdvikling(flyttet, u, bredde, hoejde - top);
}

int HeleUdviklingensHoejde(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde) {
    return lavLayout(c, u, bredde, hoejde, true).hoejde;
}

void TegnHeleUdviklingen(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde) {
    tegn(c, lavLayout(c, u, bredde, hoejde, true), u, bredde);
}

} // namespace vexa::tegning
