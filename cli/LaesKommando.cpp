// vexanomi-cli laes: reads names as a student writes them into the compounds
// they describe.
#include "Inddata.h"
#include "JsonLaesning.h"
#include "Jsonlinjer.h"
#include "Kommando.h"
#include "Tilvalg.h"

#include "codec/Stofjson.h"
#include "drawing/skeletal/Molfil.h"
#include "naming/LaesNavn.h"
#include "naming/Navngiv.h"
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace vexa::cli {

// Handles one name at a time in the function given to BehandlLinjer(). That function returns an
// empty string for a line it has dealt with, or else the reason for refusing it.
int KoerLaes(std::span<const std::string> argumenter) {
    const std::string beskrivelse =
        "vexanomi-cli laes [options] < names.jsonl\n\n"
        "Reads lines {\"name\": TEXT} from standard input and reads each name into the\n"
        "compound it describes, as the program reads a student's answer. Prints for each\n"
        "line either {\"name\", \"record\", \"molfile\", \"program_name\"}: the compound\n"
        "record (its chain already the parent chain), the molfile of its skeletal formula\n"
        "and the program's own name for it; or {\"name\", \"error\", \"pos\"}: why the name\n"
        "cannot be read, in Danish, and the character (from 1, in the name as given) to\n"
        "point at. A character that Windows-1252 cannot hold is not allowed in a name. A\n"
        "line that cannot be read as JSON is reported on standard error with its line\n"
        "number and skipped; the exit status is then 2. Blank lines are skipped.";
    Kommandolinje linje;
    const auto s = std::make_unique<VexaAlment>();
    // A value here is an exit status that ends the run before any input is read.
    if (const auto stop = Forbered(linje, argumenter, beskrivelse, *s))
        return *stop;

    Jsonlinjer ud;
    const int udfald = BehandlLinjer([&](const nlohmann::json& post) -> std::string {
        const nlohmann::json* navn = Felt(post, "name");
        if (navn == nullptr)
            return "field \"name\" is missing";
        if (!navn->is_string())
            return "name must be a string";
        // Points at the string inside `post` without copying it; the type test above is what keeps
        // the pointer from being null.
        const std::string& utf8 = *navn->get_ptr<const std::string*>();
        const Navnelaesning l = LaesNavn(fraUtf8(utf8));
        UdJson linje = {{"name", utf8}};
        if (l.ok) {
            linje["record"] = stofjson::TilJson(l.stof);
            // Navngiv() takes the whole state and not a compound, so the compound must be put in
            // place first. The same state serves every line.
            s->Stof = l.stof;
            const NavneTekst programnavn = Navngiv(*s);
            linje["molfile"] =
                tegning::Molfil(tegning::LavStregformel(l.stof), tilUtf8(programnavn));
            linje["program_name"] = Tekstvaerdi(programnavn);
        } else {
            // A name that cannot be read is an answer, not a refused line: it is printed with its
            // reason, and the function returns an empty string as for a success.
            linje["error"] = Tekstvaerdi(l.grund);
            linje["pos"] = l.pos;
        }
        ud.skriv(linje);
        return {};
    });
    // Sends out the last lines, which may not have filled the buffer.
    ud.toem();
    return udfald;
}

} // namespace vexa::cli
