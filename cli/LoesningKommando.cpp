// vexanomi-cli loesning: the worked solution of compound records read from
// standard input, "Sådan findes navnet", step by step on the drawn formula.
#include "Jsonlinjer.h"
#include "Kommando.h"
#include "Postkommando.h"

#include "drawing/skeletal/Atomafbildning.h"
#include "drawing/skeletal/Molfil.h"
#include "drawing/skeletal/Streglinje.h"
#include "naming/Loesning.h"
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

namespace vexa::cli {

// Prints, for each compound record, its worked solution as one JSON object whose atom numbers all
// refer to the molfile printed beside it. The skeletal formula is laid out first, and LavLoesning
// works out the steps from the record and that formula's line. The steps count atoms in the
// solution's own graph, so Atomafbildning gives a table from those atoms to the drawn ones, and
// every atom passes through it on the way out. Option parsing and the reading of records are left
// to KoerPostkommando.
int KoerLoesning(std::span<const std::string> argumenter) {
    const std::string beskrivelse =
        "vexanomi-cli loesning [options] < records.jsonl\n\n"
        "Reads lines {\"record\": REC} from standard input, REC being a compound record as\n"
        "generated (\"generated\" of \"generate\"), and prints for each {\"name\",\n"
        "\"molfile\", \"steps\"}: the name, the molfile of the skeletal formula as drawn, and\n"
        "the steps by which the name is found, each {\"step\", \"text\", \"atoms\"} with the\n"
        "molfile's atom numbers (from 1) to highlight; the numbering step also has\n"
        "\"numbers\" ([atom, number] for each chain atom), the side-group step \"groups\"\n"
        "({\"name\", \"locant\", \"atoms\"}), and the name step \"parts\" ({\"text\",\n"
        "\"atoms\"}, the name part by part). The steps are worked on that skeletal formula:\n"
        "the parent chain is said to run through a branch where it leaves the formula's\n"
        "main zigzag, not where it goes on along the zigzag into a group at a chain's end.\n"
        "A line that cannot be read is reported on standard error with its line number and\n"
        "skipped; the exit status is then 2.";
    return KoerPostkommando(
        argumenter, beskrivelse,
        [](VexaAlment&, const nlohmann::json&, const Stofpost& stof,
           Jsonlinjer& ud) -> std::string {
            // The steps are those of the skeletal formula the molfile holds:
            // a chain that goes on in its zigzag into a group is not said to
            // run through a branch.
            const tegning::Stregformel f = tegning::LavStregformel(stof);
            const Loesning l = LavLoesning(stof, tegning::StreglinjeIStoffet(stof, f));
            // The chain is copied from index 1, as kaedeatom is counted by chain position from 1;
            // kaede itself counts from 0.
            std::vector<int> kaede;
            for (std::size_t k = 1; k < l.graf.kaedeatom.size(); ++k)
                kaede.push_back(l.graf.kaedeatom[k]);
            // til is indexed by an atom of the solution's graph and holds the matching atom of f,
            // counted from 0.
            const std::vector<int> til =
                tegning::Atomafbildning(l.graf.graf, kaede, f, tegning::Streglinje(f));
            // An empty table means that no match was found. The line is refused here, before til
            // is indexed below and before anything is written for it.
            if (til.empty())
                return "the drawn formula is not the molecule named (a fault of the program)";
            // Turns a list of graph atoms into molfile numbers, which start at 1: if til[4] is 6,
            // atom 4 is printed as 7.
            const auto atomer = [&](const std::vector<int>& a) {
                UdJson liste = UdJson::array();
                for (const int x : a)
                    liste.push_back(til[static_cast<std::size_t>(x)] + 1);
                return liste;
            };
            UdJson trin = UdJson::array();
            for (const Loesningstrin& t : l.trin) {
                UdJson et = {{"step", Trinnavn(t.art)},
                             {"text", Tekstvaerdi(t.tekst)},
                             {"atoms", atomer(t.atomer)}};
                // The three optional fields are written only when they have content, so a reader
                // of the output must expect "numbers", "groups" and "parts" to be absent.
                if (!t.numre.empty()) {
                    UdJson numre = UdJson::array();
                    // Only the atom a goes through til; n is the number given to it in the name
                    // and is printed unchanged.
                    for (const auto& [a, n] : t.numre)
                        numre.push_back({til[static_cast<std::size_t>(a)] + 1, n});
                    et["numbers"] = std::move(numre);
                }
                if (!t.grupper.empty()) {
                    UdJson grupper = UdJson::array();
                    for (const auto& g : t.grupper)
                        grupper.push_back({{"name", Tekstvaerdi(g.navn)},
                                           {"locant", g.stedtal},
                                           {"atoms", atomer(g.atomer)}});
                    et["groups"] = std::move(grupper);
                }
                if (!t.dele.empty()) {
                    UdJson dele = UdJson::array();
                    for (const auto& d : t.dele)
                        dele.push_back(
                            {{"text", Tekstvaerdi(d.tekst)}, {"atoms", atomer(d.atomer)}});
                    et["parts"] = std::move(dele);
                }
                trin.push_back(std::move(et));
            }
            // The molfile must be made from the same f that til was built on, otherwise the
            // printed atom numbers would point at other atoms.
            ud.skriv({{"name", Tekstvaerdi(l.navn)},
                      {"molfile", tegning::Molfil(f, tilUtf8(l.navn))},
                      {"steps", std::move(trin)}});
            return {};
        });
}

} // namespace vexa::cli
