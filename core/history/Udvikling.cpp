/*
 * Walks the history once, oldest training first, and gathers percentage points, first-try rates
 * and hint counts in one `Udvikling`. Rates are counted in tables indexed by class or side-group
 * code, and empty rows are dropped at the end. The rolling average reads the points already
 * stored, so the trainings must come in time order.
 */
#include "Udvikling.h"

#include "state/Vokabular.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>

namespace vexa::historik {

namespace {

void taelTips(std::vector<Tipantal>& tips, const Traeningspost& post) {
    // Counted by the words the student read, as "Mine fejl" counts them.
    for (const Opgavepost& opgave : post.opgaver)
        for (const Tip& tip : opgave.tips) {
            // A linear search keeps the entries in the order the hints first came, which the
            // stable sort then preserves for equal counts.
            const auto fundet = std::find_if(
                tips.begin(), tips.end(), [&](const Tipantal& t) { return t.tekst == tip.tekst; });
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

} // namespace

Udvikling LavUdvikling(const std::vector<Traeningspost>& traeninger) {
    Udvikling u;
    u.traeninger = static_cast<int>(traeninger.size());
    std::vector<Rate> klasser(11);
    // Row 0 is a spare, so that codes 1..13 can index directly; it stays at zero tasks and
    // `medOpgaver` drops it.
    std::vector<Rate> sidegrupper(14);
    for (int i = 0; i < 11; ++i)
        klasser[static_cast<std::size_t>(i)].hvad = i;
    for (int i = 0; i < 14; ++i)
        sidegrupper[static_cast<std::size_t>(i)].hvad = i;

    for (std::size_t i = 0; i < traeninger.size(); ++i) {
        const Traeningspost& post = traeninger[i];
        // A training without possible points gets no percentage, but its tasks and hints still
        // count below.
        if (post.muligePoint > 0) {
            // The number is the place in the whole history, so the points' numbers can have gaps.
            Procentpunkt p{static_cast<int>(i) + 1,
                           post.tidspunkt,
                           post.procent(),
                           post.betingelser.Niveau,
                           0,
                           post.afbrudt};
            // With 7 points stored, `foer` is 4 and the loop adds the points at index 3..6 to the
            // new one, then divides by 5. The third point has `foer` 2 and is divided by 3, so a
            // short history does not pull the mean down.
            const std::size_t foer = std::min<std::size_t>(u.procenter.size(), GennemsnitOver - 1);
            double sum = p.procent;
            for (std::size_t k = u.procenter.size() - foer; k < u.procenter.size(); ++k)
                sum += u.procenter[k].procent;
            p.gennemsnit = sum / static_cast<double>(foer + 1);
            u.procenter.push_back(p);
        }
        for (const Opgavepost& opgave : post.opgaver) {
            if (opgave.forsoeg == 0)
                continue;
            const bool foersteGang = opgave.udfald == Opgaveudfald::Loest && opgave.forsoeg == 1;
            // A class outside 0..10 counts in the nearest row instead of indexing outside the
            // table.
            Rate& klasse = klasser[static_cast<std::size_t>(std::clamp(opgave.klasse(), 0, 10))];
            ++klasse.opgaver;
            klasse.rigtigFoersteGang += foersteGang;
            // Each kind once per compound, wherever it sits.
            std::array<bool, 14> med{};
            for (const Pladsraekke& raekke : opgave.stof.Pladser)
                for (const std::uint8_t kode : raekke)
                    if (Kode::erSidegruppe(kode))
                        med[kode] = true;
            for (int n = 1; n <= 13; ++n)
                if (med[static_cast<std::size_t>(n)]) {
                    ++sidegrupper[static_cast<std::size_t>(n)].opgaver;
                    sidegrupper[static_cast<std::size_t>(n)].rigtigFoersteGang += foersteGang;
                }
        }
        taelTips(u.tipsAlle, post);
        // Of 12 trainings, those at index 7..11 count here. Adding on the left avoids `size() -
        // 5`, which would wrap round in a history shorter than five.
        if (i + SidsteTraeninger >= traeninger.size())
            taelTips(u.tipsSidste, post);
    }
    u.klasser = medOpgaver(klasser);
    u.sidegrupper = medOpgaver(sidegrupper);
    sorter(u.tipsAlle);
    sorter(u.tipsSidste);
    return u;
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
    // Changes ASCII letters only; a name starting with another character is returned as it stands.
    if (!tekst.empty() && tekst[0] >= 'a' && tekst[0] <= 'z')
        tekst[0] = static_cast<char>(tekst[0] - 'a' + 'A');
    return NavneTekst(tekst);
}

} // namespace vexa::historik
