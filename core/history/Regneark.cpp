#include "Regneark.h"

#include "state/Procenttal.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <vector>

namespace vexa::historik {

namespace {

const std::string_view Bom = "\xEF\xBB\xBF";
const NavneTekst Overskrift = "Tidspunkt;Niveau;Stofvalg;Sidegrupper;Minutter;Point;Mulige point;"
                              "Procent;Afbrudt;Opgaver;Løst første gang;Løst;Tip"_w;
// A later column, so that a sheet saved before it is still known by the
// columns above.
const NavneTekst SkiftetKolonne = ";Valg skiftet"_w;

// Every level other than 1 and 2 gets the last word, so level 4 does too.
std::string niveauord(int niveau) {
    return niveau == 1 ? "let" : niveau == 2 ? "mellem" : "svær"_w.str();
}

/// Each value of `felt` the training's tasks were posed under, in the order
/// they came, joined by "/": "let/mellem" for a training whose level went
/// up; the start's for one without tasks.
template <class Felt, class Tekst>
std::string hverVaerdi(const Traeningspost& t, Felt felt, Tekst tekst) {
    std::vector<int> vaerdier;
    for (const Opgavepost& o : t.opgaver)
        if (std::find(vaerdier.begin(), vaerdier.end(), felt(o.betingelser)) == vaerdier.end())
            vaerdier.push_back(felt(o.betingelser));
    if (vaerdier.empty())
        vaerdier.push_back(felt(t.betingelser));
    std::string ud;
    for (const int v : vaerdier) {
        if (!ud.empty())
            ud += '/';
        ud += tekst(v);
    }
    return ud;
}

std::string niveauer(const Traeningspost& t) {
    return hverVaerdi(
        t, [](const Traeningsbetingelser& b) { return static_cast<int>(b.Niveau); },
        [](int n) { return tilUtf8(niveauord(n)); });
}

std::string stofvalg(const Traeningspost& t) {
    return hverVaerdi(
        t, [](const Traeningsbetingelser& b) { return static_cast<int>(b.StofValg); },
        [](int v) { return std::to_string(v); });
}

} // namespace

std::string RegnearkHoved() {
    return std::string(Bom) + tilUtf8(Overskrift) + tilUtf8(SkiftetKolonne) + "\r\n";
}

std::string RegnearkRaekke(const Traeningspost& t) {
    std::string ud;
    // The side groups allowed for any of its tasks (the start's without
    // tasks).
    IndeksTabel<bool, 1, 13> tilladte =
        t.opgaver.empty() ? t.betingelser.TilladteSidegrupper : IndeksTabel<bool, 1, 13>{};
    for (const Opgavepost& o : t.opgaver)
        for (int n = 1; n <= 13; ++n)
            tilladte[n] = tilladte[n] || o.betingelser.TilladteSidegrupper[n];
    std::string sidegrupper;
    for (int n = 1; n <= 13; ++n)
        if (tilladte[n]) {
            if (!sidegrupper.empty())
                sidegrupper += ',';
            sidegrupper += std::to_string(n);
        }
    int foersteGang = 0, loest = 0, tips = 0;
    for (const Opgavepost& o : t.opgaver) {
        foersteGang += o.udfald == Opgaveudfald::Loest && o.forsoeg == 1;
        loest += o.udfald == Opgaveudfald::Loest;
        tips += static_cast<int>(o.tips.size());
    }
    // The list of side groups is quoted: unquoted, "1,2" would be read as a number.
    const std::string felter[] = {
        t.tidspunkt.substr(0, 10) + " " + t.tidspunkt.substr(11, 8),
        niveauer(t),
        stofvalg(t),
        "\"" + sidegrupper + "\"",
        std::to_string(t.betingelser.Tidsgraense / 60),
        std::to_string(t.point),
        std::to_string(t.muligePoint),
        t.muligePoint > 0 ? ProcentTekst(t.point, t.muligePoint, ',') : "0,0",
        t.afbrudt ? "ja" : "nej",
        std::to_string(t.opgaver.size()),
        std::to_string(foersteGang),
        std::to_string(loest),
        std::to_string(tips),
        t.betingelserSkiftet ? "ja" : "nej",
    };
    for (std::size_t i = 0; i < std::size(felter); ++i) {
        if (i > 0)
            ud += ';';
        ud += felter[i];
    }
    ud += "\r\n";
    return ud;
}

std::string SomRegneark(const std::vector<Traeningspost>& traeninger) {
    std::string ud = RegnearkHoved();
    for (const Traeningspost& t : traeninger)
        ud += RegnearkRaekke(t);
    return ud;
}

bool ErRegneark(std::string_view indhold) {
    // A browser that reads the file as text has already taken its
    // byte-order mark away.
    if (indhold.starts_with(Bom))
        indhold.remove_prefix(Bom.size());
    return indhold.starts_with(tilUtf8(Overskrift));
}

std::vector<Traeningspost> Flettet(std::vector<Traeningspost> gamle,
                                   const std::vector<Traeningspost>& ny) {
    // Each record is compared whole with the growing list, so one that occurs twice in `ny` is
    // also added once. Duplicates already in `gamle` remain.
    for (const Traeningspost& t : ny)
        if (std::find(gamle.begin(), gamle.end(), t) == gamle.end())
            gamle.push_back(t);
    // The times are written alike everywhere, so their text sorts by time
    // wherever the offsets agree.
    std::stable_sort(
        gamle.begin(), gamle.end(),
        [](const Traeningspost& a, const Traeningspost& b) { return a.tidspunkt < b.tidspunkt; });
    return gamle;
}

} // namespace vexa::historik
