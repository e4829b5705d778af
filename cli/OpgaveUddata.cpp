#include "OpgaveUddata.h"

#include "drawing/skeletal/Molfil.h"
#include "state/Windows1252.h"

namespace vexa::cli {

Kommandolinje::Tilvalg MolfilTilvalg() {
    return {{"molfil"},
            "Adds \"molfile\": the drawn compound's skeletal formula as an MDL V2000 molfile "
            "(bond length 1.5)."};
}

void SkrivOpgave(JsonSkriver& ud, const Stofpost& genereret, const VexaAlment& s,
                 std::int32_t score, bool molfil) {
    ud.begyndObjekt();
    ud.stofFelt("generated", genereret);
    ud.stofFelt("named", s.Stof);
    ud.tekstFelt("Forled", s.Navn.Forled);
    ud.tekstFelt("ModsatForled", s.Navn.ModsatForled);
    ud.tekstFelt("Stedtal", s.Navn.Stedtal);
    ud.tekstFelt("Stamme", s.Navn.Stamme);
    ud.tekstFelt("Bindingsendelse", s.Navn.Bindingsendelse);
    ud.tekstFelt("Endelse", s.Navn.Endelse);
    ud.sandhedFelt("Uafgjort", s.Navn.Uafgjort);
    ud.tekstFelt("name", s.StofNavn);
    ud.talFelt("score", score);
    if (molfil)
        ud.utf8Felt("molfile",
                    tegning::Molfil(tegning::LavStregformel(genereret), tilUtf8(s.StofNavn)));
    ud.slutObjekt();
    ud.linjeslut();
}

} // namespace vexa::cli
