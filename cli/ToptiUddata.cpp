/*
 * Writes the table as one JSON list in row order; the caller supplies the key before it and the
 * line end.
 */
#include "ToptiUddata.h"

namespace vexa::cli {

void SkrivToptiRaekker(JsonSkriver& ud, const ToptiTabel& tabel) {
    ud.begyndListe();
    for (const ToptiRaekke& raekke : tabel) {
        ud.begyndObjekt();
        ud.tekstFelt("Navn", raekke.Navn);
        ud.talFelt("Point", raekke.Point);
        ud.slutObjekt();
    }
    ud.slutListe();
}

} // namespace vexa::cli
