#include "Oevelse.h"

#include "state/Windows1252.h"

#include <string>
#include <utility>

namespace vexa {

void Oevelse::begynd(const std::vector<UloestStof>& stoffer, VexaAlment& s) {
    koe_.clear();
    emne_ = NavneTekst();
    // Each compound is practised the way it was missed.
    navngivning_ = tegning_ = false;
    for (const UloestStof& stof : stoffer) {
        koe_.push_back({stof.genereret, stof.tegn});
        (stof.tegn ? tegning_ : navngivning_) = true;
    }
    // Shuffled from the back: place i takes one of places 0..i at random,
    // drawn from the state's source so that a seed replays the round.
    for (int i = tilbage() - 1; i > 0; --i)
        std::swap(koe_[static_cast<std::size_t>(i)],
                  koe_[static_cast<std::size_t>(s.Tilfaeldig(i + 1))]);
}

void Oevelse::begynd(const std::vector<Stofpost>& stoffer, const NavneTekst& emne,
                     Opgaveart opgave) {
    koe_.clear();
    for (const Stofpost& stof : stoffer)
        koe_.push_back({stof, opgave == Opgaveart::Tegn});
    emne_ = emne;
    tegning_ = opgave == Opgaveart::Tegn;
    navngivning_ = !tegning_;
}

NavneTekst Oevelse::slutTekst() const {
    NavneTekst t("Du har nu "_w);
    if (tegning_ && navngivning_)
        t += "navngivet og tegnet";
    else if (tegning_)
        t += "tegnet";
    else
        t += "navngivet";
    t += " alle stofferne rigtigt - tryk <RETUR> for at forts\xE6tte tr\xE6ningen";
    return t;
}

void Oevelse::senere() {
    koe_.push_back(koe_.front());
    koe_.pop_front();
}

NavneTekst Oevelsesstatus(int tilbage, const NavneTekst& emne) {
    if (tilbage <= 0)
        return {};
    NavneTekst t(emne.tom() ? "Øv dem igen: "_w : "Svage sider: "_w);
    t += std::to_string(tilbage);
    t += tilbage == 1 ? " stof tilbage" : " stoffer tilbage";
    return t;
}

} // namespace vexa
