#include "TraenUddata.h"
#include "ToptiUddata.h"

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

const char* udfaldsnavn(Opgaveudfald udfald) {
    switch (udfald) {
    case Opgaveudfald::Aaben:
        return "open";
    case Opgaveudfald::Loest:
        return "solved";
    case Opgaveudfald::TreForkerte:
        return "three wrong";
    case Opgaveudfald::Afbrudt:
        break;
    }
    return "broken off";
}

void skrivFejloversigt(JsonSkriver& ud, const Fejloversigt& o) {
    ud.begyndObjekt();
    ud.noegle("previous_training");
    ud.sandhed(o.forrigeTraening);
    ud.noegle("tasks");
    ud.tal(o.opgaver);
    ud.noegle("solved");
    ud.tal(o.loeste);
    ud.noegle("faults");
    ud.begyndListe();
    for (const Fejlantal& f : o.fejl) {
        ud.begyndObjekt();
        ud.noegle("hint");
        ud.tekst(f.tekst);
        ud.noegle("code");
        ud.tal(Nummer(f.kode));
        ud.noegle("count");
        ud.tal(f.antal);
        ud.slutObjekt();
    }
    ud.slutListe();
    ud.noegle("unsolved");
    ud.begyndListe();
    for (const UloestStof& u : o.uloeste) {
        ud.begyndObjekt();
        ud.noegle("name");
        ud.tekst(u.navn);
        ud.noegle("ended");
        ud.utf8(udfaldsnavn(u.udfald));
        ud.noegle("record");
        ud.stof(u.genereret);
        ud.noegle("named");
        ud.stof(u.navngivet);
        ud.slutObjekt();
    }
    ud.slutListe();
    ud.slutObjekt();
}

} // namespace

void SkrivTraening(JsonSkriver& ud, std::string_view begivenhed, const Traeningsvinduer& v,
                   const Tillaeg& tillaeg) {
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
    ud.noegle("practise");
    if (h.Oevelse.tom())
        ud.intet();
    else
        ud.tekst(h.Oevelse);
    ud.noegle("ScoreForm");
    if (v.traening.toptiAaben())
        skrivTopti(ud, v.topti);
    else
        ud.intet();
    if (tillaeg.tabel) {
        ud.noegle("Topti");
        SkrivToptiRaekker(ud, s.Topti);
    }
    if (tillaeg.valg)
        skrivValg(ud, s);
    if (tillaeg.fejl) {
        ud.noegle("mine_fejl");
        skrivFejloversigt(ud, v.traening.fejloversigt());
    }
    ud.slutObjekt();
    ud.linjeslut();
}

} // namespace vexa::cli
