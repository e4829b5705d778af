// vexanomi-cli check: judges answers to compound records read from standard
// input, as the OK button judges a typed name.
#include "Inddata.h"
#include "JsonLaesning.h"
#include "Jsonlinjer.h"
#include "Kommando.h"
#include "Postkommando.h"
#include "Tilvalg.h"

#include "evaluation/VexaEvaluer.h"
#include "naming/Navngiv.h"
#include "state/Windows1252.h"

namespace vexa::cli {

// Judges the answer on each input line against the name that the line's record is given here.
// KoerPostkommando calls the function below with the training state, the parsed line, its record
// and the output; an empty text back means the line was judged, any other text is the fault that
// refuses it. The record is named first, then the answer is evaluated, and the verdict is gathered
// from both the state and the labels into one JSON line.
int KoerCheck(std::span<const std::string> argumenter) {
    const std::string beskrivelse =
        "vexanomi-cli check [options] < answers.jsonl\n\n"
        "Reads lines {\"record\": REC, \"answer\": \"...\", \"forsoeg\": 1} from standard input\n"
        "(\"forsoeg\", the try 1..3, defaults to 1). The record is named as a task is, then\n"
        "the answer is judged as the OK button judges it. Prints for each line\n"
        "{\"name\", \"code\", \"Rigtigt\", \"FejlPos\", \"Ros_Ris\"}: the compound's name, the\n"
        "fault code (0 for an accepted answer or an unidentified fault), whether the answer\n"
        "was accepted, the fault position in the answer without its leading blanks, and\n"
        "the verdict: the praise or variant text, or the hint of the code. A character\n"
        "that Windows-1252 cannot hold is not allowed in an answer. A line that cannot be\n"
        "read is reported on standard error with its line number and skipped; the exit\n"
        "status is then 2. Blank lines are skipped.";
    return KoerPostkommando(
        argumenter, beskrivelse,
        [](VexaAlment& s, const nlohmann::json& post, const Stofpost& stof,
           Jsonlinjer& ud) -> std::string {
            const nlohmann::json* svar = Felt(post, "answer");
            if (svar == nullptr)
                return "field \"answer\" is missing";
            if (!svar->is_string())
                return "answer must be a string";
            std::int64_t forsoeg = 1;
            // LaesHeltal reports a missing field as a fault, so presence is tested first and an
            // absent field keeps the default 1. A field that is there but outside 1..3, such as 4,
            // refuses the line.
            if (Felt(post, "forsoeg") != nullptr)
                if (auto fejl = LaesHeltal(post, "forsoeg", 1, 3, forsoeg); !fejl.empty())
                    return fejl;

            // A task as "Nyt stof" poses it, then one try.
            s.Stof = stof;
            // Navngiv takes its compound from the state, so Stof must be set before it.
            s.StofNavn = Navngiv(s);
            // The state comes in by reference, so these fields are reset to keep an earlier
            // verdict out of this one.
            s.Rigtigt = false;
            s.FejlPos = 0;
            s.Forsoeg = static_cast<std::uint8_t>(forsoeg);
            TekstEtiketter etiketter;
            // The is_string test above guarantees that get_ptr gives a pointer and not null here.
            const Fejlkode kode =
                EvaluerSvar(s, etiketter, fraUtf8(*svar->get_ptr<const std::string*>()));
            // Must run before the line is written, since RosRis is read from the labels that
            // VisFejl is handed.
            if (!s.Rigtigt)
                VisFejl(s, etiketter, kode);

            ud.skriv({{"name", Tekstvaerdi(s.StofNavn)},
                      {"code", Nummer(kode)},
                      {"Rigtigt", s.Rigtigt},
                      {"FejlPos", s.FejlPos},
                      {"Ros_Ris", Tekstvaerdi(etiketter.RosRis)}});
            return {};
        });
}

} // namespace vexa::cli
