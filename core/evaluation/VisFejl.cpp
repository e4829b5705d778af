#include "VexaEvaluer.h"
#include "state/IndeksTabel.h"
#include "state/Windows1252.h"

namespace vexa {

namespace {

/// Hint texts by fault number; an empty entry is a number no fault has. The
/// hints of a hyphen between alkyl groups, of a fault in the middle group and
/// of a hyphen before the class ending are completed in `FejlTekst`.
const IndeksTabel<NavneTekst, 1, 49> Ledetekster{
    /* 1 */ "Der skal ikke være \"-\" mellem substituenter og stamnavn"_w,
    /* 2 */ "Du nummererer fra den gale ende!"_w,
    /* 3 */ "Du har overset en substituent"_w,
    /* 4 */ "Husk substituenterne skal anføres i alfabetisk rækkefølge"_w,
    /* 5 */ "Stavefejl eller manglende nummerering?"_w,
    /* 6 */ "Glemt substituent eller stavefejl?"_w,
    /* 7 */ "Husk der skal \",\" mellem tallene"_w,
    /* 8 */ "Der skal stå \"-\" mellem tallene og bogstaverne"_w,
    /* 9 */ "Jeg tror du har fundet for mange substituenter"_w,
    /* 10 */ "Husk \"di\", \"tri\" osv. når samme substituent optræder flere gange"_w,
    /* 11 */ "Stavefejl?"_w,
    /* 12 */ "Der skal ikke være \"-\" her!"_w,
    /* 13 */ "Glemt tal eller galt tal?"_w,
    /* 14 */ "Stavefejl i stamnavn eller fejl i valg af længste kæde"_w,
    /* 15 */ "Stavefejl eller glemt nummer"_w,
    /* 16 */ "Du anfører ikke den rigtige funktionelle gruppe"_w,
    /* 17 */ "Der skal ikke \"-\" mellem substituenterne i en "_w,
    /* 18 */ "Fejl i første gruppe"_w,
    /* 19 */ "Har du overset dobbeltbindingen"_w,
    /* 20 */ "Har du overset trippelbindingen"_w,
    /* 21 */ ""_w,
    /* 22 */ "Der er fejl i alkoholdelens stamkæde"_w,
    /* 23 */ "Der er bindestreg i sec-butyl og tert-butyl"_w,
    /* 24 */ "Fejl i sidste substituent"_w,
    /* 25 */ "Husk at den funktionelle gruppe skal have lavest muligt nummer"_w,
    /* 26 */ "Fejl i midterste gruppe"_w,
    /* 27 */ "Ingen pjat!"_w,
    /* 28 */ "Der skal ikke \"-\" før "_w,
    /* 29 */ "Har du overset, at det er en ester?"_w,
    /* 30 */ "Gal nummerering"_w,
    /* 31 */ "Husk nummer på den funktionelle gruppe"_w,
    /* 32 */ ""_w,
    /* 33 */ "Har du overset, at det er en cycloalkan?"_w,
    /* 34 */ "\"cyclo\" skal ikke staves med k"_w,
    /* 35 */ "Stamnavnet \"benzen\" skal stå i slutningen af ordet"_w,
    /* 36 */ "Dette er en aromatisk forbindelse"_w,
    /* 37 */ "Du nummererer den gale vej rundt"_w,
    /* 38 */ "Husk: Den sidegruppe, der kommer først i alfabetet, skal have nr.1!"_w,
    /* 39 */ "octan staves med \"c\""_w,
    /* 40 */ "octen staves med \"c\""_w,
    /* 41 */ "octyn staves med \"c\""_w,
    /* 42 */ "decan staves med \"c\""_w,
    /* 43 */ "decen staves med \"c\""_w,
    /* 44 */ "decyn staves med \"c\""_w,
    /* 45 */ "Husk at den funktionelle gruppes nummer skal stå lige før endelsen"_w,
    /* 46 */ "Sec-butyl staves med c!"_w,
    /* 47 */ "Galt nummer på den funktionelle gruppe"_w,
    /* 48 */ "Der er ulovlige tegn i navnet"_w,
    /* 49 */ "Du har vist fået for meget med!"_w};

} // namespace

NavneTekst FejlTekst(const Navnedele& navn, Fejlkode kode) {
    // Ethers and amines have a middle group only when there is a first one.
    if (kode == Fejlkode::FejlIMidtersteGruppe && navn.Forled.tom())
        return "Fejl i første gruppe"_w;
    const int nummer = Nummer(kode);
    if (!Ledetekster.indenfor(nummer) || Ledetekster[nummer].tom())
        return "Fejl! - ikke identificeret"_w;
    NavneTekst tekst = Ledetekster[nummer];
    // These two hints end by naming the class ("... i en ether", "før amin").
    if (kode == Fejlkode::BindestregMellemAlkylgrupper || kode == Fejlkode::BindestregFoerEndelse)
        tekst += navn.Endelse;
    return tekst;
}

void VisFejl(const VexaAlment& s, Etiketter& etiketter, Fejlkode kode) {
    etiketter.visRosRis(FejlTekst(s.Navn, kode));
}

} // namespace vexa
