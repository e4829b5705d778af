#include "training/texts/Valgtekster.h"

#include "generator/BeregnScore.h"
#include "state/Windows1252.h"
#include "training/views/Valgvisning.h"

#include <algorithm>
#include <string>

namespace vexa {

namespace {

/// The class captions are this wide, the side-group captions this, both in
/// a fixed-pitch font.
constexpr int KlassetekstBredde = 34;
constexpr int SidegruppetekstBredde = 21;
/// The class points are shown in fives, the steps they come in.
constexpr int KlassepointTrin = 5;

const NavneTekst Klassenavne[12] = {
    "Alkaner",      "Alkener og alkyner",
    "Cycloalkaner", "Benzenforbindelser",
    "Alkoholer",    "Aldehyder",
    "Ketoner",      "Carboxylsyrer",
    "Ethere",       "Aminer",
    "Estere",       "Umættede aldehyder og syrer"_w,
};

const char* const Sidegruppetitler[13] = {
    "Brom",  "Chlor",    "Iod",       "Methyl",     "Ethyl", "Propyl", "Isopropyl",
    "Butyl", "Isobutyl", "Sec.butyl", "Tert.butyl", "Nitro", "Amino",
};

/// `tekst`, dots, and `point` at the right end of `bredde` characters: in
/// the fixed-pitch font the dots line the figures up.
NavneTekst medPoint(std::string_view tekst, const std::string& point, int bredde) {
    NavneTekst t(tekst);
    const int prikker = std::max(1, bredde - static_cast<int>(tekst.size() + point.size()));
    t += std::string(static_cast<std::size_t>(prikker), '.');
    t += point;
    return t;
}

} // namespace

NavneTekst Klassenavn(int k) {
    return Klassenavne[std::clamp(k, 0, 11)];
}

NavneTekst Niveautekst(int emne) {
    static constexpr int Niveauer[3] = {1, 2, 4};
    const int i = std::clamp(emne, 0, 2);
    NavneTekst t = i == 0   ? "Den letteste; max. 3 sidegrupper................."_w
                   : i == 1 ? "Mellemgruppen; max. 8 sidegrupper..........."_w
                            : "Den sværeste; ingen begrænsning..........."_w;
    t += std::to_string(Niveaufaktor(Niveauer[i]));
    t += " p";
    return t;
}

NavneTekst Klassetekst(int k) {
    const std::string point =
        std::to_string(Klassepoint(StofValgFra({k, true})) / KlassepointTrin) + "/" +
        std::to_string(Klassepoint(StofValgFra({k, false})) / KlassepointTrin) + " p";
    return medPoint(Klassenavn(k).bytes(), point, KlassetekstBredde);
}

NavneTekst Klassetilstandstekst(int emne) {
    return emne == 0 ? NavneTekst("Vælg kun denne stoftype......................................."
                                  "................x/  p"_w)
                     : NavneTekst(
                           "Vælg denne og alle ovenforstående stoftyper..................../x p"_w);
}

NavneTekst Sidegruppetekst(int kode) {
    return medPoint(Sidegruppetitler[std::clamp(kode, 1, 13) - 1],
                    std::to_string(Sidegruppepoint(kode)) + " p", SidegruppetekstBredde);
}

} // namespace vexa
