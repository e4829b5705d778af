#include "OpgaveUddata.h"

namespace vexa::cli {

void SkrivOpgave(JsonSkriver& ud, const Stofpost& genereret, const VexaAlment& s,
                 std::int32_t score) {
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
    ud.slutObjekt();
    ud.linjeslut();
}

} // namespace vexa::cli
