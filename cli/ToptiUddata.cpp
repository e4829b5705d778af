#include "ToptiUddata.h"

namespace vexa::cli {

void SkrivToptiRaekker(JsonSkriver& ud, const ToptiTabel& tabel) {
    ud.begyndListe();
    for (const ToptiRaekke& raekke : tabel) {
        ud.begyndObjekt();
        ud.noegle("Navn");
        ud.tekst(raekke.Navn);
        ud.noegle("Point");
        ud.tal(raekke.Point);
        ud.slutObjekt();
    }
    ud.slutListe();
}

} // namespace vexa::cli
