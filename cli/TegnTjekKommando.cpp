// vexanomi-cli tegn-tjek: judges drawn molecules, given as molfiles, against
// the compounds that tasks name, as a "Tegn stoffet" task judges them.
#include "Inddata.h"
#include "JsonLaesning.h"
#include "Jsonlinjer.h"
#include "Kommando.h"
#include "Tilvalg.h"

#include "molekyle/MolfilLaesning.h"
#include "molekyle/Tegnedom.h"
#include "naming/LaesNavn.h"
#include "naming/Navngiv.h"
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace vexa::cli {

// Compares a drawn molecule with the compound of a task, line by line, and prints a verdict. The
// task's compound comes from a record or is read back from a name; the molfile is then read into a
// molecule and BedoemTegning judges the two. Faults in the task or missing fields refuse the line,
// whereas a molfile that cannot be read or judged still gives an output line, with the verdict
// "refused".
int KoerTegnTjek(std::span<const std::string> argumenter) {
    const std::string beskrivelse =
        "vexanomi-cli tegn-tjek [options] < drawings.jsonl\n\n"
        "Reads lines {\"name\": TASK_NAME, \"molfile\": MOLFILE} (or \"record\": REC in place of\n"
        "the name) and judges the molfile's molecule against the compound the task names,\n"
        "as a \"Tegn stoffet\" task does: the same compound however its atoms are ordered\n"
        "or its chain counted. Prints for each line {\"name\", \"verdict\"} with the task's\n"
        "name as the program gives it and the verdict \"right\"; or \"wrong\" with \"hint\"\n"
        "(the difference, in Danish), \"drawn_name\" (the program's name of the molecule,\n"
        "empty when it has none) and \"message\" (what the student reads about it); or\n"
        "\"refused\" with \"reason\" when the molfile cannot be read or is no molecule the\n"
        "program can judge (with \"molfile_line\" where a line of it is at fault). A name\n"
        "the name reader cannot read, or a record the record check refuses, is reported on\n"
        "standard error with its line number and skipped; the exit status is then 2.";
    Kommandolinje linje;
    const auto s = std::make_unique<VexaAlment>();
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;

    Jsonlinjer ud;
    const int udfald = BehandlLinjer([&](const nlohmann::json& post) -> std::string {
        Stofpost opgave;
        // A record takes precedence: when both fields are present, "name" is not looked at.
        if (Felt(post, "record") != nullptr) {
            if (auto fejl = LaesPostFelt(post, opgave); !fejl.empty())
                return fejl;
        } else {
            const nlohmann::json* navn = Felt(post, "name");
            if (navn == nullptr)
                return "field \"name\" or \"record\" is missing";
            if (!navn->is_string())
                return "name must be a string";
            // The name reader works on the program's own text type, so the JSON string is
            // converted from UTF-8 first and the reason for a failure is converted back.
            const Navnelaesning l = LaesNavn(fraUtf8(*navn->get_ptr<const std::string*>()));
            if (!l.ok)
                return "name cannot be read: " + tilUtf8(l.grund.bytes());
            opgave = l.stof;
        }
        const nlohmann::json* molfil = Felt(post, "molfile");
        if (molfil == nullptr)
            return "field \"molfile\" is missing";
        if (!molfil->is_string())
            return "molfile must be a string";
        // The name printed is worked out anew from the compound, so it can be spelled differently
        // from the one in the input.
        s->Stof = opgave;
        const NavneTekst navn = Navngiv(*s);
        UdJson linje = {{"name", Tekstvaerdi(navn)}};
        molekyle::Molfilfejl fejl;
        const auto m = molekyle::LaesMolfil(*molfil->get_ptr<const std::string*>(), fejl);
        // Without a molecule there is nothing to judge, and dom is only a default value; the
        // branches below therefore test m before they use dom.
        const molekyle::Tegnedom dom =
            m ? molekyle::BedoemTegning(opgave, *m) : molekyle::Tegnedom{};
        // Two cases share this verdict: the molfile could not be read, or the molecule was read
        // but dom.afvist says why it is not judged. Only the first has a line of the molfile to
        // name.
        if (!m || !dom.afvist.empty()) {
            linje["verdict"] = "refused";
            linje["reason"] = Tekstvaerdi(m ? dom.afvist : fejl.grund);
            if (!m)
                linje["molfile_line"] = fejl.linje;
        } else if (dom.rigtigt) {
            linje["verdict"] = "right";
        } else {
            linje["verdict"] = "wrong";
            linje["hint"] = Tekstvaerdi(dom.hint);
            linje["drawn_name"] = Tekstvaerdi(dom.navn);
            linje["message"] = Tekstvaerdi(dom.tegnetNavn);
        }
        ud.skriv(linje);
        // The empty text counts the line as processed, also for "wrong" and "refused": these are
        // results, not faults of the input line.
        return {};
    });
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
