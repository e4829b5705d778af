// The plots of "Min udvikling": the percentage of each training with its
// level and the rolling average, the right-first-time rate per class, and
// the hints earned most often. One paint routine for every device: the
// program's window and its printout, the teacher's PDF report and the
// browser page draw through it.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "history/Udvikling.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::tegning {

/// A rectangle of the picture: left, top, width, height.
struct Boks {
    int x = 0, y = 0, b = 0, h = 0;
};

/// The colour a level is drawn in: green for the easiest, orange for the
/// middle, red for the hardest.
Farve Niveaufarve(int niveau);

/// The percentage of each training as a point in its level's colour, joined
/// by thin lines, and the rolling average as a thick blue line, on axes from
/// 0 to 100 %, with a legend of the levels that wraps where the box is
/// narrow.
void TegnProcentkurve(Canvas& c, Boks boks, const std::vector<historik::Procentpunkt>& punkter);

/// One bar of a bar chart: a label, and a bar as long as `vaerdi` of
/// `maks`, with `tal` written at its end.
struct Soejle {
    NavneTekst etiket;
    double vaerdi = 0;
    double maks = 1;
    NavneTekst tal;
    /// The bar's own colour, where bars of two kinds stand in one chart.
    std::optional<Farve> farve;
};

/// The colours of the two ways a task asks, where the plots keep them apart.
Farve Maadefarve(historik::Maade maade);

/// Bars one below the other, each beside or under its label, as many as
/// room allows, every text `skrift` pixels high. `tom` is written when there
/// are none.
void TegnSoejler(Canvas& c, Boks boks, const NavneTekst& titel, const std::vector<Soejle>& soejler,
                 const NavneTekst& tom, Farve farve, int skrift);

/// The bars of the right-first-time rate per class: "Alkaner (12 opgaver)",
/// the bar the rate of 100 %, "58 %" at its end.
std::vector<Soejle> Ratesoejler(const std::vector<historik::Rate>& rater, bool sidegrupper);
/// The same with the tasks of the two ways apart, each class's two bars
/// together: "Alkaner, navngivet (12 opgaver)", "Alkaner, tegnet (3
/// opgaver)", each in its way's colour.
std::vector<Soejle> Ratesoejler(const historik::Udvikling& u);
/// The bars of the hints, the most frequent the longest; at most `antal`.
std::vector<Soejle> Tipsoejler(const std::vector<historik::Tipantal>& tips, std::size_t antal);
/// The bars of what the wrong answers described, the naming tasks' and then
/// the drawing tasks' (with ", tegnet" where both occur), each in its way's
/// colour; at most `antal` of each.
std::vector<Soejle> Forskelssoejler(const historik::Udvikling& u, std::size_t antal);

/// The whole of "Min udvikling" on a picture of `bredde` x `hoejde`: the
/// curve on top, below it the rates per class (per way of asking where both
/// occur) beside the hints (over all trainings and the last five) and, where
/// the history knows them, what the wrong answers described with its
/// sentences; or one below the other when the picture is narrow.
void TegnUdvikling(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde);

/// For a window that scrolls: the height of the whole of "Min udvikling" on
/// a picture `bredde` wide of which `hoejde` is seen at a time. The curve and
/// the texts are sized for what is seen, as `TegnUdvikling` sizes them; the
/// picture grows below where the bars of every class (and every hint) would
/// not fit.
int HeleUdviklingensHoejde(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde);
/// The day a printout was made, as it stands under its title: "4. januar 2027".
NavneTekst Udskriftsdato(int aar, int maaned, int dag);
/// A printout's page of "Min udvikling", `bredde` x `hoejde`: the title
/// "Min udvikling" with the day `dato` beside it and a rule under them, the
/// plots below.
void TegnUdviklingsside(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde,
                        const NavneTekst& dato);
/// Draws that whole picture, `HeleUdviklingensHoejde` high.
void TegnHeleUdviklingen(Canvas& c, const historik::Udvikling& u, int bredde, int hoejde);

} // namespace vexa::tegning
