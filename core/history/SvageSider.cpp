/*
 * Picks what a student should practise from the rates of an Udvikling and turns it into training
 * conditions with texts to show. Both public functions go through svageSider, which settles the
 * class first, since the side-group kinds are then tested against that class. The overload with a
 * Maade tries the rates of that way and falls back on those of all tasks.
 */
#include "SvageSider.h"

#include "Holdrapport.h"
#include "generator/Baerbarhed.h"
#include "state/Stofvalg.h"
#include "state/Windows1252.h"

#include <cmath>
#include <string>

namespace vexa::historik {

namespace {

// The threshold comes before the ranking, so a class with 0 of 1 right cannot displace one with 3
// of 10.
std::vector<Rate> medNokOpgaver(const std::vector<Rate>& rater) {
    std::vector<Rate> ud;
    for (const Rate& r : rater)
        if (r.opgaver >= MindsteOpgaver)
            ud.push_back(r);
    return SvagesteFoerst(ud);
}

/// The weak spots among the rates `klasserne` and `sidegrupperne`.
std::optional<SvageSider> svageSider(const std::vector<Rate>& klasserne,
                                     const std::vector<Rate>& sidegrupperne,
                                     const Traeningsbetingelser& nu) {
    const std::vector<Rate> klasser = medNokOpgaver(klasserne);
    if (klasser.empty())
        return std::nullopt;
    SvageSider s;
    s.betingelser = nu;
    s.klasse = klasser.front().hvad;
    s.betingelser.StofValg = static_cast<std::uint8_t>(stofvalg::KunKlassen(s.klasse));
    // The limit counts accepted kinds, so one the class cannot carry takes no place. A kind with 3
    // of 3 right is passed over as not weak.
    for (const Rate& r : medNokOpgaver(sidegrupperne))
        if (static_cast<int>(s.sidegrupper.size()) < HoejstSidegrupper &&
            r.rigtigFoersteGang < r.opgaver && KlasseKanBaere(s.klasse, r.hvad))
            s.sidegrupper.push_back(r.hvad);
    if (!s.sidegrupper.empty()) {
        s.betingelser.TilladteSidegrupper = {};
        for (const int n : s.sidegrupper)
            s.betingelser.TilladteSidegrupper[n] = true;
    }

    std::string grupper;
    for (std::size_t i = 0; i < s.sidegrupper.size(); ++i) {
        // Three kinds give " med A, B og C", a single one " med A".
        grupper += i == 0 ? " med " : i + 1 == s.sidegrupper.size() ? " og " : ", ";
        grupper += Sidegruppenavn(s.sidegrupper[i]).str();
    }
    const std::string klasse = Klassenavn(s.klasse).str();
    s.beskrivelse =
        NavneTekst(klasse + " (" + std::to_string(std::lround(klasser.front().procent())) +
                   " % rigtigt første gang)"_w.str() + grupper);
    s.emne = NavneTekst(klasse + grupper);
    return s;
}

} // namespace

std::optional<SvageSider> FindSvageSider(const Udvikling& u, const Traeningsbetingelser& nu) {
    return svageSider(u.klasser, u.sidegrupper, nu);
}

std::optional<SvageSider> FindSvageSider(const Udvikling& u, const Traeningsbetingelser& nu,
                                         Maade maade) {
    const auto m = static_cast<std::size_t>(maade);
    std::optional<SvageSider> s = svageSider(u.klasserPr[m], u.sidegrupperPr[m], nu);
    if (!s)
        s = svageSider(u.klasser, u.sidegrupper, nu);
    // Applies after the fallback too, so drawing is posed even when the rates came from all tasks.
    if (s && maade == Maade::Tegn) {
        s->opgave = Opgaveart::Tegn;
        s->emne += " - tegn stoffet";
    }
    return s;
}

} // namespace vexa::historik
