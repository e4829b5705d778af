// vexanomi-cli loesning: the worked solution of compound records read from
// standard input, "Sådan findes navnet", step by step on the drawn formula.
#include "JsonSkriver.h"
#include "Kommando.h"
#include "Postkommando.h"

#include "drawing/skeletal/Atomafbildning.h"
#include "drawing/skeletal/Molfil.h"
#include "naming/Loesning.h"
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

namespace vexa::cli {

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
        "\"atoms\"}, the name part by part). A line that cannot be read is reported on\n"
        "standard error with its line number and skipped; the exit status is then 2.";
    return KoerPostkommando(
        argumenter, beskrivelse,
        [](VexaAlment&, const nlohmann::json&, const Stofpost& stof,
           JsonSkriver& ud) -> std::string {
            const Loesning l = LavLoesning(stof);
            const tegning::Stregformel f = tegning::LavStregformel(stof);
            std::vector<int> kaede;
            for (std::size_t k = 1; k < l.graf.kaedeatom.size(); ++k)
                kaede.push_back(l.graf.kaedeatom[k]);
            const std::vector<int> til = tegning::Atomafbildning(l.graf.graf, kaede, f);
            if (til.empty())
                return "the drawn formula is not the molecule named (a fault of the program)";
            const auto atomer = [&](const std::vector<int>& a) {
                ud.begyndListe();
                for (const int x : a)
                    ud.tal(til[static_cast<std::size_t>(x)] + 1);
                ud.slutListe();
            };
            ud.begyndObjekt();
            ud.tekstFelt("name", l.navn);
            ud.utf8Felt("molfile", tegning::Molfil(f, tilUtf8(l.navn)));
            ud.noegle("steps");
            ud.begyndListe();
            for (const Loesningstrin& t : l.trin) {
                ud.begyndObjekt();
                ud.utf8Felt("step", Trinnavn(t.art));
                ud.tekstFelt("text", t.tekst);
                ud.noegle("atoms");
                atomer(t.atomer);
                if (!t.numre.empty()) {
                    ud.noegle("numbers");
                    ud.begyndListe();
                    for (const auto& [a, n] : t.numre) {
                        ud.begyndListe();
                        ud.tal(til[static_cast<std::size_t>(a)] + 1);
                        ud.tal(n);
                        ud.slutListe();
                    }
                    ud.slutListe();
                }
                if (!t.grupper.empty()) {
                    ud.noegle("groups");
                    ud.begyndListe();
                    for (const auto& g : t.grupper) {
                        ud.begyndObjekt();
                        ud.tekstFelt("name", g.navn);
                        ud.talFelt("locant", g.stedtal);
                        ud.noegle("atoms");
                        atomer(g.atomer);
                        ud.slutObjekt();
                    }
                    ud.slutListe();
                }
                if (!t.dele.empty()) {
                    ud.noegle("parts");
                    ud.begyndListe();
                    for (const auto& d : t.dele) {
                        ud.begyndObjekt();
                        ud.tekstFelt("text", d.tekst);
                        ud.noegle("atoms");
                        atomer(d.atomer);
                        ud.slutObjekt();
                    }
                    ud.slutListe();
                }
                ud.slutObjekt();
            }
            ud.slutListe();
            ud.slutObjekt();
            ud.linjeslut();
            return {};
        });
}

} // namespace vexa::cli
