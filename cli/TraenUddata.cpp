/*
 * Builds the JSON line that shows the windows after one event. SkrivTraening reads the training
 * state, the main window's post and the dialog's post, and adds the larger parts only when the
 * caller's Tillaeg asks for them. Nothing here changes the training. Display texts go through
 * Tekstvaerdi, and a thing that is not on the screen becomes null, so a reader can tell hidden
 * from empty.
 */
#include "TraenUddata.h"
#include "ToptiUddata.h"

#include "codec/Stofjson.h"
#include "codec/Udfaldsord.h"

namespace vexa::cli {

namespace {

// Called only while the dialog is open. A hidden Label2 is written as null even if the post still
// holds a text for it.
UdJson topti(const Toptipost& t) {
    return {{"Label1", Tekstvaerdi(t.Resultat)},
            {"Label2", t.LedelinjeVist ? Tekstvaerdi(t.Ledetekst) : UdJson()},
            {"Edit1", t.NavnefeltVist},
            {"focus", t.Fokus == Toptifokus::Luk ? "Annuller" : "Edit1"}};
}

void tilfoejValg(UdJson& linje, const VexaAlment& s) {
    UdJson sidegrupper = UdJson::array();
    // The table is indexed by the side-group code itself, from 1, so the codes come out in rising
    // order.
    for (int n = 1; n <= 13; ++n)
        if (s.TilladteSidegrupper[n])
            sidegrupper.push_back(n);
    linje["StofValg"] = s.StofValg;
    linje["Niveau"] = s.Niveau;
    linje["Sidegrupper"] = std::move(sidegrupper);
    linje["Tidsgraense"] = s.Tidsgraense;
    // Left out for naming tasks, the ordinary kind, so a missing "Opgave" means that names are
    // asked for.
    if (s.Opgave != Opgaveart::Navngiv)
        linje["Opgave"] = s.Opgave == Opgaveart::Tegn ? "tegn" : "skiftevis";
}

// Both lists keep the order in which the model gives them; no sorting is done here.
UdJson fejloversigt(const Fejloversigt& o) {
    UdJson fejl = UdJson::array();
    for (const Fejlantal& f : o.fejl)
        fejl.push_back(
            {{"hint", Tekstvaerdi(f.tekst)}, {"code", Nummer(f.kode)}, {"count", f.antal}});
    UdJson uloeste = UdJson::array();
    for (const UloestStof& u : o.uloeste)
        uloeste.push_back({{"name", Tekstvaerdi(u.navn)},
                           {"ended", std::string(UdfaldIVaerktoejet(u.udfald))},
                           {"record", stofjson::TilJson(u.genereret)},
                           {"named", stofjson::TilJson(u.navngivet)}});
    return {{"previous_training", o.forrigeTraening},
            {"tasks", o.opgaver},
            {"solved", o.loeste},
            {"faults", std::move(fejl)},
            {"unsolved", std::move(uloeste)}};
}

} // namespace

void SkrivTraening(Jsonlinjer& ud, std::string_view begivenhed, const Traeningsvinduer& v,
                   const Tillaeg& tillaeg) {
    const VexaAlment& s = v.traening.tilstand();
    const Hovedpost& h = v.hoved;
    UdJson linje = {
        {"event", std::string(begivenhed)},
        {"Ros_Ris", Tekstvaerdi(h.RosRis)},
        {"Ledetxt", Tekstvaerdi(h.Ledetxt)},
        {"Panel4", Tekstvaerdi(h.status(Statusfelt::Skrivemaade))},
        {"Panel5", Tekstvaerdi(h.status(Statusfelt::RestTid))},
        {"Label4", Tekstvaerdi(h.status(Statusfelt::MuligScore))},
        {"Label6", Tekstvaerdi(h.status(Statusfelt::Total))},
        {"Forsoeg", s.Forsoeg},
        {"MuligScore", s.MuligScore},
        {"MuligTotal", s.MuligTotal},
        {"TotalScore", s.TotalScore},
        {"RestTid", s.RestTid},
        {"countdown", h.Nedtaelling},
        {"name", Tekstvaerdi(s.StofNavn)},
        {"record", h.Billede ? stofjson::TilJson(*h.Billede) : UdJson()},
        {"OK_Kn", h.OKAktiv},
        {"Stop_Kn", h.StopAktiv},
        {"Edit1", h.SvarfeltVist},
        {"caret", h.Markoer ? UdJson(*h.Markoer) : UdJson()},
        {"focus", h.Fokus == Hovedfokus::NytStof ? "Ny" : "Edit1"},
        {"practise", h.Oevelse.tom() ? UdJson() : Tekstvaerdi(h.Oevelse)},
        {"ScoreForm", v.traening.toptiAaben() ? topti(v.topti) : UdJson()},
    };
    // Asks about the task as well as the option, because a "valg" takes effect from the next task:
    // after a change back to naming, an open drawing task must still be marked.
    if (s.Opgave != Opgaveart::Navngiv || v.traening.tegneopgave())
        linje["drawing"] = v.traening.tegneopgave();
    if (tillaeg.tabel)
        linje["Topti"] = ToptiRaekker(s.Topti);
    if (tillaeg.valg)
        tilfoejValg(linje, s);
    if (tillaeg.fejl)
        linje["mine_fejl"] = fejloversigt(v.traening.fejloversigt());
    // The line is handed to ud without being forced out; KoerTraen does that after each event.
    ud.skriv(linje);
}

} // namespace vexa::cli
