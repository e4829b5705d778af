#include "OpgaveUddata.h"

namespace vexa::cli {

void SkrivOpgave(JsonSkriver& ud, const Stofpost& genereret, const VexaAlment& s,
                 std::int32_t score) {
    ud.begyndObjekt();
    ud.noegle("generated");
    ud.stof(genereret);
    ud.noegle("named");
    ud.stof(s.Stof);
    ud.noegle("Forled");
    ud.tekst(s.Navn.Forled);
    ud.noegle("ModsatForled");
    ud.tekst(s.Navn.ModsatForled);
    ud.noegle("Stedtal");
    ud.tekst(s.Navn.Stedtal);
    ud.noegle("Stamme");
    ud.tekst(s.Navn.Stamme);
    ud.noegle("Bindingsendelse");
    ud.tekst(s.Navn.Bindingsendelse);
    ud.noegle("Endelse");
    ud.tekst(s.Navn.Endelse);
    ud.noegle("Uafgjort");
    ud.sandhed(s.Navn.Uafgjort);
    ud.noegle("name");
    ud.tekst(s.StofNavn);
    ud.noegle("score");
    ud.tal(score);
    ud.slutObjekt();
    ud.linjeslut();
}

} // namespace vexa::cli
