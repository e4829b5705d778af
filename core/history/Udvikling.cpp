#include "Udvikling.h"

#include "state/Vokabular.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>

namespace vexa::historik {

namespace {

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

} // namespace

Udviklingsbygger::Udviklingsbygger() : klasser_(11), sidegrupper_(14) {
    for (int i = 0; i < 11; ++i)
        klasser_[static_cast<std::size_t>(i)].hvad = i;
    for (int i = 0; i < 14; ++i)
        sidegrupper_[static_cast<std::size_t>(i)].hvad = i;
}

void Udviklingsbygger::tilfoej(const Traeningspost& post) {
    ++u_.traeninger;
    if (post.muligePoint > 0) {
        Procentpunkt p{u_.traeninger, post.tidspunkt,         post.procent(), post.hovedniveau(), 0,
                       post.afbrudt,  post.betingelserSkiftet};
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
        if (opgave.forsoeg == 0)
            continue;
        const bool foersteGang = opgave.udfald == Opgaveudfald::Loest && opgave.forsoeg == 1;
        Rate& klasse = klasser_[static_cast<std::size_t>(std::clamp(opgave.klasse(), 0, 10))];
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
                ++sidegrupper_[static_cast<std::size_t>(n)].opgaver;
                sidegrupper_[static_cast<std::size_t>(n)].rigtigFoersteGang += foersteGang;
            }
    }
    taelTips(u_.tipsAlle, tips);
    sidsteTips_.push_back(std::move(tips));
    if (sidsteTips_.size() > SidsteTraeninger)
        sidsteTips_.pop_front();
}

Udvikling Udviklingsbygger::resultat() const {
    Udvikling u = u_;
    for (const std::vector<Tip>& tips : sidsteTips_)
        taelTips(u.tipsSidste, tips);
    u.klasser = medOpgaver(klasser_);
    u.sidegrupper = medOpgaver(sidegrupper_);
    sorter(u.tipsAlle);
    sorter(u.tipsSidste);
    return u;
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
    if (!tekst.empty() && tekst[0] >= 'a' && tekst[0] <= 'z')
        tekst[0] = static_cast<char>(tekst[0] - 'a' + 'A');
    return NavneTekst(tekst);
}

} // namespace vexa::historik
