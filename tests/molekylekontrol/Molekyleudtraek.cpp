// Two halves of the toolkit check of the canonical form, and the check that a
// drawing task accepts its compound however its molfile is written.
//   molekyleudtraek N   writes one JSON line per generated compound (N per
//                       setting): its name, canonical form, record and molfile.
//   molekyleudtraek -   reads JSON lines {"molfile": ...} and writes
//                       {"form": ...} or {"error": ...} for each; with a
//                       "record" too, also the drawing's verdict, and for a
//                       wrong one the name it gets and that name's molfile.
//   molekyleudtraek tegn N
//                       poses N tasks per setting and judges each task's own
//                       molfile as the program writes it, with its atoms
//                       shuffled and numbered from the other end; prints the
//                       count and every drawing refused.
#include "codec/Stofjson.h"
#include "drawing/skeletal/Molfil.h"
#include "molekyle/Kanonisk.h"
#include "molekyle/MolfilLaesning.h"
#include "molekyle/StofMolekyle.h"
#include "molekyle/Tegnedom.h"
#include "naming/LaesNavn.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace vexa;

namespace {

/// The molfile with its atoms in the order `ny` gives (`ny[i]` is atom i's
/// new place, from 0), the bonds and charges renumbered to match.
std::string omnummereret(const std::string& molfil, const std::vector<int>& ny) {
    std::vector<std::string> linjer;
    std::istringstream ind(molfil);
    for (std::string l; std::getline(ind, l);)
        linjer.push_back(l);
    const int atomer = std::stoi(linjer[3].substr(0, 3));
    const int bindinger = std::stoi(linjer[3].substr(3, 3));
    const auto nummer = [&](const std::string& felt) {
        char t[16];
        std::snprintf(t, sizeof t, "%3d", ny[static_cast<std::size_t>(std::stoi(felt) - 1)] + 1);
        return std::string(t);
    };
    std::vector<std::string> ud(linjer.begin(), linjer.begin() + 4);
    std::vector<std::string> atomlinjer(static_cast<std::size_t>(atomer));
    for (int i = 0; i < atomer; ++i)
        atomlinjer[static_cast<std::size_t>(ny[static_cast<std::size_t>(i)])] =
            linjer[static_cast<std::size_t>(4 + i)];
    ud.insert(ud.end(), atomlinjer.begin(), atomlinjer.end());
    for (int j = 0; j < bindinger; ++j) {
        std::string l = linjer[static_cast<std::size_t>(4 + atomer + j)];
        l = nummer(l.substr(0, 3)) + nummer(l.substr(3, 3)) + l.substr(6);
        ud.push_back(l);
    }
    for (std::size_t k = static_cast<std::size_t>(4 + atomer + bindinger); k < linjer.size(); ++k) {
        std::string l = linjer[k];
        if (l.starts_with("M  CHG")) {
            const int antal = std::stoi(l.substr(6, 3));
            for (int e = 0; e < antal; ++e) {
                const std::size_t felt = 10 + static_cast<std::size_t>(e) * 8;
                l.replace(felt, 3, nummer(l.substr(felt, 3)));
            }
        }
        ud.push_back(l);
    }
    std::string tekst;
    for (const auto& l : ud)
        tekst += l + "\n";
    return tekst;
}

// `per` tasks posed under every class choice, level and two sets of side
// groups, each handed to `hver` with the state that posed it.
void hverOpgave(int per, const std::function<void(const VexaAlment&, const StilletOpgave&)>& hver) {
    std::uint32_t seed = 1;
    for (int valg = 0; valg <= 28; ++valg) {
        if (valg > 11 && valg < 17)
            continue;
        for (const int niveau : {1, 2, 4})
            for (const bool alle : {false, true}) {
                VexaAlment s;
                StartTrin(s, seed++, "");
                s.StofValg = static_cast<std::uint8_t>(valg);
                s.Niveau = static_cast<std::uint8_t>(niveau);
                for (int kode = 1; kode <= 13; ++kode)
                    s.TilladteSidegrupper[kode] = alle || kode <= 4;
                for (int i = 0; i < per; ++i)
                    hver(s, StilOpgave(s));
            }
    }
}

int antalAtomer(const std::string& molfil) {
    const auto linje = molfil.find('\n', molfil.find('\n', molfil.find('\n') + 1) + 1);
    return std::stoi(molfil.substr(linje + 1, 3));
}

/// Judges every generated task's molecule written three ways.
int tegnekontrol(int per) {
    std::mt19937 r(17);
    long opgaver = 0, afvist = 0;
    hverOpgave(per, [&](const VexaAlment& s, const StilletOpgave& opgave) {
        const std::string molfil = tegning::Molfil(tegning::LavStregformel(opgave.genereret), "");
        const int n = antalAtomer(molfil);
        std::vector<int> blandet(static_cast<std::size_t>(n));
        std::iota(blandet.begin(), blandet.end(), 0);
        std::vector<int> baglaens(blandet.rbegin(), blandet.rend());
        std::shuffle(blandet.begin(), blandet.end(), r);
        ++opgaver;
        for (const std::string& m :
             {molfil, omnummereret(molfil, blandet), omnummereret(molfil, baglaens)}) {
            molekyle::Molfilfejl fejl;
            const auto tegnet = molekyle::LaesMolfil(m, fejl);
            if (tegnet && molekyle::BedoemTegning(opgave.genereret, *tegnet).rigtigt)
                continue;
            if (++afvist <= 20)
                std::cout << tilUtf8(s.StofNavn) << ": refused\n" << m;
        }
    });
    std::cout << opgaver << " tasks, " << afvist << " drawings refused\n";
    return afvist == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "tegn")
        return tegnekontrol(std::stoi(argv[2]));
    if (argc != 2)
        return 2;
    const std::string arg = argv[1];
    if (arg == "-") {
        std::string linje;
        while (std::getline(std::cin, linje)) {
            const auto ind = nlohmann::json::parse(linje);
            molekyle::Molfilfejl fejl;
            const auto m = molekyle::LaesMolfil(ind.at("molfile").get<std::string>(), fejl);
            nlohmann::json ud;
            Stofpost opgave;
            if (m && ind.contains("record") && stofjson::Laes(ind["record"], opgave).ok()) {
                const auto dom = molekyle::BedoemTegning(opgave, *m);
                ud["right"] = dom.rigtigt;
                ud["refused"] = tilUtf8(dom.afvist);
                ud["hint"] = tilUtf8(dom.hint);
                if (!dom.navn.empty()) {
                    // The name read back into the compound it describes, for
                    // the toolkit to compare with what was drawn.
                    ud["drawn_name"] = tilUtf8(dom.navn);
                    const Navnelaesning l = LaesNavn(dom.navn);
                    if (l.ok)
                        ud["name_molfile"] = tegning::Molfil(tegning::LavStregformel(l.stof), "");
                }
            }
            if (m)
                ud["form"] = molekyle::KanoniskForm(*m);
            else
                ud["error"] = std::to_string(fejl.linje) + ": " + tilUtf8(fejl.grund);
            std::cout << ud.dump() << "\n";
        }
        return 0;
    }
    const int per = std::stoi(arg);
    hverOpgave(per, [](const VexaAlment& s, const StilletOpgave& opgave) {
        const std::string navn = tilUtf8(s.StofNavn);
        nlohmann::json ud;
        ud["name"] = navn;
        ud["form"] = molekyle::KanoniskForm(molekyle::MolekyleAf(opgave.genereret).molekyle);
        ud["molfile"] = tegning::Molfil(tegning::LavStregformel(opgave.genereret), navn);
        ud["record"] = stofjson::TilJson(opgave.genereret);
        std::cout << ud.dump() << "\n";
    });
    return 0;
}
