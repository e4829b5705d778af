#include "Regneark.h"

#include "state/Procenttal.h"
#include "state/Windows1252.h"

#include <algorithm>

namespace vexa::historik {

namespace {

const std::string_view Bom = "\xEF\xBB\xBF";
const NavneTekst Overskrift = "Tidspunkt;Niveau;Stofvalg;Sidegrupper;Minutter;Point;Mulige point;"
                              "Procent;Afbrudt;Opgaver;Løst første gang;Løst;Tip"_w;

std::string niveauord(int niveau) {
    return niveau == 1 ? "let" : niveau == 2 ? "mellem" : "svær"_w.str();
}

} // namespace

std::string RegnearkHoved() {
    return std::string(Bom) + tilUtf8(Overskrift) + "\r\n";
}

std::string RegnearkRaekke(const Traeningspost& t) {
    std::string ud;
    std::string sidegrupper;
    for (int n = 1; n <= 13; ++n)
        if (t.betingelser.TilladteSidegrupper[n]) {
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
        tilUtf8(niveauord(t.betingelser.Niveau)),
        std::to_string(t.betingelser.StofValg),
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
