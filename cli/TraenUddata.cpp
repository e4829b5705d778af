#include "TraenUddata.h"
#include "ToptiUddata.h"

#include "codec/Udfaldsord.h"

namespace vexa::cli {

namespace {

void skrivTopti(JsonSkriver& ud, const Toptipost& t) {
    ud.begyndObjekt();
    ud.tekstFelt("Label1", t.Resultat);
    ud.feltEllerNull("Label2", t.LedelinjeVist, [&] { ud.tekst(t.Ledetekst); });
    ud.sandhedFelt("Edit1", t.NavnefeltVist);
    ud.tekstFelt("focus", t.Fokus == Toptifokus::Luk ? "Annuller" : "Edit1");
    ud.slutObjekt();
}

void skrivValg(JsonSkriver& ud, const VexaAlment& s) {
    ud.talFelt("StofValg", s.StofValg);
    ud.talFelt("Niveau", s.Niveau);
    ud.noegle("Sidegrupper");
    ud.begyndListe();
    for (int n = 1; n <= 13; ++n)
        if (s.TilladteSidegrupper[n])
            ud.tal(n);
    ud.slutListe();
    ud.talFelt("Tidsgraense", s.Tidsgraense);
}

void skrivFejloversigt(JsonSkriver& ud, const Fejloversigt& o) {
    ud.begyndObjekt();
    ud.sandhedFelt("previous_training", o.forrigeTraening);
    ud.talFelt("tasks", o.opgaver);
    ud.talFelt("solved", o.loeste);
    ud.noegle("faults");
    ud.begyndListe();
    for (const Fejlantal& f : o.fejl) {
        ud.begyndObjekt();
        ud.tekstFelt("hint", f.tekst);
        ud.talFelt("code", Nummer(f.kode));
        ud.talFelt("count", f.antal);
        ud.slutObjekt();
    }
    ud.slutListe();
    ud.noegle("unsolved");
    ud.begyndListe();
    for (const UloestStof& u : o.uloeste) {
        ud.begyndObjekt();
        ud.tekstFelt("name", u.navn);
        ud.utf8Felt("ended", UdfaldIVaerktoejet(u.udfald));
        ud.stofFelt("record", u.genereret);
        ud.stofFelt("named", u.navngivet);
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
    ud.utf8Felt("event", begivenhed);
    ud.tekstFelt("Ros_Ris", h.RosRis);
    ud.tekstFelt("Ledetxt", h.Ledetxt);
    ud.tekstFelt("Panel4", h.status(Statusfelt::Skrivemaade));
    ud.tekstFelt("Panel5", h.status(Statusfelt::RestTid));
    ud.tekstFelt("Label4", h.status(Statusfelt::MuligScore));
    ud.tekstFelt("Label6", h.status(Statusfelt::Total));
    ud.talFelt("Forsoeg", s.Forsoeg);
    ud.talFelt("MuligScore", s.MuligScore);
    ud.talFelt("MuligTotal", s.MuligTotal);
    ud.talFelt("TotalScore", s.TotalScore);
    ud.talFelt("RestTid", s.RestTid);
    ud.sandhedFelt("countdown", h.Nedtaelling);
    ud.tekstFelt("name", s.StofNavn);
    ud.feltEllerNull("record", h.Billede.has_value(), [&] { ud.stof(*h.Billede); });
    ud.sandhedFelt("OK_Kn", h.OKAktiv);
    ud.sandhedFelt("Stop_Kn", h.StopAktiv);
    ud.sandhedFelt("Edit1", h.SvarfeltVist);
    ud.feltEllerNull("caret", h.Markoer.has_value(), [&] { ud.tal(*h.Markoer); });
    ud.tekstFelt("focus", h.Fokus == Hovedfokus::NytStof ? "Ny" : "Edit1");
    ud.feltEllerNull("practise", !h.Oevelse.tom(), [&] { ud.tekst(h.Oevelse); });
    ud.feltEllerNull("ScoreForm", v.traening.toptiAaben(), [&] { skrivTopti(ud, v.topti); });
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
