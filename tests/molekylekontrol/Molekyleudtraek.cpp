// Two halves of the toolkit check of the canonical form.
//   molekyleudtraek N   writes one JSON line per generated compound (N per
//                       setting): its name, canonical form and molfile.
//   molekyleudtraek -   reads JSON lines {"molfile": ...} and writes
//                       {"form": ...} or {"error": ...} for each.
#include "drawing/skeletal/Molfil.h"
#include "molekyle/Kanonisk.h"
#include "molekyle/MolfilLaesning.h"
#include "molekyle/StofMolekyle.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <string>

using namespace vexa;

int main(int argc, char** argv) {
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
            if (m)
                ud["form"] = molekyle::KanoniskForm(*m);
            else
                ud["error"] = std::to_string(fejl.linje) + ": " + tilUtf8(fejl.grund);
            std::cout << ud.dump() << "\n";
        }
        return 0;
    }
    const int per = std::stoi(arg);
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
                for (int i = 0; i < per; ++i) {
                    const StilletOpgave opgave = StilOpgave(s);
                    const std::string navn = tilUtf8(s.StofNavn);
                    nlohmann::json ud;
                    ud["name"] = navn;
                    ud["form"] =
                        molekyle::KanoniskForm(molekyle::MolekyleAf(opgave.genereret).molekyle);
                    ud["molfile"] =
                        tegning::Molfil(tegning::LavStregformel(opgave.genereret), navn);
                    std::cout << ud.dump() << "\n";
                }
            }
    }
    return 0;
}
