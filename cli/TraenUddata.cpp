#include "TraenUddata.h"

namespace vexa::cli {

namespace {

void skrivTopti(JsonSkriver& ud, const Toptipost& t) {
    ud.begyndObjekt();
    ud.noegle("Label1");
    ud.tekst(t.Resultat);
    ud.noegle("Label2");
    if (t.LedelinjeVist)
        ud.tekst(t.Ledetekst);
    else
        ud.intet();
    ud.noegle("Edit1");
    ud.sandhed(t.NavnefeltVist);
    ud.noegle("focus");
    ud.tekst(t.Fokus == Toptifokus::Luk ? "Annuller" : "Edit1");
    ud.slutObjekt();
}

void skrivTabel(JsonSkriver& ud, const ToptiTabel& tabel) {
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

void skrivValg(JsonSkriver& ud, const VexaAlment& s) {
    ud.noegle("StofValg");
    ud.tal(s.StofValg);
    ud.noegle("Niveau");
    ud.tal(s.Niveau);
    ud.noegle("Sidegrupper");
    ud.begyndListe();
    for (int n = 1; n <= 13; ++n)
        if (s.TilladteSidegrupper[n])
            ud.tal(n);
    ud.slutListe();
    ud.noegle("Tidsgraense");
    ud.tal(s.Tidsgraense);
}

} // namespace

void SkrivTraening(JsonSkriver& ud, std::string_view begivenhed, const Traeningsvinduer& v,
                   bool medTabel, bool medValg) {
    const VexaAlment& s = v.traening.tilstand();
    const Hovedpost& h = v.hoved;
    ud.begyndObjekt();
    ud.noegle("event");
    ud.utf8(begivenhed);
    ud.noegle("Ros_Ris");
    ud.tekst(h.RosRis);
    ud.noegle("Ledetxt");
    ud.tekst(h.Ledetxt);
    ud.noegle("Panel4");
    ud.tekst(h.status(Statusfelt::Skrivemaade));
    ud.noegle("Panel5");
    ud.tekst(h.status(Statusfelt::RestTid));
    ud.noegle("Label4");
    ud.tekst(h.status(Statusfelt::MuligScore));
    ud.noegle("Label6");
    ud.tekst(h.status(Statusfelt::Total));
    ud.noegle("Forsoeg");
    ud.tal(s.Forsoeg);
    ud.noegle("MuligScore");
    ud.tal(s.MuligScore);
    ud.noegle("MuligTotal");
    ud.tal(s.MuligTotal);
    ud.noegle("TotalScore");
    ud.tal(s.TotalScore);
    ud.noegle("RestTid");
    ud.tal(s.RestTid);
    ud.noegle("countdown");
    ud.sandhed(h.Nedtaelling);
    ud.noegle("name");
    ud.tekst(s.StofNavn);
    ud.noegle("record");
    if (h.Billede)
        ud.stof(*h.Billede);
    else
        ud.intet();
    ud.noegle("OK_Kn");
    ud.sandhed(h.OKAktiv);
    ud.noegle("Stop_Kn");
    ud.sandhed(h.StopAktiv);
    ud.noegle("Edit1");
    ud.sandhed(h.SvarfeltVist);
    ud.noegle("caret");
    if (h.Markoer)
        ud.tal(*h.Markoer);
    else
        ud.intet();
    ud.noegle("focus");
    ud.tekst(h.Fokus == Hovedfokus::NytStof ? "Ny" : "Edit1");
    ud.noegle("ScoreForm");
    if (v.traening.toptiAaben())
        skrivTopti(ud, v.topti);
    else
        ud.intet();
    if (medTabel) {
        ud.noegle("Topti");
        skrivTabel(ud, s.Topti);
    }
    if (medValg)
        skrivValg(ud, s);
    ud.slutObjekt();
    ud.linjeslut();
}

} // namespace vexa::cli
