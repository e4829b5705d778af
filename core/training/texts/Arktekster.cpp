/*
 * Builds the Danish lines of an exercise sheet from the state and the sheet that was posed. The
 * class choice is decoded by the options dialog's own KlassevalgFra, so sheet and dialog read a
 * stored choice alike. Literals with letters outside ASCII are converted to Windows-1252 before
 * they are joined.
 */
#include "training/texts/Arktekster.h"

#include "state/Vokabular.h"
#include "state/Windows1252.h"
#include "training/texts/Valgtekster.h"
#include "training/views/Valgvisning.h"

namespace vexa {

NavneTekst KlassenavnISaetning(int k) {
    std::string navn = Klassenavn(k).str();
    // Every class name begins with a capital A..Z.
    if (!navn.empty() && navn[0] >= 'A' && navn[0] <= 'Z')
        navn[0] = static_cast<char>(navn[0] - 'A' + 'a');
    return NavneTekst(navn);
}

// The formula and task kinds come from the parameters, not from the state, so a sheet can differ
// from the training's own settings.
std::string Startbetingelsestekst(const VexaAlment& s, Formelart formel, Opgaveart opgave,
                                  std::optional<std::uint32_t> arknummer) {
    const std::string adskil = "  ·  "_w.str();
    std::string t = "Niveau: ";
    if (s.Niveau == 1)
        t += "den letteste";
    else if (s.Niveau == 2)
        t += "mellemgruppen";
    else
        t += "den sværeste"_w.str();
    t += adskil + "Stoftype: ";
    const Klassevalg klasse = KlassevalgFra(s.StofValg);
    if (klasse.kunDenne)
        t += "kun ";
    t += KlassenavnISaetning(klasse.k).str();
    // Class 0 has none above it, so the addition is left out there even when the classes above are
    // allowed.
    if (!klasse.kunDenne && klasse.k > 0)
        t += " og alle ovenforstående"_w.str();
    t += "\nSidegrupper: ";
    // Serves twice: it keeps the comma away from the first name, and if still true after the loop,
    // no group was allowed and "ingen" is written.
    bool foerste = true;
    for (int kode = 1; kode <= 13; ++kode) {
        if (!s.TilladteSidegrupper[kode])
            continue;
        if (!foerste)
            t += ", ";
        t += Sidegruppenavne[kode].str();
        foerste = false;
    }
    if (foerste)
        t += "ingen";
    if (formel == Formelart::Streg)
        t += adskil + "Stregformler";
    else if (formel == Formelart::Begge)
        t += adskil + "Struktur- og stregformler";
    if (opgave == Opgaveart::Tegn)
        t += adskil + "Tegn stoffet";
    else if (opgave == Opgaveart::Skiftevis)
        t += adskil + "Navngiv og tegn skiftevis";
    // Tests that a number was given, so sheet number 0 is printed too.
    if (arknummer)
        t += adskil + "Ark nr. " + std::to_string(*arknummer);
    return t;
}

// A sheet with both formula kinds also asks for the line formula.
std::string Tegneopgavetekst(Formelart formel) {
    return formel == Formelart::Struktur ? "Tegn strukturformlen for:" : "Tegn stregformlen for:";
}

// With one task out of 10 wanted it reads "Startbetingelserne giver kun 1 stof, så arket har 1
// opgave i stedet for 10."; any other count, 0 included, takes the plural.
std::string Mangeltekst(const StilletArk& ark) {
    if (ark.fuldt())
        return {};
    const std::size_t n = ark.opgaver.size();
    const std::string antal = std::to_string(n);
    std::string t = "Startbetingelserne giver kun " + antal;
    t += n == 1 ? " stof" : " forskellige stoffer";
    t += ", så arket har "_w.str();
    t += n == 1 ? "1 opgave" : antal + " opgaver";
    t += " i stedet for " + std::to_string(ark.oensket) + ".";
    return t;
}

} // namespace vexa
