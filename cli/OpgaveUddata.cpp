/*
 * Builds the JSON line for one task from two sources: the record as drawn comes in genereret,
 * while the named record and the name parts come from s, which must have been named already.
 */
#include "OpgaveUddata.h"

#include "codec/Stofjson.h"
#include "drawing/skeletal/Molfil.h"
#include "state/Windows1252.h"

namespace vexa::cli {

Kommandolinje::Tilvalg MolfilTilvalg() {
    return {{"molfil"},
            "Adds \"molfile\": the drawn compound's skeletal formula as an MDL V2000 molfile "
            "(bond length 1.5)."};
}

void SkrivOpgave(Jsonlinjer& ud, const Stofpost& genereret, const VexaAlment& s, std::int32_t score,
                 bool molfil) {
    UdJson linje = {{"generated", stofjson::TilJson(genereret)},
                    {"named", stofjson::TilJson(s.Stof)},
                    {"Forled", Tekstvaerdi(s.Navn.Forled)},
                    {"ModsatForled", Tekstvaerdi(s.Navn.ModsatForled)},
                    {"Stedtal", Tekstvaerdi(s.Navn.Stedtal)},
                    {"Stamme", Tekstvaerdi(s.Navn.Stamme)},
                    {"Bindingsendelse", Tekstvaerdi(s.Navn.Bindingsendelse)},
                    {"Endelse", Tekstvaerdi(s.Navn.Endelse)},
                    {"Uafgjort", s.Navn.Uafgjort},
                    {"name", Tekstvaerdi(s.StofNavn)},
                    {"score", score}};
    // The formula is drawn from genereret, not from s.Stof, while the molfile is given the name
    // found in s.
    if (molfil)
        linje["molfile"] = tegning::Molfil(tegning::LavStregformel(genereret), tilUtf8(s.StofNavn));
    ud.skriv(linje);
}

} // namespace vexa::cli
