/*
 * Adds up a student's trainings into percentages, rates, hints and kinds of difference, and words
 * some of them for display. Udviklingsbygger takes the trainings oldest first through tilfoej and
 * keeps its counts in tables indexed by kind. resultat then drops the empty entries, sorts what is
 * ranked by frequency and hands out a finished copy. LavUdvikling runs the same steps over a whole
 * list.
 */
#include "Udvikling.h"

#include "state/Vokabular.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>

namespace vexa::historik {

namespace {

// A new text is appended with count 1, so the list stands in the order the texts first came. The
// stable sort in sorter relies on this for equal counts.
void taelTips(std::vector<Tipantal>& tips, const std::vector<Tip>& nye) {
    // Counted by the words the student read, as "Mine fejl" counts them.
    for (const Tip& tip : nye) {
        const auto fundet = std::find_if(tips.begin(), tips.end(),
                                         [&](const Tipantal& t) { return t.tekst == tip.tekst; });
        if (fundet != tips.end())
            ++fundet->antal;
        else
            tips.push_back({tip.tekst, 1});
    }
}

void sorter(std::vector<Tipantal>& tips) {
    std::stable_sort(tips.begin(), tips.end(),
                     [](const Tipantal& a, const Tipantal& b) { return a.antal > b.antal; });
}

std::vector<Rate> medOpgaver(const std::vector<Rate>& alle) {
    std::vector<Rate> ud;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(ud),
                 [](const Rate& r) { return r.opgaver > 0; });
    return ud;
}

// Each rate's index equals its hvad, so counting needs no search, and hvad still tells the kind
// after medOpgaver has removed its neighbours.
std::vector<Rate> nummererede(int antal) {
    std::vector<Rate> ud(static_cast<std::size_t>(antal));
    for (int i = 0; i < antal; ++i)
        ud[static_cast<std::size_t>(i)].hvad = i;
    return ud;
}

void tael(Rate& r, bool foersteGang) {
    ++r.opgaver;
    r.rigtigFoersteGang += foersteGang;
}

} // namespace

// Fourteen side-group slots let the codes 1..13 serve as indexes. Slot 0 is never counted, so
// medOpgaver removes it.
Udviklingsbygger::Udviklingsbygger()
    : klasser_(nummererede(11)),
      sidegrupper_(nummererede(14)), klasserPr_{nummererede(11), nummererede(11)},
      sidegrupperPr_{nummererede(14), nummererede(14)} {}

void Udviklingsbygger::tilfoej(const Traeningspost& post) {
    ++u_.traeninger;
    // A training without possible points gets a number but no point on the curve, so the numbers
    // in procenter can have gaps. This also avoids a percentage of nothing in the average.
    if (post.muligePoint > 0) {
        Procentpunkt p{u_.traeninger, post.tidspunkt,         post.procent(), post.hovedniveau(), 0,
                       post.afbrudt,  post.betingelserSkiftet};
        // With 7 points stored, foer is 4 and the loop adds points 3..6 to the new one before
        // dividing by 5. The first training has foer 0, and its average is its own percentage.
        const std::size_t foer = std::min<std::size_t>(u_.procenter.size(), GennemsnitOver - 1);
        double sum = p.procent;
        for (std::size_t k = u_.procenter.size() - foer; k < u_.procenter.size(); ++k)
            sum += u_.procenter[k].procent;
        p.gennemsnit = sum / static_cast<double>(foer + 1);
        u_.procenter.push_back(p);
    }
    std::vector<Tip> tips;
    for (const Opgavepost& opgave : post.opgaver) {
        tips.insert(tips.end(), opgave.tips.begin(), opgave.tips.end());
        const auto maade = static_cast<std::size_t>(MaadeAf(opgave));
        for (const Tip& tip : opgave.tips)
            if (tip.forskel != Forskelsart::Ingen)
                ++forskelle_[maade][static_cast<std::size_t>(tip.forskel)];
        // A task without an answer stays out of the rates, but its hints have been collected
        // above.
        if (opgave.forsoeg == 0)
            continue;
        ++u_.besvarede[maade];
        // Solved at the second attempt counts as an answered task but not as right the first time.
        const bool foersteGang = opgave.udfald == Opgaveudfald::Loest && opgave.forsoeg == 1;
        const auto k = static_cast<std::size_t>(std::clamp(opgave.klasse(), 0, 10));
        tael(klasser_[k], foersteGang);
        tael(klasserPr_[maade][k], foersteGang);
        // Each kind once per compound, wherever it sits.
        std::array<bool, 14> med{};
        for (const Pladsraekke& raekke : opgave.stof.Pladser)
            for (const std::uint8_t kode : raekke)
                if (Kode::erSidegruppe(kode))
                    med[kode] = true;
        // A compound with two groups of kind 1 adds one task to that kind, and one with kinds 1
        // and 2 adds one to both.
        for (int n = 1; n <= 13; ++n)
            if (med[static_cast<std::size_t>(n)]) {
                tael(sidegrupper_[static_cast<std::size_t>(n)], foersteGang);
                tael(sidegrupperPr_[maade][static_cast<std::size_t>(n)], foersteGang);
            }
    }
    taelTips(u_.tipsAlle, tips);
    // The hints are moved away here, so they must be counted into tipsAlle first.
    sidsteTips_.push_back(std::move(tips));
    if (sidsteTips_.size() > SidsteTraeninger)
        sidsteTips_.pop_front();
}

Udvikling Udviklingsbygger::resultat() const {
    // Working on a copy leaves the builder untouched, so more trainings can be added after a
    // result has been taken.
    Udvikling u = u_;
    for (const std::vector<Tip>& tips : sidsteTips_)
        taelTips(u.tipsSidste, tips);
    u.klasser = medOpgaver(klasser_);
    u.sidegrupper = medOpgaver(sidegrupper_);
    sorter(u.tipsAlle);
    sorter(u.tipsSidste);
    for (std::size_t m = 0; m < Maader; ++m) {
        u.klasserPr[m] = medOpgaver(klasserPr_[m]);
        u.sidegrupperPr[m] = medOpgaver(sidegrupperPr_[m]);
        // Kinds are appended in enum order, which the stable sort below keeps among equal counts.
        for (int a = 0; a < Forskelsarter; ++a)
            if (const int n = forskelle_[m][static_cast<std::size_t>(a)]; n > 0)
                u.forskelle[m].push_back({static_cast<Forskelsart>(a), n});
        std::stable_sort(
            u.forskelle[m].begin(), u.forskelle[m].end(),
            [](const Forskelsantal& a, const Forskelsantal& b) { return a.antal > b.antal; });
    }
    return u;
}

// Takes the first entry as the most frequent, so it needs the sorting done in resultat. Counts of
// 4, 3 and 2 end in "(4 af 9 gange)", and a single one in "(1 af 1 gang)".
NavneTekst Forskelssaetning(const Udvikling& u, Maade maade) {
    const auto& forskelle = u.forskelle[static_cast<std::size_t>(maade)];
    if (forskelle.empty())
        return {};
    int i_alt = 0;
    for (const Forskelsantal& f : forskelle)
        i_alt += f.antal;
    std::string t = maade == Maade::Tegn ? "Dine forkerte tegninger viste oftest "_w.str()
                                         : "Dine forkerte navne betegnede oftest "_w.str();
    t += Forskelsbeskrivelse(forskelle.front().art).str();
    t += " (" + std::to_string(forskelle.front().antal) + " af " + std::to_string(i_alt) +
         (i_alt == 1 ? " gang)" : " gange)");
    return NavneTekst(t);
}

Udvikling LavUdvikling(const std::vector<Traeningspost>& traeninger) {
    Udviklingsbygger b;
    for (const Traeningspost& post : traeninger)
        b.tilfoej(post);
    return b.resultat();
}

NavneTekst Klassenavn(int klasse) {
    static const NavneTekst navne[] = {
        "Alkaner"_w,      "Alkener og alkyner"_w,
        "Cycloalkaner"_w, "Benzenforbindelser"_w,
        "Alkoholer"_w,    "Aldehyder"_w,
        "Ketoner"_w,      "Carboxylsyrer"_w,
        "Ethere"_w,       "Aminer"_w,
        "Estere"_w,
    };
    return navne[std::clamp(klasse, 0, 10)];
}

NavneTekst Sidegruppenavn(int kode) {
    NavneTekst navn(Sidegruppenavne[std::clamp(kode, 1, 13)]);
    std::string tekst = navn.str();
    // Raises only the letters a..z; a name that starts with anything else is left as it is.
    if (!tekst.empty() && tekst[0] >= 'a' && tekst[0] <= 'z')
        tekst[0] = static_cast<char>(tekst[0] - 'a' + 'A');
    return NavneTekst(tekst);
}

} // namespace vexa::historik
